// provisional: completed by its owner
#include "game/screens/tutorials/TutorialGui.h"

MULVER_REGISTER_COMPONENT(TutorialGui)

void TutorialGui::onGoNextWithTutorial() {}
TutorialGui* TutorialGui::create() { return nullptr; }
void TutorialGui::onShowTutorial(int) {}
bool TutorialGui::canShowTutorialFor(int) { return false; }
void TutorialGui::turnOffTutorialFor(int) {}
void TutorialGui::turnOffTutorial() {}
