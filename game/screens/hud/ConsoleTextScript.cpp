/*
 * Runs one message from start to the end of its animation and measures its text for the HUD. The
 * label is taken while isWorking is set; leave only makes the text invisible, and
 * stopAnimationsWorking or clear frees the label. Movement is split in two: the animation moves
 * this object, while raiseText and fitWithin shift the child that holds the text, so neither
 * overwrites the other.
 */
#include "game/screens/hud/ConsoleTextScript.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"

#include <algorithm>
#include <utility>

MULVER_REGISTER_COMPONENT(ConsoleTextScript)

void ConsoleTextScript::describe(platform::Describe<ConsoleTextScript>& d) {
    d.handler("stopAnimationsWorking", &ConsoleTextScript::stopAnimationsWorking);
}

void ConsoleTextScript::bind() {
    if (!animator) animator = object().get<platform::Animator>();
    if (!tvLabel) tvLabel = object().getInChildren<platform::Label>(true);
    // Read once, because fitWithin later narrows the label and a second reading would take that
    // width for the designed one.
    if (auto* label = tvLabel.get(); label && designedWidth_ <= 0) designedWidth_ = label->getSize().x;
}

void ConsoleTextScript::onCreated() {
    bind();
    if (auto* a = animator.get()) a->setEnabled(true);
    // A label first made active by its first message keeps showing it.
    if (starting_) return;
    isWorking = false;
    object().setActive(false);
}

void ConsoleTextScript::start(const std::string& txt, platform::Color color) {
    bind();
    // A first activation can run onCreated inside setActive, and the flag keeps it from switching
    // the label off again.
    starting_ = true;
    object().setActive(true);
    starting_ = false;
    left_ = false;
    if (auto* label = tvLabel.get()) {
        label->setText(txt);
        label->color = color;
        label->alpha = 1;
        // Undoes the lift and sideways shift of the previous message.
        if (&label->object() != &object()) label->object().setLocalPosition({});
    }
    // Playing samples the start of the path, so the label stands where it starts before it is stacked.
    if (auto* a = animator.get()) a->play(ANIMATION, 0);
    if (auto* fade = object().get<platform::TweenAlpha>()) {
        fade->resetToBeginning();
        fade->playForward();
    }
    isWorking = true;
}

namespace {
/// The text's centre and half height in the space of the label object's parent.
std::pair<float, float> textSpan(platform::SceneObject& holder, platform::Label& label) {
    float centre = holder.localPosition().y;
    if (&label.object() != &holder) centre += label.object().localPosition().y;
    return {centre, label.printedSize().y / 2};
}
} // namespace

float ConsoleTextScript::textBottom() {
    bind();
    auto* label = tvLabel.get();
    if (!label) return object().localPosition().y;
    const auto [centre, half] = textSpan(object(), *label);
    return centre - half;
}

float ConsoleTextScript::textTop() {
    bind();
    auto* label = tvLabel.get();
    if (!label) return object().localPosition().y;
    const auto [centre, half] = textSpan(object(), *label);
    return centre + half;
}

platform::Rect ConsoleTextScript::shownText() {
    bind();
    auto* label = tvLabel.get();
    if (!label) return {};
    const platform::Rect box = label->worldRect();
    // World units per label unit. A label 120 high with a world box 60 high gives 0.5, so text
    // printed 40 high covers 20, and its box starts 20 above the bottom of the label's.
    const float scale = label->getSize().y > 0 ? box.height / label->getSize().y : 1;
    const float height = std::min(box.height, label->printedSize().y * scale);
    return {box.x, box.y + (box.height - height) / 2, box.width, height};
}

void ConsoleTextScript::raiseText(float by) {
    bind();
    auto* label = tvLabel.get();
    if (!label || &label->object() == &object()) return;
    const platform::Vec2 at = label->object().localPosition();
    label->object().setLocalPosition({at.x, at.y + by});
}

void ConsoleTextScript::fitWithin(float left, float right) {
    bind();
    auto* label = tvLabel.get();
    // An empty gap leaves the label as it was. With a designed width of 400 and a gap from -150 to
    // 100, the width becomes 250 and the text is centred at -25.
    if (!label || &label->object() == &object() || !(right > left)) return;
    const float width = std::min(designedWidth_, right - left);
    const float holderX = object().localPosition().x;
    // Centred on the path when the box fits there, else moved just far enough to stand clear.
    const float centre = std::clamp(holderX, left + width / 2, right - width / 2) - holderX;
    label->setSize({width, label->getSize().y});
    const platform::Vec2 at = label->object().localPosition();
    label->object().setLocalPosition({centre, at.y});
}

void ConsoleTextScript::stopAnimationsWorking() {
    isWorking = false;
    if (auto* a = animator.get()) a->stopPlayback();
    object().setActive(false);
}

void ConsoleTextScript::leave() {
    // isWorking stays set, so updateActionTextAnimation does not reuse the label while its
    // animation still runs.
    left_ = true;
    if (auto* label = tvLabel.get()) label->alpha = 0;
}

void ConsoleTextScript::clear() {
    isWorking = false;
    object().setActive(false);
}
