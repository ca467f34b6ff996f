#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <cstdint>

/// The button, its framework behaviour and the box that takes the pointer work only while a counter can be
/// pressed.
void enableCounterButton(platform::Button& button, bool clickable);
void showCounterValue(const platform::Ref<platform::Label>& label, std::int64_t value);
