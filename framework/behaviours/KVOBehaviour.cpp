#include "framework/behaviours/KVOBehaviour.h"

MULVER_REGISTER_COMPONENT(KVOBehaviour)
