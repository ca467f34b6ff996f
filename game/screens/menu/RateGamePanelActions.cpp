/*
 * Decides when the rating flow may start, starts it and records the outcome. The state lives in
 * the configuration: the time of the last offer and whether the player rated. The menu asks
 * canOpenDialog and then calls showRate, while the panel button calls showRate directly and so
 * skips the interval test.
 */
#include "game/screens/menu/RateGamePanelActions.h"

#include "framework/facade/KVO.h"
#include "game/screens/menu/MenuLinks.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "services/native/KVOLibBridge.h"

MULVER_REGISTER_COMPONENT(RateGamePanelActions)

namespace {

void saveConfig() {
    if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
}

void stampRateTime() {
    if (Config* config = RuvOruz::cf()) config->rateAppLastTime = RuvOruz::getTime();
}

} // namespace

void RateGamePanelActions::describe(platform::Describe<RateGamePanelActions>& d) {
    d.handler("onClickedRate", &RateGamePanelActions::onClickedRate);
}

RateGamePanelActions* RateGamePanelActions::create() {
    return KVOGuiPanelInterface::create<RateGamePanelActions>("NEWUI/RateGamePanelActions", "RateGamePanelActions");
}

bool RateGamePanelActions::canOpenDialog() {
    Config* config = RuvOruz::cf();
    if (!config || config->wasRateClickedOk) return false;
    const std::int64_t now = RuvOruz::getTime();
    // 0 means no time was recorded yet. The first call starts the clock and says no, so a new
    // player is not asked at once.
    if (config->rateAppLastTime == 0) {
        config->rateAppLastTime = now;
        saveConfig();
        return false;
    }
    // The interval is 111600 seconds: 111599 after the last stamp still answers no, 111600 answers
    // yes.
    if (now - config->rateAppLastTime < RATE_INTERVAL_SECONDS) return false;
    config->rateAppLastTime = now;
    saveConfig();
    return true;
}

void RateGamePanelActions::showRate() {
    stampRateTime();
    // The flow's results may come on the plug-in's own thread: the configuration is touched on the main thread.
    KVO::runOnMain([] {
        KVOLibBridge::onRateApplication(
            [](bool wasRated) {
                // Both callbacks hop to the main thread themselves, since the outer hop covers
                // only the start of the flow and not its answers.
                KVO::runOnMain([wasRated] {
                    if (Config* config = RuvOruz::cf()) config->wasRateClickedOk = wasRated;
                    saveConfig();
                });
            },
            [] { KVO::runOnMain([] { MenuLinks::open(MenuLinks::STORE_PAGE); }); });
    });
    saveConfig();
}

void RateGamePanelActions::onClickedRate() {
    showRate();
    onClickClose();
}

void RateGamePanelActions::onClickClose() {
    // Closing stamps again, so the interval counts from the moment the panel was dismissed.
    stampRateTime();
    saveConfig();
    TulvoPanel::onClickClose();
}
