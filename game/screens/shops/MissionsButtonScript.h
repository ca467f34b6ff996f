#pragma once

#include "game/screens/shops/MissionsActions.h"
