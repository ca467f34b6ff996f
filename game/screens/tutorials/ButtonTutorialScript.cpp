/*
 * Registers the component and exposes its two icon references by name to the template.
 */
#include "game/screens/tutorials/ButtonTutorialScript.h"

MULVER_REGISTER_COMPONENT(ButtonTutorialScript)

void ButtonTutorialScript::describe(platform::Describe<ButtonTutorialScript>& d) {
    d.field("icoEnable", &ButtonTutorialScript::icoEnable).field("icoDisable", &ButtonTutorialScript::icoDisable);
}
