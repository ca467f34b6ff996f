/*
 * Turns each recorded event into one line of JSON and appends it to a file held under a byte
 * limit. recordEvent takes the text from lineOf, stamped by now, and hands it with a line end to
 * append, which adds it, trims the file first or drops it. A line carries the environment and user
 * as they stand at that moment, so both must be set before the events they are to mark.
 */
#include "platform/services/LocalAnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonRecord.h"

#include <chrono>

namespace platform {
namespace {

struct TypedValue {
    const char* type;
    Json value;
};

// The type name goes beside the value because a JSON number does not tell int32 from int64 or
// float from double. A float is widened, so 0.1f is written as 0.10000000149011612.
TypedValue typed(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> TypedValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return {"string", v};
            else if constexpr (std::is_same_v<V, bool>)
                return {"bool", v};
            else if constexpr (std::is_same_v<V, std::int32_t>)
                return {"int32", v};
            else if constexpr (std::is_same_v<V, std::int64_t>)
                return {"int64", v};
            else if constexpr (std::is_same_v<V, float>)
                return {"float", double(v)};
            else
                return {"double", v};
        },
        value);
}

std::int64_t systemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

LocalAnalyticsService::LocalAnalyticsService(FileSystem& files, std::string path, std::int64_t limitBytes,
                                             PostToMain post)
    : now(systemNowMs), files_(files), path_(std::move(path)), limitBytes_(limitBytes), post_(std::move(post)) {}

void LocalAnalyticsService::initialize(std::string environment, std::function<void(bool)> done) {
    environment_ = std::move(environment);
    if (behaviour.answer == StandInBehaviour::Answer::Silent || !done) return;
    const bool ok = behaviour.answer == StandInBehaviour::Answer::Succeed;
    answerLater(post_, behaviour.delayFrames, [done = std::move(done), ok] { done(ok); });
}

std::string LocalAnalyticsService::lineOf(const AnalyticsEvent& event, std::int64_t timeMs) {
    Json parameters = Json::array();
    for (const auto& [name, value] : event.parameters) {
        TypedValue t = typed(value);
        parameters.push_back({{"name", name}, {"type", t.type}, {"value", std::move(t.value)}});
    }
    // The sequence counts from 1 for each service object, so it starts again when a new object
    // appends to the same file.
    Json line = {{"seq", ++sequence_}, {"time", timeMs},      {"environment", environment_},
                 {"user", userId_},    {"event", event.name}, {"parameters", std::move(parameters)}};
    // Compact output escapes line breaks inside strings, so a record stays on one line, which
    // trimming relies on. Invalid UTF-8 is replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LocalAnalyticsService::recordEvent(AnalyticsEvent event) {
    // Checked before lineOf, so an event dropped here uses up no sequence number.
    if (!collecting_) return;
    append(lineOf(event, now()) + "\n");
}

void LocalAnalyticsService::append(const std::string& line) {
    const auto size = std::int64_t(line.size());
    if (size > limitBytes_) {
        logWarning("An analytics event larger than the file's limit was dropped");
        return;
    }
    const auto length = files_.length(path_);
    if (!length.ok() || length.value() + size <= limitBytes_) {
        if (FileError error =
                files_.appendBytes(path_, {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
            error != FileError::None)
            logWarning("Analytics event not written: " + std::string(toString(error)));
        return;
    }
    // Over the limit: keep the newest lines that fit in half of it, so that trimming is rare.
    auto text = files_.readText(path_);
    std::string kept = text.ok() ? text.value() : std::string();
    const std::size_t keep =
        std::size_t(limitBytes_ / 2) > line.size() ? std::size_t(limitBytes_ / 2) - line.size() : 0;
    if (kept.size() > keep) {
        // With a limit of 1000 and a new line of 100 bytes, 400 old bytes may stay. In a text of
        // 950 the cut falls at 550 and moves on to the next line start; searching from 549 keeps a
        // line that begins exactly at 550.
        std::size_t from = kept.size() - keep;
        const std::size_t lineStart = kept.find('\n', from == 0 ? 0 : from - 1);
        kept = lineStart == std::string::npos ? std::string() : kept.substr(lineStart + 1);
    }
    kept += line;
    if (FileError error =
            AtomicFile::write(files_, path_, {reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()});
        error != FileError::None)
        logWarning("Analytics file not trimmed: " + std::string(toString(error)));
}

} // namespace platform
