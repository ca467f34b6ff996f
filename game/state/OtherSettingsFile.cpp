/*
 * Moves the small other settings between the in-memory `OtherSettings` value and their object
 * file, copying both fields by hand in each direction.
 */
#include "game/state/OtherSettingsFile.h"

#include "framework/files/KVOFilesUtils.h"

MULVER_REGISTER_SAVABLE(OtherSettingsFile)

void OtherSettingsFile::describeSave(KVOSaveFields<OtherSettingsFile>& fields) {
    fields.field<std::int64_t>("lastOpen", &OtherSettingsFile::lastOpen)
        .field<bool>("wasClickedOk", &OtherSettingsFile::wasClickedOk);
}

std::optional<OtherSettings> OtherSettingsFile::load() {
    auto stored = KVOFilesUtils::Load<OtherSettingsFile>(OtherSettings::FILE_NAME, OtherSettings::FOLDER);
    if (!stored) return std::nullopt;
    OtherSettings settings(stored->lastOpen);
    // The constructor is given the open time alone; the flag follows separately.
    settings.wasClickedOk = stored->wasClickedOk;
    return settings;
}

void OtherSettingsFile::save(const OtherSettings& settings) {
    // Copied in first, because this object is the record that gets written.
    lastOpen = settings.lastOpen;
    wasClickedOk = settings.wasClickedOk;
    KVOFilesUtils::Save(*this, OtherSettings::FILE_NAME, OtherSettings::FOLDER);
}
