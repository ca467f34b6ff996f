#pragma once

#include "game/screens/shops/BuyActionsShopActions.h"
