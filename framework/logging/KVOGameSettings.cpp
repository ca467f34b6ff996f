/*
 * Registers the settings component, describes its fields, and on creation copies the values into
 * the statics of `KVOConst`; code that reads those before the component is created gets the
 * defaults.
 */
#include "framework/logging/KVOGameSettings.h"

#include "framework/logging/KVOConst.h"
#include "platform/scene/FieldTraits.h"

MULVER_REGISTER_COMPONENT(KVOGameSettings)

void KVOGameSettings::describe(platform::Describe<KVOGameSettings>& d) {
    d.field("isRelease", &KVOGameSettings::isRelease)
        .field("saveVersion", &KVOGameSettings::saveVersion)
        .field("waitingTimeInLogoAfterInit", &KVOGameSettings::waitingTimeInLogoAfterInit)
        .field("timeBetweenAdsInMs", &KVOGameSettings::timeBetweenAdsInMs)
        .field("enableDataChecking", &KVOGameSettings::enableDataChecking);
}

void KVOGameSettings::onCreated() {
    KVOConst::enableDataChecking = enableDataChecking;
    KVOConst::saveVersion = saveVersion;
    KVOConst::waitingTimeInLogoAfterInit = waitingTimeInLogoAfterInit;
    KVOConst::timeBetweenAdsInMs = timeBetweenAdsInMs;
    // Not a field of the component: each creation sets this to 0 in place of the default 8.
    KVOConst::gameSessionToNextAds = 0;
    onAwake();
}
