/*
 * Shifts a widget's anchor offsets by the safe-area insets, converted from pixels to UI units.
 * Creation records the designed offsets, start applies the insets, and the frame step applies them
 * again when the area differs from the one last applied. Each pass computes from the recorded
 * offsets, so repeated shifts do not add up.
 */
#include "framework/gui/widgets/ScaleCameraiPhoneX.h"

#include "platform/core/Numbers.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

MULVER_REGISTER_COMPONENT(ScaleCameraiPhoneX)

namespace {

std::function<platform::Rect()>& safeAreaSource() {
    static std::function<platform::Rect()> source;
    return source;
}

/// To the nearest whole unit, a half to the even neighbour, never below 0.
int insetUnits(float value) { return std::max(platform::truncToInt(std::nearbyint(value)), 0); }

} // namespace

void ScaleCameraiPhoneX::describe(platform::Describe<ScaleCameraiPhoneX>& d) {
    d.field("verticalOffset", &ScaleCameraiPhoneX::verticalOffset)
        .field("isLeft", &ScaleCameraiPhoneX::isLeft)
        .field("isRight", &ScaleCameraiPhoneX::isRight);
}

platform::Rect ScaleCameraiPhoneX::safeArea() {
    // An empty std::function tests false, so a cleared source falls through to the whole window.
    if (auto& source = safeAreaSource()) return source();
    const platform::Vec2 screen = platform::UIRoot::screenSize();
    return {0, 0, screen.x, screen.y};
}

void ScaleCameraiPhoneX::setSafeAreaSource(std::function<platform::Rect()> source) {
    safeAreaSource() = std::move(source);
}

SafeAreaInsets ScaleCameraiPhoneX::safeAreaInsets(const platform::SceneObject& go) {
    const platform::Vec2 screen = platform::UIRoot::screenSize();
    if (screen.y <= 0) return {};
    const auto* root = go.getInParent<platform::UIRoot>();
    // UI units per pixel: an active height of 1280 on a screen 2560 pixels high gives 0.5, so an
    // inset of 90 pixels becomes 45 units.
    const float f = root ? root->activeHeight() / screen.y : 1;
    const platform::Rect area = safeArea();
    return {insetUnits(f * area.x), insetUnits(f * (screen.x - (area.x + area.width))),
            insetUnits(f * (screen.y - (area.y + area.height))), insetUnits(f * area.y)};
}

void ScaleCameraiPhoneX::onCreated() {
    iphoneAnchor = object().get<platform::Widget>();
    auto* widget = iphoneAnchor.get();
    if (!widget) return;
    top = platform::truncToInt(widget->topAnchor.absolute);
    bottom = platform::truncToInt(widget->bottomAnchor.absolute);
    left = platform::truncToInt(widget->leftAnchor.absolute);
    right = platform::truncToInt(widget->rightAnchor.absolute);
}

void ScaleCameraiPhoneX::onFrame() {
    const platform::Rect area = safeArea();
    if (area.x != appliedSafeArea.x || area.y != appliedSafeArea.y || area.width != appliedSafeArea.width ||
        area.height != appliedSafeArea.height)
        applySafeArea();
}

void ScaleCameraiPhoneX::applySafeArea() {
    // Recorded before the early return, so a widget without anchors is not tried again every
    // frame.
    appliedSafeArea = safeArea();
    auto* widget = iphoneAnchor.get();
    if (!widget || !widget->bottomAnchor.isSet()) return;
    const SafeAreaInsets insets = safeAreaInsets(object());
    // Down is negative: designed offsets 10 and -50 with a top inset of 45 become -35 and -95,
    // still 60 apart.
    const int v = verticalOffset > 0 ? -insets.top : verticalOffset < 0 ? insets.bottom : 0;
    widget->topAnchor.absolute = float(top + v);
    widget->bottomAnchor.absolute = float(bottom + v);
    const int h = isLeft ? insets.left : isRight ? -insets.right : 0;
    widget->leftAnchor.absolute = float(left + h);
    widget->rightAnchor.absolute = float(right + h);
    widget->updateAnchors();
}
