#pragma once

// Every screen of the shop and player panels.
#include "game/screens/shops/AskIAPAction.h"
#include "game/screens/shops/BackpackActions.h"
#include "game/screens/shops/BackpackSelectableActions.h"
#include "game/screens/shops/BuyActionsShopActions.h"
#include "game/screens/shops/BuyFuelShopMainActions.h"
#include "game/screens/shops/BuyPanelActions.h"
#include "game/screens/shops/MissionsActions.h"
#include "game/screens/shops/NeedMoreMoneyDailog.h"
#include "game/screens/shops/NewPlayerUnlockActions.h"
#include "game/screens/shops/PanelMyShoopsActions.h"
#include "game/screens/shops/StatisticsButtonScript.h"
#include "game/screens/shops/StatisticsPanelActions.h"
#include "game/screens/shops/UpdateShopActions.h"
#include "game/screens/shops/UserPanelActions.h"
