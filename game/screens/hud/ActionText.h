#pragma once

#include "game/state/ActionTextType.h"

#include <string>

/// One queued HUD message, already localized.
struct ActionText {
    std::string text;
    ActionTextType textType = ActionTextType::ACTION_NORMAL;
};
