#pragma once

#include "game/screens/shops/StatisticsPanelActions.h"
