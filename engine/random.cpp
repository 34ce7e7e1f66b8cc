// Random: xoshiro256** with Lemire's multiply-and-reject reduction for ranges.
#include "engine/random.h"

namespace engine {

namespace {

constexpr std::uint64_t kDefaultSeed = 0x5175696C6C6F7279ull;

// Advances x in place, so repeated calls on one variable walk through a sequence of well-mixed
// words.
constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, because k = 0 would shift right by the full 64 bits, which is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The seed is a by-value copy that serves as the running counter. Its four counter values differ
// and the mixing is one-to-one, so the four words differ too. The state therefore can't become all
// zero, which the generator could never leave.
constexpr std::array<std::uint64_t, 4> StateFromSeed(std::uint64_t seed) {
    std::array<std::uint64_t, 4> state{};
    for (std::uint64_t& word : state) word = SplitMix64(seed);
    return state;
}

}  // namespace

// Draws before any Seed call are defined too: the generator starts from a fixed seed.
std::array<std::uint64_t, 4> Random::s_State = StateFromSeed(kDefaultSeed);

void Random::Seed(std::uint64_t seed) { s_State = StateFromSeed(seed); }

std::uint64_t Random::Next() {
    // Taken from the state before the update below.
    const std::uint64_t result = RotateLeft(s_State[1] * 5, 7) * 9;
    const std::uint64_t t = s_State[1] << 17;
    s_State[2] ^= s_State[0];
    s_State[3] ^= s_State[1];
    s_State[1] ^= s_State[2];
    s_State[0] ^= s_State[3];
    s_State[2] ^= t;
    s_State[3] = RotateLeft(s_State[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    unsigned __int128 product = static_cast<unsigned __int128>(Next()) * bound;
    std::uint64_t low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        // 2^64 mod bound, computed in 64 bits by wrap-around: bound 6 gives 4, so low parts 0 to 3
        // are redrawn. It is always below bound, so the outer test skips this division for most
        // small bounds.
        const std::uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(Next()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since a span such as INT_MIN to INT_MAX (4294967295) overflows
    // an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1: every result is exact in a float and both 0 and 1 occur.
    constexpr std::uint64_t kMax = (1u << 24) - 1;
    return static_cast<float>(Next() >> 40) / static_cast<float>(kMax);
}

}  // namespace engine
