/*
 * Turns command-line words into checked `Options`, or into a message and an exit code: 0 for help
 * and version, 2 for bad input. Values with a format of their own are first taken as text and
 * checked after the parse, so each error can name the option and quote the word. Environment
 * variables come through a function, so a caller can supply its own.
 */
#include "app/Options.h"

#include "app/Script.h"
#include "platform/app/Window.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace app {
namespace {

constexpr int kLargestSide = 16384;

// The number must fill the whole text: "768" gives 768, while "768px" stops at the "p" and is
// refused, as are an empty text and a value too large for an int. A negative number passes here
// and fails the minimum in `parseSize`.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Keeps an error to a single line: line breaks become spaces, and those left at the end are cut.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

Environment processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied, because the memory behind `getenv` may change when the environment does.
        return std::string(value);
    };
}

// An XDG folder counts only as an absolute path: "/data" gives "/data/mulver", while "data" is
// passed over for HOME. None when HOME is unset or empty as well.
std::optional<std::filesystem::path> defaultDataDir(const Environment& environment) {
    // Relative values are invalid by the base-directory convention and are ignored.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
        return std::filesystem::path(*xdg) / "mulver";
    if (auto home = environment("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".local" / "share" / "mulver";
    return std::nullopt;
}

// Splits at the first "x": "1280x768" gives 1280 and 768. In "1280x768x2" the second part is
// "768x2", which is no number, so the whole size is refused.
std::optional<platform::PixelSize> parseSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const auto width = parseSide(std::string_view(text).substr(0, cross));
    const auto height = parseSide(std::string_view(text).substr(cross + 1));
    if (!width || !height) return std::nullopt;
    constexpr auto minimum = platform::Window::minimumSize;
    // Both limits are allowed values themselves; a side of 16384 still passes.
    if (*width < minimum.width || *height < minimum.height || *width > kLargestSide || *height > kLargestSide)
        return std::nullopt;
    return platform::PixelSize{*width, *height};
}

// `options` is set in the result only on success; otherwise the caller has a text to print and the
// code to exit with.
ParsedOptions parseOptions(Program program, const std::vector<std::string>& args, const Environment& environment) {
    const bool drive = program == Program::Drive;
    const std::string name = drive ? "mulver-drive" : "mulver";
    CLI::App cli(
        drive ? "Runs Mulver without a window from a script, on a simulated clock." : "Mulver, a digging game.", name);

    Options options;
    std::string dataDir;
    std::string size;
    std::string seed;
    std::string startTime;
    bool version = false;
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_option("--data-dir", dataDir,
                   drive ? "Folder for saves and settings (default: a new temporary folder)"
                         : "Folder for saves and settings (default: $XDG_DATA_HOME/mulver or ~/.local/share/mulver)");
    cli.add_option("--size", size, "Window size in pixels, WxH (default 1280x768)");
    if (drive) {
        cli.add_option("--seed", seed, "Seed of the random source, a whole number (default 1)");
        // Marked as required, so its absence makes the parse itself fail.
        cli.add_option("--script", options.script, "Script of commands to run")->required();
        cli.add_option("--start-time", startTime,
                       "The game's date and time as seconds since 1970, in UTC; it runs on from there in real "
                       "time (default: the system's clock and time zone)");
    } else {
        cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    }

    // The parser expects the program's name first, as in `main`. The pointers refer to `name` and
    // `args`, which both outlive the parse.
    std::vector<const char*> argv{name.c_str()};
    for (const auto& arg : args) argv.push_back(arg.c_str());
    try {
        cli.parse(int(argv.size()), argv.data());
    } catch (const CLI::CallForHelp&) { return {std::nullopt, 0, cli.help()}; } catch (const CLI::ParseError& error) {
        // `mulver-drive --version` ends up here, because the missing script is an error; the flag
        // has been set by then, so the version wins over the message.
        if (version) return {std::nullopt, 0, name + " " MULVER_VERSION "\n"};
        return {std::nullopt, 2, name + ": " + oneLine(error.what()) + " (see --help)\n"};
    }
    if (version) return {std::nullopt, 0, name + " " MULVER_VERSION "\n"};

    if (!size.empty()) {
        const auto parsed = parseSize(size);
        if (!parsed) {
            constexpr auto minimum = platform::Window::minimumSize;
            return {std::nullopt, 2,
                    name + ": --size wants WxH of at least " + std::to_string(minimum.width) + "x" +
                        std::to_string(minimum.height) + ", not " + quoteWord(size) + "\n"};
        }
        options.size = *parsed;
    }
    if (!seed.empty()) {
        // Writes straight into `options.seed`, which otherwise keeps its default. Trailing
        // characters are refused: "12x" stops at the "x".
        const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
        if (error != std::errc() || end != seed.data() + seed.size())
            return {std::nullopt, 2, name + ": --seed wants a whole number, not " + quoteWord(seed) + "\n"};
    }
    if (!startTime.empty()) {
        std::int64_t seconds = 0;
        const auto [end, error] = std::from_chars(startTime.data(), startTime.data() + startTime.size(), seconds);
        // Zero is accepted, as the first second of 1970; negative values are not.
        if (error != std::errc() || end != startTime.data() + startTime.size() || seconds < 0)
            return {std::nullopt, 2,
                    name + ": --start-time wants seconds since 1970, not " + quoteWord(startTime) + "\n"};
        options.startTime = seconds;
    }
    // A folder given on the command line wins over the environment. For the driver without one,
    // `dataDir` stays as it was, and the environment is not consulted.
    if (!dataDir.empty()) {
        options.dataDir = dataDir;
    } else if (!drive) {
        const auto fallback = defaultDataDir(environment);
        if (!fallback) return {std::nullopt, 2, name + ": no data folder: set HOME or give --data-dir\n"};
        options.dataDir = *fallback;
    }
    return {options, 0, {}};
}

} // namespace app
