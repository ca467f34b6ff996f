#pragma once

// The player panel is declared beside the shop panel it shares its tabs with.
#include "game/screens/shops/PanelMyShoopsActions.h"
