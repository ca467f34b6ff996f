#pragma once

// A statistics cell is declared with the statistics view it belongs to.
#include "game/screens/shops/StatisticsPanelActions.h"
