#pragma once

#include <cstdio>

namespace bench {

/// Runs every scenario and prints each figure beside its baseline and its limit. The exit code: 0 when every
/// figure was measured (whether or not it holds), 1 when a scenario could not run.
int printFigures(bool quick, std::FILE* out);

} // namespace bench
