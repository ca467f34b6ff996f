#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <cstdint>
#include <vector>

namespace platform {
class ScrollView;
class Widget;
} // namespace platform
class KVOButtonBaseScript;
class KVOGuiPanelInterface;

/// What a recycled list asks of the panel that owns it.
class KVOInfinityGridOwner {
public:
    virtual ~KVOInfinityGridOwner() = default;
    /// Fills the row object that now shows list row `position`; called at every re-binding.
    virtual void OnCreateButton(KVOButtonBaseScript& newButton, int position) = 0;
    virtual int getCountOfGrid() = 0;
};

/// A long virtual list shown with a small fixed pool of row objects inside a scroll view: as the list
/// scrolls, the pool's rows move and are re-bound to the rows in view. It sits on the object the scroll view
/// moves; the widget on that object is the list's drag area and extent. The vertical and horizontal lists
/// differ only in their axis.
class KVOInfinityGridScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOInfinityGridScript, KVOBehaviour)
public:
    platform::Ref<platform::ScrollView> scrollMain;
    platform::Ref<platform::Widget> gridCollider;
    std::vector<platform::Ref<KVOButtonBaseScript>> objectList;
    int startNumberOfItems = 10;
    platform::Ref<platform::SceneObject> lastObj;
    platform::Ref<platform::SceneObject> firstObj;
    float cellWidth = 500;
    float cellHeight = 115;
    float topPadding = 30;
    float bottomPadding = 20;
    /// The list's extent along its axis.
    float totalExtent = 0;
    bool IsMoving = false;
    bool prevIsMoving = true;
    bool wasCreated = false;

    static void describe(platform::Describe<KVOInfinityGridScript>& d);

    /// Builds the pool once and binds it to the first rows.
    void createGrid(platform::SceneObject& oneItem, KVOGuiPanelInterface& parent);
    /// A new extent after the row count changed, and the scroll view back at its start.
    void reupdate();
    /// Re-binds the pool to the rows in view.
    void updateTable();
    void refresh() { updateTable(); }
    KVOButtonBaseScript* getObjectAt(int pos) const;
    KVOButtonBaseScript* getObjectByBtnId(int pos) const;
    int getCount() const;
    void resetPosition();
    void scrollToPosition(int pos);
    /// The first list row the pool shows at the present scroll, before clamping to the list. Wide, so that the
    /// window never overflows: a row step of 0 puts it at the far end of the 32-bit range.
    std::int64_t firstBoundRow() const;

    void onStarted() override;
    void onFrame() override;

protected:
    explicit KVOInfinityGridScript(bool vertical) : vertical_(vertical) {}
    KVOInfinityGridScript() = default;

private:
    float along(platform::Vec2 v) const { return vertical_ ? v.y : v.x; }
    float cellStep() const { return vertical_ ? cellHeight : cellWidth; }
    void findScrollView();
    void bind(KVOButtonBaseScript& row, std::int64_t index);
    void moveToRow(KVOButtonBaseScript& row);
    KVOInfinityGridOwner* owner() const;

    bool vertical_ = true;
    platform::Ref<KVOGuiPanelInterface> parentUI;
    float lastCoord_ = 0;
    float startTop_ = 0;
};

class KVOInfinityVerticalGridScript : public KVOInfinityGridScript {
    MULVER_COMPONENT(KVOInfinityVerticalGridScript, KVOInfinityGridScript)
public:
    KVOInfinityVerticalGridScript() : KVOInfinityGridScript(true) {}
};

class TulvoInfinityVerticalGrid : public KVOInfinityVerticalGridScript {
    MULVER_COMPONENT(TulvoInfinityVerticalGrid, KVOInfinityVerticalGridScript)
};

class KVOInfinityHorizontalGridScript : public KVOInfinityGridScript {
    MULVER_COMPONENT(KVOInfinityHorizontalGridScript, KVOInfinityGridScript)
public:
    KVOInfinityHorizontalGridScript() : KVOInfinityGridScript(false) {
        cellWidth = 80;
        cellHeight = 400;
    }
};
