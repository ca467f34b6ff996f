#pragma once

#include "framework/localization/KVOLocalization.h"

#include <string>
#include <string_view>

/// The short form every screen uses for its texts.
class KVOLoc {
public:
    static std::string Get(std::string_view text) { return KVOLocalization::Get(text); }
    /// The key text + "_" + value, as "tutorial_3"; a text already ending in "_" gets no second one.
    static std::string Get(std::string_view text, int value) {
        std::string key(text);
        if (!key.ends_with('_')) key += '_';
        return KVOLocalization::Get(key + std::to_string(value));
    }
};
