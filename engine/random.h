// The one seedable random generator of the game. The sequence depends only on the seed (xoshiro256**
// seeded through splitmix64, integer arithmetic only), so a run with a given seed draws the same numbers
// on every platform and standard library.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    Random() = delete;

    static void Seed(std::uint64_t seed);

    // Integer in [min, maxExclusive); (a, a) and any empty range give min.
    static int Range(int min, int maxExclusive);

    // Float in [0, 1], both ends included.
    static float Value();

private:
    static std::uint64_t Next();
    // Uniform in [0, bound) without modulo bias; bound > 0.
    static std::uint64_t Below(std::uint64_t bound);

    static std::array<std::uint64_t, 4> s_State;
};

}  // namespace engine
