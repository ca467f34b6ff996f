#pragma once

#include <cstdint>

/// What the compass points at.
enum class CompasType : std::int32_t {
    /// The nearest base site not yet built; costs fuel.
    compasBuildBaseType = 1,
    /// The nearest built base or surface station; costs fuel.
    compasNearBuildedBaseType = 2,
    /// The same without cost.
    compasNearBuildedBaseFreeType = 3,
};
