/*
 * Digs in the real game, closes the window, starts the game again on the same data folder and
 * checks that the dug cells are still open. The saved slot is read three times: when the new game
 * first appears on disk, after the first close, and after the second. The first two readings tell
 * which cells were dug, and the third must still show them open. Every step depends on the one
 * before, so the order of launches and readings must stay.
 */
#include "app/TemporaryFolder.h"
#include "game/state/GameSaveData.h"
#include "game/state/saves/MulverUtils.h"
#include "game/state/saves/SaveStore.h"
#include "game/world/cells/MineralType.h"
#include "platform/device/RandomGuidSource.h"
#include "platform/device/SystemClock.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/app/Subprocess.h"
#include "tests/app/X11Tools.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using testing_support::builtProgram;
using testing_support::Subprocess;
using namespace testing_support::x11;

namespace {

using Cell = std::pair<std::size_t, std::size_t>;

/// The first save slot in the data folder, read with the game's own reader.
std::optional<GameSaveData> firstSlot(const std::filesystem::path& data) {
    // The reader works on the real disk and clock like a running game, but from this test's own
    // process. Slots 0 to 9 are tried in order and the first that loads is returned, or none when
    // no slot loads.
    platform::PosixFileSystem files;
    platform::SystemClock clock;
    platform::RandomGuidSource guids(1);
    SaveStore store(files, clock, guids);
    for (int slot = 0; slot < 10; ++slot)
        if (auto game = store.loadGame(data.string() + MulverUtils::SLOT_FOLDER,
                                       MulverUtils::slotName(slot) + MulverUtils::SLOT_SUFFIX))
            return game;
    return std::nullopt;
}

// A cell still being dug counts as open too, so it does not matter at which moment of a dig the
// game was saved.
bool isOpen(std::uint8_t cell) {
    return cell == int(MineralType::mineralNone) || cell == int(MineralType::mineralNoneDigging);
}

/// Cells of the top rows that were closed in `before` and are open in `after`.
std::set<Cell> dugBetween(const GameSaveData& before, const GameSaveData& after) {
    // Columns may be null and may differ in length, so each pair is compared only as far as both
    // reach, and never below the 40th cell. Each result is a column and a depth.
    std::set<Cell> dug;
    const auto& was = *before.activeFieldArray;
    const auto& is = *after.activeFieldArray;
    for (std::size_t x = 0; x < std::min(was.size(), is.size()); ++x)
        for (std::size_t y = 0; y < 40 && was[x] && is[x] && y < was[x]->size() && y < is[x]->size(); ++y)
            if (!isOpen(std::uint8_t((*was[x])[y])) && isOpen(std::uint8_t((*is[x])[y]))) dug.insert({x, y});
    return dug;
}

// One run of the game with its window. When no window is found, window is empty; check that before
// sending input or calling close(), which needs a window id.
struct Launch {
    Subprocess game;
    std::string window;

    Launch(const std::filesystem::path& data)
        : game(builtProgram("mulver"), {"--data-dir", data.string(), "--size", "1024x768"},
               {{"MULVER_CONTENT_DIR", std::string(MULVER_SOURCE_CONTENT_DIR)}, {"ASAN_OPTIONS", std::nullopt}}) {
        window = findWindow(game.pid()).value_or("");
    }
    void run(const std::string& xdotool) { shell("xdotool " + xdotool); }
    void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
    /// Closes the window as its close button does and waits for the game to end.
    std::optional<int> close() {
        closeWindow(window);
        return game.wait(std::chrono::seconds(30));
    }
};

} // namespace

TEST(WindowRestart, CellsDugInTheRealWindowAreThereAfterClosingItAndStartingAgain) {
    if (!hasDisplay()) GTEST_SKIP() << "needs an X display (./check runs the tests under Xvfb)";
    if (!shell("command -v xdotool")) GTEST_SKIP() << "needs xdotool";
    ScreenLock screen;
    app::TemporaryFolder folder{"mulver-window-restart"};
    const auto data = folder.path() / "data";

    std::optional<GameSaveData> started, dug;
    {
        // The inner block ends the first game's life before the second starts, so two games never
        // share the data folder.
        Launch first(data);
        ASSERT_FALSE(first.window.empty()) << first.game.output();
        // A first launch: the logo and start-up, then the intro, whose fifth click starts the grass game.
        first.pause(4000);
        first.run("mousemove --window " + first.window + " 512 384");
        for (int click = 0; click < 5; ++click) {
            first.run("click --window " + first.window + " 1");
            first.pause(700);
        }
        // The new game is saved as it starts.
        for (int wait = 0; wait < 60 && !(started = firstSlot(data)); ++wait) first.pause(500);
        // The slot was polled every half second, up to 60 times, so a slow start has about 30
        // seconds before this fails. This reading is the state before any digging.
        ASSERT_TRUE(started) << "the new game was never saved:\n" << first.game.output();
        first.pause(2000);
        // The key is held for six seconds rather than tapped, so the digging can go on from one
        // cell to the next.
        first.run("keydown --window " + first.window + " Down");
        first.pause(6000);
        first.run("keyup --window " + first.window + " Down");
        first.pause(500);
        EXPECT_EQ(first.close(), 0) << "closing the window ends the game cleanly:\n" << first.game.output();
    }
    // Read only after the game has ended, so that the save made on closing is included.
    dug = firstSlot(data);
    ASSERT_TRUE(dug && dug->activeFieldArray);
    const std::set<Cell> cells = dugBetween(*started, *dug);
    EXPECT_GE(cells.size(), 2u) << "holding the down key dug into the ground, and closing the window saved it";

    {
        // This run gets no keys or clicks, so open cells found afterwards come from what the first
        // run saved.
        Launch second(data);
        ASSERT_FALSE(second.window.empty()) << second.game.output();
        second.pause(4000);
        EXPECT_EQ(second.close(), 0) << second.game.output();
    }
    // Read after the second close, so this also covers whatever that run wrote back to the slot.
    const auto again = firstSlot(data);
    ASSERT_TRUE(again && again->activeFieldArray) << "the slot still loads after the second start";
    for (const auto& [x, y] : cells)
        EXPECT_TRUE(isOpen(std::uint8_t((*(*again->activeFieldArray)[x])[y]))) << "cell " << x << " " << y;
    EXPECT_EQ(again->activeMoney, dug->activeMoney);
}
