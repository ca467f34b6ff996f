/*
 * Translates between layer names and indices through one fixed table, and builds masks from names.
 */
#include "platform/physics/Layers.h"

#include <array>

namespace platform {
namespace {

// The position is the layer's index, so the order must match the constants in `Layers`.
constexpr std::array<std::string_view, 5> names = {"Default", "Ignore", "Field", "Player", "UI"};

} // namespace

std::optional<int> Layers::byName(std::string_view layerName) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == layerName) return int(i);
    return std::nullopt;
}

std::string_view Layers::name(int layer) {
    return layer >= 0 && std::size_t(layer) < names.size() ? names[std::size_t(layer)] : std::string_view();
}

std::uint32_t Layers::mask(std::initializer_list<std::string_view> layerNames) {
    std::uint32_t bits = 0;
    // "Field" and "Player" are layers 2 and 3: 4 | 8 gives 12.
    for (auto n : layerNames)
        if (auto layer = byName(n)) bits |= bit(*layer);
    return bits;
}

} // namespace platform
