/*
 * Drives list panels, cell grids, tab bars, throttled panels and rows through small probe classes
 * that count or record their hook calls. The Lists fixture builds an inactive template, lists it
 * with the facade and works on the clone that KVO::create returns. From there a scroll offset goes
 * through the grid's table update, which rebinds pool rows to indices, and shown() compares each
 * object's own record with the grid's binding. The Widgets tests build their objects by hand on
 * the plain GuiFixture. Most checks depend on the steps before them, since pool, scroll offset and
 * selected tab carry over within a test.
 */
#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOCustomTimeRefreshGUIScript.h"
#include "framework/gui/KVOGridGuiPanelInterface.h"
#include "framework/gui/KVOGuiSoundHooks.h"
#include "framework/gui/KVOTabBarProvider.h"
#include "framework/gui/KVOVerticalGridGuiPanelInterface.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "tests/framework/gui/GuiFixture.h"

#include <algorithm>
#include <set>

using namespace gui_test;
using testing_support::ExpectLog;

namespace {

// Counts the one-time hook and the filling hook apart, so a test can tell a row that was reused
// from one that was set up afresh.
class ProbeRow : public KVOButtonBaseScript {
    MULVER_COMPONENT(ProbeRow, KVOButtonBaseScript)
public:
    int awakes = 0;
    int fills = 0;
    // Starts at -1 so that a row that was never filled cannot pass for one that shows row 0.
    int shownRow = -1;
    void onAwake() override { ++awakes; }
    void initButton() override { ++fills; }
};

/// A list of `rows` rows whose filling records which row each pool object shows.
class ProbeList : public TulvoVerticalGridPanel {
    MULVER_COMPONENT(ProbeList, TulvoVerticalGridPanel)
public:
    int rows = 40;
    int fills = 0;
    // The grid hands over the base type. The cast holds because the row template carries a
    // ProbeRow, which its clones carry too; a list with another row script must not use this
    // class.
    void OnCreateButton(KVOButtonBaseScript& row, int position) override {
        ++fills;
        static_cast<ProbeRow&>(row).shownRow = position;
    }
    // Read through the virtual call, so a test can change rows in mid-run; the list takes up the
    // new number when it is updated.
    int getCountOfGrid() override { return rows; }
};

// Writes its three hooks into one list, because the order between them matters: "fill 1" has to
// come before "after A 1", where A is the name of the cell before.
class ProbeGrid : public TulvoGridPanel {
    MULVER_COMPONENT(ProbeGrid, TulvoGridPanel)
public:
    std::vector<std::string> calls;
    void OnCreateButton(platform::SceneObject&, int position) override {
        calls.push_back("create " + std::to_string(position));
    }
    void OnUpdateButton(platform::SceneObject&, int position) override {
        calls.push_back("fill " + std::to_string(position));
    }
    // The first cell has no predecessor, so previous may be null and is recorded as "none".
    void OnUpdateButton(platform::SceneObject&, platform::SceneObject* previous, int position) override {
        calls.push_back("after " + std::string(previous ? previous->name() : "none") + " " + std::to_string(position));
    }
};

class ProbeThrottled : public KVOCustomTimeRefreshGUIScript {
    MULVER_COMPONENT(ProbeThrottled, KVOCustomTimeRefreshGUIScript)
public:
    int updates = 0;
    void customUpdate() override { ++updates; }
};

/// An owner that destroys the row that notifies it.
class Owner : public IButtonToParentNotifier {
public:
    int plain = 0, withSender = 0;
    // Destroys the row while that row is still inside its own notify call, between the plain
    // notification and the one with a sender. This is the moment the row has to survive without
    // touching its owner again.
    void onNotifyFromButton(int, int) override {
        ++plain;
        if (destroyRow) destroyRow->object().destroy();
    }
    void onNotifyFromButton(int, int, platform::SceneObject*) override { ++withSender; }
    // Null leaves the row alone; a test sets it only for the notification that should destroy the
    // row.
    ProbeRow* destroyRow = nullptr;
};

MULVER_REGISTER_COMPONENT(ProbeRow)
MULVER_REGISTER_COMPONENT(ProbeList)
MULVER_REGISTER_COMPONENT(ProbeGrid)
MULVER_REGISTER_COMPONENT(ProbeThrottled)

/// A list panel built in code: a clip panel with a scroll view, the list with its drag area and markers,
/// and a row template.
struct Lists : GuiFixture {
    ProbeList* list = nullptr;
    platform::ScrollView* scroll = nullptr;

