/*
 * Sets a counter up from what its subclass answers: whether it can be pressed, its icon and its
 * number. The set-up only looks up and overwrites, so it can run more than once.
 */
#include "framework/gui/widgets/KVOCounterAutoScript.h"

#include "framework/gui/widgets/CounterWiring.h"

MULVER_REGISTER_COMPONENT(KVOCounterAutoScript)

void KVOCounterAutoScript::describe(platform::Describe<KVOCounterAutoScript>& d) {
    d.field("btnCounter", &KVOCounterAutoScript::btnCounter)
        .field("lValue", &KVOCounterAutoScript::lValue)
        .field("lIco", &KVOCounterAutoScript::lIco)
        .field("icoClicable", &KVOCounterAutoScript::icoClicable);
}

void KVOCounterAutoScript::updateValue() { showCounterValue(lValue, getValue()); }

void KVOCounterAutoScript::createCounterScript() {
    updateNumberPerSecond = 4;
    btnCounter = object().get<platform::Button>();
    // An object without a button stops here, and its icon and number are left as they were.
    if (!btnCounter) return;
    enableCounterButton(*btnCounter, isClicable());
    if (auto* icon = lIco.get()) icon->setSprite(getImage());
    updateValue();
}
