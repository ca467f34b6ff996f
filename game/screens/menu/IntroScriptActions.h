#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <vector>

/// The first-launch intro: its pictures one tap after the other, then the first game on the grass world in
/// slot 1, without the main menu. With N pictures the player taps N + 1 times.
class IntroScriptActions : public TulvoPanel {
    MULVER_COMPONENT(IntroScriptActions, TulvoPanel)
public:
    static void describe(platform::Describe<IntroScriptActions>& d);

    /// Real milliseconds the waiting panel covers the screen before the game is made.
    static constexpr int START_DELAY_MS = 100;
    static constexpr int FIRST_SLOT = 1;

    std::vector<platform::Ref<platform::SceneObject>> introClipObjects;
    int activeClip = 0;
    bool canExit = false;

    static IntroScriptActions* create();

    void onAwake(KVOData* data) override;
    void onShowUpdate() override;
    void onNextClick();
    void endMovie();
};
