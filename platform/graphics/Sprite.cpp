#include "platform/graphics/Sprite.h"

#include "platform/core/Log.h"
#include "platform/graphics/SpriteAsset.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr std::size_t maxRasters = 6;
constexpr int maxRasterSide = 4096;
} // namespace

int rasterStep(float pixels) {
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

Texture Sprite::texture(float width, float height) const {
    if (!asset_) return {};
    if (asset_->fixed || asset_->svg.empty()) return asset_->fixed;
    const int w = rasterStep(width), h = rasterStep(height);
    auto& rasters = asset_->rasters;
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        if (rasters[i].width == w && rasters[i].height == h) {
            if (i != 0) std::rotate(rasters.begin(), rasters.begin() + i, rasters.begin() + i + 1);
            return rasters.front().texture;
        }
    }
    SDL_RWops* source = SDL_RWFromConstMem(asset_->svg.data(), int(asset_->svg.size()));
    Texture texture = Texture::adoptSurface(IMG_LoadSizedSVG_RW(source, w, h));
    SDL_RWclose(source);
    if (!texture) {
        logError("sprite \"" + asset_->name + "\" could not be rasterised: " + SDL_GetError());
        asset_->fixed = Texture::white();
        return asset_->fixed;
    }
    if (rasters.size() >= maxRasters) rasters.pop_back();
    rasters.insert(rasters.begin(), {w, h, texture});
    return texture;
}

} // namespace platform
