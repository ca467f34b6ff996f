#pragma once

#include "platform/app/PixelSize.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Program { Game, Drive };

struct Options {
    /// Empty for the driver without --data-dir: it runs on a fresh temporary folder.
    std::filesystem::path dataDir;
    platform::PixelSize size{1280, 768};
    bool fullscreen = false;
    // The driver's.
    std::uint64_t seed = 1;
    std::filesystem::path script;
    /// Seconds since 1970 UTC at which the game's wall clock starts; none keeps the system's clock.
    std::optional<std::int64_t> startTime;
};

/// Either options to run with, or text to print and the code to exit with (0 for --help and --version,
/// 2 for a bad command line, whose text is one line).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
    std::string output;
};

/// Reads an environment variable; none when unset.
using Environment = std::function<std::optional<std::string>(const char*)>;
Environment processEnvironment();

/// $XDG_DATA_HOME/mulver, else ~/.local/share/mulver; none when neither variable is usable.
std::optional<std::filesystem::path> defaultDataDir(const Environment& environment);

/// "WxH" with both at least the window's minimum; none otherwise.
std::optional<platform::PixelSize> parseSize(const std::string& text);

/// `args` without the program's name.
ParsedOptions parseOptions(Program program, const std::vector<std::string>& args, const Environment& environment);

} // namespace app
