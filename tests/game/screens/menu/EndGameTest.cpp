/*
 * Shows the end-of-game panel over a new game of world 0 in slot 2, checks its grid of statistics,
 * and looks for the slot's file at two moments: after the panel shows and right after the menu
 * button is clicked.
 */
#include "game/screens/menu/EndGamePanelActions.h"
#include "game/screens/shops/StatisticsButtonScript.h"
#include "game/screens/shops/StatisticsPanelActions.h"
#include "tests/game/screens/menu/MenuFixture.h"

#include <filesystem>

using namespace menu_test;

TEST_F(MenuFixture, TheEndOfAGameListsItsEightStatisticsAndGoesBackToTheMenuSaved) {
    engine.loadScene(2);
    frame();
    facade->activeSaveSlot = 2;
    facade->newGameData = newGame(0);
    auto* end = EndGamePanelActions::create();
    ASSERT_NE(end, nullptr);
    end->onShow();
    frames(2);
    ASSERT_EQ(end->gridItemList.size(), 8u);
    std::vector<int> ids;
    for (auto& cell : end->gridItemList) ids.push_back(cell->get<StatisticsButtonScript>()->getBtnId());
    EXPECT_EQ(ids, (std::vector<int>{37, 40, 41, 42, 44, 45, 47, 48}));
    EXPECT_TRUE(std::filesystem::exists(slotFile(2))) << "the slot is saved once the panel shows";

    // The file of the first save would satisfy the next check too, so it has to go before the
    // click.
    std::filesystem::remove(slotFile(2));
    click("EndGamePanelActions", "MainUIPanel/Buttons/MainMenu");
    EXPECT_TRUE(std::filesystem::exists(slotFile(2))) << "saved before the scene changes";
    frames(3);
    EXPECT_EQ(sceneIndex(), 1);
}
