#include "app/TemporaryFolder.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SaveStore.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/device/SystemClock.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/app/Subprocess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

using testing_support::builtProgram;
using testing_support::Subprocess;
namespace fs = std::filesystem;

namespace {

constexpr int slots = 3;
constexpr int killsPerFolder = 50;
constexpr int folders = 4;
/// The money of a new game, before the script sets its own.
constexpr std::int64_t newGameMoney = 1000;

/// Steps of each run.
constexpr int steps = 40;

/// The money and diamonds of step `step` of run `run`, and back: every run's values lie above the runs' before it.
std::int64_t moneyAt(int run, int step) { return 100'000 * (run + 1) + step; }
std::int32_t diamondsAt(int run, int step) { return 1000 + run * steps + step; }
std::pair<int, int> stepOfDiamonds(std::int32_t diamonds) {
    return {(diamonds - 1000) / steps, (diamonds - 1000) % steps};
}

/// A run of the game that starts a new game in `slot` and then saves over and over: every step changes the
/// money, the diamonds and a cell and goes to the background and back, which writes the slot and the
/// configuration.
std::string savingScript(int slot, int run) {
    // The game starts once its own start-up is through, as a player starts it from the menu: a start-up still
    // running would take the game back to the menu.
    std::string script = "wait 3\nnewgame " + std::to_string(slot % 3) + " " + std::to_string(slot) + "\nframes 2\n";
    for (int i = 0; i < steps; ++i)
        script += "set money " + std::to_string(moneyAt(run, i)) + "\nset diamonds " +
                  std::to_string(diamondsAt(run, i)) + "\nset cell " + std::to_string(10 + i % 80) + " 20 " +
                  std::to_string(i % 2 ? 100 : 99) + "\nbackground\nforeground\nframes 1\n";
    return script + "quit\n";
}

/// Whether a file of this slot's is being written now.
bool writing(const fs::path& data) {
    std::error_code error;
    for (const auto& folder : {data, data / "n_save"})
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->path().extension() == ".tmp") return true;
    return false;
}

/// One data folder killed again and again; what each slot may hold is every money value written to it.
struct KilledFolder {
    fs::path data;
    std::mt19937_64 random;
    std::map<int, std::set<std::int64_t>> written;
    std::set<int> saved;
    bool configSaved = false;
    int kills = 0;
    /// The run killed last.
    int lastRun = -1;
    /// Kills that left a file half written.
    int killsInAWrite = 0;
    std::vector<std::string> faults;

    void fault(const std::string& what) {
        if (faults.size() < 10)
            faults.push_back(data.filename().string() + ", kill " + std::to_string(kills) + ": " + what);
    }

