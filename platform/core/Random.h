#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The process's shared random source. Unseeded in the game; tests and the driver seed it to repeat a run.
class Random {
public:
    static Random& shared();

    void seed(std::uint64_t value) { engine_.seed(value); }
    void seedFromEntropy();

    /// A float in [min, max], both ends included.
    float range(float min, float max);
    /// An integer in [min, max): the upper end is excluded; answers min when the range is empty.
    int range(int min, int max);
    /// A float in [0, 1].
    float value() { return range(0.f, 1.f); }

    std::uint64_t next() { return engine_(); }

private:
    std::mt19937_64 engine_{0x6d756c766572ULL};
};

} // namespace platform
