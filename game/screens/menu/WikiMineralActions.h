#pragma once

#include "framework/gui/KVOVerticalGridGuiPanelInterface.h"
#include "game/screens/menu/WikiData.h"

#include <vector>

namespace platform {
class ScrollView;
}

/// The mineral encyclopedia: every mineral, the diamond and the treasures of the three worlds, two to a row
/// in a recycled list; what the player has found shows its name, picture and value.
class WikiMineralActions : public KVOVerticalGridGuiPanelInterface {
    MULVER_COMPONENT(WikiMineralActions, KVOVerticalGridGuiPanelInterface)
public:
    static void describe(platform::Describe<WikiMineralActions>& d);

    platform::Ref<platform::ScrollView> scrollView;
    std::vector<WikiData> wikiTable;

    static WikiMineralActions* create();
    /// The 92 entries in display order: world 0's 29 minerals, the diamond and six treasures, then each
    /// other world's 20 minerals and eight treasures.
    static std::vector<WikiData> buildTable();

    void onShowUpdate() override;
    void OnCreateButton(KVOButtonBaseScript& row, int position) override;
    int getCountOfGrid() override { return int(wikiTable.size() / 2); }

    void onCreated() override;
};
