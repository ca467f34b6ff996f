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
/// One axis of a quad cut to [lo, hi]: the quad runs from `a` to `b` on screen (either way round) while the
/// texture coordinate runs from `u0` to `u1` over `texels` texels. A cut end moves outwards past the next texel
/// edge to the one after it. False when nothing of the quad is left on this axis.
bool cutAxis(float& a, float& b, float& u0, float& u1, int texels, float lo, float hi) {
    const float from = std::min(a, b), to = std::max(a, b);
    if (to <= lo || from >= hi) return false;
    if (from >= lo && to <= hi) return true;
    if (b == a || u1 == u0 || texels <= 0) return true;
    const float n = float(texels);
    auto tAt = [&](float x) { return (x - a) / (b - a); };
    float t0 = std::max(0.f, std::min(tAt(lo), tAt(hi)));
    float t1 = std::min(1.f, std::max(tAt(lo), tAt(hi)));
    const bool rising = u1 > u0;
    // A small margin inside the texel, so that a rasteriser truncating u * texels lands on the intended one.
    constexpr float margin = 1.f / 512;
    auto snap = [&](float t, bool start) {
        const float k = (u0 + t * (u1 - u0)) * n;
        // One texel more, so that a filtering rasteriser still finds the neighbour it blends with.
        const float edge = (start == rising) ? std::floor(k) - 1 : std::ceil(k) + 1;
        const float u = (edge + margin) / n;
        return std::clamp((u - u0) / (u1 - u0), 0.f, 1.f);
    };
    if (t0 > 0) t0 = snap(t0, true);
    if (t1 < 1) t1 = snap(t1, false);
    if (t1 <= t0) return false;
    const float newA = a + t0 * (b - a), newB = a + t1 * (b - a);
    const float newU0 = u0 + t0 * (u1 - u0), newU1 = u0 + t1 * (u1 - u0);
    a = newA;
    b = newB;
    u0 = newU0;
    u1 = newU1;
    return true;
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
    float x0 = corners[0].x, x1 = corners[1].x, y0 = corners[0].y, y1 = corners[3].y;
    float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
    const bool axisAligned = corners[1].y == y0 && corners[2].x == x1 && corners[2].y == y1 && corners[3].x == x0;
    if (visibleArea_ && axisAligned && texture) {
        const PixelRect& area = visibleArea_->intersect(clip().value_or(*visibleArea_));
        if (!cutAxis(x0, x1, u0, u1, texture.width(), float(area.x), float(area.x + area.width)) ||
            !cutAxis(y0, y1, v0, v1, texture.height(), float(area.y), float(area.y + area.height)))
            return;
    }
    const bool cut = x0 != corners[0].x || x1 != corners[1].x || y0 != corners[0].y || y1 != corners[3].y;
    const int base = int(vertices_.size());
    if (cut) {
        vertices_.push_back(makeVertex({x0, y0}, rgba, {u0, v0}));
        vertices_.push_back(makeVertex({x1, y0}, rgba, {u1, v0}));
        vertices_.push_back(makeVertex({x1, y1}, rgba, {u1, v1}));
        vertices_.push_back(makeVertex({x0, y1}, rgba, {u0, v1}));
    } else {
        vertices_.push_back(makeVertex(corners[0], rgba, {uv.x, uv.y}));
        vertices_.push_back(makeVertex(corners[1], rgba, {uv.xMax(), uv.y}));
        vertices_.push_back(makeVertex(corners[2], rgba, {uv.xMax(), uv.yMax()}));
        vertices_.push_back(makeVertex(corners[3], rgba, {uv.x, uv.yMax()}));
    }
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
