/*
 * Moves the popup through show, wait and hide. A caller sets endDelegate, and the mineral type for
 * an achievement, before showPanelAs, which activates the object, fills it and triggers the show
 * animation. The popup ends in onAnimationEnded, reached from the hide animation, from a timer
 * after a tap, or from the closing of the missions panel. isVisibleDialog tells callers whether a
 * popup is still up, and it drops as soon as forceHide is called.
 */
#include "game/screens/hud/AchievementPanelScript.h"

#include "framework/localization/KVOLoc.h"
#include "framework/threads/KVOThread.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(AchievementPanelScript)

namespace {
/// The player panel's missions tab.
constexpr int MISSIONS_TAB = 3;
constexpr std::int32_t END_AFTER_TAP_MS = 200;
} // namespace

void AchievementPanelScript::describe(platform::Describe<AchievementPanelScript>& d) {
    d.field("mAnim", &AchievementPanelScript::mAnim)
        .field("icoImage", &AchievementPanelScript::icoImage)
        .field("tvDescription", &AchievementPanelScript::tvDescription)
        .field("tvTitle", &AchievementPanelScript::tvTitle);
    d.handler("onAnimationEnded", &AchievementPanelScript::onAnimationEnded)
        .handler("onClickOnPanel", &AchievementPanelScript::onClickOnPanel);
}

void AchievementPanelScript::onCreated() {
    if (auto* anim = mAnim.get()) {
        anim->setEnabled(true);
        anim->play("idle", 1);
    }
}

void AchievementPanelScript::showPanelAs(PanelType type) {
    panelType = type;
    fillDialogAndShow();
}

void AchievementPanelScript::fillDialogAndShow() {
    object().setActive(true);
    auto& services = GameScreenServices::get();
    auto setTexts = [&](const std::string& title, const std::string& description, const std::string& sprite) {
        if (auto* t = tvTitle.get()) t->setText(title);
        if (auto* d = tvDescription.get()) d->setText(description);
        // A world without a picture for the code keeps the unknown-mineral look.
        if (auto* icon = icoImage.get()) icon->setSprite(sprite.empty() ? "ui/mineral_unknown" : sprite);
    };
    // The other panel types match neither branch and keep the texts and picture of the last popup.
    if (panelType == PanelType::PANEL_MISSION) {
        setTexts(KVOLoc::Get("unlocked_new_missions"), KVOLoc::Get("check_your_mission_panel"),
                 services.missionBoardSprite());
    } else if (panelType == PanelType::PANEL_ACHIEVEMENT) {
        const int world = RuvOruz::game() ? RuvOruz::game()->worldTypeID : 0;
        setTexts(KVOLoc::Get("text_wiki_mineral_title"),
                 KVOLoc::Get(Config::getMineralNameKey(int(mineralType), world)),
                 services.mineralSprite(int(mineralType)));
    }
    // Set even when a parent is inactive and no animation is triggered, so isVisible reports the
    // request to show.
    isVisibleDialog = true;
    if (object().activeInHierarchy())
        if (auto* anim = mAnim.get()) anim->setTrigger("show");
}

void AchievementPanelScript::forceHide() {
    isVisibleDialog = false;
    if (object().activeInHierarchy())
        if (auto* anim = mAnim.get()) anim->setTrigger("hide");
}

void AchievementPanelScript::onAnimationEnded() {
    isVisibleDialog = false;
    object().setActive(false);
    // Called through a copy, so the callback may assign a new endDelegate while it runs. The
    // member is not cleared, so it must bear being called more than once.
    if (auto end = endDelegate) end({});
}

void AchievementPanelScript::onClickOnPanel() {
    if (auto* anim = mAnim.get()) anim->setTrigger("hide");
    if (panelType == PanelType::PANEL_MISSION) {
        auto& services = GameScreenServices::get();
        // The popup may be gone when the panel closes, hence the Ref; the game resumes either way.
        platform::Ref<AchievementPanelScript> self = this;
        services.pauseGame();
        services.openUserPanel(MISSIONS_TAB, [self] {
            if (auto* popup = self.get()) popup->onAnimationEnded();
            GameScreenServices::get().resumeGame();
        });
        return;
    }
    // The hide trigger alone is not relied on: the timer ends the popup too.
    KVOThread::onPostStart(this, END_AFTER_TAP_MS, [this] { onAnimationEnded(); });
}
