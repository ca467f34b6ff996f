/*
 * Shows a long list through a few cloned rows that are re-bound as the scroll view moves.
 * createGrid clones the template and ties each pool slot to a list row, then reupdate sizes the
 * drag area and resets the scroll. From then on onFrame watches the object's position and calls
 * updateTable, which gives slot k the list row firstBoundRow() + k. The owning panel supplies the
 * row count and fills the rows; until createGrid sets that panel, the count is 0.
 */
#include "framework/gui/KVOInfinityGridScript.h"

#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/KVOGuiUtils.h"
#include "framework/logging/KVOLogController.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Clone.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

#include <string>

MULVER_REGISTER_COMPONENT(KVOInfinityGridScript)
MULVER_REGISTER_COMPONENT(KVOInfinityVerticalGridScript)
MULVER_REGISTER_COMPONENT(TulvoInfinityVerticalGrid)
MULVER_REGISTER_COMPONENT(KVOInfinityHorizontalGridScript)

void KVOInfinityGridScript::describe(platform::Describe<KVOInfinityGridScript>& d) {
    d.field("scrollMain", &KVOInfinityGridScript::scrollMain)
        .field("gridCollider", &KVOInfinityGridScript::gridCollider)
        .field("startNumberOfItems", &KVOInfinityGridScript::startNumberOfItems)
        .field("lastObj", &KVOInfinityGridScript::lastObj)
        .field("firstObj", &KVOInfinityGridScript::firstObj)
        .field("cellWidth", &KVOInfinityGridScript::cellWidth)
        .field("cellHeight", &KVOInfinityGridScript::cellHeight)
        .field("topPadding", &KVOInfinityGridScript::topPadding)
        .field("bottomPadding", &KVOInfinityGridScript::bottomPadding);
}

KVOInfinityGridOwner* KVOInfinityGridScript::owner() const {
    // A cast across to another base of the panel. It gives null when no panel is set or the panel
    // does not implement the owner interface; getCount is then 0 and bind parks the rows.
    return dynamic_cast<KVOInfinityGridOwner*>(parentUI.get());
}

int KVOInfinityGridScript::getCount() const {
    KVOInfinityGridOwner* list = owner();
    return list ? list->getCountOfGrid() : 0;
}

void KVOInfinityGridScript::findScrollView() {
    // A scrollMain that is already set also leaves gridCollider as it is, so the two have to be
    // assigned together.
    if (scrollMain) return;
    if (platform::SceneObject* parent = object().parent()) scrollMain = parent->get<platform::ScrollView>();
    gridCollider = object().get<platform::Widget>();
}

void KVOInfinityGridScript::createGrid(platform::SceneObject& oneItem, KVOGuiPanelInterface& parent) {
    // Skipped only once a pool exists: the first frame of the list may have set the extent before.
    if (wasCreated && !objectList.empty()) return;
    // The marker's coordinate across the list (x for a vertical one), kept so that reupdate can
    // move both end markers along the axis without shifting them sideways.
    startTop_ = firstObj ? (vertical_ ? firstObj->localPosition().x : firstObj->localPosition().y) : 0;
    wasCreated = true;
    parentUI = &parent;
    findScrollView();
    // The window starts three rows before the scrolled-to row, so a pool of three would end just
    // short of that row.
    if (startNumberOfItems < 4) startNumberOfItems = 4;
    for (int k = 0; k < startNumberOfItems; ++k) {
        platform::SceneObject& row = platform::clone(oneItem, &object());
        row.setPosition({0, 0});
        row.setActive(true);
        row.setLocalScale({1, 1});
        auto* script = row.get<KVOButtonBaseScript>();
        if (!script) {
            KVOLogController::loge("btnBaseScript is not an instance of KVOButtonBaseScript");
            return;
        }
        objectList.emplace_back(script);
        bind(*script, k);
    }
    oneItem.setActive(false);
    reupdate();
}

void KVOInfinityGridScript::bind(KVOButtonBaseScript& row, std::int64_t index) {
    platform::SceneObject& rowObject = row.object();
    // Both ends are checked because the window can start before row 0 or run past the last row.
    // With the vertical defaults, row 2 lies at -(2 * 115) - 30 = -260.
    if (index >= 0 && index < getCount()) {
        const int listRow = int(index);
        const float offset = -(float(listRow) * cellStep()) - topPadding;
        rowObject.setLocalPosition(vertical_ ? platform::Vec2{0, offset} : platform::Vec2{offset, 0});
        rowObject.setActive(true);
        // Set before OnCreateButton, so the owner finds the row's number already in place.
        row.btnID = row.positionID = listRow;
        if (KVOInfinityGridOwner* list = owner()) list->OnCreateButton(row, listRow);
    } else {
        rowObject.setLocalPosition({0, 0});
        rowObject.setName("Item Disabled");
        rowObject.setActive(false);
        row.btnID = row.positionID = KVOButtonBaseScript::spare;
    }
}

