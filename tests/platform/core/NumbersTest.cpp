/*
 * Pins down float to integer conversion where a plain cast is undefined in C++: NaN gives 0, and
 * values out of range stop at the type's limits.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <limits>

using platform::truncToInt;
using platform::truncToLong;

TEST(Numbers, TruncatesTowardZeroAndDefinesTheEdges) {
    EXPECT_EQ(truncToInt(91.99f), 91);
    EXPECT_EQ(truncToInt(-2.7f), -2);
    EXPECT_EQ(truncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(truncToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(truncToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(truncToLong(std::numeric_limits<float>::infinity()), std::numeric_limits<long long>::max());
}

TEST(Numbers, SinglePrecisionArithmeticIsNotWidened) {
    // Volatile makes the product be computed at run time. 2.3f is slightly below 2.3, so a wider
    // product is about 91.999998 and truncates to 91; rounded to float it is 92.
    volatile float count = 40;
    volatile float price = 2.3f;
    EXPECT_EQ(truncToInt(count * price), 92);
}
