/*
 * Plays the game headlessly with random input drawn from a seed and reports what goes wrong.
 * playRandomly() starts the application again and again on one data folder, with a new player for
 * each launch. The player has to exist before the first frame, and settle() has to succeed before
 * step() is called. Each step ends in runFrames(), which calls watch() after every frame; watch()
 * and the purchase grants report to breakRule(), which keeps the first message for playRandomly()
 * to print. Logged errors come separately, through a log sink and a list under a lock.
 */
#include "app/RandomPlayer.h"

#include "app/ContentFolder.h"
#include "app/Hooks.h"
#include "app/Launch.h"
#include "app/MulverApp.h"
#include "app/TemporaryFolder.h"

#include "framework/facade/KVOPrefs.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "game/screens/hud/SpecialUserPacks.h"
#include "game/screens/store/RuvOruzGrants.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/app/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LocalAdMediation.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalNativeHost.h"
#include "platform/services/LocalStore.h"
#include "platform/services/StandIn.h"
#include "platform/storage/FaultInjectingFileSystem.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/ui/UIInput.h"
#include "services/ads/MediationTulvoAds.h"
#include "services/analytics/ServiceGameAnalytics.h"
#include "services/game_services/KVOGameServicesNative.h"
#include "services/native/KVOLibBridge.h"
#include "services/purchases/KVOStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <malloc.h>
#include <unistd.h>

namespace app {
namespace {

/// The resident memory of this process in megabytes, 0 where it cannot be read. Freed memory that the allocator
/// still holds is given back first, or the figure would follow the allocator's keeping rather than the game's.
double residentMegabytes() {
    malloc_trim(0);
    // The second number of the file is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::string size, resident;
    if (!(statm >> size >> resident)) return 0;
    long pages = 0;
    const char* end = resident.data() + resident.size();
    // The whole field must be digits: a number with anything after it leaves `stop` short of `end`
    // and counts as unreadable.
    const auto [stop, error] = std::from_chars(resident.data(), end, pages);
    if (error != std::errc() || stop != end) return 0;
    // With pages of 4096 bytes, 25600 pages make 100 MB.
    return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

using Kind = platform::SimulatedEvent::Kind;
using platform::Key;

constexpr std::array drivingKeys{Key::Left, Key::Right, Key::Up, Key::Down, Key::W, Key::A, Key::S, Key::D};

/// Window shapes from narrow to very wide, the smallest the window allows among them.
constexpr std::array<platform::PixelSize, 6> windowSizes{
    {{1024, 768}, {1920, 1080}, {1280, 720}, {512, 384}, {2560, 1080}, {800, 1200}}};

/// The real file system under a fault-injecting one, owned together.
struct FaultyFiles {
    platform::PosixFileSystem real;
    // Built on `real`, so it must stay declared after it: members are initialised in the order of
    // their declaration and destroyed in reverse.
    platform::FaultInjectingFileSystem faulty{real};
};

std::shared_ptr<platform::FaultInjectingFileSystem> makeFaultyFiles() {
    auto both = std::make_shared<FaultyFiles>();
    // The aliasing constructor: the pointer leads to the faulty half but shares ownership of the
    // pair, so the real file system lives as long as anyone holds the faulty one.
    return {both, &both->faulty};
}

std::string nameOf(Key key) { return std::string(platform::keyName(key)); }

/// The active objects of a scene to two levels, for a report of what the player saw.
std::string shownObjects(platform::Scene& scene) {
    std::string shown;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        const platform::SceneObject& root = scene.root(i);
        if (!root.activeInHierarchy()) continue;
        // A root "Canvas" with one active child "Menu" adds " Canvas[ Menu ]". An inactive root is
        // left out together with its children.
        shown += " " + root.name() + "[";
        for (std::size_t c = 0; c < root.childCount(); ++c)
            if (root.child(c).activeInHierarchy()) shown += " " + root.child(c).name();
        shown += " ]";
    }
    return shown;
}

} // namespace

/// The game's grants, counting what each purchase owes against what the game pays for it: the diamonds owed
/// under a transaction not owed or held before are paid exactly once, and the money owed is added to the
/// pending money and, in a running game, paid into the game.
class CountingGrants : public RuvOruzGrants {
public:
    explicit CountingGrants(std::function<void(std::string)> differs) : differs_(std::move(differs)) {}

