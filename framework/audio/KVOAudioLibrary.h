#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The sounds the game plays by name: buses with their volumes, and groups of variations. Content, read from
/// the XML resource "KVOAudioLibrary" below the content folder.
class KVOAudioLibrary {
public:
    static constexpr std::string_view RESOURCE_NAME = "KVOAudioLibrary";
    /// Where the resource lives below the content folder.
    static constexpr std::string_view RESOURCE_FILE = "sounds/library.xml";

    struct Bus {
        std::string name;
        float volume = 1;
    };
    struct Variation {
        /// A clip below the content folder, without its extension: "sounds/hit".
        std::string clip;
        float volume = 1;
        float pitch = 1;
    };
    struct Group {
        std::string name;
        /// "" plays at full bus volume.
        std::string bus;
        float volume = 1;
        bool loop = false;
        /// Seconds of unscaled time from silence to the full volume.
        float fadeInTime = 0;
        std::vector<Variation> variations;
    };

    float masterVolume = 1;
    std::vector<Bus> buses;
    std::vector<Group> groups;

    /// The first bus of that name; null also for an empty name.
    const Bus* findBus(std::string_view name) const;
    const Group* findGroup(std::string_view name) const;

    /// Reads a library from XML. With `contentFolder` every clip must name a file below it. A bad library throws
    /// `platform::ContentError` naming `fileName` and the line.
    static KVOAudioLibrary parse(std::string_view xml, std::string_view fileName,
                                 const std::optional<std::filesystem::path>& contentFolder = std::nullopt);
    /// Reads a library file, its clips checked against `contentFolder`; throws `platform::ContentError`.
    static KVOAudioLibrary load(const std::filesystem::path& file,
                                const std::optional<std::filesystem::path>& contentFolder = std::nullopt);

    /// The folder resources are read from; the app sets it to the content folder at start.
    static void setContentFolder(std::filesystem::path folder);
    static const std::filesystem::path& contentFolder();
    /// The resource "KVOAudioLibrary", or none when it is missing or unreadable (the reason is logged).
    static std::optional<KVOAudioLibrary> loadResource();
    /// The file of a clip below `contentFolder`, trying ".ogg" and ".wav" after a name without extension.
    static std::optional<std::filesystem::path> clipFile(const std::filesystem::path& contentFolder,
                                                         std::string_view clip);
};
