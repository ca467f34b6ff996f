/*
 * Keeps a value in 0..1 and shows it on a foreground widget and an optional thumb. setValue cleans
 * and stores the value, then forceUpdate writes it to the widgets, and only then does onChange
 * run, so listeners find the bar up to date.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(ProgressBar)

void ProgressBar::describe(Describe<ProgressBar>& d) {
    d.field("foreground", &ProgressBar::foreground)
        .field("thumb", &ProgressBar::thumb)
        .field("direction", &ProgressBar::direction)
        .field("numberOfSteps", &ProgressBar::numberOfSteps)
        .field("value", &ProgressBar::value_)
        .field("onChange", &ProgressBar::onChange);
}

void ProgressBar::setValue(float value) {
    // NaN is the one value unequal to itself; it becomes 0 here because clamp would let it
    // through.
    value = std::clamp(value != value ? 0.f : value, 0.f, 1.f);
    // With 5 steps the values are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) value = std::round(value * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (value == value_) return;
    value_ = value;
    forceUpdate();
    onChange.invoke();
}

void ProgressBar::forceUpdate() {
    Widget* fg = foreground.get();
    if (!fg) return;
    bool horizontal = direction == ProgressDirection::LeftToRight || direction == ProgressDirection::RightToLeft;
    bool inverted = direction == ProgressDirection::RightToLeft || direction == ProgressDirection::TopToBottom;
    Rect full;
    if (auto* sprite = dynamic_cast<UISprite*>(fg); sprite && sprite->fill != FillMethod::None) {
        // A radial sprite keeps its own method and origin; others take theirs from `direction`.
        if (sprite->fill != FillMethod::Radial) {
            sprite->fill = horizontal ? FillMethod::Horizontal : FillMethod::Vertical;
            sprite->fillOrigin = horizontal ? (inverted ? FillOrigin::Right : FillOrigin::Left)
                                            : (inverted ? FillOrigin::Top : FillOrigin::Bottom);
        }
        sprite->fillAmount = value_;
        full = fg->rectInParent();
    } else {
        // Taken once, since the code below resizes this same widget: reading it again at value 0.5
        // would turn 200 into 100, then 50.
        if (!full_) full_ = fg->rectInParent();
        full = *full_;
        Rect shown = full;
        if (horizontal) {
            shown.width = full.width * value_;
            // The end edge stays put: a box from 0 to 200 at 0.25 shows 50 units from x 150.
            if (inverted) shown.x = full.xMax() - shown.width;
        } else {
            shown.height = full.height * value_;
            if (inverted) shown.y = full.yMax() - shown.height;
        }
        // The shown box is in the parent's units but the size is in the widget's own, hence the
        // division by scale; a zero scale gives size 0.
        Vec2 scale = fg->object().localScale();
        fg->setSize(
            {scale.x == 0 ? 0 : shown.width / std::abs(scale.x), scale.y == 0 ? 0 : shown.height / std::abs(scale.y)});
        fg->object().setLocalPosition({shown.x + fg->pivot.x * shown.width, shown.y + fg->pivot.y * shown.height});
    }
    if (SceneObject* t = thumb.get()) {
        Vec2 edge =
            horizontal
                ? Vec2{inverted ? full.xMax() - full.width * value_ : full.x + full.width * value_, full.center().y}
                : Vec2{full.center().x, inverted ? full.yMax() - full.height * value_ : full.y + full.height * value_};
        // The edge is in the space of the foreground's parent, so a thumb under another parent
        // needs it converted through world space.
        if (t->parent() && t->parent() != fg->object().parent() && fg->object().parent())
            edge = t->parent()->inverseTransformPoint(fg->object().parent()->transformPoint(edge));
        t->setLocalPosition(edge);
    }
}

} // namespace platform
