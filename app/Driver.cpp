/*
 * Plays a parsed script on the game through one table of named commands. check looks up every
 * line's command and tests its words without running anything; run then calls the handlers in
 * script order, and a handler sends simulated events, runs frames or asks a probe. Handlers such
 * as key, tap and resize unwrap their parsed words without testing them, so check has to pass
 * before run is called. Frames are stepped once at the start of run and after that by runFrames,
 * so a line that only sends an event runs no frame itself.
 */
#include "app/Driver.h"

#include "app/GameProbe.h"
#include "app/GameWiring.h"

#include "app/MulverApp.h"
#include "app/Script.h"
#include "app/WidgetProbe.h"
#include "platform/graphics/Renderer.h"

#include <charconv>

namespace app {
namespace {

using Kind = platform::SimulatedEvent::Kind;

std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads nan and inf. The negated comparison refuses nan, for which value < 0
    // would be false, and the upper bound refuses inf. Leftover text is refused as well: "5s"
    // stops at the s, so end is not the end of the text.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1e6) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> parseInteger(const std::string& text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for T comes back as an error, not wrapped. With an unsigned T a minus
    // sign is an error too, so "-1" is never read as a huge count.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
}

// Answers none when the word fits, else the message for the script's author. The tests use the
// parsers the handlers use; the pixel bounds here and in resize must stay equal, since resize
// unwraps its result unchecked.
std::optional<std::string> checkArg(Driver::Arg kind, const std::string& word) {
    switch (kind) {
    case Driver::Arg::Word: return std::nullopt;
    case Driver::Arg::Direction:
        if (word == "down" || word == "up") return std::nullopt;
        return quoteWord(word) + " is not down or up";
    case Driver::Arg::Key:
        if (platform::keyFromName(word)) return std::nullopt;
        return "no key is named " + quoteWord(word);
    case Driver::Arg::Seconds:
        if (parseSeconds(word)) return std::nullopt;
        return quoteWord(word) + " is not a number of seconds";
    case Driver::Arg::Count:
        if (parseInteger<std::uint64_t>(word, 0, 10'000'000)) return std::nullopt;
        return quoteWord(word) + " is not a count";
    case Driver::Arg::Pixels:
        if (parseInteger<int>(word, 1, 16384)) return std::nullopt;
        return quoteWord(word) + " is not a size in pixels";
    }
    return std::nullopt;
}

/// None when the command did what it should, else why not.
std::optional<std::string> unless(bool done, std::string why) {
    if (done) return std::nullopt;
    return why;
}

void simulateKey(Driver& driver, platform::Key key, bool down) {
    driver.app().application().simulate({down ? Kind::KeyDown : Kind::KeyUp, key, {}});
}

// Window events carry no key or size, so those fields are filled with neutral values. Answers none
// so that a handler can return the call directly.
std::optional<std::string> simulateWindow(Driver& driver, Kind kind) {
    driver.app().application().simulate({kind, platform::Key::Unknown, {}});
    return std::nullopt;
}

} // namespace

const std::vector<Driver::Command>& Driver::commands() {
    using A = Arg;
    // Built once, on the first call. The handlers are lambdas inside a member function, which lets
    // them reach the private widgets_ and expect. For expect and set the word list is not used:
    // check tests those two by their own rules.
    static const std::vector<Command> table{
        {"key",
         {A::Direction, A::Key},
         [](Driver& d, auto args) {
             simulateKey(d, *platform::keyFromName(args[1]), args[0] == "down");
             return std::optional<std::string>();
         }},
        {"tap",
         {A::Key, A::Seconds},
         [](Driver& d, auto args) {
             // Held for the given time; the release is seen by the next frame that runs.
             const auto key = *platform::keyFromName(args[0]);
             simulateKey(d, key, true);
             // The frames have to run between press and release, or the game would get both before
             // it could see the key held.
             d.runSeconds(*parseSeconds(args[1]));
             simulateKey(d, key, false);
             return std::optional<std::string>();
         }},
        {"click",
         {A::Word},
         [](Driver& d, auto args) {
             return unless(d.widgets_.click(args[0]), "nothing visible to click is named " + quoteWord(args[0]));
         }},
        {"wait",
         {A::Seconds},
         [](Driver& d, auto args) {
             d.runSeconds(*parseSeconds(args[0]));
             return std::optional<std::string>();
         }},
        {"frames",
         {A::Count},
         [](Driver& d, auto args) {
             d.runFrames(*parseInteger<std::uint64_t>(args[0], 0, 10'000'000));
             return std::optional<std::string>();
         }},
        {"expect", {A::Word}, [](Driver& d, auto args) { return d.expect(args); }},
        {"screenshot",
         {A::Word},
         [](Driver& d, auto args) {
             return unless(d.app().application().display().saveScreenshot(args[0]),
                           "cannot write " + quoteWord(args[0]));
         }},
        {"resize",
         {A::Pixels, A::Pixels},
         [](Driver& d, auto args) {
             const platform::PixelSize size{*parseInteger<int>(args[0], 1, 16384),
                                            *parseInteger<int>(args[1], 1, 16384)};
             d.app().application().simulate({Kind::Resized, platform::Key::Unknown, size});
             return std::optional<std::string>();
         }},
        {"newgame",
         {A::Count, A::Count},
         [](Driver&, auto args) {
             // A new game of a world (0 grass, 1 ice, 2 cloud) in a save slot, as the menu starts one.
             return unless(startNewGame(*parseInteger<int>(args[0], 0, 1000), *parseInteger<int>(args[1], 0, 1000)),
                           "no game can start here");
         }},
        {"teleport",
         {A::Count, A::Count},
         [](Driver&, auto args) {
             return unless(teleportMulver(*parseInteger<int>(args[0], 0, 1000), *parseInteger<int>(args[1], 0, 100000)),
                           "no game scene is running");
         }},
        {"set",
         {A::Word},
         [](Driver&, auto args) {
             // Arranges the game: set KEY VALUE (fuel, life, money, diamonds, backpack) or set cell COL ROW VALUE.
             return game_probe::runSet(args);
         }},
        {"background", {}, [](Driver& d, auto) { return simulateWindow(d, Kind::FocusLost); }},
        {"foreground", {}, [](Driver& d, auto) { return simulateWindow(d, Kind::FocusGained); }},
        {"quit", {}, [](Driver& d, auto) { return simulateWindow(d, Kind::Close); }},
    };
    return table;
}

