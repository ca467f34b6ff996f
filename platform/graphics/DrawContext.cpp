/*
 * Turns sprites and triangle lists in an object's local space into screen-space geometry on a draw
 * list, for one camera. The constructor captures the camera's position, scale and y direction, and
 * every projection uses them. A plain sprite becomes one quad; a sliced, filled or masked one is
 * built as convex polygons in local space, which are cut step by step and projected only at the
 * end. Texture coordinates travel with the vertices through each cut, so the picture stays in
 * place while its outline changes.
 */
#include "platform/graphics/DrawContext.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Snapped edges first land on this world grid, so that two edges meant to be one (a tile's right and its
/// neighbour's left, each a little off in float) become one number before they are rounded to a pixel.
constexpr double snapGrid = 100;

// Position and texture coordinate are kept together so that a cut interpolates both by the same
// fraction.
struct PolyVertex {
    Vec2 p;
    Vec2 uv;
};

/// A convex polygon; every clip adds at most one vertex, and no chain of clips here needs more than this.
struct Poly {
    std::array<PolyVertex, 24> v;
    int n = 0;
    void add(const PolyVertex& vertex) {
        // A vertex beyond the capacity is dropped.
        if (n < int(v.size())) v[n++] = vertex;
    }
};

/// The part of `poly` where a*x + b*y + c >= 0.
Poly clip(const Poly& poly, float a, float b, float c) {
    Poly out;
    // Walks the edges p to q, keeping inside points and adding one where an edge crosses the line.
    // Points on the line count as inside.
    for (int i = 0; i < poly.n; ++i) {
        const PolyVertex& p = poly.v[i];
        const PolyVertex& q = poly.v[(i + 1) % poly.n];
        const float fp = a * p.p.x + b * p.p.y + c, fq = a * q.p.x + b * q.p.y + c;
        if (fp >= 0) out.add(p);
        if ((fp >= 0) != (fq >= 0)) {
            // The signs differ here, so the divisor is never zero. With fp = 3 and fq = -1 the
            // crossing lies at t = 0.75.
            const float t = fp / (fp - fq);
            out.add({p.p + (q.p - p.p) * t, p.uv + (q.uv - p.uv) * t});
        }
    }
    // Fewer than three vertices enclose no area; a count of zero lets callers stop early.
    if (out.n < 3) out.n = 0;
    return out;
}

/// The half-plane left of the directed line from `from` to `to` (or right, for `left` false).
Poly clipSide(const Poly& poly, Vec2 from, Vec2 to, bool left) {
    const Vec2 d = to - from;
    // (a, b) is the line's normal, pointing left where y grows up: from (0, 0) to (1, 0) it is (0,
    // 1), which keeps y >= 0.
    float a = -d.y, b = d.x;
    if (!left) a = -a, b = -b;
    return clip(poly, a, b, -(a * from.x + b * from.y));
}

// The caller decides which way the picture runs: (u0, v0) belongs to (x0, y0), whichever end of
// the picture that is.
Poly rectPoly(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    Poly poly;
    poly.add({{x0, y0}, {u0, v0}});
    poly.add({{x1, y0}, {u1, v0}});
    poly.add({{x1, y1}, {u1, v1}});
    poly.add({{x0, y1}, {u0, v1}});
    return poly;
}

/// A small list of polygons without allocation.
struct PolyList {
    std::array<Poly, 40> items;
    int n = 0;
    void add(const Poly& poly) {
        // Polygons that a clip emptied are left out, as are any beyond the capacity.
        if (poly.n >= 3 && n < int(items.size())) items[n++] = poly;
    }
};

Affine relativeTo(const Affine& m, Vec2 origin) { return {m.a, m.b, m.c, m.d, m.tx - origin.x, m.ty - origin.y}; }

} // namespace

DrawContext::DrawContext(DrawList& list, const Camera& camera)
    : list_(list), camera_(camera), cameraPosition_(camera.viewPosition()), view_(camera.worldRect()) {
    const Rect pixels = camera.pixelRect();
    scale_ = camera.pixelsPerUnit();
    if (camera.projection == CameraProjection::Pixels) {
        screenOrigin_ = {pixels.x, pixels.y};
        ySign_ = 1;
    } else {
        // The screen origin must be the pixel that the camera position maps to: the centre here,
        // the top left for a pixel camera.
        screenOrigin_ = pixels.center();
        ySign_ = -1;
    }
}

