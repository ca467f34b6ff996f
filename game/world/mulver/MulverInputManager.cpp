/*
 * Turns key presses into presses and releases of the on-screen arrows, so the axes read one state,
 * each arrow's isPressed, whichever way it was set. The static calls forward to the instance
 * stored in _input at creation and do nothing while there is none. The frame poll changes the
 * arrows only through their own press and release handlers.
 */
#include "game/world/mulver/MulverInputManager.h"

#include "platform/input/Input.h"

#include <array>

MULVER_REGISTER_COMPONENT(MulverInputManager)

void MulverInputManager::describe(platform::Describe<MulverInputManager>& d) {
    d.field("leftArrow", &MulverInputManager::leftArrow)
        .field("rightArrow", &MulverInputManager::rightArrow)
        .field("topArrow", &MulverInputManager::topArrow)
        .field("bottomArrow", &MulverInputManager::bottomArrow);
}

void MulverInputManager::reset() {
    if (MulverInputManager* manager = input()) manager->resetArrows();
}

void MulverInputManager::setVisibility(bool areVisible) {
    if (MulverInputManager* manager = input()) manager->_setVisibility(areVisible);
}

void MulverInputManager::_setVisibility(bool areVisible) {
    setActiveArrows(areVisible);
    if (!areVisible) resetArrows();
}

// An arrow is touched only when its own flag differs, so a repeated call switches nothing twice.
void MulverInputManager::setActiveArrows(bool areActives) {
    eachArrow([&](ArrowMoveController& arrow) {
        if (arrow.object().activeSelf() != areActives) arrow.object().setActive(areActives);
    });
}

bool MulverInputManager::areActive() const { return leftArrow && leftArrow->object().activeSelf(); }

void MulverInputManager::resetArrows() {
    eachArrow([](ArrowMoveController& arrow) { arrow.onReleaseMove(); });
}

// A missing arrow counts as not held. Right alone gives an x axis of +1; with left added, add
// equals sub and the result is 0.
float MulverInputManager::getValue(const ArrowMoveController* addMove, const ArrowMoveController* subMove) {
    const bool add = addMove && addMove->isPressed;
    const bool sub = subMove && subMove->isPressed;
    if (add == sub) return 0;
    return add ? 1.f : -1.f;
}

void MulverInputManager::onCreated() {
    _input = platform::Ref(this);
    resetArrows();
}

// The test keeps a manager that goes late from clearing the entry of a newer one that has
// registered since.
void MulverInputManager::onDestroyed() {
    if (_input.get() == this) _input = nullptr;
}

void MulverInputManager::onFrame() {
    const platform::Input* keys = platform::Input::current();
    if (!keys) return;
    using platform::Key;
    struct Binding {
        const platform::Ref<ArrowMoveController>* arrow;
        Key arrowKey;
        Key letterKey;
    };
    const std::array<Binding, 4> bindings{{{&leftArrow, Key::Left, Key::A},
                                           {&rightArrow, Key::Right, Key::D},
                                           {&topArrow, Key::Up, Key::W},
                                           {&bottomArrow, Key::Down, Key::S}}};
    for (const Binding& b : bindings) {
        ArrowMoveController* arrow = b.arrow->get();
        if (!arrow) continue;
        // Two keys share an arrow. With Left and A both down, letting go of A sets wentUp, but
        // held stays true through Left, so the arrow is released only with the last key.
        const bool wentDown = keys->keyWentDown(b.arrowKey) || keys->keyWentDown(b.letterKey);
        const bool wentUp = keys->keyWentUp(b.arrowKey) || keys->keyWentUp(b.letterKey);
        const bool held = keys->isKeyDown(b.arrowKey) || keys->isKeyDown(b.letterKey);
        // A hidden arrow takes no key presses; letting go always releases it. A key still held when a pause, a
        // panel or a tutorial step released its arrow presses it again once the arrow shows: a keyboard player
        // does not have to let go and press again.
        if ((wentDown || held) && !arrow->isPressed && arrow->object().activeInHierarchy())
            arrow->onPressMove();
        else if (wentUp && !held)
            arrow->onReleaseMove();
    }
}
