/*
 * Expands a 64-bit seed into four words of state and derives all draws from NextUInt. The integer
 * Range and Value use one step each and NextDouble two. Changing how many steps a call takes
 * shifts every later result of that stream.
 */
#include "engine/core/Random.h"

namespace wh {

namespace {
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must stay within 1 to 31, because a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
/// A fixed, well-mixed function of the run seed, different from it for every seed.
std::uint64_t CosmeticSeed(std::uint64_t seed) {
    std::uint64_t x = seed ^ 0xC05E71C5C05E71C5ull;
    return SplitMix64(x);
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    Seed_ = seed;
    std::uint64_t x = seed;
    // SplitMix64 advances x through its reference, so the two results come from successive steps.
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    State_[0] = std::uint32_t(a);
    State_[1] = std::uint32_t(a >> 32);
    State_[2] = std::uint32_t(b);
    State_[3] = std::uint32_t(b >> 32);
    // An all-zero state would only ever produce zeros.
    if ((State_[0] | State_[1] | State_[2] | State_[3]) == 0) State_[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(State_[1] * 5, 7) * 9;
    // Saved before State_[1] changes below.
    const std::uint32_t t = State_[1] << 9;
    State_[2] ^= State_[0];
    State_[3] ^= State_[1];
    State_[1] ^= State_[2];
    State_[0] ^= State_[3];
    State_[2] ^= t;
    State_[3] = Rotl(State_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so an empty range leaves the stream where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the distance between two ints can overflow int. With Range(0, 10), a
    // draw of 0x80000000 gives (2^31 * 10) >> 32 = 5.
    const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - std::int64_t(minInclusive));
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth noting.
    const std::uint64_t pick = (std::uint64_t(NextUInt()) * span) >> 32;
    return int(std::int64_t(minInclusive) + std::int64_t(pick));
}

// 24 bits fit a float exactly, and the largest draw gives exactly 1.
float Random::Value() { return float(NextUInt() >> 8) / float(0xFFFFFF); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

double Random::NextDouble() {
    // The declarators run left to right, so hi is always the earlier draw. The top 53 of the 64
    // bits are kept, as many as a double holds exactly.
    std::uint64_t hi = NextUInt(), lo = NextUInt();
    return double(((hi << 32) | lo) >> 11) * (1.0 / 9007199254740992.0);
}

Random& Random::Sim() {
    static Random sim;
    return sim;
}

Random& Random::Cosmetic() {
    static Random cosmetic(CosmeticSeed(0x5EEDu));
    return cosmetic;
}

void Random::SeedStreams(std::uint64_t seed) {
    Sim().Seed(seed);
    Cosmetic().Seed(CosmeticSeed(seed));
}

} // namespace wh
