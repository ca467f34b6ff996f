#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"

#include <memory>
#include <string>

namespace platform {

/// Nine-slice borders in the sprite's own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct SpriteAsset;

/// A named picture. A sprite from an SVG is rasterised at the pixel size it is drawn at, cached by a rounded
/// size step; a sprite from a texture always draws that texture. Copies are cheap handles to one asset.
class Sprite {
public:
    /// World units per sprite pixel are 1 / pixelsPerUnit: a 128-pixel tile is 1.28 units.
    static constexpr float pixelsPerUnit = 100;

    Sprite() = default;
    static Sprite fromTexture(std::string name, Texture texture, SpriteBorder border = {}, Vec2 pivot = {0.5f, 0.5f});

    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const Sprite& other) const { return asset_ == other.asset_; }
    const std::string& name() const;
    /// The natural size in the sprite's own pixels (an SVG's width and height).
    Vec2 pixelSize() const;
    /// The natural size in world units.
    Vec2 size() const { return pixelSize() / pixelsPerUnit; }
    SpriteBorder border() const;
    /// The normalised point that sits on the object's origin; (0.5, 0.5) is the centre, (0, 0) the bottom left.
    Vec2 pivot() const;
    /// The picture rasterised for drawing at about `width` x `height` screen pixels.
    Texture texture(float width, float height) const;
    /// Rasterisations made so far, for tests of the cache.
    std::size_t cachedSizes() const;

private:
    friend class SpriteLibrary;
    friend class RasterWorker;
    std::shared_ptr<SpriteAsset> asset_;
};

} // namespace platform
