#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/tiles/Field.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/SpriteRenderer.h"

#include <vector>

/// The menu's single world cell: hidden until it plays one dig animation, then hidden again.
class DiggableFieldScript : public KVOBehaviour {
    MULVER_COMPONENT(DiggableFieldScript, KVOBehaviour)
public:
    static constexpr const char* HORIZONTAL_STATE = "FieldHorizontalAnim";
    static constexpr const char* VERTICAL_STATE = "FieldVerticalAnim";
    /// Added to the animation's length before the cell hides, so that its last frame shows.
    static constexpr float HIDE_MARGIN = 0.01f;

    void setFieldAs(int x, int y);
    void playAnimation(DIG_DIRECTION direction, float time);
    /// Ends the animation and hides the cell after `time` seconds of game time; each call waits on its own,
    /// and every wait ends when the cell hides.
    void endAnimAndHide(float time);
    void onEndAnimAndHide();
    void flip();
    bool isFacingRight() const { return facingRight; }

    void onStarted() override;
    void onFrame() override;
    void onDisabled() override { hideAfter.clear(); }

private:
    void fetch();
    void showGroundPicture();

    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::SpriteRenderer> fieldRenderer;
    double boxHeight = 0;
    bool facingRight = true;
    // Waits on the frame rather than in a routine: the end step deactivates the host, which a routine may not
    // do from inside its own step.
    std::vector<float> hideAfter;
};
