#pragma once

#include "platform/graphics/Sprite.h"

#include <string>
#include <vector>

namespace platform {

struct SpriteAsset {
    std::string name;
    Vec2 pixelSize;
    SpriteBorder border;
    Vec2 pivot = {0.5f, 0.5f};
    /// The SVG document; empty for a sprite made from a texture.
    std::string svg;
    Texture fixed;

    struct Raster {
        int width;
        int height;
        Texture texture;
    };
    /// Most recently used first, a handful at most.
    std::vector<Raster> rasters;
};

/// The rasterisation size for a drawn size: rounded up to a step that grows with the size, so that a sprite
/// drawn at slowly changing sizes is rasterised a few times, not every frame.
int rasterStep(float pixels);

} // namespace platform