    // Notes what the purchase should bring by comparing the stored state before and after the
    // game's own grant; payOwedPurchases() then checks the payment against it.
    void owePurchase(const std::string& transaction, const PurchaseReward& reward) override {
        RuvOruz* facade = RuvOruz::get();
        // Cleared first, so that the early return below leaves nothing due from an earlier
        // purchase.
        dueDiamonds_ = dueMoney_ = 0;
        // Both readings must come before the game's own grant, which changes them.
        const bool owedBefore = isOwed(transaction);
        const std::int64_t pendingBefore = RuvOruz::pendingPurchaseMoney();
        RuvOruzGrants::owePurchase(transaction, reward);
        if (!facade || !RuvOruz::cf()) return;
        // Diamonds are due only when this call recorded the transaction. One that was owed
        // already, or that the game declined to record, must bring none.
        if (!owedBefore && isOwed(transaction)) dueDiamonds_ = reward.diamonds;
        dueMoney_ = reward.money;
        // With 200 pending before and a pack of 500, 700 must be pending after; 650 would be
        // reported as owing 450.
        const std::int64_t owed = RuvOruz::pendingPurchaseMoney() - pendingBefore;
        if (owed != reward.money)
            differs_("a pack of " + std::to_string(reward.money) + " money owes " + std::to_string(owed));
    }
    void payOwedPurchases() override {
        RuvOruz* facade = RuvOruz::get();
        const bool inGame = facade && facade->isGameActive();
        const std::int64_t diamondsBefore = RuvOruz::getDiamonds();
        // Without a running game there is no active money to compare. The money paid is then taken
        // to be the money due, and only the diamonds are checked.
        const std::int64_t moneyBefore = inGame ? RuvOruz::game()->activeMoney : 0;
        RuvOruzGrants::payOwedPurchases();
        const std::int64_t diamonds = RuvOruz::getDiamonds() - diamondsBefore;
        const std::int64_t money = inGame ? RuvOruz::game()->activeMoney - moneyBefore : dueMoney_;
        // The diamonds are counted as paid, the money as due, so the money total also grows when
        // no game is running.
        diamondsBought += diamonds;
        moneyBought += dueMoney_;
        if (diamonds != dueDiamonds_ || money != dueMoney_)
            differs_("a pack of " + std::to_string(dueDiamonds_) + " diamonds and " + std::to_string(dueMoney_) +
                     " money paid " + std::to_string(diamonds) + " and " + std::to_string(money));
        // Nothing is due until the next purchase, so a further call that still pays something is
        // reported as well.
        dueDiamonds_ = dueMoney_ = 0;
    }

    std::int64_t diamondsBought = 0;
    std::int64_t moneyBought = 0;

private:
    static bool isOwed(const std::string& transaction) {
        // A key never written reads as an empty object, in which no transaction is owed. Text that
        // parses to something other than an object counts as not owed too.
        const platform::Json owed =
            platform::parseJsonText(KVOPrefs::store().getString(RuvOruz::PENDING_PURCHASE_DIAMONDS_KEY, "{}"));
        return owed.is_object() && owed.contains(transaction);
    }

