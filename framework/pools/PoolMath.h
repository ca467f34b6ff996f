#pragma once

#include <cstdint>
#include <string>

namespace poolMath {

/// The sentinel of a pool whose previous cell was never set.
constexpr std::int64_t kUnsetPosition = -999999;

/// The cell of a coordinate: truncated toward zero (not floored), so everything strictly between -1 and +1
/// cell sizes falls in cell 0. NaN gives 0 and overflow clamps to the range of `int`.
std::int64_t cellOf(double coordinate, double cellSize);

/// A float in its shortest round-trip form, independent of the locale.
std::string text(float value);

} // namespace poolMath
