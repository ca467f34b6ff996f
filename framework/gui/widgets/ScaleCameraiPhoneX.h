#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Widget.h"

#include <functional>

/// Insets of the screen's safe area in UI units.
struct SafeAreaInsets {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

/// Moves an anchored widget inward by the insets of the screen's safe area, the part fully visible past
/// rounded corners and cut-outs, and again whenever the safe area changes. Both edges of an axis move
/// together, from the offsets as designed, so the widget keeps its size.
class ScaleCameraiPhoneX : public KVOBehaviour {
    MULVER_COMPONENT(ScaleCameraiPhoneX, KVOBehaviour)
public:
    platform::Ref<platform::Widget> iphoneAnchor;
    int top = 0, bottom = 0, left = 0, right = 0;
    /// Only the sign counts: above 0 moves down by the top inset, below 0 up by the bottom inset.
    int verticalOffset = 20;
    bool isLeft = false;
    /// Used only when `isLeft` is not set.
    bool isRight = false;
    platform::Rect appliedSafeArea = {-1, -1, -1, -1};

    static void describe(platform::Describe<ScaleCameraiPhoneX>& d);

    /// The safe area in window pixels, its corner the lower left. A window on this platform shows all of
    /// itself, so the default source gives the whole window; tests and devices may replace it (null restores it).
    static platform::Rect safeArea();
    static void setSafeAreaSource(std::function<platform::Rect()> source);

    /// The insets under the first UI root at or above `go`; all 0 on a screen without height.
    static SafeAreaInsets safeAreaInsets(const platform::SceneObject& go);
    void applySafeArea();

    void onCreated() override;
    void onStarted() override { applySafeArea(); }
    void onFrame() override;
};
