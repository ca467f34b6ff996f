#include "game/screens/dialogs/PauseActions.h"

#include "framework/gui/DialogUtils.h"
#include "framework/localization/KVOLoc.h"
#include "framework/threads/KVOThread.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/GameScreenServices.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/saves/MulverUtils.h"
#include "platform/ui/UISprite.h"
#include "services/game_services/KVOGame.h"

MULVER_REGISTER_COMPONENT(PauseActions)

namespace {

/// Every panel but the loading screen hidden, the loading screen shown, then `leave` 50 ms later.
void leaveGame(std::function<void()> leave) {
    KVOUtils::updateTime(0);
    KVO::hideAllIfExist();
    KVO::startLoadingScreen();
    KVOThread::onPostStart(KVO::instance(), PauseActions::LEAVE_DELAY_MS, std::move(leave));
}

} // namespace

void PauseActions::describe(platform::Describe<PauseActions>& d) {
    d.handler("onClickedResume", &PauseActions::onClickedResume)
        .handler("onClickedRestart", &PauseActions::onClickedRestart)
        .handler("onClickedMainMenu", &PauseActions::onClickedMainMenu)
        .handler("onClickedLoad", &PauseActions::onClickedLoad)
        .handler("onClickedRemoveAds", &PauseActions::onClickedRemoveAds);
}

PauseActions* PauseActions::create() {
    return KVOGuiPanelInterface::create<PauseActions>("NEWUI/PauseActions", "PauseActions");
}

void PauseActions::onShowUpdate() {
    KVOUtils::updateTime(0);
    checkNet();
    if (auto* facade = RuvOruz::get()) facade->saveAchievements();
    fitFrame();
}

// The remove-ads button hides itself once the ads are gone, which may be after the panel has shown.
void PauseActions::onFrame() { fitFrame(); }

void PauseActions::fitFrame() {
    // The remove-ads button with its caption, and the frame's margin below them.
    constexpr float ADS_ROW = 120;
    platform::SceneObject* panel = object().findChild("MainUIPanel");
    platform::UISprite* frame = panel ? panel->get<platform::UISprite>() : nullptr;
    if (!frame) return;
    const platform::SceneObject* ads = panel->findChild("RemoveAds");
    const bool withAds = ads && ads->activeSelf();
    if (framedWithAds_ == withAds) return;
    framedWithAds_ = withAds;
    if (designPlaces_.empty()) {
        designHeight_ = frame->getSize().y;
        for (std::size_t i = 0; i < panel->childCount(); ++i) {
            platform::SceneObject& child = panel->child(i);
            designPlaces_.emplace_back(platform::Ref<platform::SceneObject>(&child), child.localPosition());
        }
    }
    const float cut = withAds ? 0 : ADS_ROW;
    frame->setSize({frame->getSize().x, designHeight_ - cut});
    for (const auto& [child, place] : designPlaces_)
        if (platform::SceneObject* moved = child.get()) moved->setLocalPosition({place.x, place.y - cut / 2});
}

// The flag is raised here rather than by the worker: the worker never touches the panel, which a scene change
// may destroy while the probe blocks, and a second show before the worker runs starts no second probe.
void PauseActions::checkNet() {
    if (isWorking.exchange(true)) return;
    const auto worker = KVOThread::onStart(
        KVO::instance(), [] { GameScreenServices::get().checkInternetConnection(); },
        [self = platform::Ref<PauseActions>(this)] {
            if (auto* pause = self.get()) pause->isWorking = false;
        });
    if (!worker) isWorking = false;
}

void PauseActions::onClickedResume() {
    onClickClose();
    GameScreenServices::get().resumeGame();
}

void PauseActions::onClickedRestart() {
    DialogUtils::showDialogYesNo(KVOLoc::Get("dialog_restart_question"), KVOLoc::Get("dialog_save_title_main"),
                                 [self = platform::Ref<PauseActions>(this)](int, KVODialogButtonType answer) {
                                     if (answer != KVODialogButtonType::DialogOK) return;
                                     if (auto* pause = self.get()) pause->restartGame();
                                 });
}

void PauseActions::restartGame() {
    leaveGame([] {
        auto* facade = RuvOruz::get();
        auto* save = RuvOruz::game();
        if (!facade || !save) return;
        const int world = save->worldTypeID;
        facade->restartGame(world);
        facade->saveGame();
        KVO::onLoadScene(world + 2, true);
    });
}

void PauseActions::onClickedMainMenu() {
    leaveGame([] {
        auto* facade = RuvOruz::get();
        if (!facade) return;
        facade->saveAchievements();
        facade->forceSaveWithOldFiles();
        facade->activeSaveSlot = -1;
        // A temporary save left behind by an interrupted game is dropped on the way to the main menu.
        if (MulverUtils* files = facade->saveUtils()) files->TemporaryRemove();
        KVO::onLoadScene(1, true);
    });
}

void PauseActions::onClickedLoad() {
    KVO::hideAllIfExist();
    KVOUtils::updateTime(0);
    GameScreenServices::get().openLoadList([] { GameScreenServices::get().resumeGame(); });
}

void PauseActions::onClickedRemoveAds() {
    GameScreenServices::get().purchase(KVOGame::IAP_REMOVE_ADS(), [self = platform::Ref<PauseActions>(this)](bool) {
        if (auto* pause = self.get()) pause->onShowUpdate();
    });
}
