#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <cstdint>

/// The boot scene's settings: when created, its values replace some of `KVOConst`'s defaults. Its own
/// release flag is not copied: the release switch is the build's.
class KVOGameSettings : public KVOBehaviour {
    MULVER_COMPONENT(KVOGameSettings, KVOBehaviour)
public:
    bool isRelease = false;
    std::int16_t saveVersion = 1;
    std::int16_t waitingTimeInLogoAfterInit = 2000;
    std::int64_t timeBetweenAdsInMs = 3000;
    bool enableDataChecking = false;

    static void describe(platform::Describe<KVOGameSettings>& d);

    void onCreated() override;

protected:
    /// After the values are copied; the game fills its own settings here.
    virtual void onAwake() {}
};