    // The template is switched off before it gets components and is filled completely before it is
    // listed, because the clone is made from it at the end. The local references point into the
    // template; tests must go through list, scroll and grid(), which belong to the clone.
    Lists() {
        auto& t = platform::SceneObject::create("MissionsList", &facade->object());
        t.setActive(false);
        auto& panel = t.add<ProbeList>();
        auto& clip = platform::SceneObject::create("Clip", &t);
        clip.add<platform::Widget>().size = {520, 460};
        auto& scrollView = clip.add<platform::ScrollView>();
        auto& items = platform::SceneObject::create("Items", &clip);
        // 230 is half the clip's height of 460.
        items.setLocalPosition({0, 230});
        items.add<platform::Widget>();
        auto& grid = items.add<TulvoInfinityVerticalGrid>();
        grid.firstObj = &platform::SceneObject::create("First", &items);
        grid.lastObj = &platform::SceneObject::create("Last", &items);
        scrollView.content = &items;
        auto& row = platform::SceneObject::create("Row", &t);
        // The tests count in row steps of 115, five more than this height.
        row.add<platform::Widget>().size = {500, 110};
        row.add<ProbeRow>();
        panel.gridPanel = &grid;
        panel.oneItem = &row;
        facade->panelUITemplates.emplace_back(&t);

        list = KVO::create<ProbeList>("", "MissionsList");
        // Looked up by path in the clone, as scrollView above is the template's own and moving it
        // would not scroll the list under test.
        scroll = list->object().findChild("Clip")->get<platform::ScrollView>();
    }
    KVOInfinityVerticalGridScript& grid() { return *list->gridPanel; }
    /// Rows the pool shows, sorted; each shown row is also bound to the row its object says.
    std::vector<int> shown() {
        // Sorted because recycling leaves the pool in an order that need not follow the row
        // numbers. The check inside is an EXPECT, since a googletest ASSERT cannot be used in a
        // function that returns a value.
        std::vector<int> rows;
        for (auto& row : grid().objectList)
            if (row->object().activeSelf()) {
                EXPECT_EQ(row->btnID, static_cast<ProbeRow&>(*row).shownRow);
                rows.push_back(row->btnID);
            }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Both ends are included: range(0, 6) gives seven rows. With from above to the result is
    // empty.
    static std::vector<int> range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }
};

} // namespace

// The window covers ten rows and starts three above the row at the scroll offset. At the top that
// is -3 to 6, of which 0 to 6 exist, so three pool objects stay idle.
TEST_F(Lists, FortyRowsScrollOnTenRecycledRowObjects) {
    list->createGrid();
    list->onShow();
    frame();
    ASSERT_EQ(grid().objectList.size(), 10u);
    EXPECT_EQ(shown(), range(0, 6)) << "at the top the window starts three rows above row 0";
    // 30 before the first row, 40 steps of 115 and 20 after the last make 4650. The same 30 comes
    // back in the row positions below.
    EXPECT_FLOAT_EQ(grid().totalExtent, 30 + 115 * 40 + 20);

    // Scrolled by 7 rows and a bit: rows 4 to 13, every one refreshed by its index.
    scroll->moveTo({0, 7 * 115 + 40});
    // The offset is 7 * 115 + 40 = 845, which is 7 whole steps; less the three rows of margin the
    // window runs from 4 to 13.
    frames(2);
    EXPECT_EQ(shown(), range(4, 13));
    // Row 4, for example, must sit at -(4 * 115) - 30 = -490, whichever pool object shows it.
    for (auto& row : grid().objectList)
        EXPECT_FLOAT_EQ(row->object().localPosition().y, -(float(row->btnID) * 115) - 30);

    // Past the end: only the last row is left in the window.
    scroll->moveTo({0, 45 * 115 + 1});
    // Called directly, so that no frame runs between the move and the check. The margin alone
    // would start the window at 45 - 3 = 42, past row 39, yet the last row has to stay shown.
    grid().updateTable();
    EXPECT_EQ(shown(), (std::vector<int>{39}));

    // A set drops duplicates, so ten entries prove ten distinct objects; the child count then
    // shows that no extra row was left under Items.
    std::set<platform::SceneObject*> objects;
    for (auto& row : grid().objectList) objects.insert(&row->object());
    EXPECT_EQ(objects.size(), 10u) << "the same ten objects all along";
    EXPECT_EQ(list->object().findChild("Clip/Items")->childCount(), 12u) << "ten rows and two markers";

    list->onHide();
    list->onShow();
    frames(2);
    EXPECT_EQ(shown(), range(0, 6)) << "a hide puts the list back at its top";
}

