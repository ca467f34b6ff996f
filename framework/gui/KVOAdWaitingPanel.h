#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <functional>

/// The waiting panel of an ad being shown. While the network has not put the ad on screen the game stands
/// paused behind it; after a few seconds of that the panel offers a way on, so that a silent network never
/// freezes the game for the whole limit of the stuck-ad watchdog. The ads manager answers through the hooks.
class KVOAdWaitingPanel : public TulvoPanel {
    MULVER_COMPONENT(KVOAdWaitingPanel, TulvoPanel)
public:
    struct Hooks {
        /// An ad flow is open and its ad has not appeared.
        std::function<bool()> isWaitingForAnAd;
        /// Ends that flow without the ad.
        std::function<void()> giveUp;
    };
    /// Without hooks the panel only waits.
    static void setHooks(Hooks hooks);

    /// Real-time seconds without the ad on screen before the way on is offered.
    float offerWayOnAfterSeconds = 4;
    platform::Ref<platform::SceneObject> btnGoOn;

    static void describe(platform::Describe<KVOAdWaitingPanel>& d);

    void onShowUpdate() override;
    void onFrame() override;
    void onClickGoOn();

private:
    void showWayOn(bool shown);

    float waited_ = 0;
};
