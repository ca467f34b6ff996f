#include "game/state/GameSaveData.h"
#include "game/state/saves/SaveStore.h"
#include "game/world/cells/WorldGenerator.h"
#include "platform/core/Random.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/device/SystemClock.h"
#include "platform/storage/PosixFileSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>

namespace {

/// A fresh folder for the files of one benchmark, removed at its end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mulver-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

GameSaveData playableSlot() {
    platform::Random random;
    random.seed(3);
    GameSaveData save;
    save.restartGame(0, random);
    return save;
}

struct Store {
    platform::PosixFileSystem files;
    platform::SystemClock clock;
    platform::RandomGuidSource guids{1};
    SaveStore store{files, clock, guids};
};

/// A slot save: the legacy slot stream of a full world, written atomically.
void slotSave(benchmark::State& state) {
    BenchFolder folder;
    Store s;
    GameSaveData save = playableSlot();
    for (auto _ : state) s.store.saveGame(folder.path(), "/slot.gdd", save, false);
}

/// The same bytes written to a temporary file, synced, renamed into place and the rename synced.
void writeSyncRenameSameBytes(benchmark::State& state) {
    BenchFolder folder;
    platform::PosixFileSystem files;
    const auto bytes = SaveStore::toLegacyBytes(playableSlot());
    const std::string path = folder.path() + "/slot.gdd";
    for (auto _ : state) {
        (void)files.writeBytes(path + ".tmp", bytes);
        (void)files.sync(path + ".tmp");
        (void)files.rename(path + ".tmp", path);
        (void)files.sync(path);
    }
}

/// A slot load: read, parse, rebuild the record and check that it can be played.
void slotLoad(benchmark::State& state) {
    BenchFolder folder;
    Store s;
    GameSaveData save = playableSlot();
    s.store.saveGame(folder.path(), "/slot.gdd", save, false);
    for (auto _ : state) {
        auto loaded = s.store.loadGame(folder.path(), "/slot.gdd");
        if (!loaded) state.SkipWithError("the slot did not load");
        benchmark::DoNotOptimize(loaded);
    }
}

/// Reading the same bytes and passing over them once.
void readAndPassSameBytes(benchmark::State& state) {
    BenchFolder folder;
    platform::PosixFileSystem files;
    const std::string path = folder.path() + "/slot.gdd";
    (void)files.writeBytes(path, SaveStore::toLegacyBytes(playableSlot()));
    for (auto _ : state) {
        const auto bytes = files.readBytes(path);
        benchmark::DoNotOptimize(std::accumulate(bytes.value().begin(), bytes.value().end(), std::uint64_t(0)));
    }
}

/// Counts the draws a generation takes, to draw exactly as many in the baseline.
class CountingDraws final : public WorldGenerator::Draws {
public:
    explicit CountingDraws(platform::Random& random) : random_(random) {}
    float range(float min, float max) override {
        ++count;
        return random_.range(min, max);
    }
    std::int64_t count = 0;

private:
    platform::Random& random_;
};

void worldGeneration(benchmark::State& state) {
    platform::Random random;
    for (auto _ : state) benchmark::DoNotOptimize(WorldGenerator::createWorld(false, 0, random));
}

/// Only the random numbers a generation draws, each drawn on its own through the generator's interface.
void worldGenerationDrawsOnly(benchmark::State& state) {
    platform::Random random;
    CountingDraws counter(random);
    (void)WorldGenerator::randomizeMap(false, 0, counter);
    const auto draws = counter.count;
    WorldGenerator::Draws& through = counter;
    for (auto _ : state) {
        float sum = 0;
        for (std::int64_t i = 0; i < draws; ++i) sum += through.range(0, 101);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = double(draws);
}

} // namespace

BENCHMARK(slotSave)->Unit(benchmark::kMillisecond);
BENCHMARK(writeSyncRenameSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(slotLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(readAndPassSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(worldGeneration)->Unit(benchmark::kMillisecond);
BENCHMARK(worldGenerationDrawsOnly)->Unit(benchmark::kMillisecond);
