/*
 * Steps through the intro pictures by index and, once a tap goes past the last one, picks the
 * scene the player lands in. Taps arrive in onNextClick, which switches on one picture or opens
 * the canExit gate and calls endMovie. That puts up the loading screen and leaves the heavier work
 * to a delayed step, which either opens the menu or starts a new game in the first slot.
 */
#include "game/screens/menu/IntroScriptActions.h"

#include "framework/threads/KVOThread.h"
#include "game/screens/menu/SaveSlotFiles.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/graphics/SpriteLibrary.h"

MULVER_REGISTER_COMPONENT(IntroScriptActions)

void IntroScriptActions::describe(platform::Describe<IntroScriptActions>& d) {
    d.field("introClipObjects", &IntroScriptActions::introClipObjects)
        .handler("onNextClick", &IntroScriptActions::onNextClick)
        .handler("endMovie", &IntroScriptActions::endMovie);
}

IntroScriptActions* IntroScriptActions::create() {
    return KVOGuiPanelInterface::create<IntroScriptActions>("NEWUI/PanelIntro", "IntroScriptActions");
}

void IntroScriptActions::onAwake(KVOData*) {
    destroyOnHide = true;
    for (auto& clip : introClipObjects)
        if (clip) clip->setActive(false);
    activeClip = 0;
    canExit = false;
}

void IntroScriptActions::onShowUpdate() {
    canExit = false;
    onNextClick();
    // The first picture is already on, yet the index returns to 0, so the first tap switches it on
    // again: with three pictures, taps one to three use indexes 0, 1 and 2, and the fourth ends
    // the intro.
    activeClip = 0;
}

void IntroScriptActions::onNextClick() {
    if (activeClip < int(introClipObjects.size())) {
        if (auto& clip = introClipObjects[std::size_t(activeClip)]) clip->setActive(true);
        ++activeClip;
        return;
    }
    canExit = true;
    endMovie();
}

void IntroScriptActions::endMovie() {
    // endMovie is also a handler of its own, so the gate keeps it from leaving before onNextClick
    // has run out of pictures.
    if (!canExit) return;
    canExit = false;
    KVO::startLoadingScreen();
    platform::Ref<IntroScriptActions> self(this);
    KVOThread::onPostStart(this, START_DELAY_MS, [self] {
        if (auto* sprites = platform::SpriteLibrary::current()) sprites->trimTextures();
        SaveSlotFiles::removeTemporarySave();
        RuvOruz* facade = RuvOruz::get();
        // A first launch whose slot 1 already holds a game lost only its configuration: that game is kept
        // and the player starts from the menu instead.
        if (!facade || SaveSlotFiles::slotHasGame(FIRST_SLOT)) {
            KVO::onLoadScene(1, true);
        } else {
            facade->activeSaveSlot = FIRST_SLOT;
            facade->restartGame(0);
            KVO::onLoadScene(2, false);
        }
        if (self) self->onHide();
    });
}
