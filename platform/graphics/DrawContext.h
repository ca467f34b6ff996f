#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Sprite.h"

#include <array>
#include <optional>
#include <span>

namespace platform {

class Camera;

enum class SpriteDrawMode {
    Simple,
    /// Nine-slice: corners keep their size, edges stretch along, the centre both ways.
    Sliced,
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
/// Where a fill starts: Left or Right for horizontal, Bottom or Top for vertical, the edge a radial fill's
/// sweep starts at (from the centre) for radial.
enum class FillOrigin { Left, Right, Bottom, Top };

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A convex quad in world units that shows or hides parts of masked sprites.
struct MaskShape {
    std::array<Vec2, 4> corners;
};

/// How to draw one sprite into a rectangle of its object's local space.
struct SpriteDraw {
    /// An empty sprite draws a solid rectangle of `color`.
    Sprite sprite;
    Rect rect;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// Replaces the sprite's own borders when set.
    std::optional<SpriteBorder> border;
    /// Local units per sprite pixel, for the size of sliced borders.
    float borderScale = 1 / Sprite::pixelsPerUnit;
    FillMethod fill = FillMethod::None;
    /// 0..1 of the picture shown.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::optional<MaskShape> mask;
    /// Edges on whole pixels, the same for neighbours that share an edge: for tiles.
    bool pixelSnap = false;
};

/// A vertex in an object's local space, for triangle lists drawn through a transform.
struct LocalVertex {
    Vec2 position;
    Color color = Color::white();
    Vec2 uv;
};

/// What a drawable draws with for one camera: the frame's draw list and the camera's view transform.
/// World points become screen points by subtracting the camera position first (in float) and then scaling,
/// so that precision does not depend on how deep the view is.
class DrawContext {
public:
    DrawContext(DrawList& list, const Camera& camera);

    DrawList& list() { return list_; }
    const Camera& camera() const { return camera_; }
    float pixelsPerUnit() const { return scale_; }
    /// World rectangle in view, for culling.
    const Rect& view() const { return view_; }

    Vec2 toScreen(Vec2 world) const;
    /// `localToWorld` followed by the view, built relative to the camera so it stays precise far from the origin.
    Affine localToScreen(const Affine& localToWorld) const;

    void drawSprite(const Affine& localToWorld, const SpriteDraw& draw);
    /// Whether the sprites drawn next have their local y growing up. By default it follows the camera:
    /// up under a world camera, down under a pixel camera. A layout that lays out pixels with y up (the UI)
    /// says so, so that a picture's top row lands at its rectangle's top.
    void setLocalYUp(std::optional<bool> yUp) { localYUp_ = yUp; }
    void drawTriangles(const Texture& texture, const Affine& localToWorld, std::span<const LocalVertex> vertices,
                       std::span<const int> indices);

private:
    Vec2 snapped(Vec2 cameraRelative) const;

    DrawList& list_;
    const Camera& camera_;
    Vec2 cameraPosition_;
    Vec2 screenOrigin_;
    float scale_ = 1;
    float ySign_ = -1;
    std::optional<bool> localYUp_;
    Rect view_;
    std::vector<DrawVertex> scratch_;
    std::vector<int> scratchIndices_;
};

} // namespace platform