// The application and the widget probe are kept by reference and must outlive the driver; the log
// search and the expectations are moved in and owned.
Driver::Driver(MulverApp& app, WidgetProbe& widgets, LogSearch logged, ExpectationRegistry expectations)
    : app_(app), widgets_(widgets), logged_(std::move(logged)), expectations_(std::move(expectations)) {}

std::optional<ScriptError> Driver::check(std::span<const ScriptLine> lines) const {
    for (const ScriptLine& line : lines) {
        auto fail = [&](std::string message) { return ScriptError{line.number, std::move(message)}; };
        const auto& table = commands();
        auto command =
            std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == line.command; });
        if (command == table.end()) return fail("no command is named " + quoteWord(line.command));

        if (command->name == "expect") {
            // Tested before args[0] is read and before 1 is taken from the size, which is unsigned
            // and would wrap round at zero.
            if (line.args.empty()) return fail("expect wants a kind");
            const auto* entry = expectations_.find(line.args[0]);
            if (!entry) return fail("no expectation is named " + quoteWord(line.args[0]));
            // The kind itself is not counted: expect text NAME "TEXT" has three words, and 3 - 1
            // matches the 2 that text was added with.
            if (line.args.size() - 1 != entry->arguments) return fail("usage: expect " + entry->usage);
            continue;
        }
        if (command->name == "set") {
            if (auto wrong = game_probe::checkSetWords(line.args)) return fail(*wrong);
            continue;
        }
        if (line.args.size() != command->args.size())
            return fail(command->name + " wants " + std::to_string(command->args.size()) + " words after it");
        for (std::size_t i = 0; i < line.args.size(); ++i)
            if (auto wrong = checkArg(command->args[i], line.args[i])) return fail(*wrong);
    }
    return std::nullopt;
}

std::optional<Driver::Failure> Driver::run(std::span<const ScriptLine> lines) {
    auto& application = app_.application();
    std::optional<Failure> failure;
    // The launch frame runs before the first line, so even a script that starts with an
    // expectation finds a game that has had a frame.
    application.step();
    for (const ScriptLine& line : lines) {
        // Tested before each line: once the game has asked to quit, the remaining lines are
        // skipped and that is not a failure.
        if (application.quitRequested()) break;
        const auto& table = commands();
        auto command =
            std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == line.command; });
        if (command == table.end()) {
            failure = Failure{line.number, "no command is named " + quoteWord(line.command)};
            break;
        }
        if (auto why = command->run(*this, line.args)) {
            // Leaves the loop instead of returning, so that the shutdown below also runs after a
            // failed line.
            failure = Failure{line.number, *why};
            break;
        }
    }
    application.shutdown();
    return failure;
}

void Driver::runFrames(std::uint64_t count) {
    auto& application = app_.application();
    auto& renderer = app_.renderer();
    // A quit ends the run early, whatever is left of the count. With a count of 45 and a sample of
    // 30, frames 0, 30 and 44 are drawn.
    for (std::uint64_t i = 0; i < count && !application.quitRequested(); ++i) {
        // Rasterising is nearly all of a headless frame. The frame a later command can look at (a screenshot, a
        // click) is always drawn, and a sample of the others so that a fault in drawing still shows in the log.
        renderer.drawing = i + 1 == count || i % sampledFrames == 0;
        application.step();
    }
    // Turned on again for frames stepped elsewhere; after an early quit the last frame may have
    // been an undrawn one.
    renderer.drawing = true;
}

// Seconds become a number of frames of the simulated clock, so no real time is waited for here.
void Driver::runSeconds(double seconds) { runFrames(platform::SimulatedClock::framesFor(seconds)); }

std::optional<std::string> Driver::expect(std::span<const std::string> args) {
    const auto* entry = expectations_.find(args[0]);
    if (!entry) return "no expectation is named " + quoteWord(args[0]);
    // The context only refers to the driver's own members and lives for this one call, so a check
    // must not keep it.
    ExpectationContext context{app_, widgets_, logged_};
    // The kind is cut off, so that a check finds its own first word at args[0].
    return entry->check(context, args.subspan(1));
}

} // namespace app
