/*
 * Small value types for 2-D points, colours, boxes and transforms. Affine takes positions through
 * apply() and directions through applyVector(), and its products chain transforms from right to
 * left. The == operators compare floats exactly, with no tolerance.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    /// Component-wise product, for scales.
    constexpr Vec2 scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Takes 0xRRGGBB and ignores higher bits: 0xff8000 gives r = 1, g = 128/255 (about 0.5) and b
    // = 0.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {float((hex >> 16) & 0xff) / 255.f, float((hex >> 8) & 0xff) / 255.f, float(hex & 0xff) / 255.f, alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// An axis-aligned rectangle: x and y are its minimum corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside here but not in overlaps(): {0, 0, 10, 10} and {10, 0, 5, 5} both
    // contain (10, 0), yet they do not overlap.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool overlaps(const Rect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    /// The smallest box around the points, of which there is at least one.
    static constexpr Rect around(std::initializer_list<Vec2> points) {
        // Starting from the first point rather than from 0 keeps the origin out of the box; it
        // also means an empty list must not be passed.
        float x0 = points.begin()->x, y0 = points.begin()->y, x1 = x0, y1 = y0;
        for (Vec2 p : points) {
            x0 = p.x < x0 ? p.x : x0;
            y0 = p.y < y0 ? p.y : y0;
            x1 = x1 < p.x ? p.x : x1;
            y1 = y1 < p.y ? p.y : y1;
        }
        // The points (3, 1) and (1, 4) give {1, 1, 2, 3}.
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

/// A 2-D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine trs(Vec2 translation, float rotationDegrees, Vec2 scale);
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, since a direction or size does not depend on where it is.
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right operand acts first: (m * o).apply(p) equals m.apply(o.apply(p)) up to rounding, so
    // a parent's transform goes on the left.
    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const;
};

// Scales, then rotates, then translates. With translation (5, 0), 90 degrees and scale (2, 1), the
// point (1, 0) becomes (2, 0), then (0, 2), then (5, 2), up to rounding.
inline Affine Affine::trs(Vec2 translation, float rotationDegrees, Vec2 scale) {
    const float radians = rotationDegrees * 3.14159265358979f / 180.f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

inline Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens an axis, such as a scale of 0, cannot be undone; the answer is
    // then the identity.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one sent through the inverted matrix and negated. For scale 2
    // and tx = 6 it is -3, so x = 1 maps to 8 and back to 4 - 3 = 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// t is not clamped: lerp(2, 4, 1.5) is 5.
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace platform
