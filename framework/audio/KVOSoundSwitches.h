#pragma once

#include <functional>
#include <optional>

/// The player's sound and music switches as the framework's audio reads them. The configuration belongs to the
/// game, so the game installs a reader at start; without one, or while it answers none, there is no configuration.
/// Main thread only.
struct KVOSoundSwitches {
    bool isSound = true;
    bool isMusic = true;

    using Reader = std::function<std::optional<KVOSoundSwitches>()>;
    static void setReader(Reader reader);
    static std::optional<KVOSoundSwitches> current();
};
