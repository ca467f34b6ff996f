/*
 * Clones a template into cells, then shows, hides and re-fills them by list index. The member
 * functions use the panel's own grid and list and call its virtual hooks, while the static
 * overloads do the same work on a grid and list passed in and call delegates. Creation has to come
 * first, since the update functions return at once on an empty list. A destroyed cell keeps its
 * slot as a null reference, so the indices of the others don't shift.
 */
#include "framework/gui/KVOGridGuiPanelInterface.h"

#include "platform/scene/Clone.h"
#include "platform/ui/Grid.h"

MULVER_REGISTER_COMPONENT(KVOGridGuiPanelInterface)
MULVER_REGISTER_COMPONENT(TulvoGridPanel)

namespace {

using Cells = std::vector<platform::Ref<platform::SceneObject>>;

/// A copy of the cell template at the world origin, unrotated, under the grid at scale 1.
platform::SceneObject& makeCell(platform::SceneObject& cellTemplate, platform::Grid& grid, bool active) {
    platform::SceneObject& cell = platform::clone(cellTemplate);
    cell.setPosition({0, 0});
    cell.setRotation(0);
    cell.setActive(active);
    cell.setParent(&grid.object(), true);
    cell.setLocalScale({1, 1});
    return cell;
}

// The flag is set first so that this reposition already follows it. The member createGridWith and
// updateGrid call reposition alone and leave the flag as it is.
void layOut(platform::Grid& grid) {
    grid.hideInactive = true;
    grid.reposition();
    grid.setEnabled(true);
}

} // namespace

void KVOGridGuiPanelInterface::describe(platform::Describe<KVOGridGuiPanelInterface>& d) {
    d.field("gridPanel", &KVOGridGuiPanelInterface::gridPanel)
        .field("oneGridItem", &KVOGridGuiPanelInterface::oneGridItem);
}

void KVOGridGuiPanelInterface::createGridWith(int count, bool activeFromBegining) {
    platform::Grid* grid = gridPanel.get();
    if (!grid) return;
    // An empty list passes even for a count of 0, so the template still gets hidden.
    if (!gridItemList.empty() && int(gridItemList.size()) == count) return;
    if (oneGridItem)
        for (int position = int(gridItemList.size()); position < count; ++position) {
            platform::SceneObject& cell = platform::clone(*oneGridItem);
            cell.setPosition({0, 0});
            cell.setRotation(0);
            // The hook sees the cell before it is activated, parented or listed, so
            // getObjectAt(position) doesn't find it yet.
            OnCreateButton(cell, position);
            cell.setActive(activeFromBegining);
            cell.setParent(&grid->object(), true);
            cell.setLocalScale({1, 1});
            gridItemList.emplace_back(&cell);
        }
    addCustomSorting();
    grid->reposition();
    if (oneGridItem) oneGridItem->setActive(false);
}

void KVOGridGuiPanelInterface::updateGrid() {
    platform::Grid* grid = gridPanel.get();
    if (!grid || gridItemList.empty()) return;
    for (std::size_t i = 0; i < gridItemList.size(); ++i)
        if (platform::SceneObject* cell = gridItemList[i].get()) OnUpdateButton(*cell, int(i));
    grid->reposition();
}

// Null without a grid, for an index out of range and for a cell that has been destroyed.
platform::SceneObject* KVOGridGuiPanelInterface::getObjectAt(int id) const {
    if (!gridPanel || id < 0 || id >= int(gridItemList.size())) return nullptr;
    return gridItemList[std::size_t(id)].get();
}

// With cells A, B, C and a count of 2, A is filled with no previous cell, B with A, and C is
// hidden. If B was destroyed, a count of 3 fills C with no previous cell. A count above the list
// size shows what exists and makes nothing; 0 or less hides all cells.
void KVOGridGuiPanelInterface::updateGridToCount(int newCount) {
    platform::Grid* grid = gridPanel.get();
    if (!grid || gridItemList.empty()) return;
    platform::SceneObject* previous = nullptr;
    // A snapshot: a fill may destroy cells or change the list.
    const Cells cells = gridItemList; // NOLINT(performance-unnecessary-copy-initialization)
    for (std::size_t i = 0; i < cells.size(); ++i) {
        platform::SceneObject* cell = cells[i].get();
        if (!cell) {
            previous = nullptr;
            continue;
        }
        if (int(i) < newCount) {
            cell->setParent(&grid->object(), true);
            cell->setActive(true);
            cell->setLocalScale({1, 1});
            OnUpdateButton(*cell, int(i));
            // The first fill may have destroyed the cell, so the reference is checked again before
            // the second.
            if (cells[i]) OnUpdateButton(*cell, previous, int(i));
        } else {
            // Parked under the panel itself, so the grid no longer has it as a child.
            cell->setParent(&object(), true);
            cell->setActive(false);
        }
        // Read through the reference again, which gives null if a fill destroyed this cell.
        previous = cells[i].get();
    }
    layOut(*grid);
}

void KVOGridGuiPanelInterface::createGridWith(platform::Grid* grid, platform::SceneObject* oneGridItem,
                                              Cells& gridItemList, int count, bool activeFromBegining,
                                              const OnCreateButtonDelegate& createDelegate) {
    if (!grid) return;
    if (!gridItemList.empty() && int(gridItemList.size()) == count) return;
    if (oneGridItem)
        for (int position = int(gridItemList.size()); position < count; ++position) {
            platform::SceneObject& cell = makeCell(*oneGridItem, *grid, activeFromBegining);
            // Unlike OnCreateButton, the delegate gets a cell already parented and in its
            // requested active state, though not yet in the list.
            if (createDelegate) createDelegate(cell, position);
            gridItemList.emplace_back(&cell);
        }
    layOut(*grid);
    if (oneGridItem) oneGridItem->setActive(false);
}

void KVOGridGuiPanelInterface::updateGridToCount(platform::Grid* grid, Cells& gridItemList, int newCount,
                                                 const OnUpdateButtonDelegate& updateDelegate) {
    if (!grid || gridItemList.empty()) return;
    // A snapshot: the delegate may change the list.
    const Cells cells = gridItemList; // NOLINT(performance-unnecessary-copy-initialization)
    for (std::size_t i = 0; i < cells.size(); ++i) {
        platform::SceneObject* cell = cells[i].get();
        if (!cell) continue;
        if (int(i) < newCount) {
            cell->setParent(&grid->object(), true);
            cell->setActive(true);
            if (updateDelegate) updateDelegate(*cell, int(i));
        } else {
            // A surplus cell stays under the grid here, where the member version moves it out.
            cell->setActive(false);
        }
    }
    layOut(*grid);
}

void KVOGridGuiPanelInterface::updateGrid(platform::Grid* grid, Cells& gridItemList,
                                          const OnUpdateButtonDelegate& updateDelegate) {
    if (!grid || gridItemList.empty()) return;
    // A snapshot: the delegate may change the list.
    const Cells cells = gridItemList; // NOLINT(performance-unnecessary-copy-initialization)
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (platform::SceneObject* cell = cells[i].get(); cell && updateDelegate) updateDelegate(*cell, int(i));
    grid->reposition();
}
