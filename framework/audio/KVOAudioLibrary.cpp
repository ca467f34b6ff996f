/*
 * Turns the sound library's XML into buses and groups, and finds clip files on disk.
 * loadResource() builds a path below the folder given to setContentFolder(), load() reads that
 * file whole, and parse() checks it through an XmlReader that reports a problem with file name and
 * line. The first problem throws, so a caller of parse() or load() gets a complete library or
 * none. loadResource() turns the exception into a log entry and an empty result;
 * setContentFolder() has to run before it.
 */
#include "framework/audio/KVOAudioLibrary.h"

#include "framework/logging/KVOLogController.h"
#include "platform/scene/ClassInfo.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so the folder can be set or read during start-up
// whatever the order of other statics. It stays empty until setContentFolder() runs.
fs::path& resourceFolder() {
    static fs::path folder;
    return folder;
}

class XmlReader {
public:
    XmlReader(std::string_view xml, std::string_view fileName) : xml_(xml), fileName_(fileName) {}

    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& message) const {
        fail(node.offset_debug(), message);
    }
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& message) const {
        throw platform::ContentError(fmt::format("{}:{}: {}", fileName_, lineAt(offset), message));
    }

    void allowOnly(const pugi::xml_node& node, std::initializer_list<std::string_view> names) const {
        for (auto attribute : node.attributes())
            if (std::find(names.begin(), names.end(), std::string_view(attribute.name())) == names.end())
                fail(node, fmt::format("unknown attribute \"{}\" of <{}>", attribute.name(), node.name()));
    }

    std::string text(const pugi::xml_node& node, const char* name, bool required) const {
        auto attribute = node.attribute(name);
        // pugixml gives "" for a missing attribute, so an optional one reads the same whether
        // absent or empty. A required one only has to be present: name="" passes here, which is
        // why parse() tests names for emptiness itself.
        if (!attribute && required) fail(node, fmt::format("<{}> needs the attribute \"{}\"", node.name(), name));
        return attribute.value();
    }

    /// A number that is never negative; `zeroAllowed` false also refuses 0.
    float number(const pugi::xml_node& node, const char* name, float fallback, bool zeroAllowed = true) const {
        auto attribute = node.attribute(name);
        if (!attribute) return fallback;
        const std::string_view text = attribute.value();
        float value = 0;
        // from_chars ignores the locale, so "0.5" reads the same on every machine. It also stops
        // at the first character it can't use, hence the test of `end`: "0.5x" leaves "x" over and
        // is refused, as are "" and " 1".
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size())
            fail(node, fmt::format("\"{}\" is not a number ({})", text, name));
        if (value < 0 || (!zeroAllowed && value == 0))
            fail(node, fmt::format("{} must {}", name, zeroAllowed ? "not be negative" : "be above 0"));
        return value;
    }

    bool flag(const pugi::xml_node& node, const char* name) const {
        auto attribute = node.attribute(name);
        if (!attribute) return false;
        const std::string_view text = attribute.value();
        // The match is exact, so "True" or "1" is an error and not a silent false.
        if (text == "true") return true;
        if (text == "false") return false;
        fail(node, fmt::format("\"{}\" is not true or false ({})", text, name));
    }

private:
    int lineAt(std::ptrdiff_t offset) const {
        const auto end = xml_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ptrdiff_t(xml_.size()));
        return 1 + int(std::count(xml_.begin(), end, '\n'));
    }

    std::string_view xml_;
    std::string fileName_;
};

} // namespace

// The result points into `buses`, so it holds only while this library lives and that vector is
// unchanged. findGroup() follows the same rule with `groups`.
const KVOAudioLibrary::Bus* KVOAudioLibrary::findBus(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = std::find_if(buses.begin(), buses.end(), [&](const Bus& b) { return b.name == name; });
    return it == buses.end() ? nullptr : &*it;
}

const KVOAudioLibrary::Group* KVOAudioLibrary::findGroup(std::string_view name) const {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.name == name; });
    return it == groups.end() ? nullptr : &*it;
}

