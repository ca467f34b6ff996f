#pragma once

#include "framework/logging/KVOLogController.h"
#include "platform/services/GameServicesPlatform.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// The thin layer over the platform's game services. Every platform call is guarded and every result reaches
/// its callback exactly once; the platform may answer on a thread of its own, and this layer adds no hop.
class KVOGameServicesNative {
public:
    static bool isLoggedIn() { return loggedIn; }
    /// Activates the client once per process, then signs in.
    static void logIn(std::function<void(bool)> done);
    static void showAchievements();
    static void showLeaderboard(const std::string& id);
    /// The first report of an id in this process unlocks it; a repeated id answers true at once. A failed
    /// report forgets the id, so the next call tries again.
    static void submitAchievement(const std::string& id, std::function<void(bool)> done);
    static void submitScore(std::int64_t score, const std::string& id, std::function<void(bool)> done);
    /// The player's all-time score on the board; 0 when there is none.
    static void getPlayerScore(const std::string& id, std::function<void(std::int64_t)> done);

    /// Calls `done` with the value unless it is empty; what it throws is logged and swallowed.
    template <class T>
    static void call(const std::function<void(T)>& done, T value);

    /// The platform in use: the local game services in the data folder unless replaced. Setting one (null puts
    /// the local one back) starts afresh: not activated, not signed in, nothing submitted.
    static void setPlatform(std::shared_ptr<platform::GameServicesPlatform> services);
    static platform::GameServicesPlatform& services();

    static inline std::atomic<bool> activated = false;
    static inline std::atomic<bool> loggedIn = false;

private:
    static bool remember(const std::string& id);
    static void forget(const std::string& id);
};

template <class T>
void KVOGameServicesNative::call(const std::function<void(T)>& done, T value) {
    if (!done) return;
    try {
        done(std::move(value));
    } catch (...) { KVOLogController::logexc(std::current_exception(), "KVOGameServicesNative callback"); }
}