// Starts with no rows and a requested pool of two, then gives the same list 40 rows and scrolls it
// while it is switched off.
TEST_F(Lists, EmptyListsShortPoolsAndScrollingAnInactiveList) {
    list->rows = 0;
    grid().startNumberOfItems = 2;
    list->createGrid();
    EXPECT_EQ(grid().objectList.size(), 4u) << "at least four rows";
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(grid().objectList[0]->object().name(), "Item Disabled");
    // With no rows the extent sum would be 30 + 20 = 50; the drag area is expected at 150, so it
    // does not shrink to that.
    EXPECT_FLOAT_EQ(grid().gridCollider->size.y, 150);

    // Scrolling while hidden is done 50 ms later, although the list itself cannot host a routine.
    list->rows = 40;
    list->updateGrid();
    list->refreshGrid();
    list->onShow();
    frames(8); // the list's first frame and the resets that follow its set-up, 100 ms later
    // 355 is three whole steps, so with the three-row margin the window starts at row 0 and row 3
    // is bound to an object.
    scroll->moveTo({0, 3 * 115 + 10});
    frames(2);
    const float before = scroll->contentOffset().y;
    ASSERT_NE(grid().getObjectByBtnId(3), nullptr) << "scrolled " << before;
    // Offset and row height are both read while the list is active, after the frames have settled
    // the scroll; the expected end position is computed from this pair.
    const float rowY = grid().getObjectByBtnId(3)->object().position().y;
    list->object().setActive(false);
    list->scrollToPosition(3);
    // Nothing may move at the call itself; the scroll comes later, in the frames after the list is
    // active again.
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, before);
    list->object().setActive(true);
    frames(6);
    EXPECT_NEAR(scroll->contentOffset().y, before - rowY, 0.01f) << "row 3 brought to height 0";

    // Row 30 lies outside the window, so no pool object carries it and there is nothing to scroll
    // to. The expectation is set up before the call that logs.
    ExpectLog unbound("Object for scrolling is null - 30");
    list->scrollToPosition(30);
}

// Showing the list first sets wasCreated while the pool is still empty. That flag therefore cannot
// tell whether rows exist, and createGrid must still build them here, but not a second time.
TEST_F(Lists, ThePoolIsBuiltOnceAlsoAfterTheListsFirstFrameSetItsExtent) {
    list->onShow();
    frame();
    ASSERT_TRUE(grid().wasCreated);
    ASSERT_TRUE(grid().objectList.empty());
    list->createGrid();
    EXPECT_EQ(grid().objectList.size(), 10u);
    list->createGrid();
    EXPECT_EQ(grid().objectList.size(), 10u);
}

// An offset divided by a zero step is infinite, positive for 200 and negative for -200, and an
// infinite float has no int value. Both signs are tried, as each puts the window past a different
// end.
TEST_F(Lists, ARowStepOfNothingLeavesEveryPoolRowIdle) {
    list->createGrid();
    list->onShow();
    frame();
    grid().cellHeight = 0;
    for (const float offset : {200.f, -200.f}) {
        scroll->moveTo({0, offset});
        grid().updateTable();
        EXPECT_TRUE(shown().empty()) << "scrolled by " << offset << ": an endless window, far past both ends";
    }
}

