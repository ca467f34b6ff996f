#pragma once

#include "platform/graphics/DrawContext.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Widget.h"

#include <optional>
#include <string>

namespace platform {

/// A named sprite drawn in the widget's box, in UI units: stretched, nine-sliced (corners kept, edges and
/// centre stretched) or filled part-way for progress bars. Without a sprite it fills its box with its colour.
class UISprite : public Widget {
    MULVER_COMPONENT(UISprite, Widget)
public:
    SpriteName sprite;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Replaces the sprite's own nine-slice borders when set (sprite pixels).
    std::optional<SpriteBorder> border;
    /// UI units per sprite pixel, for the size of sliced borders.
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    static void describe(Describe<UISprite>& d);

    const std::string& spriteName() const { return sprite.name; }
    void setSprite(std::string name) { sprite = SpriteName(std::move(name)); }
    /// The sprite's natural size in UI units (one per sprite pixel), or the box's without a sprite.
    Vec2 naturalSize() const;

    void draw(UIDrawContext& context) override;
};

} // namespace platform
