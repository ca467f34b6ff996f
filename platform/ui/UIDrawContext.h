#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/DrawContext.h"

namespace platform {

class SceneObject;
class UIRoot;

/// What a widget draws with: the frame's graphics context (a pixel-space camera's) and its root's mapping
/// from UI units to the window's real pixels.
class UIDrawContext {
public:
    UIDrawContext(DrawContext& graphics, const UIRoot& root);

    DrawContext& graphics() { return graphics_; }
    DrawList& list() { return graphics_.list(); }
    const UIRoot& root() const { return root_; }
    /// Window pixels per UI unit.
    float pixelsPerUnit() const;

    /// An object's local space to window pixels (y down).
    Affine localToPixels(const SceneObject& object) const;
    /// Draws a sprite in an object's local space (UI units).
    void drawSprite(const SceneObject& object, const SpriteDraw& draw);
    /// Draws a texture over a rectangle of an object's local space.
    void drawTexture(const SceneObject& object, const Texture& texture, const Rect& local, const Color& color);

private:
    DrawContext& graphics_;
    const UIRoot& root_;
    Affine rootToPixels_;
    Vec2 pixelOrigin_; // the camera's world point at window pixel (0, 0)
};

} // namespace platform
