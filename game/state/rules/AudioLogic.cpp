#include "game/state/rules/AudioLogic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Scene 1 is the main menu and world w plays in scene w + 2: grass and cloud share their music.
constexpr std::array<std::pair<int, std::string_view>, 4> musicPlaylist{{
    {1, "Music_MainMenu"},
    {2, "Music_Earth"},
    {3, "Music_Ice"},
    {4, "Music_Earth"},
}};

} // namespace

std::string_view AudioLogic::musicForScene(int sceneId) {
    auto it = std::ranges::find(musicPlaylist, sceneId, &std::pair<int, std::string_view>::first);
    return it == musicPlaylist.end() ? std::string_view() : it->second;
}