std::optional<fs::path> KVOAudioLibrary::clipFile(const fs::path& contentFolder, std::string_view clip) {
    if (clip.empty()) return std::nullopt;
    std::error_code error;
    const fs::path named = contentFolder / fs::path(std::string(clip));
    if (named.has_extension() && fs::is_regular_file(named, error)) return named;
    // The extension is appended, not replaced, so a dot in the name survives: "sounds/hit.v2" is
    // first tried as it stands, then as "sounds/hit.v2.ogg" and "sounds/hit.v2.wav". With both
    // files present, .ogg wins. The error_code overload makes a failed lookup count as not found
    // instead of throwing.
    for (const char* extension : {".ogg", ".wav"}) {
        fs::path candidate = named;
        candidate += extension;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

KVOAudioLibrary KVOAudioLibrary::parse(std::string_view xml, std::string_view fileName,
                                       const std::optional<fs::path>& contentFolder) {
    XmlReader reader(xml, fileName);
    pugi::xml_document document;
    // Fixing the encoding to UTF-8 keeps pugixml from guessing and converting, so its offsets
    // count bytes of `xml` as lineAt() expects.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) reader.fail(result.offset, fmt::format("unreadable XML: {}", result.description()));
    const auto root = document.document_element();
    if (std::string_view(root.name()) != "audioLibrary") reader.fail(root, "the root element must be <audioLibrary>");
    reader.allowOnly(root, {"masterVolume"});

    KVOAudioLibrary library;
    library.masterVolume = reader.number(root, "masterVolume", 1);
    std::set<std::string, std::less<>> busNames, groupNames;
    // Bus references wait here until all elements are read, so a group may stand above the bus it
    // names. The nodes are handles into `document` and are kept for the line number of a late
    // error.
    std::vector<std::pair<pugi::xml_node, std::string>> groupBuses;

    for (auto node : root.children()) {
        // Text between elements also arrives as a node and is passed over.
        if (node.type() != pugi::node_element) continue;
        const std::string_view kind = node.name();
        if (kind == "bus") {
            reader.allowOnly(node, {"name", "volume"});
            Bus bus{reader.text(node, "name", true), reader.number(node, "volume", 1)};
            if (bus.name.empty()) reader.fail(node, "a bus needs a name");
            if (!busNames.insert(bus.name).second) reader.fail(node, fmt::format("a second bus \"{}\"", bus.name));
            library.buses.push_back(std::move(bus));
        } else if (kind == "group") {
            reader.allowOnly(node, {"name", "bus", "volume", "loop", "fadeInTime"});
            Group group;
            group.name = reader.text(node, "name", true);
            if (group.name.empty()) reader.fail(node, "a group needs a name");
            if (!groupNames.insert(group.name).second)
                reader.fail(node, fmt::format("a second group \"{}\"", group.name));
            group.bus = reader.text(node, "bus", false);
            group.volume = reader.number(node, "volume", 1);
            group.loop = reader.flag(node, "loop");
            group.fadeInTime = reader.number(node, "fadeInTime", 0);
            if (!group.bus.empty()) groupBuses.emplace_back(node, group.bus);
            for (auto child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                if (std::string_view(child.name()) != "variation")
                    reader.fail(child, fmt::format("unknown element <{}> in a group", child.name()));
                reader.allowOnly(child, {"clip", "volume", "pitch"});
                // Pitch is the one number that refuses 0; a volume of 0 is allowed.
                Variation variation{reader.text(child, "clip", true), reader.number(child, "volume", 1),
                                    reader.number(child, "pitch", 1, false)};
                // Without a content folder clips go unchecked, so a library can be parsed with no
                // sound files at hand.
                if (contentFolder && !clipFile(*contentFolder, variation.clip))
                    reader.fail(child, fmt::format("unknown sound clip \"{}\"", variation.clip));
                group.variations.push_back(std::move(variation));
            }
            if (group.variations.empty()) reader.fail(node, fmt::format("group \"{}\" has no variation", group.name));
            library.groups.push_back(std::move(group));
        } else {
            reader.fail(node, fmt::format("unknown element <{}>", kind));
        }
    }
    for (const auto& [node, bus] : groupBuses)
        if (!busNames.contains(bus)) reader.fail(node, fmt::format("unknown bus \"{}\"", bus));
    return library;
}

KVOAudioLibrary KVOAudioLibrary::load(const fs::path& file, const std::optional<fs::path>& contentFolder) {
    // Binary mode hands parse() the bytes as they are on disk, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), contentFolder);
}

void KVOAudioLibrary::setContentFolder(fs::path folder) { resourceFolder() = std::move(folder); }

const fs::path& KVOAudioLibrary::contentFolder() { return resourceFolder(); }

std::optional<KVOAudioLibrary> KVOAudioLibrary::loadResource() {
    const auto& folder = resourceFolder();
    const fs::path file = folder / fs::path(std::string(RESOURCE_FILE));
    std::error_code error;
    // With an empty folder the path would be relative to the working directory, so that case ends
    // before the disk is asked.
    if (folder.empty() || !fs::is_regular_file(file, error)) return std::nullopt;
    try {
        return load(file, folder);
    } catch (const std::exception& e) {
        KVOLogController::loge(e.what());
        return std::nullopt;
    }
}
