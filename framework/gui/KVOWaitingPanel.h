#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>
#include <string>

/// A waiting panel that offers a way on. While an ad has not come on screen, or a purchase or sign-in has not
/// been answered, the game stands paused behind the panel; after a few seconds of that the panel shows its
/// button, so that a silent network or store never freezes the game for the whole limit of its watchdog. The
/// manager of each flow answers through the hooks installed under the flow's name.
class KVOWaitingPanel : public TulvoPanel {
    MULVER_COMPONENT(KVOWaitingPanel, TulvoPanel)
public:
    struct Hooks {
        /// The flow is still waiting for its answer. Unset: for as long as the panel is shown.
        std::function<bool()> isWaiting;
        /// Ends that flow without its answer; hides the panel.
        std::function<void()> giveUp;
    };
    /// Without hooks for its flow the panel only waits.
    static void setHooks(const std::string& flow, Hooks hooks);

    /// The flow the panel waits for: "ad" or "purchase".
    std::string flow = "ad";
    /// Real-time seconds of waiting before the way on is offered.
    float offerWayOnAfterSeconds = 4;
    platform::Ref<platform::SceneObject> btnGoOn;

    static void describe(platform::Describe<KVOWaitingPanel>& d);

    void onShowUpdate() override;
    void onFrame() override;
    void onClickGoOn();

private:
    void showWayOn(bool shown);

    float waited_ = 0;
};
