#pragma once

#include <string_view>

/// The music of each scene and the bus it plays on.
class AudioLogic {
public:
    static constexpr std::string_view MUSIC_BUS = "Music";

    /// The music group of a scene, or "" for a scene without music.
    static std::string_view musicForScene(int sceneId);
};
