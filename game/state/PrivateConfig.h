/*
 * A plain record of one 32-bit counter starting at 0.
 */
#pragma once

#include <cstdint>

struct PrivateConfig {
    std::int32_t diamondsFoundInOneGame = 0;
};
