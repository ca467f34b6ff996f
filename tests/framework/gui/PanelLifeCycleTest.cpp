/*
 * Follows panels from template to clone, through show, hide and close, to their removal by a
 * destroy or a scene change. Tests list a template with addTemplate, let make() create the panel,
 * then read the recorded hooks, the stack of open ids and the registry of created panels. Ids are
 * handed out at the first show and kept by the panel, while the stack changes with shows and
 * hides, so the two are checked separately. Destruction is spread over time: lookups must fail at
 * once, but object counts are checked only after a frame. The shop tests also cover the internet
 * probe and the forced save.
 */
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/KVOGuiShopPanel.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/logging/KVOConst.h"
#include "framework/net/KVODataRequestUtils.h"
#include "framework/threads/KVOSyncThread.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "tests/framework/gui/GuiFixture.h"
#include "tests/framework/gui/WidgetFixture.h"
#include "tests/framework/net/LoopbackServer.h"

#include <chrono>
#include <limits>

using namespace gui_test;
using testing_support::ExpectLog;

namespace {

using PanelLifeCycle = GuiFixture;

// Asks for a template by name, so the template must have been listed before the call. A missing
// template or a name held by another panel class gives null.
ProbePanel* make(const std::string& name) { return KVOGuiPanelInterface::create<ProbePanel>("", name); }

/// A game facade that notes each forced save and whether the shop was still shown then.
class SavingFacade : public KVO {
public:
    platform::Ref<KVOGuiPanelInterface> shop;
    std::vector<std::string> saves;
    // Reads the shop's state at the very moment of the save, which shows whether the save came
    // before or after the hide. An unset or destroyed shop counts as "hidden".
    void forceSave() override { saves.push_back(shop && shop->object().activeSelf() ? "shown" : "hidden"); }
};

} // namespace

// Each failing create has its own block, so that its expected log messages cover that call alone.
TEST_F(PanelLifeCycle, CreateClonesOnceByNameInactiveUnderTheLastRoot) {
    addTemplate("ShopPanelWide");
    addTemplate("ShopPanel");
    ProbePanel* shop = make("ShopPanel");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(make("ShopPanel"), shop) << "the second create makes no copy";
    EXPECT_EQ(shop->object().name(), "ShopPanel");
    EXPECT_EQ(shop->object().parent(), &root->object());
    EXPECT_FALSE(shop->object().activeSelf());
    EXPECT_EQ(shop->kvoGUIPanelId, -1);
    EXPECT_TRUE(events.empty()) << "no hook before the first show";
    // Template lookup is a substring test in list order: the wide template came first.
    EXPECT_EQ(KVO::findTemplateUI("ShopPanel")->name(), "ShopPanelWide");

    {
        // The name matches no listed template, so the result is null and nothing is registered.
        ExpectLog missing("Path for object is empty/null!!! Add template for: Missing");
        EXPECT_EQ(make("Missing"), nullptr);
    }
    {
        ExpectLog noPath("Object UI doesn't exist for NEWUI/NoSuchPanel");
        ExpectLog fatal("(NoSuchPanel)Template doesn't exist - fatal error! NEWUI/NoSuchPanel");
        EXPECT_EQ(KVO::create<ProbePanel>("NEWUI/NoSuchPanel", "NoSuchPanel"), nullptr);
    }
    {
        // The template carries both panel classes, and the first create registers the ProbePanel
        // under the name. Asking for OtherPanel then fails although the object has one, and the
        // registered panel must stay in place.
        addTemplate("Dual").add<OtherPanel>();
        ASSERT_NE(make("Dual"), nullptr);
        ExpectLog otherClass("create - Erorr try catch !!");
        EXPECT_EQ(KVO::create<OtherPanel>("", "Dual"), nullptr) << "the name is taken by a panel of another class";
        EXPECT_NE(KVO::findUI("Dual"), nullptr);
    }
    {
        // Here the template itself lacks the class asked for, which is only a failure of the copy:
        // whatever was cloned has to be removed again.
        ExpectLog noClass("duplicateTemplate - Did you forget to add specyfic main class for object? - ShopPanel");
        EXPECT_EQ(KVO::duplicateTemplate<OtherPanel>(*KVO::findTemplateUI("ShopPanel"), "ShopPanel"), nullptr);
    }
    // Gives destroyed copies a frame to go before counting. The two children left are the
    // ShopPanel and Dual panels; the templates sit under the facade and do not count here.
    frame();
    EXPECT_EQ(root->object().childCount(), 2u) << "failed creates leave no copies behind";
}