void KVOInfinityGridScript::reupdate() {
    if (!gridCollider || !firstObj || !lastObj) return;
    // Keeps onFrame from re-binding until extent, markers and scroll position agree again.
    wasCreated = false;
    const int n = getCount();
    const float step = cellStep();
    // Ten rows of 115 with paddings of 30 and 20 give 30 + 1150 + 20 = 1200.
    totalExtent = topPadding + step * float(n) + bottomPadding;
    // The drag area's box: its centre is where the list's collider would be.
    const platform::Vec2 size = vertical_ ? platform::Vec2{2 * cellWidth, totalExtent + 100}
                                          : platform::Vec2{totalExtent + 100, 2 * cellHeight};
    // The list runs from step / 2 to step / 2 - totalExtent, in that example from 57.5 to -1142.5,
    // so its centre is -542.5. The pivot puts the box there without moving the object: 0.5 + 542.5
    // / 1300, about 0.917.
    const float centre = step / 2 - totalExtent / 2;
    gridCollider->setSize(size);
    gridCollider->pivot =
        vertical_ ? platform::Vec2{0.5f, 0.5f - centre / size.y} : platform::Vec2{0.5f - centre / size.x, 0.5f};
    const float first = topPadding + step / 2;
    const float last = step / 2 - totalExtent;
    firstObj->setLocalPosition(vertical_ ? platform::Vec2{startTop_, first} : platform::Vec2{first, startTop_});
    lastObj->setLocalPosition(vertical_ ? platform::Vec2{startTop_, last} : platform::Vec2{last, startTop_});
    resetPosition();
    wasCreated = true;
}

std::int64_t KVOInfinityGridScript::firstBoundRow() const {
    const float scrolled = scrollMain ? along(scrollMain->contentOffset()) : 0;
    const std::int64_t c = platform::truncToInt(scrolled / cellStep());
    // A scroll of 1000 with a step of 115 gives c = 8 and first row 5. At the start c = 0 gives
    // -3, so slots 0 to 2 are parked and slot 3 shows row 0. Past the end the window reaches
    // further back: with 10 rows and c = 12 it starts at 6, and rows 6 to 9 stay bound.
    return c > getCount() ? c - 6 : c - 3;
}

void KVOInfinityGridScript::updateTable() {
    if (!scrollMain || !scrollMain->panel()) return;
    const std::int64_t first = firstBoundRow();
    // Over the pool as it is: a row template without a row script leaves it short.
    const auto pool = objectList;
    // An empty slot is skipped but still counted, so the slots after it keep their place in the
    // window.
    for (std::size_t k = 0; k < pool.size(); ++k)
        if (KVOButtonBaseScript* row = pool[k].get()) bind(*row, first + std::int64_t(k));
}

KVOButtonBaseScript* KVOInfinityGridScript::getObjectAt(int pos) const {
    // Here pos is a slot of the pool, not a list row; which row the slot shows changes with the
    // scroll.
    if (pos < 0 || pos >= int(objectList.size())) return nullptr;
    return objectList[std::size_t(pos)].get();
}

KVOButtonBaseScript* KVOInfinityGridScript::getObjectByBtnId(int pos) const {
    for (const auto& row : objectList)
        if (row && row->btnID == pos) return row.get();
    return nullptr;
}

void KVOInfinityGridScript::resetPosition() { KVOGuiUtils::resetScrollView(this, scrollMain.get()); }

void KVOInfinityGridScript::moveToRow(KVOButtonBaseScript& row) {
    if (!scrollMain) return;
    const platform::Vec2 at = row.object().position();
    // The move is the negative of the row's position along the axis, so a row at y = -2 asks for a
    // shift of +2; the other axis stays put.
    scrollMain->moveByWorld(vertical_ ? platform::Vec2{0, -at.y} : platform::Vec2{-at.x, 0});
    scrollMain->updatePosition();
}

void KVOInfinityGridScript::scrollToPosition(int pos) {
    if (pos == 0) {
        resetPosition();
        return;
    }
    // Only a row bound at the moment can be scrolled to; for one outside the window the error is
    // logged and the scroll stays where it is.
    KVOButtonBaseScript* row = getObjectByBtnId(pos);
    if (!row) {
        KVOLogController::loge("Object for scrolling is null - " + std::to_string(pos));
        return;
    }
    if (!isActiveAndEnabled()) {
        // Hosted on the facade: a routine on the inactive list itself would never start.
        KVOGuiUtils::runLaterIfAlive(*this, 50, [this, target = platform::Ref<KVOButtonBaseScript>(row)] {
            if (target) moveToRow(*target);
        });
        return;
    }
    moveToRow(*row);
}

void KVOInfinityGridScript::onStarted() {
    findScrollView();
    reupdate();
}

void KVOInfinityGridScript::onFrame() {
    if (!wasCreated) return;
    const float coord = along(object().position());
    if (coord != lastCoord_) {
        IsMoving = true;
        lastCoord_ = coord;
        updateTable();
    } else {
        prevIsMoving = IsMoving;
        IsMoving = false;
        // One last binding on the first still frame after a movement; further still frames do no
        // work.
        if (prevIsMoving) updateTable();
    }
}
