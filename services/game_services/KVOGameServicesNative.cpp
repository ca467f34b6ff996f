/*
 * Passes sign-in, achievement and score calls to one installed platform object, which is made on
 * first use if none was set. Each call that takes a callback wraps it first, so the normal answer
 * and the exception path can both use it without it running twice. Process-wide state holds the
 * platform, the activation and sign-in flags, and the ids already submitted. Exceptions thrown by
 * the platform calls are logged here and do not reach the game.
 */
#include "services/game_services/KVOGameServicesNative.h"

#include "framework/facade/KVO.h"
#include "framework/files/KVOFilesUtils.h"
#include "framework/logging/KVOConst.h"
#include "platform/services/LocalGameServices.h"

#include <mutex>
#include <set>

namespace {

// Guards the set of submitted ids, since a platform may answer, and so call forget, on a thread of
// its own.
std::mutex submittedLock;
std::set<std::string>& submittedAchievements() {
    static std::set<std::string> ids;
    return ids;
}

std::shared_ptr<platform::GameServicesPlatform>& installed() {
    static std::shared_ptr<platform::GameServicesPlatform> services;
    return services;
}

/// Wraps a callback so that it runs at most once, however often a platform answers.
template <class T>
std::function<void(T)> once(std::function<void(T)> done) {
    // Copies of the wrapper share this slot, so an answer through one copy uses up the callback
    // for the rest.
    auto slot = std::make_shared<std::function<void(T)>>(std::move(done));
    return [slot](T value) {
        // The slot is emptied before the call, so a second answer, even one made from inside the
        // callback, finds nothing to run.
        if (auto call = std::exchange(*slot, {})) KVOGameServicesNative::call(call, std::move(value));
    };
}

} // namespace

void KVOGameServicesNative::setPlatform(std::shared_ptr<platform::GameServicesPlatform> services) {
    installed() = std::move(services);
    // Clearing the flag makes the next logIn activate the new platform.
    activated = false;
    loggedIn = false;
    std::lock_guard lock(submittedLock);
    submittedAchievements().clear();
}

platform::GameServicesPlatform& KVOGameServicesNative::services() {
    if (!installed()) {
        // The path is read when the local services are made, so gameSavePath must be set before
        // the first use. No separator is added: the path has to end with one.
        const std::string path = KVOConst::gameSavePath.empty() ? "" : KVOConst::gameSavePath + "gameservices.json";
        installed() = std::make_shared<platform::LocalGameServices>(
            KVOFilesUtils::fileSystem(), path, [](std::function<void()> call) { KVO::runOnMain(std::move(call)); });
    }
    return *installed();
}

// True for a new id. Test and insert share one lock, so two threads cannot both be told to report
// the same id.
bool KVOGameServicesNative::remember(const std::string& id) {
    std::lock_guard lock(submittedLock);
    return submittedAchievements().insert(id).second;
}

void KVOGameServicesNative::forget(const std::string& id) {
    std::lock_guard lock(submittedLock);
    submittedAchievements().erase(id);
}

void KVOGameServicesNative::logIn(std::function<void(bool)> done) {
    auto answer = once(std::move(done));
    try {
        // exchange returns the old value, so only the call that finds the flag unset activates the
        // client.
        if (!activated.exchange(true)) services().activate();
        services().authenticate([answer](bool ok) {
            // Set before the answer, so the callback already sees isLoggedIn() as true.
            if (ok) loggedIn = true;
            answer(ok);
        });
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative.logIn");
        answer(false);
    }
}

void KVOGameServicesNative::showAchievements() {
    try {
        services().showAchievements();
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative.showAchievements"); }
}

void KVOGameServicesNative::showLeaderboard(const std::string& id) {
    try {
        services().showLeaderboard(id);
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative.showLeaderboard"); }
}

void KVOGameServicesNative::submitAchievement(const std::string& id, std::function<void(bool)> done) {
    auto answer = once(std::move(done));
    // The id is stored before the report is sent, so a second call made while the first is still
    // pending also gets true.
    if (!remember(id)) {
        answer(true);
        return;
    }
    try {
        services().reportProgress(id, 100, [id, answer](bool ok) {
            // Forgetting comes before the answer, so a callback that retries at once sends a new
            // report.
            if (!ok) forget(id);
            answer(ok);
        });
    } catch (...) {
        forget(id);
        KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative.submitAchievement");
        // If the platform had already answered before it threw, the wrapper drops this second
        // answer.
        answer(false);
    }
}

void KVOGameServicesNative::submitScore(std::int64_t score, const std::string& id, std::function<void(bool)> done) {
    auto answer = once(std::move(done));
    try {
        services().reportScore(id, score, answer);
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative.submitScore");
        answer(false);
    }
}

void KVOGameServicesNative::getPlayerScore(const std::string& id, std::function<void(std::int64_t)> done) {
    auto answer = once(std::move(done));
    try {
        // A missing score becomes 0, so the caller cannot tell it from a real score of 0.
        services().loadPlayerScore(id, [answer](std::optional<std::int64_t> score) { answer(score.value_or(0)); });
    } catch (...) {
        KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative.getPlayerScore");
        answer(0);
    }
}
