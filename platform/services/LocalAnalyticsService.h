#pragma once

#include "platform/services/AnalyticsService.h"
#include "platform/services/StandIn.h"
#include "platform/storage/FileSystem.h"

#include <cstdint>
#include <string>

namespace platform {

/// The analytics service kept on this machine: every event recorded while data collection runs becomes one JSON
/// line, in order, in a file that never grows beyond its limit (the oldest lines are dropped first). Events
/// while collection is stopped are dropped, so a withdrawn consent keeps nothing. Nothing leaves the machine.
///
/// A line: {"seq":4,"time":1700000000000,"environment":"test","user":"id","event":"TrackEvent",
///          "parameters":[{"name":"event","type":"string","value":"dailyAppOpen"}]}
class LocalAnalyticsService : public AnalyticsService {
public:
    LocalAnalyticsService(FileSystem& files, std::string path, std::int64_t limitBytes, PostToMain post);

    StandInBehaviour behaviour;

    void initialize(std::string environment, std::function<void(bool)> done) override;
    void setExternalUserId(std::string userId) override { userId_ = std::move(userId); }
    void startDataCollection() override { collecting_ = true; }
    void stopDataCollection() override { collecting_ = false; }
    void recordEvent(AnalyticsEvent event) override;

    bool isCollecting() const { return collecting_; }
    const std::string& path() const { return path_; }
    /// The line of one event, without its line end.
    std::string lineOf(const AnalyticsEvent& event, std::int64_t timeMs);

    /// Milliseconds since 1970 for the lines; the system clock unless replaced.
    std::function<std::int64_t()> now;

private:
    void append(const std::string& line);

    FileSystem& files_;
    std::string path_;
    std::int64_t limitBytes_;
    PostToMain post_;
    std::string environment_ = "test";
    std::string userId_;
    bool collecting_ = false;
    std::int64_t sequence_ = 0;
};

} // namespace platform
