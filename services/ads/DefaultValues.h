#pragma once

#include "framework/logging/KVOGameSettings.h"

#include <string>

/// The game's settings component.
class DefaultValues : public KVOGameSettings {
    MULVER_COMPONENT(DefaultValues, KVOGameSettings)
public:
    /// The boot scene (0) or the main menu (1) is active.
    static bool isMainMenu();
    /// The game's store page from the account settings; empty when none is set.
    static std::string getGameLink();
};
