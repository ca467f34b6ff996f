/*
 * Collects the children of a grid as help pages when created and starts with everything hidden.
 * Two things are switched separately: the pages, through showPages, and the overlay object itself,
 * which only showFullTutorial turns on.
 */
#include "game/screens/tutorials/TutorialActions.h"

#include "platform/ui/Grid.h"

MULVER_REGISTER_COMPONENT(TutorialActions)

void TutorialActions::describe(platform::Describe<TutorialActions>& d) {
    d.field("tutorialGrid", &TutorialActions::tutorialGrid).field("showTutorial", &TutorialActions::showTutorial);
    d.handler("showFullTutorial", &TutorialActions::showFullTutorial)
        .handler("onHideTutorialClicked", &TutorialActions::onHideTutorialClicked)
        .handler("hideTutorial", &TutorialActions::hideTutorial);
}

void TutorialActions::onCreated() {
    // Cleared first so that a repeated call does not list a page twice.
    tutorialObjects.clear();
    if (platform::Grid* grid = tutorialGrid.get())
        for (std::size_t i = 0; i < grid->object().childCount(); ++i)
            tutorialObjects.emplace_back(&grid->object().child(i));
    showPages(false);
    object().setActive(false);
}

void TutorialActions::showPages(bool visible) {
    for (const auto& ref : tutorialObjects)
        if (platform::SceneObject* page = ref.get()) page->setActive(visible);
    // The layout runs after every page has been switched on; hiding needs none.
    if (visible)
        if (platform::Grid* grid = tutorialGrid.get()) grid->reposition();
}

void TutorialActions::showFullTutorial() {
    if (showTutorial) object().setActive(true);
    // With showTutorial off this hides the pages and leaves the overlay's own state alone.
    showPages(showTutorial);
}

void TutorialActions::showTutorialFor(int type) { showPages(showTutorial && type == 0); }

void TutorialActions::onHideTutorialClicked() {
    showPages(false);
    object().setActive(false);
}

void TutorialActions::hideTutorial() { showPages(false); }
