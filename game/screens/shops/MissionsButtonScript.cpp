// provisional: completed by its owner
#include "game/screens/shops/MissionsButtonScript.h"

MULVER_REGISTER_COMPONENT(MissionsButtonScript)

bool MissionsButtonScript::canCloseTaskChecker(MissionType) { return false; }