Vec2 DrawContext::toScreen(Vec2 world) const {
    const Vec2 rel = world - cameraPosition_;
    return {screenOrigin_.x + rel.x * scale_, screenOrigin_.y + ySign_ * rel.y * scale_};
}

Affine DrawContext::localToScreen(const Affine& localToWorld) const {
    const Affine rel = relativeTo(localToWorld, cameraPosition_);
    const Affine view{scale_, 0, 0, ySign_ * scale_, screenOrigin_.x, screenOrigin_.y};
    return view * rel;
}

// Rounds a camera-relative point to a whole pixel by way of the world grid. The camera position is
// added back first, in double, so the grid stays fixed to the world as the camera moves. Edges at
// 1.2999 and 1.3001 both become 1.30 and so reach the same pixel.
Vec2 DrawContext::snapped(Vec2 rel) const {
    const auto axis = [&](float relative, float camera, float origin, float sign) {
        const double world = double(camera) + double(relative);
        const double onGrid = double(std::llround(world * snapGrid)) / snapGrid;
        return float(std::round(double(origin) + double(sign) * (onGrid - double(camera)) * double(scale_)));
    };
    return {axis(rel.x, cameraPosition_.x, screenOrigin_.x, 1),
            axis(rel.y, cameraPosition_.y, screenOrigin_.y, ySign_)};
}

