/*
 * Registers the abstract tile base as a component; subclasses supply its methods.
 */
#include "game/world/tiles/FieldInterface.h"

MULVER_REGISTER_COMPONENT(FieldInterface)
