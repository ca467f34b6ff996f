#pragma once

#include "game/screens/shops/BuyFuelShopMainActions.h"
