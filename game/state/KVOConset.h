#pragma once

#include <cstdint>

/// Consent and ad-tracking status.
enum class KVOConset : std::int32_t {
    Unknown = 0,
    Allowed = 1,
    NotAllowed = 2,
};

/// Every stored status is read back through this: an unknown number is `Unknown`.
struct UtilsConset {
    static constexpr KVOConset toConset(int value) {
        switch (value) {
        case 1: return KVOConset::Allowed;
        case 2: return KVOConset::NotAllowed;
        default: return KVOConset::Unknown;
        }
    }
};
