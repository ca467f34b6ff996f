/*
 * Adds floating change texts to the counting label. The base class does the counting, while this
 * code works out the difference, formats it and plays it in a copy taken from the pool that
 * `onCreated` fills. `endValue` is the target of the count and the base from which the next
 * difference is measured.
 */
#include "framework/gui/widgets/KVOAnimCounterLabel.h"

#include "platform/core/Numbers.h"
#include "platform/ui/PlayTween.h"

#include <charconv>
#include <cstdlib>
#include <fmt/format.h>
#include <stdexcept>

MULVER_REGISTER_COMPONENT(KVOAnimCounterLabel)

namespace {

float parseFloat(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12.5" passes, while "12a", "+5", " 5" and an empty text
    // throw.
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

} // namespace

void KVOAnimCounterLabel::describe(platform::Describe<KVOAnimCounterLabel>& d) {
    d.field("labelNumber", &KVOAnimCounterLabel::labelNumber)
        .field("templateLabel", &KVOAnimCounterLabel::templateLabel)
        .handler("test2Adding", &KVOAnimCounterLabel::test2Adding);
}

void KVOAnimCounterLabel::onCreated() {
    labelNormal = object().get<platform::Label>();
    setNewValue();
    endValue = actualValue;
    pool_.create(object(), templateLabel.get(), labelNumber);
}

void KVOAnimCounterLabel::updateValue(float difference) {
    KVOCounterLabel::updateValue(difference);
    popUpChange(difference);
}

void KVOAnimCounterLabel::updateToValue(float toValue) {
    // Measured from the target, not from the number on show: with a target of 100 still being
    // counted to, a call with 150 pops up 50.
    const float difference = toValue - endValue;
    // Calls the base version by name, because this class's own `updateValue` would pop the change
    // up a second time.
    KVOCounterLabel::updateValue(difference);
    if (difference != 0) popUpChange(difference);
}

void KVOAnimCounterLabel::popUpChange(float difference) {
    // The fraction is dropped and the sign is written apart from the amount, so -12.7 shows as "-
    // 12".
    const auto amount = std::abs(platform::truncToLong(difference));
    addTopText(fmt::format("{}{}", difference > 0 ? "+ " : "- ", amount));
}

void KVOAnimCounterLabel::addTopText(const std::string& newText) {
    platform::SceneObject* copy = pool_.freeCopy();
    if (!copy) return;
    auto* trigger = copy->get<platform::PlayTween>();
    if (!trigger) return;
    if (auto* label = copy->getInChildren<platform::Label>(true)) label->setText(newText);
    // Switched on only after the text is set, so a reused copy does not appear with its former
    // text.
    copy->setActive(true);
    trigger->playForward();
}

void KVOAnimCounterLabel::addTopText(const std::string& newText, bool withAnimation) {
    if (withAnimation) {
        addTopText(newText);
        return;
    }
    endValue = parseFloat(newText);
    setNewValue();
}
