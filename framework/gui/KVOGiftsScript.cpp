/*
 * Registers the two component types, whose members are defined in the header.
 */
#include "framework/gui/KVOGiftsScript.h"

MULVER_REGISTER_COMPONENT(KVOGiftsScript)
MULVER_REGISTER_COMPONENT(TulvoGiftsScript)
