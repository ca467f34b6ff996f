#pragma once

#include "platform/graphics/DrawContext.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"

#include <optional>
#include <string>

namespace platform {

class SpriteMask;

/// A sprite named in content: the name, and the sprite it names in the current library, looked up on first use.
struct SpriteName {
    std::string name;
    SpriteName() = default;
    SpriteName(std::string spriteName) : name(std::move(spriteName)) {}
    SpriteName(const char* spriteName) : name(spriteName) {}
    /// The sprite, or an empty one when the name is empty or unknown.
    const Sprite& sprite() const;
    bool operator==(const SpriteName& other) const { return name == other.name; }

private:
    mutable Sprite resolved_;
    mutable std::string resolvedName_;
};

/// Draws a sprite at its object: natural or given size in world units around a pivot, tinted, flipped,
/// simple or nine-slice, optionally filled (progress bars) and masked.
class SpriteRenderer : public Drawable {
    MULVER_COMPONENT(SpriteRenderer, Drawable)
public:
    static void describe(Describe<SpriteRenderer>& d);

    SpriteName sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    /// World units; zero takes the sprite's natural size.
    Vec2 size;
    /// Replaces the sprite's own pivot when set. (0, 0) is the rectangle's minimum corner: bottom left in the
    /// world, top left under a pixel camera.
    std::optional<Vec2> pivot;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Replaces the sprite's own nine-slice borders when set (sprite pixels).
    std::optional<SpriteBorder> border;
    /// Local units per sprite pixel for sliced borders: 1/100 in the world, 1 for UI laid out in pixels.
    float borderScale = 1 / Sprite::pixelsPerUnit;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// The mask; when null, the first mask found below this object's parent.
    Ref<SpriteMask> mask;
    /// Edges on whole pixels while the object is not rotated, so that tiles meet without seams.
    bool pixelSnap = true;

    void setSprite(std::string name) { sprite = SpriteName(std::move(name)); }
    /// The size drawn, in local units.
    Vec2 drawnSize() const;
    /// The rectangle drawn in the object's local space.
    Rect localRect() const;

    void draw(DrawContext& context) override;

private:
    SpriteDraw spec_;
};

/// A region that shows or hides parts of sprites masked by it: the rectangle of its size (or its sprite's)
/// around its pivot, through its object's transform. It draws nothing itself.
class SpriteMask : public Component {
    MULVER_COMPONENT(SpriteMask, Component)
public:
    static void describe(Describe<SpriteMask>& d);

    SpriteName sprite;
    Vec2 size;
    Vec2 pivot = {0.5f, 0.5f};

    Rect localRect() const;
    /// The region in world units, or none while the mask is inactive.
    std::optional<MaskShape> shape() const;
};

template <>
struct FieldTraits<SpriteName> {
    static void parse(SpriteName& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const SpriteName& from, SpriteName& to, const CloneMap&) { to = from; }
};

template <>
struct FieldTraits<SpriteBorder> {
    static void parse(SpriteBorder& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const SpriteBorder& from, SpriteBorder& to, const CloneMap&) { to = from; }
};

/// An optional field: empty text or "none" leaves it unset.
template <class V>
struct FieldTraits<std::optional<V>> {
    static void parse(std::optional<V>& value, std::string_view text, FieldReader& reader, Component& owner) {
        const auto trimmed = fields::trim(text);
        if (trimmed.empty() || trimmed == "none") {
            value.reset();
            return;
        }
        V parsed{};
        FieldTraits<V>::parse(parsed, trimmed, reader, owner);
        value = parsed;
    }
    static void copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap&) { to = from; }
};

} // namespace platform
