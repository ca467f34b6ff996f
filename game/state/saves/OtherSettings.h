#pragma once

#include <cstdint>

/// A small record kept as the object file "otherSvg" in "saves/": when it was last opened and whether the player
/// accepted its dialog.
class OtherSettings {
public:
    /// Writes the record's object file; the facade fills it with the data-folder file service.
    class Store {
    public:
        virtual ~Store() = default;
        virtual void save(const OtherSettings& settings) = 0;
    };

    static constexpr const char* FILE_NAME = "otherSvg";
    static constexpr const char* FOLDER = "saves/";

    /// Whole seconds since 1970-01-01 UTC of the record's creation or last change.
    std::int64_t lastOpen = 0;
    bool wasClickedOk = false;

    explicit OtherSettings(std::int64_t now) : lastOpen(now) {}

    void showDialogAndSave(std::int64_t now, Store& store);
    void onClickedOK(std::int64_t now, Store& store);
    /// No field changes between versions.
    void updateToNewVersion(std::int16_t, std::int16_t) {}
};
