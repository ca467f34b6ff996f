#include "services/ads/AdPlaceholderPanel.h"

#include "framework/logging/KVOLogController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "services/StandInOverlay.h"

#include <cmath>

MULVER_REGISTER_COMPONENT(AdPlaceholderPanel)

using Outcome = platform::LocalAdMediation::Outcome;

void AdPlaceholderPanel::describe(platform::Describe<AdPlaceholderPanel>& d) {
    d.field("durationSeconds", &AdPlaceholderPanel::durationSeconds)
        .field("tvCountdown", &AdPlaceholderPanel::tvCountdown)
        .field("tvKind", &AdPlaceholderPanel::tvKind);
    d.handler("onClickFinish", &AdPlaceholderPanel::onClickFinish)
        .handler("onClickSkip", &AdPlaceholderPanel::onClickSkip);
}

void AdPlaceholderPanel::present(const platform::LocalAdMediation::Placeholder& ad, std::function<void(Outcome)> done) {
    AdPlaceholderPanel* panel = KVO::create<AdPlaceholderPanel>(templatePath, panelName);
    if (!panel) {
        KVOLogController::logw("The ad placeholder has no panel; it ends as watched");
        if (done) done(Outcome::Finished);
        return;
    }
    // A placeholder still on screen ends as skipped before the next one takes the panel.
    panel->end(Outcome::Skipped);
    panel->done_ = std::move(done);
    panel->secondsLeft_ = panel->durationSeconds;
    if (platform::Label* kind = panel->tvKind.get())
        kind->setText(ad.kind == platform::AdUnitKind::Rewarded ? "Rewarded ad" : "Interstitial ad");
    panel->showCountdown();
    if (!std::exchange(panel->raised_, true)) StandInOverlay::raise(panel->object());
    panel->onShow();
}

void AdPlaceholderPanel::onFrame() {
    if (!done_) return;
    secondsLeft_ -= platform::Engine::current().time().unscaledDeltaTime;
    if (secondsLeft_ <= 0) {
        end(Outcome::Finished);
        return;
    }
    showCountdown();
}

void AdPlaceholderPanel::showCountdown() {
    if (platform::Label* label = tvCountdown.get())
        label->setText("Ends in " + std::to_string(int(std::ceil(std::max(secondsLeft_, 0.f)))) + " s");
}

// Hidden by the game, the placeholder could only end by the watchdog, and its close would then come when
// the next one takes the panel, after that next ad was reported on screen.
void AdPlaceholderPanel::onHidden() {
    if (auto done = std::exchange(done_, {})) done(Outcome::Skipped);
}

void AdPlaceholderPanel::end(Outcome outcome) {
    auto done = std::exchange(done_, {});
    if (!done) return;
    onHide();
    done(outcome);
}
