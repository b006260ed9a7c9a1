/*
 * Checks that integer draws include the first bound and leave out the second, whichever is larger,
 * and that equal bounds give that bound.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace qv {

TEST(Random, IntegerDrawsExcludeTheSecondBoundInEitherOrder)
{
    RandomGenerator generator(7);
    std::map<int, int> rising;
    std::map<int, int> falling;
    for (int i = 0; i < 300; ++i) {
        ++rising[generator.Range(10, 13)];
        ++falling[generator.Range(13, 10)];
    }
    EXPECT_EQ(rising.begin()->first, 10);
    EXPECT_EQ(rising.rbegin()->first, 12);
    // Range(13, 10) draws 13, 12 or 11.
    EXPECT_EQ(falling.begin()->first, 11);
    EXPECT_EQ(falling.rbegin()->first, 13);
    EXPECT_EQ(generator.Range(5, 5), 5);
}

} // namespace qv
