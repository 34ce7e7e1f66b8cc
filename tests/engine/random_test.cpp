// The seeded generator: same seed, same draws; ranges and their ends.
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

namespace {

using engine::Random;

// Checks that a seed fixes the sequence of draws and that integer and float draws keep to their
// ranges. Draws restarts the shared generator and collects 32 integers, so two calls with one seed
// must agree whatever ran before. The range tests also seed first, which makes their outcome the
// same on every run.
std::vector<int> Draws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < 32; ++i) draws.push_back(Random::Range(0, 1000000));
    return draws;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomTest, SequenceIsFixedAcrossPlatforms) {
    // Our own integer arithmetic: these values must never change, or recorded headless runs with a
    // given seed would replay differently.
    Random::Seed(1);
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{70, 52, 57, 39}));
}

TEST(RandomTest, IntegerRangeExcludesItsMaximumAndReachesEveryValue) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // The range -3 to 3 holds seven integers, so each must have turned up in the 2000 draws.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomTest, EmptyRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(RandomTest, FullIntegerRangeDoesNotOverflow) {
    Random::Seed(3);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, too large for an int, so the generator cannot
        // compute it in signed 32-bit arithmetic.
        const int value = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(value, std::numeric_limits<int>::max());
    }
}

TEST(RandomTest, ValueStaysWithinZeroAndOne) {
    Random::Seed(11);
    float low = 1;
    float high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        // The top end is allowed here, unlike in the integer ranges.
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
