/*
 * Hands its object to the tween helper at start, with the class's fixed amount and time.
 */
#include "framework/gui/widgets/PunchScaleOnStartScript.h"

#include "framework/tweening/KVOTween.h"

MULVER_REGISTER_COMPONENT(PunchScaleOnStartScript)

void PunchScaleOnStartScript::onStarted() { KVOTween::punchScale(object(), amount, time); }
