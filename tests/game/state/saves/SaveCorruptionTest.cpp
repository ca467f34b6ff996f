/*
 * Damages save files on purpose and checks that reading copes. One test feeds truncated and
 * randomly altered bytes straight to each decoder, where surviving the input is all that counts.
 * The other damages one stored file after two saves, restarts and loads through the store, which
 * must fall back, log a warning and keep the damaged bytes under ".broken".
 */
#include "game/state/saves/GameData.h"
#include "game/state/saves/LegacyRecords.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SaveContainer.h"
#include "game/state/saves/SaveFormat.h"
#include "game/state/saves/SaveHost.h"
#include "game/state/saves/WorldParts.h"

#include "tests/game/state/saves/SaveTestSupport.h"
#include "tests/game/state/saves/StoreFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// Truncations at every length and a seeded, bounded run of random bit flips and byte runs; each damaged file
/// goes through the reader, which must refuse it or give a well-formed value, never crash or allocate wildly.
void damageEveryWay(const Bytes& good, const std::function<void(const Bytes&)>& read, std::uint32_t seed) {
    // Files under 800 bytes are cut at each length from 0 up to one byte short. Longer ones are
    // sampled to bound the time: 10000 bytes give a step of 25 and 400 cuts.
    const std::size_t step = std::max<std::size_t>(1, good.size() / 400);
    for (std::size_t length = 0; length < good.size(); length += step) read(Bytes(good.begin(), good.begin() + length));
    // The standard fixes the sequence of mt19937, and plain remainders are used in place of
    // library distributions, whose results may differ between platforms. A seed therefore repeats
    // the same damage everywhere.
    std::mt19937 random(seed);
    for (int round = 0; round < 300; ++round) {
        Bytes file = good;
        const int changes = 1 + int(random() % 4);
        for (int i = 0; i < changes; ++i) {
            // Needs a non-empty file, as the remainder by a size of 0 is undefined.
            const std::size_t at = random() % file.size();
            // About one change in three sets a whole byte, the rest flip one bit. A new byte can
            // equal the old one and two flips can cancel out, so a round may hand over an
            // unchanged file, and readers can't be required to refuse each one.
            if (random() % 3 == 0)
                file[at] = std::uint8_t(random());
            else
                file[at] ^= std::uint8_t(1u << (random() % 8));
        }
        read(file);
    }
}

class SaveCorruption : public saves_test::StoreFixture {};

TEST_F(SaveCorruption, EveryReaderRefusesDamagedBytesQuietly) {
    Config config;
    config.wikiMinerals = std::vector<std::int32_t>(150, 9);
    GameSaveData slot = slotOf(3, 1234);
    slot.basePosition->push_back({12, 100});
    ensure(slot.missionDictionary).set(2, 1);
    GameData old;
    old.activeFieldArray->push_back(BoxedIntList{1, 2, 3});
    old.missionDictionary->push_back({1, 1});

    const Bytes configFile = SaveFormat::encodeConfig(config, 5);
    const Bytes playerFile = SaveFormat::encodePlayer(slot, 77, 5);
    // Part number and world id must match those given to the decoder below; otherwise every file
    // would be refused for its identity and the cells never reached.
    const Bytes partFile = WorldParts::encodePart(*slot.activeFieldArray, 1, 77);
    const Bytes legacyConfig = SaveStore::toLegacyBytes(config);
    const Bytes legacySlot = SaveStore::toLegacyBytes(slot);
    const Bytes oldSlot = LegacyRecords::write(LegacyRecords::toNrbf(old));
    const auto lengths = WorldParts::getLengths(*slot.activeFieldArray);

    damageEveryWay(
        configFile, [](const Bytes& file) { (void)SaveFormat::tryDecodeConfig(file); }, 1);
    damageEveryWay(
        playerFile, [](const Bytes& file) { (void)SaveFormat::tryDecodePlayer(file); }, 2);
    damageEveryWay(
        partFile,
        [&](const Bytes& file) {
            // A new world each round keeps cells decoded from one file out of the next.
            auto world = *WorldParts::tryCreateWorld(lengths);
            (void)WorldParts::tryDecodePart(file, 1, 77, world);
        },
        3);
    // Wraps a legacy reader so that LegacyReadError counts as a proper refusal. Any other
    // exception escapes and fails the test.
    auto legacy = [](auto read) {
        return [read](const Bytes& file) {
            try {
                read(LegacyRecords::read(file));
            } catch (const LegacyReadError&) {}
        };
    };
    // Outlives the rounds and is passed to each of them, so it may carry values over from earlier
    // files.
    Config recovery;
    damageEveryWay(legacyConfig, legacy([&](const auto& root) { LegacyRecords::configFromNrbf(root, recovery); }), 4);
    damageEveryWay(legacySlot, legacy([](const auto& root) { LegacyRecords::slotFromNrbf(root); }), 5);
    damageEveryWay(oldSlot, legacy([](const auto& root) { LegacyRecords::oldSlotFromNrbf(root); }), 6);
}

