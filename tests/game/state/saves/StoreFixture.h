#pragma once

#include "game/state/Config.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/SaveStore.h"
#include "game/state/saves/WorldPartsState.h"
#include "platform/device/ManualClock.h"
#include "platform/storage/FaultInjectingFileSystem.h"

#include "tests/game/state/saves/MemoryFileSystem.h"
#include "tests/game/state/saves/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace saves_test {

/// A store over files in memory behind a fault injector. Slots are small worlds filled with one cell code, which a
/// relaxed play check accepts, so that a whole save stays cheap and any mix of two versions in one file shows.
class StoreFixture : public ::testing::Test {
protected:
    static constexpr int COLUMNS = 4;
    static constexpr int ROWS = 1200;
    const std::string folder = "/data";
    const std::string slotFolder = "/data/n_save";
    const std::string slotName = "/savedGames1.gdd";

    MemoryFileSystem memory;
    platform::FaultInjectingFileSystem faults{memory};
    platform::ManualClock clock{1'700'000'000'000};
    CountingGuids guids;
    std::unique_ptr<SaveStore> store;

    StoreFixture() { restart(); }

    /// A new process: nothing cached, nothing remembered.
    void restart(bool newGameFormat = false) {
        store = std::make_unique<SaveStore>(faults, clock, guids);
        store->writeNewGameFormat = newGameFormat;
        store->playCheck = [](const GameSaveData& save) -> std::optional<std::string> {
            if (!save.activeFieldArray || save.activeFieldArray->size() != COLUMNS) return "wrong world";
            for (const auto& column : *save.activeFieldArray)
                if (!column || column->size() != ROWS) return "wrong column";
            return std::nullopt;
        };
    }

    static Config configOf(std::int32_t coins) {
        Config config;
        config.activeCoins = coins;
        return config;
    }

    static GameSaveData slotOf(std::uint8_t fill, std::int64_t money) {
        GameSaveData save;
        save.activeFieldArray = WorldCells(COLUMNS, CellColumn(ROWS, fill));
        save.activeMoney = money;
        return save;
    }

    static void refill(GameSaveData& save, std::uint8_t fill, std::int64_t money) {
        for (auto& column : *save.activeFieldArray) std::fill(column->begin(), column->end(), fill);
        if (save.worldParts) save.worldParts->markAll();
        save.activeMoney = money;
    }

    std::string slotPath() const { return slotFolder + slotName; }
};

} // namespace saves_test
