#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// Where every log line of the process goes. The default sink writes to standard error;
/// the framework's logger and the tests install their own.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Installs a sink (empty for the default one) and gives back the one it replaces.
LogSink setLogSink(LogSink sink);
void log(LogLevel level, std::string_view text);

inline void logInfo(std::string_view text) { log(LogLevel::Info, text); }
inline void logWarning(std::string_view text) { log(LogLevel::Warning, text); }
inline void logError(std::string_view text) { log(LogLevel::Error, text); }

} // namespace platform