TEST_F(SaveCorruption, ADamagedFileIsAWarningAndAFallbackToItsBackup) {
    // Each case damages one file of two clean saves and expects the first save's state back.
    struct Case {
        const char* name;
        bool newGameFormat;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"configuration record", false, "/data/config.dgs"},
        {"legacy configuration", false, "/data/configGame.dat"},
        {"legacy slot file", false, "/data/n_save/savedGames1.gdd"},
        {"player record", true, "/data/n_save/savedGames1.gdd.player"},
        {"world part", true, "/data/n_save/savedGames1.gdd.world1"},
    };
    for (const auto& [name, newGameFormat, file] : cases) {
        for (bool truncate : {true, false}) {
            memory.files.clear();
            restart(newGameFormat);
            // Only the legacy configuration case needs the old file to be written. The flag
            // belongs to the store, so it is set again after the second restart.
            store->writeNewConfigFormat = file != "/data/configGame.dat";
            GameSaveData slot = slotOf(1, 1000);
            store->saveConfig(folder, configOf(100), true);
            store->saveGame(slotFolder, slotName, slot, true);
            // Changes the cells as well as the money, so that the second save has new world data
            // to write and the first version moves to the backup.
            refill(slot, 2, 2000);
            store->saveConfig(folder, configOf(200), true);
            store->saveGame(slotFolder, slotName, slot, true);

            // Edits the stored bytes in place, without a new write time. A case whose file was
            // never written throws here instead of passing unnoticed.
            auto& bytes = memory.files.at(file).bytes;
            if (truncate)
                bytes.resize(bytes.size() / 2);
            else if (file.ends_with(".dat") || file.ends_with(".gdd"))
                bytes[0] ^= 0x40; // the legacy streams carry no checksum: only their structure shows damage
            else
                bytes[bytes.size() / 2] ^= 0x40;
            // Taken as a copy, because the load below may replace the file that the reference
            // points to.
            const Bytes damaged = bytes;

            restart(newGameFormat);
            store->writeNewConfigFormat = file != "/data/configGame.dat";
            const auto config = store->loadConfig(folder);
            const auto loaded = store->loadGame(slotFolder, slotName);
            ASSERT_TRUE(config && loaded) << name;
            // Damage hits either the configuration or the slot, never both, so the other one still
            // loads its second save. Each value may therefore be the old or the new one, but
            // nothing else.
            EXPECT_TRUE(config->activeCoins == 100 || config->activeCoins == 200) << name;
            EXPECT_TRUE(loaded->activeMoney == 1000 || loaded->activeMoney == 2000) << name;
            EXPECT_TRUE(saves_test::wasLogged("Save file is damaged: ") ||
                        saves_test::wasLogged("Couldn't read old save "))
                << name;
            // Stops here if the copy is missing, since at() would throw. The copy must equal the
            // bytes after the damage, not a repaired version.
            ASSERT_TRUE(memory.has(file + ".broken")) << name << (truncate ? " truncated" : " flipped");
            EXPECT_EQ(memory.at(file + ".broken"), damaged) << name;
        }
    }
}

} // namespace