void DrawContext::drawSprite(const Affine& localToWorld, const SpriteDraw& draw) {
    const Rect& r = draw.rect;
    if (r.width == 0 || r.height == 0 || draw.color.a <= 0) return;
    // Without a mask, VisibleInsideMask shows nothing, while VisibleOutsideMask goes on and draws
    // the sprite uncut.
    if ((draw.fill != FillMethod::None && draw.fillAmount <= 0) ||
        (draw.maskInteraction == MaskInteraction::VisibleInsideMask && !draw.mask))
        return;

    const Affine rel = relativeTo(localToWorld, cameraPosition_);
    const Affine screen = localToScreen(localToWorld);
    // Both the single quad and the cut polygons go through this, so snapping treats them alike.
    const auto project = [&](Vec2 local) {
        if (draw.pixelSnap) return snapped(rel.apply(local));
        return screen.apply(local);
    };

    // The order matches the one addQuad gives texture coordinates in: the yMax edge first, then
    // the r.y edge. That is top to bottom where local y grows up.
    const std::array<Vec2, 4> corners = {project({r.x, r.yMax()}), project({r.xMax(), r.yMax()}),
                                         project({r.xMax(), r.y}), project({r.x, r.y})};
    const Rect target = camera_.pixelRect();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Compares the bounding box with the camera's pixels before any texture is requested; merely
    // touching an edge counts as outside.
    if (x1 <= target.x || x0 >= target.xMax() || y1 <= target.y || y0 >= target.yMax()) return;

    // The length of each transformed axis is its pixels per local unit, so rotation does not
    // change the size: 2 units at 72 pixels per unit ask for 144.
    const Vec2 pixelsAcross = {Vec2{screen.a, screen.b}.length() * std::abs(r.width),
                               Vec2{screen.c, screen.d}.length() * std::abs(r.height)};
    const bool sliced = draw.mode == SpriteDrawMode::Sliced && draw.sprite;
    const SpriteBorder border = draw.border.value_or(draw.sprite.border());
    Texture texture;
    if (!draw.sprite) {
        texture = Texture::white();
    } else if (sliced) {
        // Corners keep the sprite's proportions: rasterise at its natural size in these pixels.
        const Vec2 natural = draw.sprite.pixelSize() * draw.borderScale;
        texture = draw.sprite.texture(natural.x * pixelsAcross.x / std::abs(r.width),
                                      natural.y * pixelsAcross.y / std::abs(r.height));
    } else {
        texture = draw.sprite.texture(pixelsAcross.x, pixelsAcross.y);
    }
    if (!texture) return;
    // Sampling stays half a texel inside the picture, so that its edges never blend with what lies beyond.
    const float hu = 0.5f / float(texture.width()), hv = 0.5f / float(texture.height());
    // With 64 texels, 0 becomes 1/128 and 1 becomes 127/128.
    const auto inset = [&](Vec2 uv) { return Vec2{hu + uv.x * (1 - 2 * hu), hv + uv.y * (1 - 2 * hv)}; };

    // Where local y grows down a rectangle's minimum y is its top edge: the picture's first row goes there.
    const bool yDown = localYUp_ ? !*localYUp_ : ySign_ > 0;
    // Only an uncut picture can go out as one quad; everything else takes the polygon path below.
    const bool simple = !sliced && draw.fill == FillMethod::None && draw.maskInteraction == MaskInteraction::None;
    if (simple) {
        Rect uv{hu, hv, 1 - 2 * hu, 1 - 2 * hv};
        // A negative width runs the coordinates backwards from the far edge, mirroring the picture
        // without moving the corners.
        if (draw.flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
        // A flip and a downward y each reverse the rows, so together they cancel.
        if (draw.flipY != yDown) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
        list_.addQuad(texture, corners, uv, draw.color);
        return;
    }

    PolyList pieces;
    if (sliced && !border.empty()) {
        const Vec2 natural = draw.sprite.pixelSize();
        float bl = border.left * draw.borderScale, br = border.right * draw.borderScale;
        float bb = border.bottom * draw.borderScale, bt = border.top * draw.borderScale;
        const float w = std::abs(r.width), h = std::abs(r.height);
        // Borders wider than the rectangle shrink in proportion: 3 and 1 in a width of 2 become
        // 1.5 and 0.5, leaving no middle column.
        if (bl + br > w) {
            const float k = w / (bl + br);
            bl *= k, br *= k;
        }
        if (bb + bt > h) {
            const float k = h / (bb + bt);
            bb *= k, bt *= k;
        }
        const float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
        // Texture positions use the unshrunk borders in sprite pixels, so a shrunken corner is
        // squeezed rather than cropped.
        const float us[4] = {0, border.left / natural.x, 1 - border.right / natural.x, 1};
        // From here bb is the border at r.y, which is the top edge when y grows down.
        if (yDown) std::swap(bb, bt);
        const float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
        const float vs[4] = {yDown ? 0.f : 1.f, yDown ? border.top / natural.y : 1 - border.bottom / natural.y,
                             yDown ? 1 - border.bottom / natural.y : border.top / natural.y, yDown ? 1.f : 0.f};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    pieces.add(rectPoly(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]));
    } else {
        pieces.add(rectPoly(r.x, r.y, r.xMax(), r.yMax(), 0, yDown ? 0.f : 1.f, 1, yDown ? 1.f : 0.f));
    }

    // Mirrors the positions and leaves the texture coordinates alone. This comes before the fill
    // and the mask, so a fill from the left still starts at the left of a flipped sprite.
    if (draw.flipX || draw.flipY)
        for (int k = 0; k < pieces.n; ++k)
            for (int i = 0; i < pieces.items[k].n; ++i) {
                Vec2& p = pieces.items[k].v[i].p;
                if (draw.flipX) p.x = r.x + r.xMax() - p.x;
                if (draw.flipY) p.y = r.y + r.yMax() - p.y;
            }

    const float amount = std::clamp(draw.fillAmount, 0.f, 1.f);
    if (draw.fill == FillMethod::Horizontal || draw.fill == FillMethod::Vertical) {
        const bool horizontal = draw.fill == FillMethod::Horizontal;
        // True when the fill starts at the larger coordinate. An origin that belongs to the other
        // axis counts as the smaller one.
        const bool fromEnd = draw.fillOrigin == (horizontal ? FillOrigin::Right
                                                 : yDown    ? FillOrigin::Bottom
                                                            : FillOrigin::Top);
        // For x from 0 to 4 and an amount of 0.25, a left fill keeps x <= 1 and a right fill keeps
        // x >= 3.
        const float limit = horizontal ? (fromEnd ? r.xMax() - amount * r.width : r.x + amount * r.width)
                                       : (fromEnd ? r.yMax() - amount * r.height : r.y + amount * r.height);
        const float s = fromEnd ? 1.f : -1.f;
        for (int k = 0; k < pieces.n; ++k)
            pieces.items[k] =
                horizontal ? clip(pieces.items[k], s, 0, -s * limit) : clip(pieces.items[k], 0, s, -s * limit);
    } else if (draw.fill == FillMethod::Radial && amount < 1) {
        const Vec2 centre = r.center();
        float start = 0;
        switch (draw.fillOrigin) {
        case FillOrigin::Right: start = 0; break;
        case FillOrigin::Top: start = 90; break;
        case FillOrigin::Left: start = 180; break;
        case FillOrigin::Bottom: start = 270; break;
        }
        float sign = draw.fillClockwise ? -1.f : 1.f;
        // The angles above assume y growing up. Negating both start and direction keeps top at the
        // top and clockwise clockwise on screen.
        if (yDown) start = -start, sign = -sign;
        const float sweep = amount * 360;
        // Scaling by width and height sends 45 degrees through the rectangle's corner even when it
        // is not square. Only the ray's direction matters to the clip.
        const auto ray = [&](float degrees) {
            const float radians = degrees * 3.14159265358979f / 180.f;
            return centre + Vec2{std::cos(radians) * r.width, std::sin(radians) * r.height} * 2.f;
        };
        PolyList wedged;
        // Two half-planes can only bound a wedge narrower than 180 degrees, so the sweep is split
        // into quarters: an amount of 0.4 is 144 degrees, cut as 90 and 54.
        const int segments = int(std::ceil(sweep / 90.f));
        for (int s = 0; s < segments; ++s) {
            const float a0 = start + sign * (float(s) * 90.f);
            const float a1 = start + sign * std::min(sweep, float(s + 1) * 90.f);
            // Counter-clockwise from ray a to ray b.
            const Vec2 ra = ray(sign > 0 ? a0 : a1), rb = ray(sign > 0 ? a1 : a0);
            for (int k = 0; k < pieces.n; ++k)
                wedged.add(clipSide(clipSide(pieces.items[k], centre, ra, true), centre, rb, false));
        }
        pieces = wedged;
    }

    if (draw.maskInteraction != MaskInteraction::None && draw.mask) {
        // The mask is brought into the sprite's local space, where the pieces still are. Its
        // corners are made camera-relative first because rel is.
        const Affine toLocal = rel.inverse();
        std::array<Vec2, 4> m;
        for (int i = 0; i < 4; ++i) m[i] = toLocal.apply(draw.mask->corners[i] - cameraPosition_);
        // Twice the signed area: a unit square listed counter-clockwise gives 2. The sign tells
        // which side of each edge is inside, so corners may be listed either way round.
        float area = 0;
        for (int i = 0; i < 4; ++i) area += m[i].x * m[(i + 1) % 4].y - m[(i + 1) % 4].x * m[i].y;
        const bool ccw = area > 0;
        PolyList masked;
        for (int k = 0; k < pieces.n; ++k) {
            if (draw.maskInteraction == MaskInteraction::VisibleInsideMask) {
                Poly p = pieces.items[k];
                for (int i = 0; i < 4 && p.n; ++i) p = clipSide(p, m[i], m[(i + 1) % 4], ccw);
                masked.add(p);
            } else {
                // The outside of a convex shape: outside edge i, inside the edges before it.
                Poly inside = pieces.items[k];
                // Each pass emits what lies beyond one edge and carries on with the rest, so the
                // parts do not overlap and a translucent sprite is not blended twice. What remains
                // after the last edge is hidden by the mask.
                for (int i = 0; i < 4 && inside.n; ++i) {
                    masked.add(clipSide(inside, m[i], m[(i + 1) % 4], !ccw));
                    inside = clipSide(inside, m[i], m[(i + 1) % 4], ccw);
                }
            }
        }
        pieces = masked;
    }

    const auto rgba = toRgba8(draw.color);
    // The scratch vectors are members so that their capacity is reused from one draw to the next.
    scratch_.clear();
    scratchIndices_.clear();
    for (int k = 0; k < pieces.n; ++k) {
        const Poly& poly = pieces.items[k];
        const int base = int(scratch_.size());
        for (int i = 0; i < poly.n; ++i)
            scratch_.push_back(makeVertex(project(poly.v[i].p), rgba, inset(poly.v[i].uv)));
        // A fan from the first vertex, which is valid because the pieces are convex: five vertices
        // give (0,1,2), (0,2,3) and (0,3,4).
        for (int i = 1; i + 1 < poly.n; ++i)
            scratchIndices_.insert(scratchIndices_.end(), {base, base + i, base + i + 1});
    }
    // The indices count from the start of scratch_, and the list adds its own offset. If the cuts
    // left nothing, this adds nothing.
    list_.addTriangles(texture, scratch_, scratchIndices_);
}

// Unlike drawSprite, this neither culls, snaps nor insets the texture coordinates. Indices count
// from the start of `vertices`, and an empty texture is replaced by white, leaving plain vertex
// colours.
void DrawContext::drawTriangles(const Texture& texture, const Affine& localToWorld,
                                std::span<const LocalVertex> vertices, std::span<const int> indices) {
    const Affine screen = localToScreen(localToWorld);
    scratch_.clear();
    for (const auto& v : vertices) scratch_.push_back(makeVertex(screen.apply(v.position), toRgba8(v.color), v.uv));
    list_.addTriangles(texture ? texture : Texture::white(), scratch_, indices);
}

} // namespace platform
