/*
 * Sets up a counter's button, marker, icon and number in one pass at creation, asking the
 * subclass's virtual methods for the content. Later calls of `updateValue` redraw the number
 * alone.
 */
#include "framework/gui/widgets/KVOCounterScript.h"

#include "framework/gui/widgets/CounterWiring.h"
#include "framework/logging/KVOLogController.h"

MULVER_REGISTER_COMPONENT(KVOCounterScript)
MULVER_REGISTER_COMPONENT(TulvoCounter)

void KVOCounterScript::describe(platform::Describe<KVOCounterScript>& d) {
    d.field("btnCounter", &KVOCounterScript::btnCounter)
        .field("lValue", &KVOCounterScript::lValue)
        .field("lIco", &KVOCounterScript::lIco)
        .field("icoClicable", &KVOCounterScript::icoClicable)
        .field("clicable", &KVOCounterScript::clicable);
}

void KVOCounterScript::updateValue() { showCounterValue(lValue, getValue()); }

void KVOCounterScript::createCounterScript() {
    if (!btnCounter) btnCounter = object().get<platform::Button>();
    // Without a button the set-up ends here, so the icon and the number are not filled in either.
    if (!btnCounter) {
        KVOLogController::loge("A counter needs a button: " + object().name());
        return;
    }
    // Asked once, so that button and marker agree; a later change of the answer does not reach
    // them.
    const bool clickable = isClicable();
    enableCounterButton(*btnCounter, clickable);
    if (auto* marker = icoClicable.get()) marker->setActive(clickable);
    if (auto* icon = lIco.get()) icon->setSprite(getImage());
    updateValue();
}
