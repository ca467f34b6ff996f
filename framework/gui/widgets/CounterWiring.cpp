/*
 * Switches the parts of a counter button together and writes its number as plain digits; a part
 * the object lacks, or a label that is not set, is skipped.
 */
#include "framework/gui/widgets/CounterWiring.h"

#include "framework/gui/KVOButton.h"

#include <fmt/format.h>

void enableCounterButton(platform::Button& button, bool clickable) {
    auto& o = button.object();
    if (auto* framework = o.get<KVOButton>()) framework->setEnabled(clickable);
    if (auto* box = o.get<platform::Widget>()) box->receivesEvents = clickable;
    button.setEnabled(clickable);
}

void showCounterValue(const platform::Ref<platform::Label>& label, std::int64_t value) {
    if (label) label->setText(fmt::format("{}", value));
}
