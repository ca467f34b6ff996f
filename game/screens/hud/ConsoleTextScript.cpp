#include "game/screens/hud/ConsoleTextScript.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

MULVER_REGISTER_COMPONENT(ConsoleTextScript)

void ConsoleTextScript::describe(platform::Describe<ConsoleTextScript>& d) {
    d.handler("stopAnimationsWorking", &ConsoleTextScript::stopAnimationsWorking);
}

void ConsoleTextScript::bind() {
    if (!animator) animator = object().get<platform::Animator>();
    if (!tvLabel) tvLabel = object().get<platform::Label>();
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
    starting_ = true;
    object().setActive(true);
    starting_ = false;
    if (auto* label = tvLabel.get()) {
        label->setText(txt);
        label->color = color;
    }
    if (auto* a = animator.get()) a->play(ANIMATION, 0);
    isWorking = true;
}

void ConsoleTextScript::stopAnimationsWorking() {
    isWorking = false;
    if (auto* a = animator.get()) a->stopPlayback();
    object().setActive(false);
}

void ConsoleTextScript::clear() {
    isWorking = false;
    object().setActive(false);
}
