/*
 * Places sprites and textures given in an object's local UI units onto window pixels, by way of
 * world space and the root's own space. The root's part of the mapping is computed once at
 * construction, so a context does not follow later changes to the root's transform, its scale or
 * the screen size.
 */
#include "platform/ui/UIDrawContext.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIRoot.h"

namespace platform {

UIDrawContext::UIDrawContext(DrawContext& graphics, const UIRoot& root)
    : graphics_(graphics), root_(root), pixelOrigin_(graphics.camera().screenToWorld({0, 0})) {
    Vec2 screen = UIRoot::screenSize();
    float ppu = root.pixelsPerUnit();
    // The rightmost transform applies first. The root's origin lands at the screen's centre, and
    // the negative scale turns y from up to down.
    rootToPixels_ = Affine{ppu, 0, 0, -ppu, screen.x / 2, screen.y / 2} * root.object().worldToLocal();
}

float UIDrawContext::pixelsPerUnit() const { return root_.pixelsPerUnit(); }

Affine UIDrawContext::localToPixels(const SceneObject& object) const { return rootToPixels_ * object.localToWorld(); }

void UIDrawContext::drawSprite(const SceneObject& object, const SpriteDraw& draw) {
    // The pixel camera maps its world onto the window by a plain shift.
    Affine toCamera = Affine{1, 0, 0, 1, pixelOrigin_.x, pixelOrigin_.y} * localToPixels(object);
    graphics_.setLocalYUp(true);
    graphics_.drawSprite(toCamera, draw);
    // Clears the override so that later draws through the shared graphics context are unaffected.
    graphics_.setLocalYUp(std::nullopt);
}

void UIDrawContext::drawTexture(const SceneObject& object, const Texture& texture, const Rect& local,
                                const Color& color) {
    Affine m = localToPixels(object);
    // Top-left, top-right, bottom-right, bottom-left on screen; local y grows up.
    graphics_.list().addQuad(texture,
                             {m.apply({local.x, local.yMax()}), m.apply({local.xMax(), local.yMax()}),
                              m.apply({local.xMax(), local.y}), m.apply({local.x, local.y})},
                             {0, 0, 1, 1}, color);
}

} // namespace platform
