/*
 * Seeds the shared generator on first use and maps its 64-bit output onto ranges.
 */
#include "platform/core/Random.h"

namespace platform {

Random& Random::shared() {
    static Random instance = [] {
        Random r;
        r.seedFromEntropy();
        return r;
    }();
    return instance;
}

void Random::seedFromEntropy() {
    std::random_device device;
    engine_.seed((std::uint64_t(device()) << 32) ^ device());
}

float Random::range(float min, float max) {
    // Written as a negation so that a NaN bound also ends here.
    if (!(max > min)) return min;
    // 24 random bits give every float step of [0, 1] including 1 itself.
    const float t = float(engine_() >> 40) / float((1u << 24) - 1);
    const float v = min + (max - min) * t;
    // Rounding may carry the sum just past max.
    return v > max ? max : v;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int. For [3, 7) the span is 4, giving 3 to 6.
    const auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    return int(std::int64_t(min) + std::int64_t(engine_() % span));
}

} // namespace platform
