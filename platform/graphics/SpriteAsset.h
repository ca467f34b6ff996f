#pragma once

#include "platform/graphics/Sprite.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

/// A sprite keeps pictures of this many sizes at most.
inline constexpr std::size_t maxRasters = 6;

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

/// The picture of an SVG document at exactly `width` x `height` pixels; null, with `error` set, when it cannot be
/// made. Touches no shared state, so that several pictures can be made side by side on worker threads.
SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height, std::string& error);

/// A picture to make away from drawing: the sprite's asset, the size, and once made, the surface (owned) or why
/// there is none.
struct RasterJob {
    std::shared_ptr<SpriteAsset> asset;
    int width;
    int height;
    SDL_Surface* surface = nullptr;
    std::string error;
    /// Reads only the asset's document, which never changes once loaded: safe on any thread.
    void make() { surface = rasteriseSvg(asset->svg, width, height, error); }
};

/// Puts a picture made for `asset` (owned from here) in front of its cache, dropping the least recently used past
/// a handful. A picture that could not be made is logged once, and the sprite draws white from then on.
Texture storeRaster(SpriteAsset& asset, int width, int height, SDL_Surface* surface, const std::string& error);

} // namespace platform
