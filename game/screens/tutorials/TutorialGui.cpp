// provisional: completed by its owner
#include "game/screens/tutorials/TutorialGui.h"

MULVER_REGISTER_COMPONENT(TutorialGui)

void TutorialGui::onGoNextWithTutorial() {}
