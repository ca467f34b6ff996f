#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/mulver/ArrowMoveController.h"

/// The scene's four steering arrows as two axes of -1, 0 or +1; opposite arrows held together cancel.
/// The arrow keys and WASD press and release the on-screen arrows too, so a keyboard can hold two at once.
///
/// Content: `leftArrow`, `rightArrow`, `topArrow`, `bottomArrow` (any may be missing, but the Mulver only
/// moves with all four). The template World/MulverArrows holds a ready set under a UI root.
class MulverInputManager : public KVOBehaviour {
    MULVER_COMPONENT(MulverInputManager, KVOBehaviour)
public:
    static void describe(platform::Describe<MulverInputManager>& d);

    platform::Ref<ArrowMoveController> leftArrow;
    platform::Ref<ArrowMoveController> rightArrow;
    platform::Ref<ArrowMoveController> topArrow;
    platform::Ref<ArrowMoveController> bottomArrow;

    /// The scene's manager; null before one has woken.
    static MulverInputManager* input() { return _input.get(); }
    /// Releases every arrow.
    static void reset();
    /// Shows or hides the arrows; hiding also releases them.
    static void setVisibility(bool areVisible);

    void _reset() { resetArrows(); }
    void _setVisibility(bool areVisible);
    /// Hides the arrows and keeps what they hold.
    void onlyHide() { setActiveArrows(false); }
    void setActiveArrows(bool areActives);
    bool areActive() const;
    void resetArrows();

    /// 0 when both or neither are held, +1 for `addMove` alone, -1 for `subMove` alone.
    static float getValue(const ArrowMoveController* addMove, const ArrowMoveController* subMove);
    float getXAxis() const { return getValue(rightArrow.get(), leftArrow.get()); }
    float getYAxis() const { return getValue(topArrow.get(), bottomArrow.get()); }
    bool isUserMovingUp() const { return isHeld(topArrow); }
    bool isUserMovingDown() const { return isHeld(bottomArrow); }
    bool isUserMovingRight() const { return isHeld(rightArrow); }
    bool isUserMovingLeft() const { return isHeld(leftArrow); }
    bool hasAllArrows() const { return leftArrow && rightArrow && topArrow && bottomArrow; }

    void onCreated() override;
    void onDestroyed() override;
    void onFrame() override;

private:
    static bool isHeld(const platform::Ref<ArrowMoveController>& arrow) { return arrow && arrow->isPressed; }
    template <class F>
    void eachArrow(F&& f) const {
        for (const auto* arrow : {&leftArrow, &rightArrow, &topArrow, &bottomArrow})
            if (ArrowMoveController* a = arrow->get()) f(*a);
    }

    static inline platform::Ref<MulverInputManager> _input;
};
