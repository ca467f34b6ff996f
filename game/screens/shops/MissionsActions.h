#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOVerticalGridGuiPanelInterface.h"
#include "game/screens/shops/MissionsButtonScript.h"
#include "game/state/MissionType.h"

#include <array>
#include <vector>

namespace platform {
class Label;
class ScrollView;
} // namespace platform

/// One mission's row of four levels; its id is the mission.
class OneMission4LevelsScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(OneMission4LevelsScript, KVOButtonBaseScript)
public:
    std::vector<platform::Ref<MissionsButtonScript>> missions;

    static void describe(platform::Describe<OneMission4LevelsScript>& d);
    void initButton() override;
    void refresh() override;
};

/// The missions view: every mission of the world, claimable ones first.
class MissionsActions : public TulvoVerticalGridPanel {
    MULVER_COMPONENT(MissionsActions, TulvoVerticalGridPanel)
public:
    platform::Ref<platform::ScrollView> scrollView;
    std::vector<int> objArray;
    int maxSize = 40;

    static void describe(platform::Describe<MissionsActions>& d);

    /// Claimable missions in ascending order, then the others in descending order.
    static void sortMissions(std::vector<int>& types);

    void onNotifyFromButton(int, int, platform::SceneObject*) override {}
    void onHide() override;
    void onShowUpdate() override;
    void onAwake(KVOData*) override;
    void OnCreateButton(KVOButtonBaseScript& newButton, int position) override;
    int getCountOfGrid() override { return int(objArray.size()); }

    void onClickedInfo();
    void goUp();
};
