/*
 * Hands a sprite widget's settings to the drawing context as one request and exposes them as named
 * fields.
 */
#include "platform/ui/UISprite.h"

#include "platform/ui/UIDrawContext.h"

namespace platform {

MULVER_REGISTER_COMPONENT(UISprite)

void UISprite::describe(Describe<UISprite>& d) {
    d.field("sprite", &UISprite::sprite)
        .field("drawMode", &UISprite::drawMode)
        .field("border", &UISprite::border)
        .field("borderScale", &UISprite::borderScale)
        .field("fill", &UISprite::fill)
        .field("fillAmount", &UISprite::fillAmount)
        .field("fillOrigin", &UISprite::fillOrigin)
        .field("fillClockwise", &UISprite::fillClockwise);
}

Vec2 UISprite::naturalSize() const {
    const Sprite& s = sprite.sprite();
    // Without a sprite the current box size is returned, so sizing a widget to this result leaves
    // it unchanged.
    return s ? s.pixelSize() : size;
}

void UISprite::draw(UIDrawContext& context) {
    SpriteDraw d;
    d.sprite = sprite.sprite();
    d.rect = localRect();
    // This colour already includes the alpha of the ancestors, while the rectangle above is still
    // in the widget's own space.
    d.color = drawColor();
    d.mode = drawMode;
    d.border = border;
    d.borderScale = borderScale;
    d.fill = fill;
    d.fillAmount = fillAmount;
    d.fillOrigin = fillOrigin;
    d.fillClockwise = fillClockwise;
    context.drawSprite(object(), d);
}

} // namespace platform