    /// Starts the game, waits a random time or for a save under way and a random moment into it, and kills it.
    void killOnce(int run) {
        lastRun = run;
        const int slot = 1 + run % slots;
        auto& values = written[slot];
        values.insert(newGameMoney);
        for (int i = 0; i < steps; ++i) values.insert(moneyAt(run, i));
        const fs::path script = data.parent_path() / (data.filename().string() + ".drive");
        std::ofstream(script) << savingScript(slot, run);

        Subprocess game(
            builtProgram("mulver-drive"), {"--script", script.string(), "--data-dir", data.string()},
            {{"MULVER_CONTENT_DIR", std::string(MULVER_SOURCE_CONTENT_DIR)}, {"ASAN_OPTIONS", std::nullopt}});
        // Half the kills come inside a write, after a few writes have gone by; the others at any moment.
        const bool inAWrite = random() % 2 == 0;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(inAWrite ? 20'000 : 200 + random() % 2500);
        int writesToSkip = int(random() % 6);
        bool wasWriting = false;
        while (std::chrono::steady_clock::now() < deadline) {
            if (game.wait(std::chrono::milliseconds(0))) break;
            game.output();
            if (inAWrite) {
                const bool now = writing(data);
                if (now && !wasWriting && writesToSkip-- == 0) {
                    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
                    break;
                }
                wasWriting = now;
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        game.signal(SIGKILL);
        const auto code = game.wait(std::chrono::seconds(20));
        if (code == -SIGKILL) {
            ++kills;
            if (writing(data)) ++killsInAWrite;
        } else if (code != 0)
            fault("the game ended with " + std::to_string(code.value_or(999)) + ": " + game.output());
    }

    /// Every slot that was once saved still loads, holding a version that was written; so does the configuration,
    /// which is never newer than the slot its diamonds were saved beside: diamonds paid for what a slot keeps are
    /// never lost to a stop between the two writes.
    void check() {
        platform::PosixFileSystem files;
        platform::SystemClock clock;
        platform::RandomGuidSource guids(1);
        SaveStore store(files, clock, guids);
        const std::string folder = data.string();
        const auto config = store.loadConfig(folder);
        if (config)
            configSaved = true;
        else if (configSaved)
            fault("the configuration no longer loads");
        std::map<int, std::int64_t> money;
        for (int slot = 1; slot <= slots; ++slot) {
            const std::string name = MulverUtils::slotName(slot) + MulverUtils::SLOT_SUFFIX;
            const auto game = store.loadGame(folder + MulverUtils::SLOT_FOLDER, name);
            if (!game) {
                if (saved.contains(slot)) fault("slot " + std::to_string(slot) + " no longer loads");
                continue;
            }
            saved.insert(slot);
            money[slot] = game->activeMoney;
            if (!written[slot].contains(game->activeMoney))
                fault("slot " + std::to_string(slot) +
                      " holds money never written: " + std::to_string(game->activeMoney));
        }
        if (config && config->activeCoins >= diamondsAt(0, 0)) {
            const auto [run, step] = stepOfDiamonds(config->activeCoins);
            const int slot = 1 + run % slots;
            // A later run in the same slot started a new game there, which the configuration may not follow yet.
            const bool restartedSince = run + slots <= lastRun;
            if (!restartedSince && (!money.contains(slot) || money[slot] < moneyAt(run, step)))
                fault("the configuration holds the diamonds of run " + std::to_string(run) + ", step " +
                      std::to_string(step) + ", beside slot " + std::to_string(slot) + " with money " +
                      (money.contains(slot) ? std::to_string(money[slot]) : std::string("none")));
        }
        std::error_code error;
        for (fs::recursive_directory_iterator it(data, error), end; !error && it != end; it.increment(error))
            if (it->path().extension() == ".broken") fault("a damaged file was found: " + it->path().string());
    }
};

} // namespace

TEST(KillDuringSave, TwoHundredKillsAroundSavesLoseNoSlot) {
    app::TemporaryFolder folder{"mulver-kill-during-save"};
    std::vector<KilledFolder> killed;
    for (int i = 0; i < folders; ++i) {
        KilledFolder& one = killed.emplace_back();
        one.data = folder.path() / ("data" + std::to_string(i));
        one.random.seed(7 + std::uint64_t(i));
    }
    // The folders are killed side by side, each by its own thread and seed, so each repeats its kills.
    std::mutex reading;
    std::vector<std::thread> threads;
    for (auto& one : killed)
        threads.emplace_back([&one, &reading] {
            for (int run = 0; one.kills < killsPerFolder && run < 2 * killsPerFolder; ++run) {
                one.killOnce(run);
                std::lock_guard lock(reading);
                one.check();
            }
        });
    for (auto& thread : threads) thread.join();

    int kills = 0, killsInAWrite = 0;
    for (const auto& one : killed) {
        kills += one.kills;
        killsInAWrite += one.killsInAWrite;
        for (const auto& fault : one.faults) ADD_FAILURE() << fault;
        EXPECT_EQ(one.saved.size(), std::size_t(slots)) << one.data << ": every slot was saved at least once";
    }
    EXPECT_EQ(kills, folders * killsPerFolder);
    EXPECT_GE(killsInAWrite, kills / 5) << "the kills are to catch saves half written";
}
