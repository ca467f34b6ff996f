/*
 * Keeps one held flag and one picture in step with the pointer. Press, drag-over and drag-out
 * events all end in onPressMove or onReleaseMove, which set the flag and then ask showSprite for
 * the matching picture. Other code can poll the flag through isPressedValue.
 */
#include "game/world/mulver/ArrowMoveController.h"

#include "platform/ui/UIEvents.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(ArrowMoveController)

void ArrowMoveController::describe(platform::Describe<ArrowMoveController>& d) {
    d.field("normalArrow", &ArrowMoveController::normalArrow)
        .field("selectedArrow", &ArrowMoveController::selectedArrow)
        .handler("onPressMove", &ArrowMoveController::onPressMove)
        .handler("onReleaseMove", &ArrowMoveController::onReleaseMove);
}

void ArrowMoveController::init() {
    // A found sprite marks the setup as done. Without one, later calls try again, which is why the
    // events are cleared before the handlers are added.
    if (arrowRenderer) return;
    arrowRenderer = platform::Ref(object().get<platform::UISprite>());
    auto* trigger = object().get<platform::UIEvents>();
    if (!trigger) return;
    trigger->onPress.clear();
    trigger->onDragOver.clear();
    trigger->onDragOut.clear();
    // The handlers hold a Ref and not a bare pointer, so an event that comes after the arrow is
    // gone does nothing.
    platform::Ref<ArrowMoveController> self(this);
    trigger->onPress.add([self](bool pressed) {
        if (ArrowMoveController* arrow = self.get()) pressed ? arrow->onPressMove() : arrow->onReleaseMove();
    });
    trigger->onDragOver.add([self](platform::SceneObject&) {
        if (ArrowMoveController* arrow = self.get()) arrow->onPressMove();
    });
    trigger->onDragOut.add([self](platform::SceneObject&) {
        if (ArrowMoveController* arrow = self.get()) arrow->onReleaseMove();
    });
}

void ArrowMoveController::showSprite(const std::string& name) {
    // Before the first init the sprite widget is not known yet: this event only finds it.
    if (platform::UISprite* sprite = arrowRenderer.get()) {
        // An empty name leaves the current picture, and a picture already shown is not set again.
        if (!name.empty() && sprite->spriteName() != name) sprite->setSprite(name);
    } else {
        init();
    }
}

void ArrowMoveController::onPressMove() {
    isPressed = true;
    showSprite(selectedArrow);
}

void ArrowMoveController::onReleaseMove() {
    isPressed = false;
    showSprite(normalArrow);
}

void ArrowMoveController::onCreated() {
    init();
    // Starts the arrow as not held and shows the normal picture, once init has found the sprite.
    onReleaseMove();
}

void ArrowMoveController::onStarted() { init(); }
