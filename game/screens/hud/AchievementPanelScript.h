#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "framework/facade/KVOBaseAbstract.h"
#include "game/world/cells/MineralType.h"

#include <cstdint>

namespace platform {
class Animator;
class Label;
class UISprite;
} // namespace platform

/// What the HUD's popup announces.
enum class PanelType : std::int32_t { NONE = 0, PANEL_ACHIEVEMENT = 1, PANEL_MISSION = 2, PANEL_SAVE = 3 };

/// The HUD's popup: a newly found mineral, or a mission ready to be claimed. Its animator's "show" and "hide"
/// triggers slide it in and out; the hide animation's end calls `onAnimationEnded`.
class AchievementPanelScript : public KVOBehaviour {
    MULVER_COMPONENT(AchievementPanelScript, KVOBehaviour)
public:
    platform::Ref<platform::Animator> mAnim;
    PanelType panelType = PanelType::PANEL_ACHIEVEMENT;
    MineralType mineralType = MineralType::MineralUnknown;
    KVOBaseAbstract::DelegateOnFinishAction endDelegate;
    platform::Ref<platform::UISprite> icoImage;
    platform::Ref<platform::Label> tvDescription;
    platform::Ref<platform::Label> tvTitle;
    bool isVisibleDialog = false;

    static void describe(platform::Describe<AchievementPanelScript>& d);

    bool isVisible() const { return isVisibleDialog; }
    void setMineralType(MineralType type) { mineralType = type; }
    void showPanelAs(PanelType type);
    void fillDialogAndShow();
    void forceHide();
    void onAnimationEnded();
    void onClickOnPanel();

    void onCreated() override;
};
