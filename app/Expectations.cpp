/*
 * Keeps the checks behind expect lines in a map from kind to word count, usage text and function.
 * withGeneralKinds fills it with the kinds that need only widgets and the log, and add lets others
 * join. The checks index their words directly, so a caller must compare the count with
 * Entry::arguments first, as Driver::check does.
 */
#include "app/Expectations.h"

#include "app/Script.h"
#include "app/WidgetProbe.h"

namespace app {
ExpectationRegistry ExpectationRegistry::withGeneralKinds() {
    ExpectationRegistry registry;
    registry.add("visible", 1, "visible NAME", [](ExpectationContext& context, std::span<const std::string> args) {
        return context.widgets.isVisible(args[0])
                   ? std::nullopt
                   : std::optional<std::string>("nothing visible is named " + quoteWord(args[0]));
    });
    // Holds whenever isVisible answers false; it does not ask whether a widget of that name
    // exists.
    registry.add("hidden", 1, "hidden NAME", [](ExpectationContext& context, std::span<const std::string> args) {
        return context.widgets.isVisible(args[0]) ? std::optional<std::string>(quoteWord(args[0]) + " is still visible")
                                                  : std::nullopt;
    });
    registry.add("text", 2, "text NAME \"TEXT\"",
                 [](ExpectationContext& context, std::span<const std::string> args) -> std::optional<std::string> {
                     const auto shown = context.widgets.text(args[0]);
                     // A missing label and a wrong text are told apart, and the second message
                     // quotes what is shown.
                     if (!shown) return "no visible label is named " + quoteWord(args[0]);
                     if (*shown != args[1]) return quoteWord(args[0]) + " shows " + quoteWord(*shown);
                     return std::nullopt;
                 });
    registry.add("log", 1, "log \"TEXT\"", [](ExpectationContext& context, std::span<const std::string> args) {
        return context.logged(args[0]) ? std::nullopt
                                       : std::optional<std::string>("no log line contains " + quoteWord(args[0]));
    });
    return registry;
}

void ExpectationRegistry::add(std::string kind, std::size_t arguments, std::string usage, Check check) {
    // Assigning through the index replaces an earlier entry of the same kind.
    entries_[std::move(kind)] = Entry{arguments, std::move(usage), std::move(check)};
}

const ExpectationRegistry::Entry* ExpectationRegistry::find(const std::string& kind) const {
    auto it = entries_.find(kind);
    // Points into the map: it stays valid while other kinds are added, and shows the new entry if
    // this kind is replaced.
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ExpectationRegistry::kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [kind, entry] : entries_) kinds.push_back(kind);
    return kinds;
}

} // namespace app
