/*
 * Animates a second label laid over the original, so the original's own text is never touched. The
 * copy is built once on creation and stays hidden until updateTextWith restarts the clock; onFrame
 * then moves and fades it, and endStep hides it again. The elapsed time doubles as the idle flag.
 */
#include "game/screens/hud/MovingUpLableScript.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(MovingUpLableScript)

namespace {
// Seconds the finished rise lingers before endStep; with the default animTime of 0.5 it ends at
// 0.55.
constexpr float END_STEP_AFTER = 0.05f;
}

void MovingUpLableScript::describe(platform::Describe<MovingUpLableScript>& d) {
    d.field("animTime", &MovingUpLableScript::animTime).field("moveUp", &MovingUpLableScript::moveUp);
}

void MovingUpLableScript::onCreated() {
    // A cloned object, or one that already has its copy, builds no other.
    if (object().name().find("(Clone)") != std::string::npos || cpyLabel) return;
    auto* original = object().get<platform::Label>();
    if (!original) return;
    originalLabel = original;
    // A fresh label, not a clone: the counters living on this object must not be copied.
    auto& copyObject = platform::SceneObject::create(object().name() + " rising", &object());
    auto& copy = copyObject.add<platform::Label>();
    copy.size = original->size;
    copy.pivot = original->pivot;
    copy.depth = original->depth + 1;
    copy.color = original->color;
    copy.fontSize = original->fontSize;
    copy.font = original->font;
    copy.alignment = original->alignment;
    copy.overflow = original->overflow;
    copy.maxLines = original->maxLines;
    copy.effect = original->effect;
    copy.effectColor = original->effectColor;
    copy.effectDistance = original->effectDistance;
    copyObject.setLocalScale({1, 1});
    cpyLabel = copy;
    // Hides the new copy until the first text arrives.
    endStep();
}

void MovingUpLableScript::updateTextWith(const std::string& oldValue) {
    auto* copy = cpyLabel.get();
    if (!copy) return;
    copy->setText(oldValue);
    copy->object().setActive(true);
    copy->object().setLocalPosition({0, 0});
    copy->alpha = 1;
    elapsed_ = 0;
}

void MovingUpLableScript::onFrame() {
    auto* copy = cpyLabel.get();
    if (!copy || elapsed_ < 0) return;
    // Real time: the counters also stand on screens shown while the game is paused.
    elapsed_ += platform::frameTime().unscaledDeltaTime;
    if (elapsed_ >= animTime + END_STEP_AFTER) {
        endStep();
        return;
    }
    // The clamp holds t at 1 through the extra time, and a zero animTime avoids the division. With
    // the defaults, 0.25 s gives t = 0.5: 60 up and half transparent.
    const float t = animTime > 0 ? std::min(1.f, elapsed_ / animTime) : 1.f;
    copy->object().setLocalPosition({0, moveUp * t});
    copy->alpha = 1 - t;
}

void MovingUpLableScript::endStep() {
    elapsed_ = -1;
    if (auto* copy = cpyLabel.get()) {
        copy->object().setActive(false);
        copy->object().setLocalPosition({0, 0});
        copy->alpha = 1;
    }
}
