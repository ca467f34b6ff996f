/*
 * Proves that a full save can be interrupted at each file operation and still leave something
 * loadable. A clean run counts the operations; then each kind of fault is placed at each of them
 * in turn, starting from the same old files. After every round a restarted store loads the result,
 * which must be old or new, file by file. The whole sweep runs once per slot format.
 */
#include "game/state/saves/SafeFile.h"
#include "game/state/saves/SaveStore.h"

#include "tests/game/state/saves/StoreFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::FileError;
using platform::SimulatedKill;

// Once fails a single operation, FromThenOn that one and all later ones, and Kill ends the save as
// if the process had died there.
enum class Fault { Once, FromThenOn, Kill };

/// Old state: 100 diamonds, 1000 money, cells 1. New state: 200 diamonds, 2000 money, cells 2.
class SaveFaultSweep : public saves_test::StoreFixture, public ::testing::WithParamInterface<bool> {
protected:
    GameSaveData slot = slotOf(1, 1000);

    // The configuration goes first, so an exception there skips the slot. A fault after it can
    // leave 200 diamonds beside 1000 money, which is why the two are judged separately.
    void fullSave(const Config& config) {
        store->saveConfig(folder, config, true);
        store->saveGame(slotFolder, slotName, slot, true);
    }

    /// Two clean saves of the old state, so that every file has its ".bak" too.
    std::map<std::string, saves_test::MemoryFileSystem::File> oldFiles() {
        restart(GetParam());
        fullSave(configOf(100));
        fullSave(configOf(100));
        return memory.files;
    }

    // Both sets gather values over all rounds, so that the end of the sweep can tell whether each
    // outcome occurred.
    std::set<std::int64_t> moneySeen;
    std::set<std::int32_t> coinsSeen;

    // Loads as a new process would. A failed ASSERT leaves only this helper, and the sweep goes on
    // with its next round.
    void expectOldOrNew(const std::string& what) {
        restart(GetParam());
        const auto config = store->loadConfig(folder);
        ASSERT_TRUE(config) << what;
        coinsSeen.insert(config->activeCoins);
        EXPECT_TRUE(config->activeCoins == 100 || config->activeCoins == 200) << what << ": " << config->activeCoins;

        const auto loaded = store->loadGame(slotFolder, slotName);
        ASSERT_TRUE(loaded) << what;
        moneySeen.insert(loaded->activeMoney);
        EXPECT_TRUE(loaded->activeMoney == 1000 || loaded->activeMoney == 2000) << what;
        // Each file is one version whole: the legacy slot file as a whole, a part file over its rows.
        const auto& world = *loaded->activeFieldArray;
        const std::size_t rowsPerFile = GetParam() ? 500 : ROWS;
        // Cells must agree within one file's rows, not across files: with part files, rows 0 to
        // 499 may hold 2 while rows 500 to 999 still hold 1.
        for (std::size_t start = 0; start < std::size_t(ROWS); start += rowsPerFile) {
            std::set<std::uint8_t> cells;
            for (const auto& column : world)
                for (std::size_t y = start; y < std::min<std::size_t>(start + rowsPerFile, ROWS); ++y)
                    cells.insert((*column)[y]);
            EXPECT_EQ(cells.size(), 1u) << what << ", rows from " << start;
            EXPECT_TRUE(cells.contains(1) || cells.contains(2)) << what;
        }
        // The legacy slot file holds world and money together, so cells of 1 must come with 1000
        // money. Part files and player record are separate and may differ in age.
        if (!GetParam()) { EXPECT_EQ(world[0]->front() == 1, loaded->activeMoney == 1000) << what; }
    }
};

TEST_P(SaveFaultSweep, EveryFileOperationOfAFullSaveCanFailOrStopTheProcess) {
    const auto before = oldFiles();
    const auto start = faults.calls();
    refill(slot, 2, 2000);
    fullSave(configOf(200));
    const auto operations = faults.calls() - start;
    // Guards against a sweep over almost nothing, which would pass without testing much.
    ASSERT_GT(operations, 10);

    for (const Fault fault : {Fault::Once, Fault::FromThenOn, Fault::Kill}) {
        for (std::int64_t call = 1; call <= operations; ++call) {
            const std::string what = "fault " + std::to_string(int(fault)) + " at operation " + std::to_string(call);
            memory.files = before;
            restart(GetParam());
            ASSERT_TRUE(store->loadGame(slotFolder, slotName)) << what;
            // Takes the slot from the restored files, so nothing carries over from the previous
            // round. Loading happens before the fault is planned and doesn't use up its count.
            slot = *store->loadGame(slotFolder, slotName);
            refill(slot, 2, 2000);
            if (fault == Fault::Kill)
                faults.killAt(call, std::nullopt, 0.5);
            else
                faults.plan({.call = call, .error = FileError::IoError, .persistent = fault == Fault::FromThenOn});
            // A save may also finish despite a single fault; both exceptions are expected
            // outcomes, and any other type fails the test.
            try {
                fullSave(configOf(200));
            } catch (const SaveWriteError&) {
            } catch (const SimulatedKill&) {}
            // A persistent fault would otherwise hit the loads that judge the result.
            faults.clear();
            expectOldOrNew(what);
        }
    }
    EXPECT_EQ(coinsSeen, (std::set<std::int32_t>{100, 200})) << "the sweep reaches both sides of every commit";
    EXPECT_EQ(moneySeen, (std::set<std::int64_t>{1000, 2000}));
}

INSTANTIATE_TEST_SUITE_P(BothSlotFormats, SaveFaultSweep, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PartFiles" : "LegacySlotFile"; });

} // namespace
