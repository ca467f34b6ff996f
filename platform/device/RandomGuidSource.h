#pragma once

#include "platform/device/GuidSource.h"

#include <cstdint>
#include <mutex>
#include <random>

namespace platform {

/// Random (version 4) UUIDs, seeded from the operating system's entropy unless a test gives a seed.
class RandomGuidSource : public GuidSource {
public:
    RandomGuidSource();
    explicit RandomGuidSource(std::uint64_t seed) : engine_(seed) {}

    std::string next() override;

private:
    std::mutex mutex_;
    std::mt19937_64 engine_;
};

} // namespace platform
