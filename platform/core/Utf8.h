#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// Characters of UTF-8 text: every byte but the continuation bytes.
inline std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace platform
