#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "framework/gui/KVOInfinityGridScript.h"

/// A panel owning one recycled list: it says how many rows the list has and fills the row object that now
/// shows row i. Each hide puts the list back at its top.
template <class List>
class KVOInfinityGridPanel : public KVOGuiPanelInterface, public KVOInfinityGridOwner {
public:
    platform::Ref<List> gridPanel;
    /// The row template; its root carries a `KVOButtonBaseScript`.
    platform::Ref<platform::SceneObject> oneItem;

    void createGrid() {
        if (gridPanel && oneItem) gridPanel->createGrid(*oneItem, *this);
    }
    void updateGrid() {
        if (gridPanel) gridPanel->reupdate();
    }
    void refreshGrid() {
        if (gridPanel) gridPanel->updateTable();
    }
    KVOButtonBaseScript* getObjectAt(int id) const { return gridPanel ? gridPanel->getObjectAt(id) : nullptr; }
    void resetPosition() {
        if (gridPanel) gridPanel->resetPosition();
    }
    void scrollToPosition(int pos) {
        if (gridPanel) gridPanel->scrollToPosition(pos);
    }

    /// The content fields, for a concrete panel's declaration.
    template <class Self>
    static void describeList(platform::Describe<Self>& d) {
        d.field("gridPanel", static_cast<platform::Ref<List> Self::*>(&Self::gridPanel))
            .field("oneItem", static_cast<platform::Ref<platform::SceneObject> Self::*>(&Self::oneItem));
    }

    void onHide() override {
        if (gridPanel) {
            gridPanel->reupdate();
            gridPanel->resetPosition();
        }
        KVOGuiPanelInterface::onHide();
    }
};
