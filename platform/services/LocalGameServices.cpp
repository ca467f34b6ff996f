/*
 * Plays the part of a game-services account, with its state in memory and a copy in a JSON file.
 * The constructor reads the file, and each new unlock or better score rewrites it. Requests change
 * the state at once, while their results go through answer, which applies the configured behaviour
 * and delay. The sign-in is not stored, so a new object starts signed out and must be
 * authenticated before progress or scores count.
 */
#include "platform/services/LocalGameServices.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecord.h"

namespace platform {

LocalGameServices::LocalGameServices(FileSystem& files, std::string path, PostToMain post)
    : files_(files), path_(std::move(path)), post_(std::move(post)) {
    load();
}

// Counts the request even if it stays unanswered. The result is chosen now and carried to the
// later frame, so changes to the behaviour or the scores in between do not alter it.
template <class T>
void LocalGameServices::answer(std::function<void(T)> done, T success, T failure) {
    ++requests_;
    if (behaviour.answer == StandInBehaviour::Answer::Silent || !done) return;
    T result = behaviour.answer == StandInBehaviour::Answer::Succeed ? std::move(success) : std::move(failure);
    answerLater(post_, behaviour.delayFrames,
                [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

void LocalGameServices::authenticate(std::function<void(bool)> done) {
    // Signed in from here on, before the callback runs, so a score reported in the same frame
    // already counts.
    if (behaviour.answer == StandInBehaviour::Answer::Succeed) signedIn_ = true;
    answer(std::move(done), true, false);
}

void LocalGameServices::reportProgress(const std::string& achievementId, double percent,
                                       std::function<void(bool)> done) {
    const bool succeed = behaviour.answer == StandInBehaviour::Answer::Succeed;
    // Partial progress is not kept: 99.5 stores nothing, yet a signed-in player is still told it
    // succeeded. Repeating an unlock does not write the file again, because insert reports no new
    // entry.
    if (succeed && signedIn_ && percent >= 100 && unlocked_.insert(achievementId).second) store();
    answer(std::move(done), signedIn_, false);
}

void LocalGameServices::reportScore(const std::string& leaderboardId, std::int64_t score,
                                    std::function<void(bool)> done) {
    const bool succeed = behaviour.answer == StandInBehaviour::Answer::Succeed;
    if (succeed && signedIn_) {
        auto [it, added] = best_.try_emplace(leaderboardId, score);
        // A first score is stored whatever its value, even a negative one; `added` is needed
        // because a fresh entry equals the score. After that, with 120 stored, 90 changes nothing
        // and 150 replaces it. All three are answered as successes.
        if (added || score > it->second) {
            it->second = score;
            store();
        }
    }
    answer(std::move(done), signedIn_, false);
}

void LocalGameServices::loadPlayerScore(const std::string& leaderboardId,
                                        std::function<void(std::optional<std::int64_t>)> done) {
    // Signed out and no score yet look the same to the caller: both give an empty result.
    answer(std::move(done), signedIn_ ? best(leaderboardId) : std::nullopt, std::optional<std::int64_t>());
}

std::optional<std::int64_t> LocalGameServices::best(const std::string& leaderboardId) const {
    const auto it = best_.find(leaderboardId);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

void LocalGameServices::showAchievements() {
    present({Screen::Kind::Achievements, {}, {unlocked_.begin(), unlocked_.end()}, {}});
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    present({Screen::Kind::Leaderboard, leaderboardId, {}, best(leaderboardId)});
}

void LocalGameServices::present(const Screen& screen) {
    if (presenter_) {
        presenter_(screen);
        return;
    }
    logInfo(screen.kind == Screen::Kind::Achievements ? "Achievements: " + std::to_string(screen.unlocked.size())
                                                      : "Leaderboard " + screen.leaderboardId);
}

void LocalGameServices::load() {
    if (path_.empty() || !files_.exists(path_)) return;
    auto text = files_.readText(path_);
    const Json json = text.ok() ? parseJsonText(text.value()) : Json();
    bool good = json.is_object();
    // Each section is optional and entries of the wrong type are skipped, so one odd value does
    // not cost the player the rest.
    if (good && json.contains("unlocked") && json["unlocked"].is_array())
        for (const Json& id : json["unlocked"])
            if (id.is_string()) unlocked_.insert(id.get<std::string>());
    if (good && json.contains("best") && json["best"].is_object())
        for (const auto& [board, score] : json["best"].items())
            if (score.is_number_integer()) best_[board] = score.get<std::int64_t>();
    // The broken file is copied aside before a later store writes over it.
    if (!good) {
        logWarning("The local game services' file is unreadable; starting afresh");
        (void)AtomicFile::keepBrokenCopy(files_, path_);
    }
}

void LocalGameServices::store() {
    if (path_.empty()) return;
    Json best = Json::object();
    for (const auto& [board, score] : best_) best[board] = score;
    const std::string text = Json{{"unlocked", unlocked_}, {"best", std::move(best)}}.dump();
    // A failed write is only logged. The state stays in memory and the next store writes all of it
    // again.
    if (FileError error =
            AtomicFile::write(files_, path_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        error != FileError::None)
        logWarning("The local game services' file was not written: " + std::string(toString(error)));
}

} // namespace platform
