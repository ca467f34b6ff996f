/*
 * Picks or makes the texture a sprite draws with. A request is rounded to a size step, looked up
 * in the asset's cache, then either handed to the current batch or rasterised on the spot and
 * stored. Copies of a sprite share one asset, so a picture made or a failure met through one copy
 * shows in the others.
 */
#include "platform/graphics/Sprite.h"

#include "platform/core/Log.h"
#include "platform/graphics/RasterBatch.h"
#include "platform/graphics/SpriteAsset.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int maxRasterSide = 4096;
} // namespace

int rasterStep(float pixels) {
    // The 0.01 keeps float noise from reaching the next pixel: 64.005 still counts as 64. A size
    // of 100 falls in the steps of 8 and gives 104; 2000 falls in the steps of 32 and gives 2016.
    // Zero or less counts as 1 and gives 4.
    const int wanted = std::clamp(int(std::ceil(pixels - 0.01f)), 1, maxRasterSide);
    const int step = wanted <= 64 ? 4 : wanted <= 256 ? 8 : wanted <= 1024 ? 16 : 32;
    return std::min(maxRasterSide, (wanted + step - 1) / step * step);
}

Sprite Sprite::fromTexture(std::string name, Texture texture, SpriteBorder border, Vec2 pivot) {
    Sprite sprite;
    auto asset = std::make_shared<SpriteAsset>();
    asset->name = std::move(name);
    asset->pixelSize = {float(texture.width()), float(texture.height())};
    asset->border = border;
    asset->pivot = pivot;
    asset->fixed = std::move(texture);
    sprite.asset_ = std::move(asset);
    return sprite;
}

const std::string& Sprite::name() const {
    static const std::string none;
    return asset_ ? asset_->name : none;
}
Vec2 Sprite::pixelSize() const { return asset_ ? asset_->pixelSize : Vec2{}; }
SpriteBorder Sprite::border() const { return asset_ ? asset_->border : SpriteBorder{}; }
Vec2 Sprite::pivot() const { return asset_ ? asset_->pivot : Vec2{0.5f, 0.5f}; }
std::size_t Sprite::cachedSizes() const { return asset_ ? asset_->rasters.size() : 0; }

SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height, std::string& error) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    // SDL keeps its error text per thread: read it on the thread that failed.
    if (!surface) error = SDL_GetError();
    // The loader leaves the stream open, so it is closed here, after the error text has been read.
    if (source) SDL_RWclose(source);
    return surface;
}

Texture storeRaster(SpriteAsset& asset, int width, int height, SDL_Surface* surface, const std::string& error) {
    if (asset.fixed) {
        // An earlier picture of this sprite failed: it draws white, whatever else was made for it meanwhile.
        SDL_FreeSurface(surface);
        return asset.fixed;
    }
    Texture texture = Texture::adoptSurface(surface);
    if (!texture) {
        logError("sprite \"" + asset.name + "\" could not be rasterised: " + (surface ? SDL_GetError() : error));
        asset.fixed = Texture::white();
        return asset.fixed;
    }
    auto& rasters = asset.rasters;
    // Drops the last entry, the least recently used, before the new one goes in front, so the list
    // never grows past the limit.
    if (rasters.size() >= maxRasters) rasters.pop_back();
    rasters.insert(rasters.begin(), {width, height, texture});
    return texture;
}

Texture Sprite::texture(float width, float height) const {
    if (!asset_) return {};
    // A fixed texture wins over the SVG, which is also how a sprite that failed once stays white
    // without being tried again.
    if (asset_->fixed || asset_->svg.empty()) return asset_->fixed;
    const int w = rasterStep(width), h = rasterStep(height);
    auto& rasters = asset_->rasters;
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        if (rasters[i].width == w && rasters[i].height == h) {
            // Moves the hit to the front and keeps the order of the others: a hit on C in A, B, C
            // gives C, A, B.
            if (i != 0) std::rotate(rasters.begin(), rasters.begin() + i, rasters.begin() + i + 1);
            return rasters.front().texture;
        }
    }
    // A batch that takes the job makes the picture later; white stands in for this call and
    // nothing is cached yet.
    if (RasterBatch* batch = RasterBatch::current(); batch && batch->record(asset_, w, h)) return Texture::white();
    std::string error;
    SDL_Surface* surface = rasteriseSvg(asset_->svg, w, h, error);
    return storeRaster(*asset_, w, h, surface, error);
}

} // namespace platform
