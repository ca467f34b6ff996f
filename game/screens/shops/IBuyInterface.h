#pragma once

// The buyer that pay-the-difference calls back is declared with the money gate it goes through.
#include "game/state/GameController.h"
