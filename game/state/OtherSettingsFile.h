#pragma once

#include "framework/files/KVOSavable.h"
#include "game/state/saves/OtherSettings.h"

#include <cstdint>
#include <optional>

/// The object file "otherSvg" in "saves/" that holds the game's small other settings.
class OtherSettingsFile : public KVOSavable, public OtherSettings::Store {
    MULVER_SAVABLE(OtherSettingsFile, KVOSavable)
public:
    static void describeSave(KVOSaveFields<OtherSettingsFile>& fields);

    std::int64_t lastOpen = 0;
    bool wasClickedOk = false;

    /// The stored settings; none when the file is missing or cannot be read.
    static std::optional<OtherSettings> load();
    void save(const OtherSettings& settings) override;
};
