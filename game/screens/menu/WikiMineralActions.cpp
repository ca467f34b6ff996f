/*
 * Builds one flat table of WikiData for all three worlds and hands it out two entries per grid
 * row: row p shows entries 2p and 2p + 1, so 92 entries make 46 rows. The table has to exist
 * before the grid, because getCountOfGrid derives the row count from it.
 */
#include "game/screens/menu/WikiMineralActions.h"

#include "game/screens/menu/TwoWikiMinerals.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/ScrollView.h"

MULVER_REGISTER_COMPONENT(WikiMineralActions)

namespace {

/// The minerals, the diamond when the world has one, and the treasures of one world.
struct WorldEntries {
    int world;
    int lastMineral;
    bool diamond;
    int lastTreasure;
};
constexpr WorldEntries WORLD_ENTRIES[] = {{0, 28, true, 36}, {1, 19, false, 38}, {2, 19, false, 38}};
constexpr int DIAMOND = 30;

void checkWiki() {
    if (Config* config = RuvOruz::cf()) config->checkWikiMineralsArray();
}

} // namespace

void WikiMineralActions::describe(platform::Describe<WikiMineralActions>& d) {
    describeList(d);
    d.field("scrollView", &WikiMineralActions::scrollView);
}

WikiMineralActions* WikiMineralActions::create() {
    return KVOGuiPanelInterface::create<WikiMineralActions>("NEWUI/WikiMineralActions", "WikiMineralActions");
}

std::vector<WikiData> WikiMineralActions::buildTable() {
    std::vector<WikiData> table;
    // World 0 gives 29 + 1 + 6 = 36 entries, worlds 1 and 2 give 20 + 8 = 28 each. These counts
    // must stay even: an odd one would put two worlds in one row, and an odd total would lose its
    // last entry.
    for (const auto& world : WORLD_ENTRIES) {
        for (int mineral = 0; mineral <= world.lastMineral; ++mineral) table.emplace_back(world.world, mineral);
        if (world.diamond) table.emplace_back(world.world, DIAMOND);
        for (int treasure = WikiData::FIRST_TREASURE; treasure <= world.lastTreasure; ++treasure)
            table.emplace_back(world.world, treasure);
    }
    return table;
}

void WikiMineralActions::onCreated() {
    wikiTable = buildTable();
    checkWiki();
    createGrid();
}

void WikiMineralActions::onShowUpdate() {
    checkWiki();
    refreshGrid();
}

void WikiMineralActions::OnCreateButton(KVOButtonBaseScript& row, int position) {
    row.initAs(position, nullptr);
    const std::size_t first = std::size_t(position) * 2;
    // A negative position is rejected as well, since the cast above turns it into a huge index.
    if (position < 0 || first + 1 >= wikiTable.size()) return;
    if (auto* pair = dynamic_cast<TwoWikiMinerals*>(&row)) pair->initWith(wikiTable[first], wikiTable[first + 1]);
}
