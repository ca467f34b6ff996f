/*
 * Connects sprites named in content to drawing. The name is resolved through the current library,
 * the size and pivot give a local rectangle, and the draw step copies the fields into a spec and
 * passes it on with the object's transform. A mask component draws nothing; the renderer asks it
 * for its four world corners each time it draws.
 */
#include "platform/graphics/SpriteRenderer.h"

#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"

namespace platform {

MULVER_REGISTER_COMPONENT(SpriteRenderer)
MULVER_REGISTER_COMPONENT(SpriteMask)

const Sprite& SpriteName::sprite() const {
    // A resolved sprite is kept until the name changes. An unresolved one is looked up again on
    // each call, so it appears once a library can supply it.
    if (resolvedName_ != name || (!resolved_ && !name.empty())) {
        resolvedName_ = name;
        resolved_ = {};
        if (auto* library = SpriteLibrary::current(); library && !name.empty()) resolved_ = library->find(name);
    }
    return resolved_;
}

void FieldTraits<SpriteName>::parse(SpriteName& value, std::string_view text, FieldReader& reader, Component&) {
    const auto name = std::string(fields::trim(text));
    // With no current library the name is accepted unchecked and resolved on use.
    if (auto* library = SpriteLibrary::current(); library && !name.empty() && !library->exists(name))
        reader.fail("unknown sprite \"" + name + "\"");
    value = SpriteName(name);
}

void FieldTraits<SpriteBorder>::parse(SpriteBorder& value, std::string_view text, FieldReader& reader, Component&) {
    // The text gives left, bottom, right, top, the order of the struct's members.
    const auto v = fields::parseFloats(text, 4, reader);
    value = {v[0], v[1], v[2], v[3]};
}

void SpriteRenderer::describe(Describe<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("size", &SpriteRenderer::size)
        .field("pivot", &SpriteRenderer::pivot)
        .field("drawMode", &SpriteRenderer::drawMode)
        .field("border", &SpriteRenderer::border)
        .field("borderScale", &SpriteRenderer::borderScale)
        .field("fillMethod", &SpriteRenderer::fillMethod)
        .field("fillAmount", &SpriteRenderer::fillAmount)
        .field("fillOrigin", &SpriteRenderer::fillOrigin)
        .field("fillClockwise", &SpriteRenderer::fillClockwise)
        .field("maskInteraction", &SpriteRenderer::maskInteraction)
        .field("mask", &SpriteRenderer::mask)
        .field("pixelSnap", &SpriteRenderer::pixelSnap);
}

Vec2 SpriteRenderer::drawnSize() const {
    // One non-zero side is enough to take the size as given: (2, 0) does not fill in the natural
    // height, and the draw step then skips the empty rectangle.
    if (size.x != 0 || size.y != 0) return size;
    return sprite.sprite().size();
}

Rect SpriteRenderer::localRect() const {
    const Vec2 s = drawnSize();
    const Vec2 p = pivot.value_or(sprite.sprite().pivot());
    // Places the pivot on the origin: a 1.28 unit square with pivot (0.5, 0.5) starts at (-0.64,
    // -0.64).
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

void SpriteRenderer::draw(DrawContext& context) {
    const Sprite& picture = sprite.sprite();
    // A name that does not resolve draws nothing. An empty name goes on with an empty sprite,
    // which needs a given size, since its natural size is zero.
    if (!picture && sprite.name.empty() == false) return;
    const Rect rect = localRect();
    if (rect.width == 0 || rect.height == 0) return;
    const Affine toWorld = object().localToWorld();

    spec_.sprite = picture;
    spec_.rect = rect;
    spec_.color = color;
    spec_.flipX = flipX;
    spec_.flipY = flipY;
    spec_.mode = drawMode;
    spec_.border = border;
    spec_.borderScale = borderScale;
    spec_.fill = fillMethod;
    spec_.fillAmount = fillAmount;
    spec_.fillOrigin = fillOrigin;
    spec_.fillClockwise = fillClockwise;
    spec_.maskInteraction = maskInteraction;
    // The spec is reused between draws, so the last region must be cleared or it would stay when
    // no mask is found.
    spec_.mask.reset();
    if (maskInteraction != MaskInteraction::None) {
        SpriteMask* region = mask.get();
        if (!region && object().parent()) region = object().parent()->getInChildren<SpriteMask>();
        if (region) spec_.mask = region->shape();
        // With no region there is nothing to hide, so a sprite shown outside its mask is drawn
        // whole. The other interaction is passed on unchanged, without a shape.
        if (!spec_.mask && maskInteraction == MaskInteraction::VisibleOutsideMask)
            spec_.maskInteraction = MaskInteraction::None;
    }
    // Snapping is left out when the transform has off-diagonal terms, as under rotation, because
    // the edges then no longer run along pixel rows and columns.
    spec_.pixelSnap = pixelSnap && toWorld.b == 0 && toWorld.c == 0;
    context.drawSprite(toWorld, spec_);
}

void SpriteMask::describe(Describe<SpriteMask>& d) {
    d.field("sprite", &SpriteMask::sprite).field("size", &SpriteMask::size).field("pivot", &SpriteMask::pivot);
}

Rect SpriteMask::localRect() const {
    const Vec2 s = size.x != 0 || size.y != 0 ? size : sprite.sprite().size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// An inactive or empty mask gives no shape, which the renderer treats like having no mask at all.
std::optional<MaskShape> SpriteMask::shape() const {
    if (!isAlive() || !isActiveAndEnabled()) return std::nullopt;
    const Rect r = localRect();
    if (r.width == 0 || r.height == 0) return std::nullopt;
    // The corners are transformed one by one and listed in order around the rectangle, so a
    // rotated mask keeps its true outline rather than a bounding box.
    const Affine m = object().localToWorld();
    return MaskShape{
        {m.apply({r.x, r.y}), m.apply({r.xMax(), r.y}), m.apply({r.xMax(), r.yMax()}), m.apply({r.x, r.yMax()})}};
}

} // namespace platform
