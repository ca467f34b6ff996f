#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class MulverApp;
class WidgetProbe;

/// Whether any line logged since the start contains the text.
using LogSearch = std::function<bool(std::string_view)>;

/// What an expectation may look at.
struct ExpectationContext {
    MulverApp& app;
    WidgetProbe& widgets;
    const LogSearch& logged;
};

/// The `expect KIND ...` lines of a driver script, by kind. The driver brings the general ones; the
/// game adds its own through its hooks.
class ExpectationRegistry {
public:
    /// Answers why the expectation failed, or none when it held.
    using Check = std::function<std::optional<std::string>(ExpectationContext&, std::span<const std::string>)>;
    struct Entry {
        std::size_t arguments;
        std::string usage;
        Check check;
    };

    /// The general kinds: visible NAME, text NAME "TEXT", log "TEXT".
    static ExpectationRegistry withGeneralKinds();

    /// Adds or replaces a kind taking exactly `arguments` words after it.
    void add(std::string kind, std::size_t arguments, std::string usage, Check check);
    const Entry* find(const std::string& kind) const;
    std::vector<std::string> kinds() const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace app
