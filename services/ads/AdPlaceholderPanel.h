#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "platform/services/LocalAdMediation.h"

#include <functional>

namespace platform {
class Label;
}

/// The local stand-in's ad on screen: a plainly labelled placeholder over the whole screen, blocking input,
/// with a countdown of real time; it ends as watched when the countdown runs out or Finish is pressed, and
/// as skipped on Skip or when the game hides the panel.
class AdPlaceholderPanel : public TulvoPanel {
    MULVER_COMPONENT(AdPlaceholderPanel, TulvoPanel)
public:
    static constexpr const char* templatePath = "NEWUI/AdPlaceholder";
    static constexpr const char* panelName = "AdPlaceholder";

    float durationSeconds = 5;
    platform::Ref<platform::Label> tvCountdown;
    platform::Ref<platform::Label> tvKind;

    static void describe(platform::Describe<AdPlaceholderPanel>& d);

    /// The presenter the local ads use. Without the panel's template the ad ends as watched at once.
    static void present(const platform::LocalAdMediation::Placeholder& ad,
                        std::function<void(platform::LocalAdMediation::Outcome)> done);

    void onClickFinish() { end(platform::LocalAdMediation::Outcome::Finished); }
    void onClickSkip() { end(platform::LocalAdMediation::Outcome::Skipped); }
    float secondsLeft() const { return secondsLeft_; }

    void onFrame() override;

protected:
    void onHidden() override;

private:
    void end(platform::LocalAdMediation::Outcome outcome);
    void showCountdown();

    std::function<void(platform::LocalAdMediation::Outcome)> done_;
    float secondsLeft_ = 0;
    bool raised_ = false;
};