// Walks two panels through shows and hides in an order that leaves a stale id behind, checking
// hooks, ids and stack after each step.
TEST_F(PanelLifeCycle, IdsAndTheStackThroughShowsAndHides) {
    addTemplate("First");
    addTemplate("Second");
    ProbePanel* first = make("First");
    ProbePanel* second = make("Second");
    EXPECT_EQ(KVO::getActiveUIID(), KVO::noActiveUI);

    first->onShow();
    // The update hook runs before the counters on a first show, and before the activation hook. A
    // refresh of a shown panel calls the two in the opposite order.
    EXPECT_EQ(events, (std::vector<std::string>{"awake First", "update First", "counters First", "enable First",
                                                "late First"}));
    events.clear();
    first->onShow();
    EXPECT_EQ(events, (std::vector<std::string>{"counters First", "update First"}))
        << "a shown panel refreshes only: no push, no activation hook, no late update";
    second->onShow();
    EXPECT_EQ(first->kvoGUIPanelId, 1);
    EXPECT_EQ(second->kvoGUIPanelId, 2);
    EXPECT_EQ(KVO::openUIIds(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(second->isUIActive());
    EXPECT_FALSE(first->isUIActive());

    // Hiding a panel that is not on top leaves its id on the stack, stale, until the next scene change.
    first->onHide();
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_EQ(KVO::openUIIds(), (std::vector<std::int32_t>{1, 2}));
    // Only the top id can be popped. With 2 on top, asking for 1 gives -1 and changes nothing.
    EXPECT_EQ(KVO::popUI(1), -1);
    second->onHide();
    EXPECT_EQ(KVO::openUIIds(), (std::vector<std::int32_t>{1}));
    // Id 1 is now reported as active although its panel is hidden, so an active id does not prove
    // that a panel is visible.
    EXPECT_EQ(KVO::getActiveUIID(), 1);

    events.clear();
    second->onShow();
    EXPECT_EQ(second->kvoGUIPanelId, 2) << "the id stays across hides";
    EXPECT_EQ(events, (std::vector<std::string>{"update Second", "counters Second", "enable Second", "late Second"}))
        << "the one-time set-up ran once";
    EXPECT_EQ(KVO::openUIIds(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(KVO::getActivePanel(), second);
}

// One panel for each case, with its own name, because the panels of earlier cases stay registered
// while the loop goes on.
TEST_F(PanelLifeCycle, OpenAnimationsPlayOnRealTimeAndAHideShrinksTheAnimatedFrame) {
    struct Case {
        const char* name;
        bool animator;
        const char* state;
        bool played;
        float hiddenScale;
    };
    // Playing and shrinking follow different rules. "Unknown" names a state the animator does not
    // have, so nothing plays, yet the hide still scales the frame to 0. "NoState" and "Still" keep
    // scale 1.
    for (const Case c : {Case{"Opening", true, "Open", true, 0}, Case{"NoState", true, "", false, 1},
                         Case{"Unknown", true, "Bounce", false, 0}, Case{"Still", false, "Open", false, 1}}) {
        auto& t = addTemplate(c.name);
        platform::SceneObject::create("MainUIPanel", &t);
        if (c.animator) t.add<platform::Animator>().states = {{"Open", "", 1}};
        // Animator and state name are set on the template before make(), so that the clone has
        // them at its first show.
        t.get<ProbePanel>()->inAnimationName = c.state;
        ProbePanel* panel = make(c.name);
        panel->onShow();
        auto* animator = panel->object().get<platform::Animator>();
        // The null test comes first, so "Still" compares false with false instead of reaching into
        // a missing animator.
        EXPECT_EQ(animator != nullptr && animator->enabled() && animator->isInState("Open"), c.played) << c.name;
        if (animator) { EXPECT_TRUE(animator->useUnscaledTime) << c.name; }
        EXPECT_EQ(panel->mainUIPanel.get() != nullptr, c.animator) << c.name << ": looked up only beside an animator";
        panel->onHide();
        // Found by name here, since the panel's own mainUIPanel stays null when there is no
        // animator.
        EXPECT_EQ(panel->object().findChild("MainUIPanel")->localScale().x, c.hiddenScale) << c.name;
    }
}

// 999 is refused and leaves the id at -1, while 1000 itself is accepted.
TEST_F(PanelLifeCycle, CustomIdsStartAt1000AndTheCounterGoesOn) {
    addTemplate("Panel");
    ProbePanel* panel = make("Panel");
    {
        ExpectLog refused("Custom Unique id have to be bigger than 1000!");
        panel->setCustomUniqueId(999);
        EXPECT_EQ(panel->kvoGUIPanelId, -1);
    }
    panel->setCustomUniqueId(1000);
    panel->onShow();
    EXPECT_EQ(KVO::getActiveUIID(), 1000) << "a custom id is kept at the show";
    // The show with a custom id must not use up a number: three calls give 1 to 3, and the fourth
    // gives 4.
    for (int i = 0; i < 3; ++i) KVO::generateUniqueID();
    EXPECT_EQ(KVO::generateUniqueID(), 4);
}

// Sets both kinds of callback and closes again from inside one of them. The callback must
// therefore be out of reach before it is called, or the inner close would run it again without
// end.
TEST_F(PanelLifeCycle, CloseReportsOnceBeforeTheHideAndDropsTheCallbacks) {
    addTemplate("Panel");
    ProbePanel* panel = make("Panel");
    panel->onShow();
    const int id = panel->kvoGUIPanelId;
    int plain = 0, withReturn = 0;
    panel->setDelegate([&](int, KVODialogButtonType) { ++plain; });
    panel->setDelegateWithReturn([&](int dialogId, KVODialogButtonType type, std::any) {
        ++withReturn;
        // The dialog id passed on is -1, not the panel's own id, which is still the active one on
        // the stack at this point.
        EXPECT_EQ(dialogId, -1);
        EXPECT_EQ(type, KVODialogButtonType::DialogClose);
        EXPECT_TRUE(panel->object().activeSelf()) << "the callback runs while the panel is shown";
        EXPECT_EQ(KVO::getActiveUIID(), id);
        panel->onClickClose(); // a close from inside the callback reports nothing again
    });
    panel->onClickClose();
    EXPECT_EQ(withReturn, 1);
    EXPECT_EQ(plain, 0) << "only the with-return callback";
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_FALSE(panel->delegateDialog);
    EXPECT_FALSE(panel->delegateReturnDialog);

    // The first close dropped both callbacks, so only the plain one is set now. Two shows and two
    // closes must call it twice, without setting it again.
    panel->removeDelegatesOnHide = false;
    panel->setDelegate([&](int, KVODialogButtonType) { ++plain; });
    for (int close = 0; close < 2; ++close) {
        panel->onShow();
        panel->onClickClose();
    }
    EXPECT_EQ(plain, 2) << "kept callbacks answer every close";
}

// The callback destroys the panel while onClickClose is still running on it, so the close must not
// go on to use the panel as if it were alive.
TEST_F(PanelLifeCycle, ACallbackMayDestroyItsPanelWhichThenCountsAsAbsent) {
    addTemplate("Panel");
    ProbePanel* panel = make("Panel");
    panel->onShow();
    int answers = 0;
    panel->setDelegate([&](int, KVODialogButtonType) {
        ++answers;
        panel->destroyUI();
    });
    panel->onClickClose();
    EXPECT_EQ(answers, 1);
    // Checked before any frame has passed: the name has to be free as soon as the panel is
    // destroyed, not only when the object is gone.
    EXPECT_EQ(KVO::findUI("Panel"), nullptr);
    frame();

    ProbePanel* again = make("Panel");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->kvoGUIPanelId, -1);

    // A hidden panel that destroys on hide is destroyed by another hide, and its registry entry goes too.
    again->destroyOnHide = true;
    // This panel was never shown, so the hide has nothing to switch off and still has to destroy
    // it and clear the registry.
    again->onHide();
    EXPECT_EQ(KVO::findUI("Panel"), nullptr);
    EXPECT_TRUE(KVO::createdInstance().empty());
}

// Before the load it puts something into each shared store: the registry, the id stack, a timer, a
// list of labels and the sound hooks. After the load each of them must be empty or reset.
TEST_F(PanelLifeCycle, HideAllSparesTheLoadingPanelAndSceneLoadEmptiesEverything) {
    addTemplate("LoadingUI");
    addTemplate("Hud");
    ProbePanel* loading = make("LoadingUI");
    ProbePanel* hud = make("Hud");
    loading->onShow();
    hud->onShow();
    KVO::hideAllIfExist();
    EXPECT_TRUE(loading->object().activeSelf());
    EXPECT_FALSE(hud->object().activeSelf());

    hud->onShow();
    int fired = 0;
    KVOSyncThread::onPostStart(10, [&] { ++fired; });
    FakeGame game;
    KVOWidgetHooks::install(&game);
    auto& fonts = platform::SceneObject::create("Fonts").add<KVOFontMgr>();
    fonts.addLabel(hud->object().add<platform::Label>());
    loadNextScene();
    // game is a local object, so the hooks are detached from it before the test ends.
    KVOWidgetHooks::install(nullptr);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"stop sounds", "music of 1"}))
        << "the engine and drill loops stop and the new scene's music is chosen";
    EXPECT_TRUE(fonts.listOfLabels.empty()) << "the old scene's labels are forgotten";
    EXPECT_TRUE(KVO::createdInstance().empty());
    EXPECT_EQ(KVO::findUI("Hud"), nullptr);
    EXPECT_EQ(KVO::getActiveUIID(), KVO::noActiveUI);
    EXPECT_EQ(KVO::getActivePanel(), nullptr);
    EXPECT_EQ(engine.time().timeScale, 0);
    // The load leaves the time scale at 0. It is set back to 1 before the frames, so that a
    // stopped clock cannot be the reason why the timer stays silent.
    engine.setTimeScale(1);
    frames(5);
    EXPECT_EQ(fired, 0) << "pending frame timers are dropped";

    ProbePanel* fresh = make("Hud");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->object().parent(), &root->object()) << "made again, under the new scene's root";
    fresh->onShow();
    // The loading panel took id 1 and the first Hud id 2, which it kept over its second show, so
    // the new Hud gets 3.
    EXPECT_EQ(fresh->kvoGUIPanelId, 3) << "the id counter is not reset by a scene load";
}

