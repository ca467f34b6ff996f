// provisional: completed by its owner
#include "game/screens/tutorials/TutorialGui.h"

#include "framework/facade/KVO.h"

#include <string>

MULVER_REGISTER_COMPONENT(TutorialGui)

void TutorialGui::turnOffTutorialFor(int type) { KVO::settingsSave("new_tutorial_" + std::to_string(type), 10); }
