#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <vector>

namespace platform {
class Grid;
}

/// The help pages: the children of a grid, shown together over the game and hidden again.
class TutorialActions : public KVOBehaviour {
    MULVER_COMPONENT(TutorialActions, KVOBehaviour)
public:
    platform::Ref<platform::Grid> tutorialGrid;
    bool showTutorial = true;
    std::vector<platform::Ref<platform::SceneObject>> tutorialObjects;

    static void describe(platform::Describe<TutorialActions>& d);

    void showFullTutorial();
    /// Pages only for the start lesson; the overlay's own visibility stays as it is.
    void showTutorialFor(int type);
    void onHideTutorialClicked();
    void hideTutorial();

    void onCreated() override;

private:
    void showPages(bool visible);
};
