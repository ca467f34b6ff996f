#include "framework/gui/widgets/KVOCounterScript.h"

#include "framework/gui/KVOButton.h"
#include "framework/logging/KVOLogController.h"

#include <fmt/format.h>

MULVER_REGISTER_COMPONENT(KVOCounterScript)
MULVER_REGISTER_COMPONENT(TulvoCounter)
MULVER_REGISTER_COMPONENT(KVOCounterAutoScript)

namespace {

/// The button, its framework behaviour and the box that takes the pointer work only while the counter can be
/// pressed.
void enableButton(platform::Button& button, bool clickable) {
    auto& o = button.object();
    if (auto* framework = o.get<KVOButton>()) framework->setEnabled(clickable);
    if (auto* box = o.get<platform::Widget>()) box->receivesEvents = clickable;
    button.setEnabled(clickable);
}

void showValue(const platform::Ref<platform::Label>& label, std::int64_t value) {
    if (label) label->setText(fmt::format("{}", value));
}

} // namespace

void KVOCounterScript::describe(platform::Describe<KVOCounterScript>& d) {
    d.field("btnCounter", &KVOCounterScript::btnCounter)
        .field("lValue", &KVOCounterScript::lValue)
        .field("lIco", &KVOCounterScript::lIco)
        .field("icoClicable", &KVOCounterScript::icoClicable)
        .field("clicable", &KVOCounterScript::clicable);
}

void KVOCounterScript::updateValue() { showValue(lValue, getValue()); }

void KVOCounterScript::createCounterScript() {
    if (!btnCounter) btnCounter = object().get<platform::Button>();
    if (!btnCounter) {
        KVOLogController::loge("A counter needs a button: " + object().name());
        return;
    }
    const bool clickable = isClicable();
    enableButton(*btnCounter, clickable);
    if (auto* marker = icoClicable.get()) marker->setActive(clickable);
    if (auto* icon = lIco.get()) icon->setSprite(getImage());
    updateValue();
}

void KVOCounterAutoScript::describe(platform::Describe<KVOCounterAutoScript>& d) {
    d.field("btnCounter", &KVOCounterAutoScript::btnCounter)
        .field("lValue", &KVOCounterAutoScript::lValue)
        .field("lIco", &KVOCounterAutoScript::lIco)
        .field("icoClicable", &KVOCounterAutoScript::icoClicable);
}

void KVOCounterAutoScript::updateValue() { showValue(lValue, getValue()); }

void KVOCounterAutoScript::createCounterScript() {
    updateNumberPerSecond = 4;
    btnCounter = object().get<platform::Button>();
    if (!btnCounter) return;
    enableButton(*btnCounter, isClicable());
    if (auto* icon = lIco.get()) icon->setSprite(getImage());
    updateValue();
}
