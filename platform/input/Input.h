#pragma once

#include "platform/core/Math.h"
#include "platform/input/Key.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <bitset>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen; on the desktop the mouse with its left button held is touch 0.
struct Touch {
    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// Receives pointer input in window pixels, in the frame's input stage. The UI layer is one.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void pointerDown(int id, Vec2 position) = 0;
    /// Also while no button is held, for hover.
    virtual void pointerMove(int id, Vec2 position) = 0;
    virtual void pointerUp(int id, Vec2 position) = 0;
    virtual void wheel(Vec2 delta, Vec2 position) = 0;
};

/// Keys, touches and the back key. Events are queued as they arrive and applied at the start of the next
/// frame, so every hook of a frame sees the same state and a press between frames is never lost.
class Input : public EngineModule {
public:
    Input();
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// The application's input; null when there is none (a test without an app).
    static Input* current();

    void keyDown(Key key);
    void keyUp(Key key);
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void wheel(Vec2 delta);
    /// Lets go of every held key and touch, as when the window loses the keyboard.
    void releaseAll();

    bool isKeyDown(Key key) const { return held_.test(std::size_t(key)); }
    bool keyWentDown(Key key) const { return wentDown_.test(std::size_t(key)); }
    bool keyWentUp(Key key) const { return wentUp_.test(std::size_t(key)); }
    /// The back key (Escape on the desktop) went down in this frame.
    bool backPressed() const { return keyWentDown(Key::Escape); }

    std::span<const Touch> touches() const { return touches_; }
    /// Where the pointer last was, in window pixels.
    Vec2 pointerPosition() const { return pointer_; }
    /// The wheel's movement in this frame.
    Vec2 wheelDelta() const { return wheelDelta_; }

    void addPointerListener(PointerListener& listener);
    void removePointerListener(PointerListener& listener);

    void onInput() override;

private:
    struct KeyEvent {
        Key key;
        bool down;
    };
    enum class PointerKind { Down, Move, Up };
    struct PointerEvent {
        PointerKind kind;
        int id;
        Vec2 position;
    };
    struct WheelEvent {
        Vec2 delta;
    };
    using Event = std::variant<KeyEvent, PointerEvent, WheelEvent>;

    void apply(const KeyEvent& event);
    void apply(const PointerEvent& event);
    void apply(const WheelEvent& event);
    Touch* findTouch(int id);
    /// Calls every listener still registered; a throwing listener is logged and the rest still hear.
    template <class F>
    void notify(F&& call);

    std::vector<Event> queued_;
    std::bitset<std::size_t(Key::Count)> held_;
    std::bitset<std::size_t(Key::Count)> wentDown_;
    std::bitset<std::size_t(Key::Count)> wentUp_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    Vec2 wheelDelta_;
    std::vector<PointerListener*> listeners_;
};

} // namespace platform