// The script is removed from the clone's row template, so no row can be made and the pool stays
// empty. A table update and a lookup must then cope with an empty list instead of reading a first
// row.
TEST_F(Lists, APoolCutShortByARowTemplateWithoutARowScriptStillScrolls) {
    list->oneItem->get<ProbeRow>()->destroy();
    ExpectLog noRow("btnBaseScript is not an instance of KVOButtonBaseScript");
    list->createGrid();
    EXPECT_TRUE(grid().objectList.empty());
    grid().updateTable();
    EXPECT_EQ(grid().getObjectByBtnId(0), nullptr);
}

using Widgets = GuiFixture;

TEST_F(Widgets, GridsBuildTheirCellsOnceAndShowThemByCount) {
    auto& t = platform::SceneObject::create("Backpack", &facade->object());
    t.setActive(false);
    auto& panel = t.add<ProbeGrid>();
    panel.gridPanel = &platform::SceneObject::create("Cells", &t).add<platform::Grid>();
    panel.oneGridItem = &platform::SceneObject::create("Cell", &t);
    facade->panelUITemplates.emplace_back(&t);
    auto* grid = KVO::create<ProbeGrid>("", "Backpack");

    // The repeated call must neither add cells nor call the create hook again, so the log still
    // holds three entries after both.
    grid->createGridWith(3, true);
    grid->createGridWith(3, true);
    EXPECT_EQ(grid->getCountOfGrid(), 3);
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"create 0", "create 1", "create 2"}));
    EXPECT_FALSE(grid->oneGridItem->activeSelf()) << "the template hides after the first build";
    EXPECT_EQ(grid->getObjectAt(-1), nullptr);
    EXPECT_EQ(grid->getObjectAt(3), nullptr);
    // Cells are laid out one cellWidth apart from zero, so the third one sits at two widths.
    EXPECT_FLOAT_EQ(grid->getObjectAt(2)->localPosition().x, 2 * grid->gridPanel->cellWidth);

    // Emptied so that only the update is recorded; the names make the predecessor visible in the
    // log.
    grid->calls.clear();
    grid->getObjectAt(0)->setName("A");
    grid->getObjectAt(1)->setName("B");
    grid->updateGridToCount(2);
    EXPECT_EQ(grid->calls, (std::vector<std::string>{"fill 0", "after none 0", "fill 1", "after A 1"}));
    EXPECT_FALSE(grid->getObjectAt(2)->activeSelf());
    EXPECT_EQ(grid->getObjectAt(2)->parent(), &grid->object()) << "a hidden cell leaves the grid";
    // Going down to zero and up again shows that hidden cells are put back under the grid and
    // reused, since a cell parked under the panel would not be laid out there.
    grid->updateGridToCount(0);
    grid->updateGridToCount(3);
    EXPECT_EQ(grid->getObjectAt(2)->parent(), &grid->gridPanel->object());
    EXPECT_TRUE(grid->getObjectAt(2)->activeSelf());
}

