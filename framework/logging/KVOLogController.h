#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The logger. Every line goes to the log sink with its level prefix; outside release builds the text
/// also goes to the console. Callable from any thread.
class KVOLogController {
public:
    static void logi(std::string_view logText);
    static void logw(std::string_view logText);
    static void loge(std::string_view logText);
    /// Dropped entirely in release builds.
    static void logd(std::string_view logText);
    /// The text (when given) and the exception; the sink gets "EXC: " + text only when a text is given.
    static void logexc(const std::exception_ptr& e, std::optional<std::string_view> text);
    static void logexc(const std::exception& e, std::optional<std::string_view> text);

    /// Where the prefixed lines go; the default keeps nothing.
    using Sink = std::function<void(const std::string& oneLine, bool alwaysSave)>;
    static void setSink(Sink sink);
};
