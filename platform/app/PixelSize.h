/*
 * Width and height in whole units, zero by default, compared by value.
 */
#pragma once

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

} // namespace platform
