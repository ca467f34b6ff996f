#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"
#include "game/state/TutorialType.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TutorialMulverActions;

/// The overlay of the four scripted lessons. Whether a lesson was finished is kept per installation in the
/// preference store, so each lesson runs at most once. It draws above every panel opened while it is up.
class TutorialGui : public TulvoPanel {
    MULVER_COMPONENT(TutorialGui, TulvoPanel)
public:
    using AdsDelegateEndAds = std::function<void()>;

    static constexpr const char* templatePath = "NEWUI/TutorialGui";
    static constexpr const char* panelName = "TutorialGui";
    static constexpr const char* flagPrefix = "new_tutorial_";
    static constexpr int FINISHED = 10;
    static constexpr int RESET = -5;
    static constexpr float DESIGN_HALF_WIDTH = 512.0f;

    platform::Ref<platform::SceneObject> unclicableBackground;
    /// Indexed by `TutorialType`.
    std::vector<platform::Ref<TutorialMulverActions>> allTutorials;
    AdsDelegateEndAds endDelegate;
    TutorialType currentOpenTutorial = TutorialType::TUTORIAL_NONE;
    /// Each hand's x as the template placed it, read on first use.
    std::map<const platform::SceneObject*, float> handDesignX;

    static void describe(platform::Describe<TutorialGui>& d);

    static TutorialGui* create();
    static std::string flagKey(int type) { return flagPrefix + std::to_string(type); }
    static bool canShowTutorialFor(TutorialType type) { return canShowTutorialFor(int(type)); }
    static bool canShowTutorialFor(int tutId);
    static void turnOffTutorialFor(TutorialType type) { turnOffTutorialFor(int(type)); }
    static void turnOffTutorialFor(int type);
    static void turnOffTutorial();
    static void clearTutorial();

    void onShowTutorial(TutorialType type);
    void onShowTutorial(int tutorial) { onShowTutorial(TutorialType(tutorial)); }
    void onGoNextWithTutorial();
    void onCloseTutorial(int toClose);
    /// Keeps the pointing hand of lessons 0 and 2 at its distance from the screen edge on wide screens.
    void placeHandsForScreen(TutorialType type);

    void onAwake(KVOData* data) override;

private:
    TutorialMulverActions* lesson(TutorialType type) const;
};
