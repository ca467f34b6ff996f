#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace platform {

/// The named physics layers of the game. An object's layer is an index into this table; masks have one bit per layer.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int Ignore = 1;
    static constexpr int Field = 2;
    static constexpr int Player = 3;
    static constexpr int UI = 4;
    static constexpr int count = 32;

    static constexpr std::uint32_t allMask = 0xffffffffu;
    /// What a cast sees when it names no layers: everything but the ignored layer.
    static constexpr std::uint32_t defaultCastMask = ~(1u << Ignore);

    /// The index of a named layer, for content; nothing for an unknown name.
    static std::optional<int> byName(std::string_view name);
    /// The name of a layer, or "" for an unnamed index.
    static std::string_view name(int layer);
    static constexpr std::uint32_t bit(int layer) { return layer >= 0 && layer < count ? 1u << layer : 0u; }
    /// The mask of the named layers; unknown names add nothing.
    static std::uint32_t mask(std::initializer_list<std::string_view> names);
};

} // namespace platform
