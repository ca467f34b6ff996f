/*
 * Shows the Mulver's look in two places: a panel that spins in the look for the slot's part
 * levels, and a small script that sets the picture in the statistics. The panel runs from
 * onShowUpdate through showUnlockedPlayer to a delayed step that fades in the close button. These
 * steps share canClose with onClickClose: it stays false until the delayed step is through, so
 * earlier close requests are ignored.
 */
#include "game/screens/shops/NewPlayerUnlockActions.h"

#include "framework/gui/widgets/KVOShowScript.h"
#include "framework/gui/widgets/KVOStartStopParticleScript.h"
#include "framework/threads/KVOThread.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/PlayerLogic.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(NewPlayerUnlockShowPlayerScript)
MULVER_REGISTER_COMPONENT(ChoosePlayerForLevelScript)
MULVER_REGISTER_COMPONENT(NewPlayerUnlockActions)

namespace {

// Two full turns (720 / 360), made within SPIN_SECONDS.
constexpr float SPIN_DEGREES = 720;
constexpr float SPIN_SECONDS = 1;
constexpr platform::Vec2 BOUNCE_FROM{1, 1};
constexpr platform::Vec2 BOUNCE_TO{0.9f, 0.9f};
constexpr float BOUNCE_SECONDS = 2;

} // namespace

void NewPlayerUnlockShowPlayerScript::describe(platform::Describe<NewPlayerUnlockShowPlayerScript>& d) {
    d.field("mulverUnlockked", &NewPlayerUnlockShowPlayerScript::mulverUnlockked);
}

void NewPlayerUnlockShowPlayerScript::showPlayerWithId(int id) {
    if (auto* sprite = mulverUnlockked.get()) sprite->setSprite(ShopSprites::mulver(id));
    auto& spin = platform::TweenRotation::begin(object(), SPIN_SECONDS, SPIN_DEGREES);
    // The start value is set after begin, so resetToBeginning has to follow to put the object
    // there. ignoreTimeScale lets the spin run while game time stands still.
    spin.from = 0;
    spin.ignoreTimeScale = true;
    spin.resetToBeginning();
    auto& grow = platform::TweenScale::begin(object(), SPIN_SECONDS, {1, 1});
    grow.from = {0, 0};
    grow.ignoreTimeScale = true;
    grow.resetToBeginning();
}

void ChoosePlayerForLevelScript::describe(platform::Describe<ChoosePlayerForLevelScript>& d) {
    d.field("mulverSprite", &ChoosePlayerForLevelScript::mulverSprite);
}

void ChoosePlayerForLevelScript::onUpdateMulver() {
    ShopsGame& game = ShopsGame::get();
    // Without a Mulver in the scene the picture stays as it was.
    if (!game.hasMulver()) return;
    if (auto* sprite = mulverSprite.get()) sprite->setSprite(ShopSprites::mulver(game.mulverLevel()));
}

void NewPlayerUnlockActions::describe(platform::Describe<NewPlayerUnlockActions>& d) {
    d.field("playableParticle", &NewPlayerUnlockActions::playableParticle)
        .field("playerScript", &NewPlayerUnlockActions::playerScript)
        .field("btnCloseShow", &NewPlayerUnlockActions::btnCloseShow);
}

NewPlayerUnlockActions* NewPlayerUnlockActions::create() {
    return KVOGuiPanelInterface::create<NewPlayerUnlockActions>("NEWUI/NewPlayerUnlockActions",
                                                                "NewPlayerUnlockActions");
}

// Reads the slot and not the scene's Player; with no slot it gives look 0.
int NewPlayerUnlockActions::unlockedLook() {
    GameSaveData* slot = RuvOruz::game();
    return slot ? PlayerLogic::getMulverLevel(slot->activePartsLevels) : 0;
}

void NewPlayerUnlockActions::onAwake(KVOData*) {
    canClose = false;
    if (auto* particles = playableParticle.get()) particles->stopParticles();
}

void NewPlayerUnlockActions::onShowUpdate() {
    canClose = false;
    destroyOnHide = true;
    if (auto* show = btnCloseShow.get()) show->hideObj();
    showUnlockedPlayer();
    if (auto* particles = playableParticle.get()) {
        platform::Ref<KVOStartStopParticleScript> set = particles;
        particles->playParticles([set] {
            if (auto* s = set.get()) s->stopParticles();
        });
    }
}

void NewPlayerUnlockActions::showUnlockedPlayer() {
    if (auto* player = playerScript.get()) player->showPlayerWithId(unlockedLook());
    canClose = false;
    platform::Ref<NewPlayerUnlockActions> self = this;
    // Counted from the start of the spin, which lasts 1 s, so the button begins to fade in about
    // 0.5 s after the look has settled. KVO::instance() hosts the step, not the panel, so the
    // panel is looked up again through self.
    KVOThread::onPostStart(KVO::instance(), CLOSE_DELAY_MS, [self] {
        auto* dialog = self.get();
        KVOShowScript* show = dialog ? dialog->btnCloseShow.get() : nullptr;
        if (!show) {
            // With no button to fade in, closing is allowed right here; otherwise canClose would
            // stay false and onClickClose would refuse for good.
            if (dialog) dialog->canClose = true;
            return;
        }
        show->showObj();
        platform::Ref<KVOShowScript> button = show;
        show->playFadeIn([self, button] {
            if (auto* b = button.get()) b->playBouncing(BOUNCE_FROM, BOUNCE_TO, BOUNCE_SECONDS);
            if (auto* d = self.get()) d->canClose = true;
        });
    });
}

void NewPlayerUnlockActions::onShowLateUpdate() { ShopsGame::get().playSound("UNLOCK"); }

void NewPlayerUnlockActions::onClickClose() {
    if (!canClose) return;
    // Cleared first so that a second click during the hide does nothing.
    canClose = false;
    if (auto* particles = playableParticle.get()) particles->stopParticles();
    TulvoPanel::onClickClose();
}
