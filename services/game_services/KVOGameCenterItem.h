#pragma once

#include <string>

/// An achievement or leaderboard: its key and its id on each platform.
struct KVOGameCenterItem {
    std::string _ski;
    bool isAchievement = true;
    std::string idIOS;
    std::string idGooglePlay;

    KVOGameCenterItem(std::string key, bool achievement)
        : _ski(key), isAchievement(achievement), idIOS(key), idGooglePlay(key) {}
    KVOGameCenterItem(std::string key, bool achievement, std::string iosId, std::string playId)
        : _ski(std::move(key)), isAchievement(achievement), idIOS(std::move(iosId)), idGooglePlay(std::move(playId)) {}

    const std::string& ID() const { return _ski; }
    /// The id on the platform the game runs on.
    const std::string& SKI() const;
    /// The record as a line of a generated table.
    std::string toCode() const;
    std::string toCodeVar() const;
};