TEST_F(Widgets, TabBarsShowOneViewAndReopenOnTheLastTab) {
    addTemplate("Shop");
    auto* shop = KVO::create<ProbePanel>("", "Shop");
    auto& barObject = platform::SceneObject::create("Tabs", &shop->object());
    auto& bar = barObject.add<TulvoTabBarProvider>();
    std::vector<KVOTabButtonScript*> buttons;
    std::vector<ProbePanel*> views;
    // Button i and view i belong together only by their index in the two lists, so both are
    // appended in the same pass.
    for (int i = 0; i < 4; ++i) {
        auto& button = platform::SceneObject::create("Tab" + std::to_string(i), &barObject);
        auto& script = button.add<TulvoTabButtonScript>();
        script.btnEnable = &platform::SceneObject::create("On", &button);
        script.btnDisable = &platform::SceneObject::create("Off", &button);
        bar.tabButtons.emplace_back(&script);
        auto& view = platform::SceneObject::create("View" + std::to_string(i), &shop->object());
        view.setActive(false);
        bar.guiViews.emplace_back(&view.add<ProbePanel>());
        buttons.push_back(&script);
        views.push_back(static_cast<ProbePanel*>(bar.guiViews.back().get()));
    }
    shop->tabBar = &bar;
    int sounds = 0;
    KVOGuiSoundHooks::playChangeTab = [&] { ++sounds; };
    auto shownViews = [&] {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i)
            if (views[std::size_t(i)]->object().activeSelf()) on.push_back(i);
        return on;
    };

    shop->onShow();
    EXPECT_EQ(shownViews(), (std::vector<int>{0}));
    // Does what a tap on the third tab does: its view replaces the first one, and its On object is
    // the only one shown.
    buttons[2]->changeButtonState();
    EXPECT_EQ(shownViews(), (std::vector<int>{2}));
    EXPECT_EQ(shop->getOpenedTab(), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[std::size_t(i)]->btnEnable->activeSelf(), i == 2);
    buttons[2]->changeButtonState();
    // One sound for three steps: the show opened a tab silently, the first tap changed tabs, and
    // the second tap hit the selected one.
    EXPECT_EQ(sounds, 1) << "tapping the selected tab does nothing";

    shop->openTab(3);
    shop->onHide();
    EXPECT_TRUE(shownViews().empty());
    shop->onShow();
    EXPECT_EQ(shownViews(), (std::vector<int>{3})) << "reopens on the tab shown last";
    // With four tabs, index 7 has no view. All views go off, but the remembered tab stays 3, so a
    // bad index does not spoil the next reopening.
    bar.selectTab(7);
    EXPECT_TRUE(shownViews().empty());
    EXPECT_EQ(bar.lastAndFirstTab, 3);
    EXPECT_EQ(shop->getTab(4), nullptr);
    // The hook is shared beyond this test and its lambda refers to the local sounds, so it must be
    // emptied before that variable goes away.
    KVOGuiSoundHooks::playChangeTab = {};
}

// The time scale is set to 0 so that only real time can move the counter.
TEST_F(Widgets, ThrottledPanelsUpdateOnRealTimeAtMostOncePerFrame) {
    addTemplate<ProbeThrottled>("Hud");
    auto* hud = KVO::create<ProbeThrottled>("", "Hud");
    frames(3);
    EXPECT_EQ(hud->updates, 0) << "hidden, it does not count";
    hud->onShow();
    engine.setTimeScale(0);
    frame(0.01f);
    EXPECT_EQ(hud->updates, 1) << "the first shown frame updates at once";
    // 24 frames of 0.01 s make 0.24 s, just short of the quarter second; the next frame reaches
    // 0.25 s and brings the second update.
    frames(24, 0.01f);
    EXPECT_EQ(hud->updates, 1);
    frame(0.01f);
    EXPECT_EQ(hud->updates, 2) << "every quarter second, paused or not";
    // Each of these frames lasts a whole interval, so the count goes from 2 to 5.
    frames(3, 0.25f);
    EXPECT_EQ(hud->updates, 5) << "at a slow frame rate once per frame";
}

TEST_F(Widgets, RowsAwakeOnceAndStopNotifyingAnOwnerThatDestroyedThem) {
    auto& object = platform::SceneObject::create("Row", &root->object());
    auto& row = object.add<ProbeRow>();
    Owner owner;
    row.initAs(3, &owner);
    // A second initAs on the same row is what recycling does: the id is replaced and the row
    // filled again, but the one-time hook stays at one call.
    row.initAs(4, &owner);
    EXPECT_EQ(row.awakes, 1);
    EXPECT_EQ(row.fills, 2);
    EXPECT_EQ(row.getBtnId(), 4);
    row.notifyParentWithId(1);
    EXPECT_EQ(owner.withSender, 1);
    owner.destroyRow = &row;
    // The owner destroys the row in the plain notification, so plain goes from 1 to 2 while
    // withSender stays at 1. The row has to check that it is still alive between the two calls.
    row.notifyParentWithId(1);
    EXPECT_EQ(owner.plain, 2);
    EXPECT_EQ(owner.withSender, 1) << "the destroyed row sends no second notification";

    auto& orphan = platform::SceneObject::create("Orphan", &root->object()).add<ProbeRow>();
    ExpectLog noOwner("There is no parent - button connection. ParentUI is null");
    orphan.notifyParentWithId(1);
}
