#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/gui/KVOButtonBaseScript.h"
#include "framework/gui/KVOVerticalGridGuiPanelInterface.h"
#include "game/state/MissionType.h"

#include <array>
#include <vector>

namespace platform {
class Label;
class ScrollView;
class UISprite;
} // namespace platform
class MissionsActions;

/// One level of a mission: claimed, locked, not yet available, or open with its target and progress and,
/// once reached, the claim mark.
class MissionsButtonScript : public KVOBehaviour {
    MULVER_COMPONENT(MissionsButtonScript, KVOBehaviour)
public:
    platform::Ref<platform::UISprite> parentRenderer;
    platform::Ref<platform::SceneObject> arrowNext;
    platform::Ref<platform::SceneObject> icoOk;
    platform::Ref<platform::Label> missionDesc;
    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::Label> tvProgress;
    platform::Ref<platform::UISprite> missionIco;
    platform::Ref<platform::SceneObject> taskOpen;
    platform::Ref<platform::SceneObject> taskClosed;
    platform::Ref<platform::SceneObject> taskHide;
    int levelID = 0;
    MissionType typeMission = MissionType::mission_mineral_0;
    platform::Ref<MissionsActions> parentView;
    bool missionIsDone = false;

    static void describe(platform::Describe<MissionsButtonScript>& d);

    /// Whether the mission's current level is complete; the progress goes into `label` when given.
    static bool canCloseTaskChecker(platform::Label* label, MissionType type);

    /// True only for the open level.
    bool refreshViewForMission();
    /// True when the open level can be claimed now.
    bool checkMission();
    void onFinishMission();

private:
    void showClaimed();
    void showLocked();
    void showNotYetAvailable();
};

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
