#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class UISprite;
class UIEvents;
} // namespace platform

/// One on-screen arrow: held from a press or a drag onto it until a release or a drag off it, showing
/// `selectedArrow` while held and `normalArrow` otherwise. Its object carries a UISprite and a UIEvents.
class ArrowMoveController : public KVOBehaviour {
    MULVER_COMPONENT(ArrowMoveController, KVOBehaviour)
public:
    static void describe(platform::Describe<ArrowMoveController>& d);

    std::string normalArrow;
    std::string selectedArrow;
    volatile bool isPressed = false;
    platform::Ref<platform::UISprite> arrowRenderer;

    /// Finds the sprite and wires the pointer events, once.
    void init();
    void onPressMove();
    void onReleaseMove();
    /// 1 while held, -1 otherwise.
    float isPressedValue() const { return isPressed ? 1.f : -1.f; }

    void onCreated() override;
    void onStarted() override;

private:
    void showSprite(const std::string& name);
};
