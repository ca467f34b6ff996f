#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>
#include <vector>

namespace platform {
class Grid;
}

/// A panel showing a short, fixed-size collection as clones of one cell template laid out by a grid.
/// Cells are made once, then shown, hidden and re-filled by index; the list only grows.
class KVOGridGuiPanelInterface : public KVOGuiPanelInterface {
    MULVER_COMPONENT(KVOGridGuiPanelInterface, KVOGuiPanelInterface)
public:
    using OnCreateButtonDelegate = std::function<void(platform::SceneObject& newButton, int position)>;
    using OnUpdateButtonDelegate = std::function<void(platform::SceneObject& updateButton, int position)>;

    platform::Ref<platform::Grid> gridPanel;
    /// The cell template; hidden after the first build.
    platform::Ref<platform::SceneObject> oneGridItem;
    std::vector<platform::Ref<platform::SceneObject>> gridItemList;

    static void describe(platform::Describe<KVOGridGuiPanelInterface>& d);

    /// Makes cells up to `count` (none when exactly that many exist) and lays them out.
    void createGridWith(int count, bool activeFromBegining);
    int getCountOfGrid() const { return int(gridItemList.size()); }
    /// Re-fills every cell and lays them out.
    void updateGrid();
    platform::SceneObject* getObjectAt(int id) const;
    /// Shows and re-fills the first `newCount` cells; the others leave the grid and hide.
    void updateGridToCount(int newCount);

    virtual void addCustomSorting() {}
    virtual void OnCreateButton(platform::SceneObject& /*newButton*/, int /*position*/) {}
    virtual void OnUpdateButton(platform::SceneObject& /*updateButton*/, int /*position*/) {}
    /// The same with the previous shown cell, null for the first.
    virtual void OnUpdateButton(platform::SceneObject& /*updateButton*/, platform::SceneObject* /*prevUpdatedButton*/,
                                int /*position*/) {}

    static void createGridWith(platform::Grid* grid, platform::SceneObject* oneGridItem,
                               std::vector<platform::Ref<platform::SceneObject>>& gridItemList, int count,
                               bool activeFromBegining, const OnCreateButtonDelegate& createDelegate);
    static void updateGridToCount(platform::Grid* grid, std::vector<platform::Ref<platform::SceneObject>>& gridItemList,
                                  int newCount, const OnUpdateButtonDelegate& updateDelegate);
    static void updateGrid(platform::Grid* grid, std::vector<platform::Ref<platform::SceneObject>>& gridItemList,
                           const OnUpdateButtonDelegate& updateDelegate);
};

class TulvoGridPanel : public KVOGridGuiPanelInterface {
    MULVER_COMPONENT(TulvoGridPanel, KVOGridGuiPanelInterface)
};
