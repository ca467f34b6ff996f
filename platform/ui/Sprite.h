#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace platform {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical };

/// Nine-slice borders in the sprite's own units (its pixels at its authored size).
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool isZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SliceBorder&) const = default;
};

/// Content form: "left bottom right top".
template <>
struct FieldTraits<SliceBorder> {
    static void parse(SliceBorder& value, std::string_view text, FieldReader& reader, Component&) {
        auto v = fields::parseFloats(text, 4, reader);
        value = {v[0], v[1], v[2], v[3]};
    }
    static void copy(const SliceBorder& from, SliceBorder& to, const CloneMap&) { to = from; }
};

/// A named sprite drawn in the widget's box: stretched, nine-sliced (corners kept, edges and centre
/// stretched) or filled part-way for progress bars. Without a sprite name it fills its box with its colour.
class Sprite : public Widget {
    MULVER_COMPONENT(Sprite, Widget)
public:
    std::string spriteName;
    SpriteType type = SpriteType::Simple;
    /// For sliced sprites: the corners' size; when zero, the sprite library's borders.
    SliceBorder border;
    /// How many UI units one sprite unit of the border takes.
    float borderScale = 1;
    bool fillCenter = true;
    FillDirection fillDirection = FillDirection::Horizontal;
    /// 0..1: how much of a filled sprite shows, from the left (bottom), or from the right (top) when inverted.
    float fillAmount = 1;
    bool invertFill = false;

    static void describe(Describe<Sprite>& d);

    /// The shown part of the box, in the widget's own space: all of it unless filled.
    Rect filledRect() const;

    void draw(UIDrawContext& context) override;
};

} // namespace platform
