/*
 * Keeps an image's pixels in an SDL surface and uploads them to a renderer when a draw first asks
 * for them. Textures are shared handles to one TextureData, which owns the surface and at most one
 * upload. Every TextureData enters itself in a process-wide set, so the uploads of a renderer can
 * be dropped while the pixels stay ready for another upload.
 */
#include "platform/graphics/Texture.h"

#include "platform/core/Log.h"
#include "platform/graphics/TextureData.h"

#include <cstring>
#include <unordered_set>

namespace platform {

namespace {
std::unordered_set<TextureData*>& liveTextures() {
    // First used inside the TextureData constructor, so it is complete before the static texture
    // in white() is, and is destroyed after it.
    static std::unordered_set<TextureData*> live;
    return live;
}
} // namespace

TextureData::TextureData(SDL_Surface* pixels) : surface(pixels) { liveTextures().insert(this); }

TextureData::~TextureData() {
    release();
    SDL_FreeSurface(surface);
    liveTextures().erase(this);
}

// Only one upload is kept: asking for a different renderer destroys the old one and uploads again
// from the surface. After a failure both pointers are null, so the next call tries again.
SDL_Texture* TextureData::textureFor(SDL_Renderer* renderer) {
    if (owner == renderer && texture) return texture;
    release();
    texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        logError(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    owner = renderer;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void TextureData::release() {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
    owner = nullptr;
}

// Must run while the renderer still exists, since SDL destroys a renderer's textures with it and
// the pointers here would dangle. release() leaves the set alone, so the loop may call it.
void TextureData::releaseAllOf(SDL_Renderer* renderer) {
    for (TextureData* data : liveTextures())
        if (data->owner == renderer) data->release();
}

Texture Texture::adoptSurface(SDL_Surface* surface) {
    if (!surface) return {};
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is freed even when the conversion failed, because the caller gave up
        // ownership either way.
        SDL_FreeSurface(surface);
        if (!converted) return {};
        surface = converted;
    }
    Texture texture;
    texture.data_ = std::make_shared<TextureData>(surface);
    return texture;
}

Texture Texture::fromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Copied row by row because SDL may pad rows: pitch can exceed width * 4.
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch, rgba.data() + row * width * 4,
                    std::size_t(width) * 4);
    return adoptSurface(surface);
}

const Texture& Texture::white() {
    static const Texture texture = [] {
        const std::uint8_t pixels[4 * 4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        return fromPixels(4, 4, pixels);
    }();
    return texture;
}

int Texture::width() const { return data_ ? data_->surface->w : 0; }
int Texture::height() const { return data_ ? data_->surface->h : 0; }

} // namespace platform
