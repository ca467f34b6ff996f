#pragma once

#include "platform/graphics/Drawable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class Widget;

/// One widget of a root as it is drawn and hit: its window-pixel box (y down) and the clip rectangle of the
/// clipping panels above it, if any.
struct PlacedWidget {
    Widget* widget = nullptr;
    Rect pixelRect;
    std::optional<Rect> pixelClip;
    /// The drawing layer of the raised object the widget is in (0: none); see `UIRoot::raise`.
    std::uint64_t layer = 0;
    bool isClippedAway() const { return pixelClip && !pixelClip->overlaps(pixelRect); }
};

/// The top of a UI hierarchy. It lays out a virtual screen `manualHeight` units high and at least `minimumWidth`
/// wide (a wider window widens it, a narrower one heightens it), centred on the root's object, y up, and maps
/// it onto the window's real pixels. Roots are kept in creation order; panels are parented under the last one.
/// A root draws its widgets for pixel-space cameras only, in the UI sorting layer by default; roots later in
/// drawing order (sorting layer, order in layer, scene order) are drawn over earlier ones and hit first.
class UIRoot : public Drawable {
    MULVER_COMPONENT(UIRoot, Drawable)
public:
    float manualHeight = 768;
    float minimumWidth = 1024;

    static void describe(Describe<UIRoot>& d);

    UIRoot();

    /// Every live root, in creation order.
    static std::vector<UIRoot*> all();
    /// The last root created, the parent of new panels; null when there is none.
    static UIRoot* last();
    /// The root above `object`, or null.
    static UIRoot* of(const SceneObject& object);
    /// Live, active roots in drawing order: the last one drawn is the top one.
    static std::vector<UIRoot*> inDrawOrder();

    /// The window's size in pixels, shared by every root. Changing it re-anchors every root's widgets.
    static void setScreenSize(int width, int height);
    static Vec2 screenSize();

    float activeHeight() const;
    float activeWidth() const;
    float pixelsPerUnit() const;
    /// The virtual screen in the root's own units, centred on its origin.
    Rect rect() const;

    Vec2 worldToPixel(Vec2 world) const;
    Vec2 pixelToWorld(Vec2 pixel) const;
    Rect worldRectToPixels(const Rect& world) const;

    /// Places every anchored widget below this root, active or not, parents before children.
    void updateAnchors();

    /// Puts `object`'s subtree above everything raised before it in its root: the outermost raised object
    /// between a widget and its root sets the widget's layer, and layers order before depth. Widgets under
    /// no raised object stay beneath every raised one. Objects kept on top stay above those never kept there.
    static void raise(SceneObject& object);
    /// Keeps `object` above every raised object not kept on top, or puts it back among them.
    static void keepOnTop(SceneObject& object, bool onTop = true);

    /// The active widgets below this root, in drawing order (layer, depth, then hierarchy order), with their
    /// boxes.
    std::vector<PlacedWidget> placedWidgets() const;

    void draw(DrawContext& context) override;
    /// Widgets drawn in the last frame; those clipped away are skipped.
    std::size_t drawnWidgets() const { return drawn_; }

    /// Queues the pictures and texts below `subtree`, shown or hidden, to be drawn where no one sees them, a
    /// few each frame after the root's own widgets: rasterising and laying out is then done before the subtree
    /// is first shown, not in the frame that shows it.
    static void warmUp(SceneObject& subtree);
    /// Queued widgets not drawn yet.
    static std::size_t widgetsToWarm();

private:
    void warmQueued(DrawContext& context);

    std::size_t drawn_ = 0;
};

} // namespace platform
