#pragma once

#include "platform/graphics/SortingLayer.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

class DrawContext;

/// A component that draws. The renderer gives every camera the active drawables its culling mask sees, sorted by
/// sorting layer, then order in layer, then scene order (depth first, components in order).
class Drawable : public Component {
    MULVER_COMPONENT(Drawable, Component)
public:
    static void describe(Describe<Drawable>& d);

    SortingLayer sortingLayer = SortingLayer::defaultLayer();
    int orderInLayer = 0;

    /// Emits this frame's geometry for one camera.
    virtual void draw(DrawContext& context) = 0;
    /// The world rectangle it covers, when known: drawables outside a camera's view are then skipped.
    virtual std::optional<Rect> worldBounds() const { return std::nullopt; }
};

} // namespace platform
