/*
 * Switches the objects of the two sprites oppositely, skipping one that is not set. `btnState`
 * gives only the state at creation; later calls to `updateButtonState` do not change it.
 */
#include "framework/gui/widgets/KVOCheckButtonScript.h"

MULVER_REGISTER_COMPONENT(KVOCheckButtonScript)
MULVER_REGISTER_COMPONENT(CheckButtonScript)

void KVOCheckButtonScript::describe(platform::Describe<KVOCheckButtonScript>& d) {
    d.field("btnEnable", &KVOCheckButtonScript::btnEnable)
        .field("btnDisable", &KVOCheckButtonScript::btnDisable)
        .field("btnState", &KVOCheckButtonScript::btnState);
}

void KVOCheckButtonScript::updateButtonState(bool state) {
    if (auto* on = btnEnable.get()) on->object().setActive(state);
    if (auto* off = btnDisable.get()) off->object().setActive(!state);
}
