#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
/// How many batches back a quad may join one of its texture, when nothing between overlaps it.
constexpr std::size_t lookBack = 8;

std::uint8_t channel(float value) { return std::uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255.f)); }

Rect boundsOf(std::span<const DrawVertex> vertices) {
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const auto& v : vertices.subspan(1)) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

std::array<std::uint8_t, 4> toRgba8(const Color& color) {
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawList::clear() {
    vertices_.clear();
    for (std::size_t i = 0; i < batchCount_; ++i) {
        batches_[i].indices.clear();
        batches_[i].texture = {};
    }
    batchCount_ = 0;
    clips_.clear();
    clipStack_.clear();
}

DrawList::Batch& DrawList::batchFor(const Texture& texture, const Rect& bounds) {
    const int clip = clipStack_.empty() ? -1 : clipStack_.back();
    // Joining an earlier batch draws this geometry before the batches after it: allowed only when none
    // of them overlaps it.
    for (std::size_t back = 0; back < std::min(lookBack, batchCount_); ++back) {
        Batch& batch = batches_[batchCount_ - 1 - back];
        if (batch.texture == texture && batch.clip == clip) {
            const float x0 = std::min(batch.bounds.x, bounds.x), y0 = std::min(batch.bounds.y, bounds.y);
            batch.bounds = {x0, y0, std::max(batch.bounds.xMax(), bounds.xMax()) - x0,
                            std::max(batch.bounds.yMax(), bounds.yMax()) - y0};
            return batch;
        }
        if (batch.bounds.overlaps(bounds)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.clip = clip;
    batch.bounds = bounds;
    return batch;
}

void DrawList::addQuad(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color) {
    const auto rgba = toRgba8(color);
    if (rgba[3] == 0) return;
    const int base = int(vertices_.size());
    vertices_.push_back(makeVertex(corners[0], rgba, {uv.x, uv.y}));
    vertices_.push_back(makeVertex(corners[1], rgba, {uv.xMax(), uv.y}));
    vertices_.push_back(makeVertex(corners[2], rgba, {uv.xMax(), uv.yMax()}));
    vertices_.push_back(makeVertex(corners[3], rgba, {uv.x, uv.yMax()}));
    auto& indices = batchFor(texture, boundsOf(std::span(vertices_).subspan(base))).indices;
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawList::addRect(const Texture& texture, const Rect& pixels, const Rect& uv, const Color& color) {
    addQuad(texture,
            {Vec2{pixels.x, pixels.y}, Vec2{pixels.xMax(), pixels.y}, Vec2{pixels.xMax(), pixels.yMax()},
             Vec2{pixels.x, pixels.yMax()}},
            uv, color);
}

void DrawList::addTriangles(const Texture& texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    const int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    auto& target = batchFor(texture, boundsOf(vertices)).indices;
    const std::size_t whole = indices.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; ++i) target.push_back(base + indices[i]);
}

void DrawList::pushClip(const PixelRect& pixels) {
    PixelRect clip = pixels;
    if (!clipStack_.empty()) clip = clips_[clipStack_.back()].intersect(pixels);
    clips_.push_back(clip);
    clipStack_.push_back(int(clips_.size()) - 1);
}

void DrawList::popClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
}

std::optional<PixelRect> DrawList::clip() const {
    if (clipStack_.empty()) return std::nullopt;
    return clips_[clipStack_.back()];
}

std::size_t DrawList::triangleCount() const {
    std::size_t count = 0;
    for (const auto& batch : batches()) count += batch.indices.size() / 3;
    return count;
}

} // namespace platform
