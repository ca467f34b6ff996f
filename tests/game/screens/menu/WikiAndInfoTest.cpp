/*
 * Checks what the mineral wiki shows for found and unknown entries of three worlds, and how the
 * info dialog pads its text and is reused while open. The wiki tests mark finds in the
 * configuration, fill one row object as the list would, and read its two cells back as plain
 * strings. Row r holds table entries 2r and 2r + 1, which is how a test gets from an entry to its
 * cell.
 */
#include "framework/localization/KVOLoc.h"
#include "game/screens/menu/InfoDialogAction.h"
#include "game/screens/menu/TwoWikiMinerals.h"
#include "game/screens/menu/WikiMineralActions.h"
#include "game/screens/menu/WikiMineralScript.h"
#include "game/state/Config.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"
#include "tests/game/screens/menu/MenuFixture.h"

using namespace menu_test;
using testing_support::ExpectLog;

namespace {

struct Wiki : MenuFixture {
    WikiMineralActions* wiki = nullptr;
    Wiki() {
        openMenu();
        wiki = WikiMineralActions::create();
        wiki->onShow();
        frames(2);
    }
    /// A row object filled for list row `row`, as the list does when it comes into view.
    TwoWikiMinerals& fill(int row) {
        // Each call refills the same object, the first of the list, so a returned row is
        // overwritten by the next call; copy its cells with read() before filling again.
        auto& pair = *wiki->gridPanel->objectList.front()->object().get<TwoWikiMinerals>();
        wiki->OnCreateButton(pair, row);
        return pair;
    }
    // The index is 50 times the world plus the number within that world, so 50 + 33 is number 33
    // of world 1. The counts must already be there in full, which showing the wiki in the
    // constructor sees to.
    static void found(int index) { (*RuvOruz::cf()->wikiMinerals)[std::size_t(index)] = 1; }
};

struct Cell {
    std::string title, price, sprite;
};
Cell read(const WikiMineralScript& cell) {
    return {cell.tvTitle->text, cell.tvPrice->text, cell.spriteImage->sprite.name};
}

} // namespace

TEST_F(Wiki, NothingFoundShowsPlaceholdersInEveryOneOfTheFortySixRows) {
    ASSERT_EQ(wiki->wikiTable.size(), 92u);
    EXPECT_EQ(wiki->getCountOfGrid(), 46);
    EXPECT_EQ(RuvOruz::cf()->wikiMinerals->size(), 150u) << "the counts are made whole first";
    for (int row = 0; row < 46; ++row) {
        TwoWikiMinerals& pair = fill(row);
        for (const WikiMineralScript* cell : {pair.one.get(), pair.two.get()}) {
            const Cell shown = read(*cell);
            EXPECT_EQ(shown.title, "???") << row;
            EXPECT_EQ(shown.price, "???") << row;
            EXPECT_EQ(shown.sprite, "ui/mineral_unknown") << row;
        }
    }
}

TEST_F(Wiki, FoundEntriesShowNamePictureAndValueFromTheirWorldsTables) {
    found(30);      // the diamond of the grass world
    found(5);       // a grass mineral
    found(50 + 33); // an ice treasure
    found(100 + 7); // a cloud mineral

    // Row 14 holds entries 28 and 29. The diamond has mineral number 30 but lies at entry 29, so a
    // number is not the same as a table position.
    const Cell diamond = read(*fill(14).two);
    EXPECT_EQ(diamond.sprite, "minerals/diamond") << "beside mineral 28 in row 14";
    EXPECT_EQ(diamond.title, KVOLoc::Get("achievement_new_mineral_30"));
    EXPECT_EQ(read(*fill(14).one).title, "???");

    const Cell grass = read(*fill(2).two);
    EXPECT_EQ(grass.sprite, "minerals/grass_05");
    // The cost is cut to a whole number first, since the cell shows no decimals.
    EXPECT_EQ(grass.price, std::to_string(std::int64_t(Config::MINERAL_COST[5])));

    // World 1 starts at entry 36: its treasure 33 is entry 36 + 20 + 2 = 58, the first cell of row 29.
    const Cell treasure = read(*fill(29).one);
    EXPECT_EQ(treasure.sprite, "treasures/ice_02");
    EXPECT_EQ(treasure.price, std::to_string(Config::ICE_TRESURE_VALUE[2]));
    EXPECT_EQ(treasure.title, KVOLoc::Get("world_0_mineral_33")) << "the ice world shares the grass names";

    // World 2 starts at entry 64: its mineral 7 is the second cell of row 35.
    const Cell cloud = read(*fill(35).two);
    EXPECT_EQ(cloud.sprite, "minerals/cloud_07");
    EXPECT_EQ(cloud.title, KVOLoc::Get("world_2_mineral_7"));
}

TEST_F(Wiki, AnEntryBeyondItsTableGetsNoPicture) {
    // World 1 has 20 minerals and then treasures numbered from 31, so number 39 gives 20 + 8 = 28,
    // one past the last index, 27.
    EXPECT_EQ(WikiData(1, 39).getImage(), "") << "index 28 of a table of 28";
    EXPECT_EQ(WikiData(5, 3).getImage(), "");
}

TEST_F(MenuFixture, TheInfoDialogPadsShortMessagesAndIsMadeAnewAfterItCloses) {
    openMenu();
    // 149 and 150 lie on the two sides of the limit: only a text below 150 characters gets the
    // three line breaks.
    const std::string shortText(149, 'a'), longText(150, 'b');
    InfoDialogAction* dialog = InfoDialogAction::create()->onShowAs(shortText, "Backpack", "ui/coin");
    EXPECT_EQ(dialog->tvMessage->text, shortText + "\n\n\n");
    EXPECT_EQ(dialog->tvName->text, "Backpack");
    EXPECT_EQ(dialog->icoSprite->sprite.name, "ui/coin");

    InfoDialogAction* again = InfoDialogAction::create()->onShowAs(longText, "Selling", "ui/diamond_small");
    EXPECT_EQ(again, dialog) << "an open dialog takes the new texts";
    EXPECT_EQ(again->tvMessage->text, longText);

    // The threshold counts characters: a Cyrillic letter is two bytes.
    std::string shortRussian, longRussian;
    // 149 of these letters take 298 bytes, so a count of bytes would leave this text without its
    // padding.
    for (int i = 0; i < 149; ++i) shortRussian += "ж";
    longRussian = shortRussian + "ж";
    EXPECT_EQ(dialog->onShowAs(shortRussian, "", "")->tvMessage->text, shortRussian + "\n\n\n");
    EXPECT_EQ(dialog->onShowAs(longRussian, "", "")->tvMessage->text, longRussian);

    click("InfoDialogAction", "MainUIPanel/Close");
    frames(2);
    EXPECT_EQ(KVO::findUI("InfoDialogAction"), nullptr);
    // Only existence is checked: a new object may reuse the old address, so a comparison with the
    // earlier pointer would prove nothing.
    EXPECT_NE(InfoDialogAction::create(), nullptr);
}
