/*
 * Gives callers a gift check that does no work and never reports back; nothing here changes
 * isWorking.
 */
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <functional>
#include <optional>
#include <string>

using OnGiftsDelegate = std::function<void(const std::string& response)>;

/// The gift checker: a hook without behaviour.
class KVOGiftsScript : public KVOBehaviour {
    MULVER_COMPONENT(KVOGiftsScript, KVOBehaviour)
public:
    bool isWorking = false;

    // The callback is dropped uncalled, so no caller may wait for it.
    void checkGifts(OnGiftsDelegate /*giftResponse*/) {}
    void onStartChecking() {}
    // Empty for every url.
    std::optional<std::string> getAPI(const std::string& /*url*/) { return std::nullopt; }
};

class TulvoGiftsScript : public KVOGiftsScript {
    MULVER_COMPONENT(TulvoGiftsScript, KVOGiftsScript)
};
