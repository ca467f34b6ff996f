#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace platform {

enum class CameraProjection {
    /// World units, y up, centred on the camera's object; `orthographicSize` is half the view height.
    Orthographic,
    /// Screen pixels, y down, origin at the view's top left plus the object's position: for UI.
    Pixels,
};

enum class CameraClear { None, Color };

/// A view of the scene. Cameras draw in `depth` order (lower first, ties in enable order), each over the
/// drawables whose object layer is in its culling mask.
class Camera : public Component {
    MULVER_COMPONENT(Camera, Component)
public:
    static void describe(Describe<Camera>& d);

    CameraProjection projection = CameraProjection::Orthographic;
    float orthographicSize = 5;
    int depth = 0;
    /// Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask = 0xffffffffu;
    CameraClear clear = CameraClear::Color;
    Color background = Color::rgb(0x314d79);
    /// The part of the output it draws into, in 0..1 of the output with (0, 0) at the bottom left.
    Rect viewport = {0, 0, 1, 1};

    /// The output size in pixels, shared by every camera; the renderer sets it.
    static Vec2 outputSize();
    static void setOutputSize(Vec2 pixels);
    /// Active and enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();
    /// The first active camera tagged "MainCamera", else the first in drawing order; null when none.
    static Camera* main();

    /// The viewport in screen pixels (y down), rounded to whole pixels.
    Rect pixelRect() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The world point at the view's centre (orthographic) or top left (pixels).
    Vec2 viewPosition() const;
    /// Half the view's extent in world units.
    Vec2 halfExtent() const;
    /// The world rectangle in view.
    Rect worldRect() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    bool sees(int objectLayer) const {
        return objectLayer >= 0 && objectLayer < 32 && (cullingMask >> objectLayer) & 1;
    }

    /// The order of enabling, for ties of depth.
    std::uint64_t enableSerial() const { return serial_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t serial_ = 0;
};

} // namespace platform
