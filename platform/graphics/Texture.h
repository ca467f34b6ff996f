#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Surface;

namespace platform {

struct TextureData;

/// A rasterised image: RGBA pixels, uploaded to the renderer that first draws it. Copies share the image.
class Texture {
public:
    Texture() = default;
    /// Takes ownership of a surface (converted to RGBA when it is not); null gives an empty texture.
    static Texture adoptSurface(SDL_Surface* surface);
    /// From tightly packed RGBA8 pixels, row by row from the top.
    static Texture fromPixels(int width, int height, std::span<const std::uint8_t> rgba);
    /// One opaque white pixel, for untextured fills.
    static const Texture& white();

    explicit operator bool() const { return data_ != nullptr; }
    int width() const;
    int height() const;
    bool operator==(const Texture& other) const { return data_ == other.data_; }
    TextureData* data() const { return data_.get(); }

private:
    std::shared_ptr<TextureData> data_;
};

} // namespace platform
