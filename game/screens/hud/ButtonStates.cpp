/*
 * Switches a button between usable and disabled; while it stays usable, any look other than
 * Disabled is left alone.
 */
#include "game/screens/hud/ButtonStates.h"

#include "platform/ui/Button.h"

void setButtonUsable(platform::Button& button, bool usable) {
    const auto look = usable ? platform::ButtonState::Normal : platform::ButtonState::Disabled;
    if ((button.state() == platform::ButtonState::Disabled) != !usable) button.setState(look);
    if (button.isEnabled() != usable) button.setIsEnabled(usable);
}