    std::function<void(std::string)> differs_;
    // What the latest owePurchase() expects the next payOwedPurchases() to pay; zero between
    // purchases.
    std::int64_t dueDiamonds_ = 0;
    std::int64_t dueMoney_ = 0;
};

RandomPlayer::RandomPlayer(MulverApp& app, std::uint64_t seed) : app_(app), random_(seed), files_(makeFaultyFiles()) {
    // The saves and the file utilities share one file system, so a planned fault can strike
    // either.
    RuvOruz::setSaveFileSystem(files_);
    KVOFilesUtils::setFileSystem(files_);
    // The callback keeps a bare pointer to this player, which is why the destructor installs other
    // grants before the player goes.
    grants_ = std::make_shared<CountingGrants>([this](std::string difference) { breakRule(std::move(difference)); });
    GameGrants::install(grants_);
}

RandomPlayer::~RandomPlayer() {
    GameGrants::install(std::make_shared<RuvOruzGrants>());
    app_.renderer().drawing = true;
    // Backwards, since a behaviour changed twice has two entries. Changed from A to B and then to
    // C, it has saved A and B; undoing B first and A last ends at A.
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) it->second();
    // The game keeps using this file system after the player is gone, so no fault may stay planned
    // in it.
    files_->clear();
}

std::int64_t RandomPlayer::moneyBought() const { return grants_->moneyBought; }

std::int64_t RandomPlayer::diamondsBought() const { return grants_->diamondsBought; }

// A number from 0 to `count` - 1. `count` must be at least 1, so callers rule out empty lists
// first. Each draw moves the shared generator on, so adding or removing one changes all that
// follows for the same seed.
int RandomPlayer::below(int count) { return int(std::uniform_int_distribution<int>(0, count - 1)(random_)); }

bool RandomPlayer::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

// Counts from the moment settle() was entered, so the start-up is part of the time played.
double RandomPlayer::seconds() const { return app_.application().engine().time().realtimeSinceStartup - startedAt_; }

