/*
 * Describes a sprite's fields and works out which part of its box a fill amount covers.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace platform {

MULVER_REGISTER_COMPONENT(Sprite)

void Sprite::describe(Describe<Sprite>& d) {
    d.field("spriteName", &Sprite::spriteName)
        .field("type", &Sprite::type)
        .field("border", &Sprite::border)
        .field("borderScale", &Sprite::borderScale)
        .field("fillCenter", &Sprite::fillCenter)
        .field("fillDirection", &Sprite::fillDirection)
        .field("fillAmount", &Sprite::fillAmount)
        .field("invertFill", &Sprite::invertFill);
}

Rect Sprite::filledRect() const {
    Rect r = localRect();
    if (type != SpriteType::Filled) return r;
    // Amounts outside 0..1 are held to the range, so the result never leaves the box.
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (fillDirection == FillDirection::Horizontal) {
        float w = r.width * amount;
        // Inverted fill keeps the right edge: a box from 0 to 200 at 0.25 gives 150 to 200.
        return {invertFill ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    float h = r.height * amount;
    return {r.x, invertFill ? r.yMax() - h : r.y, r.width, h};
}

void Sprite::draw(UIDrawContext&) {}

} // namespace platform
