#pragma once

#include <SDL.h>

namespace platform {

/// The shared state behind a `Texture`: the pixels and their upload to one SDL renderer.
struct TextureData {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;

    TextureData(SDL_Surface* pixels);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    /// The upload for `renderer`, made on first use; null when the upload fails.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    void release();

    /// Drops every upload made for `renderer`, before it is destroyed.
    static void releaseAllOf(SDL_Renderer* renderer);
};

} // namespace platform