bool RandomPlayer::settle() {
    auto& application = app_.application();
    startedAt_ = application.engine().time().realtimeSinceStartup;
    // With a sleep of a millisecond after each frame, the worker gets at least 2.4 real seconds
    // before the start-up is given up.
    for (int frame = 0; frame < 2400 && !application.quitRequested(); ++frame) {
        if (KVOConst::KVOStatus.get() == "Initializing game...") {
            // From here on watch() checks the rules and disturbService() may act.
            started_ = true;
            // The packs show a day after the first start, which the start-up has just stamped; which of them
            // show follows from the seed.
            constexpr int dayAndAMinute = 24 * 60 + 1;
            const std::int32_t now = KVOUtils::getTimeInMinutesAsInt();
            // A missing stamp reads as now and counts as new. With now at 100000, a stamp above
            // 98559 is replaced by one from 89920 to 98559, which is between a day and a minute
            // and seven days ago. An older stamp, as a later launch finds it, stays.
            if (KVOPrefs::store().getInt(SpecialUserPacks::FIRST_OPEN_KEY, now) > now - dayAndAMinute) {
                KVOPrefs::store().setInt(SpecialUserPacks::FIRST_OPEN_KEY, now - dayAndAMinute - below(6 * 24 * 60));
                KVOPrefs::save();
            }
            runSeconds(1);
            return true;
        }
        // Stepped directly rather than through runFrames(), so start-up frames are neither watched
        // nor counted towards the drawn ones.
        application.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Runs fewer frames than asked once the application wants to quit. The frame counter goes on
// across calls, so short runs get their share of drawn frames too.
void RandomPlayer::runFrames(std::uint64_t count) {
    auto& application = app_.application();
    for (std::uint64_t i = 0; i < count && !application.quitRequested(); ++i) {
        // Drawing takes nearly all of a headless frame; a share of the frames still goes through it.
        app_.renderer().drawing = ++frames_ % drawEveryFrames == 0;
        application.step();
        watch();
    }
}

void RandomPlayer::runSeconds(double seconds) { runFrames(platform::SimulatedClock::framesFor(seconds)); }

void RandomPlayer::breakRule(std::string rule) {
    // Later breaks are dropped, so the message stays the one nearest to the cause.
    if (!broken_) broken_ = std::move(rule);
}

// Checks the rules after a frame. The save and the configuration may be absent, and each check is
// then skipped.
void RandomPlayer::watch() {
    if (!started_) return;
    if (RuvOruz* facade = RuvOruz::get()) {
        if (const GameSaveData* game = facade->newGameData.get(); game && game->activeMoney < 0)
            breakRule("money is " + std::to_string(game->activeMoney));
        if (const Config* config = facade->configGameOld.get(); config && config->activeCoins < 0)
            breakRule("diamonds are " + std::to_string(config->activeCoins));
        // What is owed never exceeds what was bought: this launch's packs and what the launches before left owed.
        const std::int64_t owed = facade->getPendingPurchaseMoney();
        // Taken on the first watched frame, inside settle(), before any step can buy something.
        if (!owedAtStart_) owedAtStart_ = owed;
        // With 300 owed at the start and 500 bought since, up to 800 may be pending. The bought
        // money grows only in payOwedPurchases(), so a purchase has to pass through it before the
        // frame ends.
        if (owed < 0 || owed > *owedAtStart_ + grants_->moneyBought)
            breakRule("the pending purchase money is " + std::to_string(owed) + " after " +
                      std::to_string(grants_->moneyBought) + " bought and " + std::to_string(*owedAtStart_) +
                      " owed before");
    }
    const auto& time = app_.application().engine().time();
    // Running time or a single clickable object is a way on, and either starts the count again.
    if (time.timeScale > 0 || !app_.uiInput().visibleClickables().empty()) {
        stuckFor_ = 0;
        return;
    }
    // Scaled time stands still in a pause, so only the unscaled time can measure it.
    stuckFor_ += time.unscaledDeltaTime;
    // Once a rule is broken the message would be dropped anyway, so the scenes are not listed
    // again on each frame.
    if (stuckFor_ > stuckLimitSeconds && !broken_) {
        auto& engine = app_.application().engine();
        breakRule("the game stands paused with nothing to press for " + std::to_string(stuckFor_) +
                  " s; shown:" + shownObjects(engine.activeScene()) + " kept:" + shownObjects(engine.keptScene()));
    }
}

std::string RandomPlayer::step() {
    ++steps_;
    // Counts down a lasting file fault: one set for 5 steps is lifted at the start of the fifth
    // step after it.
    if (saveFaultSteps_ > 0 && --saveFaultSteps_ == 0) files_->clear();
    // Out of 100 rolls, 34 go to keys, 32 to clicks, 22 to waits and 3 each to resizing, the
    // background, file faults and service faults.
    const int roll = below(100);
    std::string done;
    if (roll < 34)
        done = pressKey();
    else if (roll < 66)
        done = clickSomething();
    else if (roll < 88) {
        // One wait in ten lasts 2 to 6 seconds, the others 0.05 to 1.25.
        const double seconds = chance(0.1) ? 2 + 4 * std::generate_canonical<double, 32>(random_)
                                           : 0.05 + 1.2 * std::generate_canonical<double, 32>(random_);
        runSeconds(seconds);
        done = "wait " + std::to_string(seconds);
    } else if (roll < 91)
        done = resize();
    else if (roll < 94)
        done = visitBackground();
    else if (roll < 97)
        done = disturbSaves();
    else
        done = disturbService();
    // Every action is seen by at least one frame.
    runFrames(1 + below(4));
    return done;
}

std::string RandomPlayer::pressKey() {
    auto& application = app_.application();
    // Escape goes down and up within one step and never enters `held_`, unlike the driving keys.
    if (chance(0.12)) {
        application.simulate({Kind::KeyDown, Key::Escape, {}});
        runFrames(1 + below(3));
        application.simulate({Kind::KeyUp, Key::Escape, {}});
        return "tap Escape";
    }
    const Key key = drivingKeys[std::size_t(below(int(drivingKeys.size())))];
    // erase() answers how many it removed: a held key is let go, any other is pressed and stays
    // down across steps. Several keys can so be held together.
    if (held_.erase(key)) {
        application.simulate({Kind::KeyUp, key, {}});
        return "key up " + nameOf(key);
    }
    held_.insert(key);
    application.simulate({Kind::KeyDown, key, {}});
    return "key down " + nameOf(key);
}

std::string RandomPlayer::clickSomething() {
    auto& ui = app_.uiInput();
    const auto clickables = ui.visibleClickables();
    if (clickables.empty()) return "nothing to click";
    const auto& target = clickables[std::size_t(below(int(clickables.size())))];
    // Copied before the press, because the object may be gone once the click has taken effect.
    const std::string name = target.object ? std::string(target.object->name()) : std::string("?");
    ui.pointerDown(target.centre);
    // A hand's click lasts a frame or two; now and then the press waits.
    runFrames(chance(0.2) ? 1 + below(30) : 0);
    // Released at the centre found before the press, even if the object has moved in the frames
    // between.
    ui.pointerUp(target.centre);
    return "click " + name;
}

std::string RandomPlayer::resize() {
    const auto size = windowSizes[std::size_t(below(int(windowSizes.size())))];
    app_.application().simulate({Kind::Resized, Key::Unknown, size});
    return "resize " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string RandomPlayer::visitBackground() {
    auto& application = app_.application();
    const bool minimise = chance(0.3);
    application.simulate({minimise ? Kind::Minimized : Kind::FocusLost, Key::Unknown, {}});
    // Between 0.2 and 8.2 seconds.
    const double away = 0.2 + 8 * std::generate_canonical<double, 32>(random_);
    // Away, the game may pause with nothing shown; that is not the player's stuck pause.
    const bool wasStarted = std::exchange(started_, false);
    runSeconds(away);
    started_ = wasStarted;
    // A pause from before the visit must not add to one after it.
    stuckFor_ = 0;
    application.simulate({minimise ? Kind::Restored : Kind::FocusGained, Key::Unknown, {}});
    return std::string(minimise ? "minimised" : "background") + " for " + std::to_string(away) + " s";
}

std::string RandomPlayer::disturbSaves() {
    using platform::FileError;
    using platform::FileOperation;
    constexpr std::array errors{FileError::DiskFull, FileError::IoError, FileError::AccessDenied};
    constexpr std::array operations{FileOperation::Write, FileOperation::Rename, FileOperation::Sync,
                                    FileOperation::Copy};
    platform::FaultInjectingFileSystem::Fault fault;
    fault.call = 1 + below(3);
    fault.operation = operations[std::size_t(below(int(operations.size())))];
    fault.error = errors[std::size_t(below(int(errors.size())))];
    fault.persistent = chance(0.5);
    fault.writtenFraction = chance(0.3) ? std::generate_canonical<double, 32>(random_) : 0;
    files_->plan(fault);
    // A lasting fault is cleared by step() after 5 to 44 steps; zero leaves step() nothing to
    // count.
    saveFaultSteps_ = fault.persistent ? 5 + below(40) : 0;
    return "file fault " + std::string(platform::toString(fault.error)) + " on operation " +
           std::to_string(int(*fault.operation)) + (fault.persistent ? " for a while" : " once");
}

std::string RandomPlayer::disturbService() {
    if (!started_) return "no service yet";
    std::vector<std::pair<const char*, platform::StandInBehaviour*>> behaviours;
    if (auto* store = dynamic_cast<platform::LocalStore*>(&KVOStore::service())) {
        behaviours.emplace_back("store init", &store->initBehaviour);
        behaviours.emplace_back("store purchase", &store->purchaseBehaviour);
    }
    if (auto* ads = dynamic_cast<platform::LocalAdMediation*>(&MediationTulvoAds::service())) {
        behaviours.emplace_back("ads start", &ads->startBehaviour);
        behaviours.emplace_back("ads load", &ads->loadBehaviour);
        behaviours.emplace_back("ads show", &ads->showBehaviour);
    }
    if (auto* services = dynamic_cast<platform::LocalGameServices*>(&KVOGameServicesNative::services()))
        behaviours.emplace_back("game services", &services->behaviour);
    if (auto* analytics = dynamic_cast<platform::LocalAnalyticsService*>(ServiceGameAnalytics::service().get()))
        behaviours.emplace_back("analytics", &analytics->behaviour);
    if (auto* host = dynamic_cast<platform::LocalNativeHost*>(KVOLibBridge::getMainContext()))
        behaviours.emplace_back("native host", &host->behaviour);
    if (behaviours.empty()) return "no service";

    // The choice is among behaviours, not services: with all eight listed, the ads are picked
    // three times in eight.
    const auto& chosen = behaviours[std::size_t(below(int(behaviours.size())))];
    const auto name = chosen.first;
    auto* const behaviour = chosen.second;
    // Must come before the changes below, since the capture copies the behaviour as it stands now.
    restore_.emplace_back(behaviour, [behaviour, was = *behaviour] { *behaviour = was; });
    using Answer = platform::StandInBehaviour::Answer;
    // Shares its index with the names below, so both must keep the same order.
    constexpr std::array answers{Answer::Succeed, Answer::Fail, Answer::Silent};
    constexpr std::array<const char*, 3> answerNames{"succeeds", "fails", "stays silent"};
    const int answer = below(3);
    behaviour->answer = answers[std::size_t(answer)];
    // Usually 1 to 30 frames; in three cases of ten, 1 to 600, long enough for several steps to
    // pass before the answer.
    behaviour->delayFrames = 1 + below(chance(0.3) ? 600 : 30);
    return std::string(name) + " " + answerNames[std::size_t(answer)] + " after " +
           std::to_string(behaviour->delayFrames) + " frames";
}

// The save message counts only at the start of the line, the other two anywhere in it: "Save
// failed: disk full" is expected, "Slot 1: Save failed: disk full" is not.
bool expectedWhileProvoked(std::string_view line) {
    return line.find("Product purchase failed for ") != std::string_view::npos || line.starts_with("Save failed: ") ||
           line.find("Error message: placeholder network: ") != std::string_view::npos;
}

int playRandomly(std::uint64_t seed, double minutes) {
    return guarded("mulver-drive", [&] {
        TemporaryFolder data("mulver-random");
        std::mutex lock;
        std::vector<std::string> errors;
        // Warnings are only printed; errors are also collected for the loop below, which reports
        // them with the step they came in.
        platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
            if (level < platform::LogLevel::Warning) return;
            std::fprintf(stderr, "%.*s\n", int(text.size()), text.data());
            if (level < platform::LogLevel::Error) return;
            std::lock_guard guard(lock);
            errors.emplace_back(text);
        });
        const auto environment = processEnvironment();
        MulverApp::Setup setup;
        setup.options.dataDir = data.path();
        setup.options.size = {1024, 768};
        setup.contentFolder = findContentFolder(executableFolder(), environment);
        setup.headless = true;
        const auto number = static_cast<unsigned long long>(seed);
        int faults = 0;
        // Game time and steps of the launches before this one: a player who quits starts the game again on the
        // same data folder, and the run goes on until its minutes are played.
        double playedBefore = 0;
        std::uint64_t stepsBefore = 0;
        std::int64_t moneyBought = 0;
        std::int64_t diamondsBought = 0;
        // Memory after the first minutes of play, once the caches are full; it must not keep growing.
        double settledMemory = 0;
        double nextMinute = 60;
        for (int launch = 0; playedBefore < minutes * 60; ++launch) {
            // Each launch gets its own seed, so it does not repeat the actions of the one before:
            // seed 7 gives 7, 1000010, 2000013.
            setup.seed = seed + std::uint64_t(launch) * 1000003;
            MulverApp game(setup, std::make_unique<platform::SimulatedClock>(), makeGameHooks());
            // Declared after the game and so destroyed before it, while the services it puts in
            // order still exist.
            RandomPlayer player(game, *setup.seed);
            if (launch > 0)
                std::fprintf(stderr, "random %llu: launch %d at %.1f s\n", number, launch + 1, playedBefore);
            if (!player.settle()) {
                std::fprintf(stderr, "random %llu: the start-up never ended\n", number);
                ++faults;
                break;
            }
            bool reported = false;
            std::deque<std::string> recent;
            const auto played = [&] { return playedBefore + player.seconds(); };
            const auto steps = [&] { return static_cast<unsigned long long>(stepsBefore) + player.steps(); };
            while (played() < minutes * 60 && !game.application().quitRequested()) {
                const std::string done = player.step();
                // The time is looked at once a step, so a step ending at 63 seconds reports minute
                // 1, and the next report is due at 120.
                if (played() >= nextMinute) {
                    const double memory = residentMegabytes();
                    std::fprintf(stderr, "random %llu: %.0f min, %llu steps, %.0f MB\n", number, nextMinute / 60,
                                 steps(), memory);
                    // Settled on the highest of the first three minutes: one reading may fall just after a
                    // relaunch, with the game's pictures not yet made again.
                    if (nextMinute <= 180) settledMemory = std::max(settledMemory, memory);
                    // Settled at 200 MB, more than 400 MB counts as growth.
                    if (nextMinute > 180 && memory > settledMemory * 1.5 + 100) {
                        std::fprintf(stderr, "random %llu: memory grew from %.0f MB to %.0f MB\n", number,
                                     settledMemory, memory);
                        // The higher reading becomes the new measure, so the same growth is not
                        // counted again each minute.
                        settledMemory = memory;
                        ++faults;
                    }
                    nextMinute += 60;
                }
                recent.push_back(done);
                if (recent.size() > 40) recent.pop_front();
                std::vector<std::string> seen;
                {
                    std::lock_guard guard(lock);
                    // Swapped out under the lock, so that printing does not hold up a thread that
                    // logs.
                    seen.swap(errors);
                }
                for (const auto& line : seen) {
                    if (expectedWhileProvoked(line)) continue;
                    std::fprintf(stderr, "random %llu step %llu (%s, %.1f s): error logged: %s\n", number, steps(),
                                 done.c_str(), played(), line.c_str());
                    ++faults;
                }
                // The broken rule stays set for the rest of the launch; `reported` keeps it from
                // counting at every step.
                if (player.brokenRule() && !reported) {
                    std::fprintf(stderr, "random %llu step %llu (%s, %.1f s): %s\n", number, steps(), done.c_str(),
                                 played(), player.brokenRule()->c_str());
                    for (const auto& before : recent) std::fprintf(stderr, "  %s\n", before.c_str());
                    reported = true;
                    ++faults;
                }
            }
            // From here on played() would count this launch twice, since it adds the player's
            // seconds to this total. The same goes for steps() after the next line.
            playedBefore = played();
            stepsBefore += player.steps();
            moneyBought += player.moneyBought();
            diamondsBought += player.diamondsBought();
            if (!game.application().quitRequested()) game.application().shutdown();
        }
        std::fprintf(stderr,
                     "random %llu: %llu steps, %.1f s of game time, %lld money and %lld diamonds bought, %d faults\n",
                     number, static_cast<unsigned long long>(stepsBefore), playedBefore,
                     static_cast<long long>(moneyBought), static_cast<long long>(diamondsBought), faults);
        // The sink refers to the lock and the list of this function and must not outlive them.
        platform::setLogSink({});
        return faults == 0 ? 0 : 1;
    });
}

} // namespace app
