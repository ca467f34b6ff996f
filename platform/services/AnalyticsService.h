#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// One typed parameter value of an analytics event.
using AnalyticsValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

struct AnalyticsEvent {
    std::string name;
    /// In the order they were added.
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

/// The hosted analytics service, as the game's back end uses it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Starts the service; `done` follows later on the main thread, with whether it worked.
    virtual void initialize(std::string environment, std::function<void(bool)> done) = 0;
    virtual void setExternalUserId(std::string userId) = 0;
    virtual void startDataCollection() = 0;
    virtual void stopDataCollection() = 0;
    virtual void recordEvent(AnalyticsEvent event) = 0;
};

} // namespace platform
