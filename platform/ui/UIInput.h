#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandler.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Routes pointer input, in window pixels, to the UI: hit tests by depth across roots, top first, and
/// delivers press, release, click, hover, select, drag-over/out, drag and wheel events. The app feeds it;
/// added as an engine module it also re-checks the hover under a resting mouse every frame.
class UIInput : public EngineModule {
public:
    UIInput();
    ~UIInput() override;
    UIInput(const UIInput&) = delete;
    UIInput& operator=(const UIInput&) = delete;

    /// The most recent live instance, or null.
    static UIInput* current();

    /// Pixels a pressed pointer must travel before it drags.
    float dragThreshold = 8;

    void pointerDown(Vec2 pixel, int pointer = 0);
    void pointerMove(Vec2 pixel, int pointer = 0);
    void pointerUp(Vec2 pixel, int pointer = 0);
    /// Wheel notches, positive away from the user; reaches what is under the mouse.
    void wheel(float delta);

    /// The object whose widget is hit at a pixel, top first across roots; null where nothing is hit or where a
    /// shown modal widget covers everything beneath it.
    SceneObject* hitTest(Vec2 pixel) const;

    SceneObject* hovered() const { return hovered_.get(); }
    bool isHovered(const SceneObject& object) const { return hovered_.get() == &object; }
    SceneObject* pressed(int pointer = 0) const;
    SceneObject* selected() const { return selected_.get(); }

    struct Clickable {
        Ref<SceneObject> object;
        /// The centre of its visible part, in window pixels.
        Vec2 centre;
    };
    /// The widgets that a click would reach now: shown, not clipped away, not covered, with a handler that
    /// takes clicks. Top first.
    std::vector<Clickable> visibleClickables() const;
    /// The centre of the visible, uncovered event-receiving widget whose object has this name.
    std::optional<Vec2> centreOf(std::string_view objectName) const;
    /// Presses and releases the mouse on that widget's centre; false when no such widget is visible.
    bool click(std::string_view objectName);

    void onInput() override;

private:
    struct Pointer {
        bool down = false;
        bool dragging = false;
        Vec2 position;
        Vec2 downPosition;
        Ref<SceneObject> pressed;
        Ref<SceneObject> under;
        Ref<SceneObject> dragTarget;
    };

    void updateHover(SceneObject* now);
    PointerEvent eventFor(int pointer, Vec2 pixel, Vec2 from, const SceneObject* context) const;

    std::map<int, Pointer> pointers_;
    Ref<SceneObject> hovered_;
    Ref<SceneObject> selected_;
    std::optional<Vec2> mouse_;
    UIInput* previous_ = nullptr;
};

} // namespace platform