TEST_F(PanelLifeCycle, EveryShowOfAShopRefreshesTheInternetFlagWithoutWaiting) {
    KVODataRequestUtils::setInternetCheckUrls({LoopbackServer::refusedUrl()});
    // Set to true beforehand, so that false can only come from the probe.
    KVOConst::isInternetConnection = true;
    addTemplate<TulvoShopPanel>("Shop");
    auto* shop = KVOGuiPanelInterface::create<TulvoShopPanel>("", "Shop");
    ASSERT_NE(shop, nullptr);
    shop->onShow();
    EXPECT_TRUE(shop->object().activeSelf()) << "the shop opens at once";
    // The deadline is computed once and shared by both waits, which together get 10 seconds. Each
    // wait also lasts until no check is running, so the second show does not meet an unfinished
    // probe.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((KVOConst::isInternetConnection || KVOConst::isChecking) && std::chrono::steady_clock::now() < deadline)
        frame();
    EXPECT_FALSE(KVOConst::isInternetConnection) << "the probe found no answering address";

    KVODataRequestUtils::setInternetCheckUrls({});
    // The shop is still open, so this show is a refresh, and it must start a probe all the same.
    shop->onShow();
    while ((!KVOConst::isInternetConnection || KVOConst::isChecking) && std::chrono::steady_clock::now() < deadline)
        frame();
    EXPECT_TRUE(KVOConst::isInternetConnection) << "a show of an open shop probes again";
    shop->onHide();
}

