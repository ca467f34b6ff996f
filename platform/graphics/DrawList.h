#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// A vertex in screen pixels (origin top left, y down) with an RGBA8 colour and texture coordinates 0..1.
struct DrawVertex {
    Vec2 position;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    Vec2 uv;
};

std::array<std::uint8_t, 4> toRgba8(const Color& color);
inline DrawVertex makeVertex(Vec2 position, const std::array<std::uint8_t, 4>& rgba, Vec2 uv) {
    return {position, rgba[0], rgba[1], rgba[2], rgba[3], uv};
}

/// A clip rectangle in whole screen pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    PixelRect intersect(const PixelRect& o) const;
};

/// One frame's geometry: textured triangles in screen pixels, kept in painter's order and merged into as few
/// texture batches as that order allows, under a stack of clip rectangles. Storage is reused between frames.
class DrawList {
public:
    void clear();

    /// A textured quad, corners in order top-left, top-right, bottom-right, bottom-left (on screen);
    /// `uv` is the texture region in 0..1 (its y grows down the image).
    void addQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color);
    /// An axis-aligned quad.
    void addRect(const Texture& texture, const Rect& pixels, const Rect& uv, const Color& color);
    /// A solid axis-aligned rectangle.
    void fillRect(const Rect& pixels, const Color& color) { addRect(Texture::white(), pixels, {0, 0, 1, 1}, color); }
    /// Triangles: `indices` index `vertices`, three per triangle.
    void addTriangles(const Texture& texture, std::span<const DrawVertex> vertices, std::span<const int> indices);

    /// The area the output shows. An axis-aligned quad reaching past it is cut down to it, widened to whole
    /// texels so that the texture is sampled as before: the software rasteriser would otherwise scale the whole
    /// quad, however much of it lies off screen. None (the default) cuts nothing.
    void setVisibleArea(std::optional<PixelRect> area) { visibleArea_ = area; }
    /// Later geometry is clipped to `pixels` within the current clip, until the matching pop.
    void pushClip(const PixelRect& pixels);
    void popClip();
    /// The clip in force, or none.
    std::optional<PixelRect> clip() const;

    struct Batch {
        Texture texture;
        int clip = -1; // index into clips(), or -1
        Rect bounds;
        std::vector<int> indices;
    };
    std::span<const DrawVertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }
    std::span<const PixelRect> clips() const { return clips_; }
    std::size_t triangleCount() const;

private:
    Batch& batchFor(const Texture& texture, const Rect& bounds);

    std::vector<DrawVertex> vertices_;
    std::vector<Batch> batches_; // the first batchCount_ are in use
    std::size_t batchCount_ = 0;
    std::vector<PixelRect> clips_;
    std::vector<int> clipStack_;
    std::optional<PixelRect> visibleArea_;
};

} // namespace platform
