/*
 * Turns input events that arrive at any moment into a state that holds still for a whole frame.
 * The event methods only append to a queue; onInput() clears what lasted one frame, then applies
 * the queue in arrival order, updating keys and touches and passing pointer and wheel events on to
 * the listeners.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {
namespace {

Input* currentInput = nullptr;

} // namespace

Input::Input() {
    // The first instance stays current until it is destroyed; a later one does not take its place.
    if (!currentInput) currentInput = this;
}

Input::~Input() {
    if (currentInput == this) currentInput = nullptr;
}

Input* Input::current() { return currentInput; }

void Input::keyDown(Key key) { queued_.emplace_back(KeyEvent{key, true}); }
void Input::keyUp(Key key) { queued_.emplace_back(KeyEvent{key, false}); }
void Input::pointerDown(int id, Vec2 position) { queued_.emplace_back(PointerEvent{PointerKind::Down, id, position}); }
void Input::pointerMove(int id, Vec2 position) { queued_.emplace_back(PointerEvent{PointerKind::Move, id, position}); }
void Input::pointerUp(int id, Vec2 position) { queued_.emplace_back(PointerEvent{PointerKind::Up, id, position}); }
void Input::wheel(Vec2 delta) { queued_.emplace_back(WheelEvent{delta}); }

// Queues ordinary up events instead of clearing the state, so the next onInput() reports the
// releases to keyWentUp() and the listeners like real ones.
void Input::releaseAll() {
    for (std::size_t k = 0; k < held_.size(); ++k)
        if (held_.test(k)) keyUp(Key(k));
    for (const Touch& touch : touches_)
        if (touch.phase != TouchPhase::Ended) pointerUp(touch.id, touch.position);
}

// Only the address is kept, so a listener must be removed before it dies. One added twice is
// called twice per event, and a single removal drops both entries.
void Input::addPointerListener(PointerListener& listener) { listeners_.push_back(&listener); }
void Input::removePointerListener(PointerListener& listener) { std::erase(listeners_, &listener); }

Touch* Input::findTouch(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::onInput() {
    wentDown_.reset();
    wentUp_.reset();
    wheelDelta_ = {};
    // An ended touch stays visible for the frame it ended in and is dropped here, at the start of
    // the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;

    // A listener may queue more input; that waits for the next frame.
    const auto events = std::exchange(queued_, {});
    for (const Event& event : events) std::visit([this](const auto& e) { apply(e); }, event);
}

void Input::apply(const KeyEvent& event) {
    const auto index = std::size_t(event.key);
    if (event.key == Key::Unknown || index >= held_.size()) return;
    if (event.down) {
        // Key repeat sends further downs for a held key; only the first counts as a press. A down
        // and up in one batch set both wentDown_ and wentUp_ and leave the key not held.
        if (!held_.test(index)) wentDown_.set(index);
        held_.set(index);
    } else if (held_.test(index)) {
        held_.reset(index);
        wentUp_.set(index);
    }
}

void Input::apply(const PointerEvent& event) {
    pointer_ = event.position;
    Touch* touch = findTouch(event.id);
    switch (event.kind) {
    case PointerKind::Down:
        // A second down for a live touch is ignored and not passed on. An ended touch with the
        // same id is reused below, so an id occurs at most once in touches_.
        if (touch && touch->phase != TouchPhase::Ended) return;
        if (touch)
            *touch = {event.id, event.position, TouchPhase::Began};
        else
            touches_.push_back({event.id, event.position, TouchPhase::Began});
        break;
    case PointerKind::Move:
        if (touch && touch->phase != TouchPhase::Ended) {
            touch->position = event.position;
            // Began outlasts moves in the same frame, otherwise a touch that starts and moves at
            // once would never be seen to begin.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
        }
        // Moves without a touch still reach the listeners, which is how hover works.
        break;
    case PointerKind::Up:
        if (!touch || touch->phase == TouchPhase::Ended) return;
        touch->position = event.position;
        touch->phase = TouchPhase::Ended;
        break;
    }
    notify([&event](PointerListener& listener) {
        switch (event.kind) {
        case PointerKind::Down: listener.pointerDown(event.id, event.position); break;
        case PointerKind::Move: listener.pointerMove(event.id, event.position); break;
        case PointerKind::Up: listener.pointerUp(event.id, event.position); break;
        }
    });
}

void Input::apply(const WheelEvent& event) {
    // Adds up over the frame, while listeners hear each event: two steps of 1 leave a delta of 2
    // but make two calls of 1.
    wheelDelta_ += event.delta;
    notify([&](PointerListener& listener) { listener.wheel(event.delta, pointer_); });
}

template <class F>
void Input::notify(F&& call) {
    // Iterates over a copy, since a listener may add or remove listeners during the call. The
    // lookup below skips one removed meanwhile; one added meanwhile first hears the next event.
    for (PointerListener* listener : std::vector(listeners_)) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        try {
            call(*listener);
        } catch (...) { Engine::reportHookError("pointer input", nullptr, std::current_exception()); }
    }
}

} // namespace platform
