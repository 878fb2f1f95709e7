#pragma once
// The engine's seedable generator (xoshiro128**). Every random draw of the
// game goes through one of these so a seed reproduces a run; the mapping from
// bits to ranges is our own, so results do not depend on the standard
// library's distributions.
#include <cstdint>

namespace wh {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t SeedValue() const { return Seed_; }

    std::uint32_t NextUInt();
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    float Value();
    /// Double in [0, 1).
    double NextDouble();

    /// The engine-wide generator; `--seed` and the test harness seed it.
    static Random& Global();

private:
    std::uint32_t State_[4]{};
    std::uint64_t Seed_ = 0;
};

} // namespace wh
