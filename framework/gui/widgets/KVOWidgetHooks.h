#pragma once

#include <string>

/// What the toolkit's widgets ask of the game above the framework: the player's configuration, the music
/// and sound effects, and the facts of the running game. The application installs the game's; without one
/// there is no configuration, and the widgets leave every setting alone.
class KVOWidgetHooks {
public:
    virtual ~KVOWidgetHooks() = default;

    /// The installed hooks, or null.
    static KVOWidgetHooks* current();
    /// Installs `hooks` (null removes them); the caller keeps them alive while installed.
    static void install(KVOWidgetHooks* hooks);

    virtual bool isSound() const = 0;
    virtual void setSound(bool on) = 0;
    virtual bool isMusic() const = 0;
    virtual void setMusic(bool on) = 0;
    virtual std::string language() const = 0;
    /// Stores the language, selects it in the text table, refreshes the registered labels and saves.
    virtual void updateLanguage(const std::string& language) = 0;
    virtual void saveConfig() = 0;

    /// Starts the music of a scene unless it already plays.
    virtual void updateMusic(int sceneBuildIndex) = 0;
    virtual void stopMusic() = 0;
    /// Stops every sound effect, the looping ones included.
    virtual void stopAllSounds() = 0;

    /// The player's user id.
    virtual std::string uniqueId() const = 0;
};
