#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/state/MissionType.h"

namespace platform {
class Label;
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

    /// Whether a mission type is the depth or the gold mission.
    static bool isDepth(int type);
    static bool isGold(int type);
    /// Whether the mission's current level is complete; the progress goes into `label` when given, as "have/need".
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
