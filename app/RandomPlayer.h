#pragma once

#include "platform/input/Key.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FaultInjectingFileSystem;
struct StandInBehaviour;
} // namespace platform

namespace app {

class CountingGrants;
class MulverApp;

/// A player that tries to break the game, repeatably from a seed: it holds and lets go of the driving keys, presses
/// Escape, clicks whatever is visible and clickable, waits, resizes the window, goes to the background and back,
/// and now and then makes the saves fail or a service fail or fall silent. Each step runs the frames it takes and
/// watches the rules a player must never see broken.
class RandomPlayer {
public:
    /// Unscaled seconds the game may stand paused, in the foreground, with nothing to press.
    static constexpr double stuckLimitSeconds = 5;
    /// One frame in this many is drawn.
    static constexpr std::uint64_t drawEveryFrames = 8;

    /// Routes the game's files through a file system it can make fail. Made before the application's first frame,
    /// since the facade takes its save files when it is created.
    RandomPlayer(MulverApp& app, std::uint64_t seed);
    /// Puts every service's behaviour back and the files in order. Goes before the application does.
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    /// Runs the start-up (the worker needs a little real time) until the game is initialised; false when it never is.
    /// On a first start the player is made one who first opened the game more than a day ago, so that the HUD
    /// offers the money packs and purchases of money come up too.
    bool settle();
    /// One random action and the frames it takes; answers what it did.
    std::string step();
    void runFrames(std::uint64_t count);
    void runSeconds(double seconds);

    /// The first rule broken since the start: money or diamonds below zero, a purchase that the game pays other
    /// than it grants, or a pause with nothing to press for longer than the limit.
    const std::optional<std::string>& brokenRule() const { return broken_; }
    /// Unscaled seconds since the player's first frame.
    double seconds() const;
    std::uint64_t steps() const { return steps_; }
    /// What the purchases of this launch granted.
    std::int64_t moneyBought() const;
    std::int64_t diamondsBought() const;

private:
    std::string pressKey();
    std::string clickSomething();
    std::string resize();
    std::string visitBackground();
    std::string disturbSaves();
    std::string disturbService();
    void watch();
    void breakRule(std::string rule);
    int below(int count);
    bool chance(double probability);

    MulverApp& app_;
    std::mt19937_64 random_;
    std::shared_ptr<platform::FaultInjectingFileSystem> files_;
    std::shared_ptr<CountingGrants> grants_;
    /// The purchase money pending when the player first looked.
    std::optional<std::int64_t> owedAtStart_;
    std::set<platform::Key> held_;
    /// The behaviours changed so far and what each was, restored at the end.
    std::vector<std::pair<platform::StandInBehaviour*, std::function<void()>>> restore_;
    int saveFaultSteps_ = 0;
    double stuckFor_ = 0;
    double startedAt_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t frames_ = 0;
    bool started_ = false;
    std::optional<std::string> broken_;
};

/// Plays `seed` from a first launch for `minutes` of game time on the content folder, printing each step that broke
/// a rule or logged an error; answers 0 for a clean run, 1 otherwise. mulver-drive's `--random SEED MINUTES`.
int playRandomly(std::uint64_t seed, double minutes);

/// Error lines that the player provokes on purpose and that are no fault: the store logs each purchase that
/// the stand-in cancels or fails, the ads log each ad that the stand-in network fails to fill, and each save
/// says so while the data folder refuses writes.
bool expectedWhileProvoked(std::string_view line);

} // namespace app
