#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

class IntroScriptActions;

/// What a loading, saving or new-game panel was opened for.
enum class LoadingSavingTypes : std::int32_t { NEW_GAME = -1, LOADING = 0, SAVING = 1, NONE = 2 };

/// A holder that can show the intro after half a second; nothing in the game opens it.
class IntroActions : public KVOGuiPanelInterface {
    MULVER_COMPONENT(IntroActions, KVOGuiPanelInterface)
public:
    static void describe(platform::Describe<IntroActions>& d);

    platform::Ref<IntroScriptActions> introActions;

    void showPanel(LoadingSavingTypes type);
    void onShoMovie();
    void hidePanel();

    void onFrame() override;

private:
    /// Game seconds left before the intro shows; below 0 when none is pending.
    float movieIn = -1;
};
