#pragma once
// The engine's seedable generator (xoshiro128**). Every random draw of the
// game goes through one of these so a seed reproduces a run; the mapping from
// bits to ranges is our own, so results do not depend on the standard
// library's distributions.
//
// Two engine-wide streams, both seeded from the run's seed (`--seed`, the
// test harness's seed) by SeedStreams:
//   Sim()      everything that changes what happens: a match's opponent draw,
//              AI rolls, target picks, spawn points, skill targets, drops,
//              table picks. Global() is the same stream.
//   Cosmetic() presentation only: particles, number pop-ups, bubbles, loading
//              waits, and anything else a player sees but the rules never read.
// Drawing from Cosmetic never moves Sim, so turning effects off, or a slower
// load, leaves a seeded run's outcome as it was.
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

    /// The simulation stream (see above).
    static Random& Sim();
    /// The presentation stream (see above).
    static Random& Cosmetic();
    /// The simulation stream under its older name; game rules draw from it.
    static Random& Global() { return Sim(); }
    /// Seeds both streams from one run seed; the cosmetic stream gets a seed
    /// derived from it, so the two never repeat each other's draws.
    static void SeedStreams(std::uint64_t seed);

private:
    std::uint32_t State_[4]{};
    std::uint64_t Seed_ = 0;
};

} // namespace wh
