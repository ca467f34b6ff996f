/*
 * Adapts the facade's game-services interface to the static native layer. It keeps no state: each
 * call, with its callback, is handed straight on, so results arrive whenever that layer delivers
 * them.
 */
#include "services/game_services/FacadeGameServices.h"

#include "services/game_services/KVOGameServicesNative.h"

bool FacadeGameServices::loggedIn() const { return KVOGameServicesNative::isLoggedIn(); }

std::optional<std::string> FacadeGameServices::localUserName() const {
    // The login check comes first, so the name is requested just for a logged-in player. An empty
    // name counts as none, which means a returned name has at least one character.
    if (!loggedIn()) return std::nullopt;
    std::string name = KVOGameServicesNative::services().playerName();
    if (name.empty()) return std::nullopt;
    return name;
}

void FacadeGameServices::logIn(Done done) { KVOGameServicesNative::logIn(std::move(done)); }

void FacadeGameServices::showAchievements() { KVOGameServicesNative::showAchievements(); }

void FacadeGameServices::showLeaderboard(const std::string& id) { KVOGameServicesNative::showLeaderboard(id); }

void FacadeGameServices::submitAchievement(const std::string& id, Done done) {
    KVOGameServicesNative::submitAchievement(id, std::move(done));
}

void FacadeGameServices::submitScore(std::int64_t score, const std::string& id, Done done) {
    KVOGameServicesNative::submitScore(score, id, std::move(done));
}

void FacadeGameServices::getPlayerScore(const std::string& id, ScoreLoaded done) {
    KVOGameServicesNative::getPlayerScore(id, std::move(done));
}