// Needs its own facade, because the save is a virtual call on it. The old one is destroyed and
// given a frame to go before the new one is made.
TEST_F(PanelLifeCycle, EveryHideOfAShopSavesTheGameFirst) {
    facade->object().destroy();
    frame();
    auto& saving = platform::SceneObject::create("KVO").add<SavingFacade>();
    // Emptied before the new facade's first frame, so this test works with the one template it
    // adds.
    saving.templatePaths.clear();
    // addTemplate goes through this pointer, so it must name the new facade before a template is
    // added.
    facade = &saving;
    frame();
    addTemplate<TulvoShopPanel>("Shop");
    auto* shop = KVOGuiPanelInterface::create<TulvoShopPanel>("", "Shop");
    ASSERT_NE(shop, nullptr);
    saving.shop = shop;
    shop->onShow();
    shop->onHide();
    shop->onHide();
    // Exactly two entries, one for each hide; the show adds none.
    EXPECT_EQ(saving.saves, (std::vector<std::string>{"shown", "hidden"}))
        << "before the panel's own hide, and also for a shop already hidden";
}

// Each widget covers the whole 1024 x 768 window, so any shown panel could take the hit at the
// centre and the answer depends on their order alone. The template depths of 50, 1 and 2 would put
// the shop on top if they decided.
TEST_F(PanelLifeCycle, APanelShownLaterIsHitAboveTheOpenOnesUnlessOneIsKeptOnTop) {
    for (auto [name, depth] : {std::pair("Shop", 50), std::pair("Reward", 1), std::pair("Lesson", 2)}) {
        auto& widget = addTemplate(name).add<platform::Widget>();
        widget.size = {1024, 768};
        widget.depth = depth;
        widget.receivesEvents = true;
    }
    ProbePanel* shop = make("Shop");
    ProbePanel* reward = make("Reward");
    ProbePanel* lesson = make("Lesson");
    ASSERT_TRUE(shop && reward && lesson);
    const platform::Vec2 centre{512, 384};
    // Gives the name of the topmost object at the centre, or an empty name when nothing is hit, so
    // a miss fails the comparison instead of crashing.
    auto hit = [&] {
        platform::SceneObject* o = input.hitTest(centre);
        return o ? o->name() : std::string();
    };
    shop->onShow();
    reward->onShow();
    EXPECT_EQ(hit(), "Reward") << "shown over the open shop, whatever the depths";
    reward->onHide();
    EXPECT_EQ(hit(), "Shop");
    reward->onShow();
    shop->onShow();
    EXPECT_EQ(hit(), "Reward") << "a show of an open panel only refreshes it";

    // Set before the show. The shop is then hidden and shown again, which makes it the panel
    // opened last, and still it must not cover the lesson.
    lesson->keepsOnTop = true;
    lesson->onShow();
    shop->onHide();
    shop->onShow();
    EXPECT_EQ(hit(), "Lesson") << "the lesson stays above a panel opened after it";
}
