#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

using namespace wh;

namespace {

std::vector<std::uint32_t> Draw(Random& r, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(r.NextUInt());
    return out;
}

} // namespace

// Per seed: the run seed reproduces both streams, the streams differ from
// each other, and cosmetic draws in between leave the simulation's sequence
// exactly as it was.
TEST(RandomStreams, OneSeedReproducesBothStreamsAndCosmeticDrawsNeverMoveSim) {
    for (std::uint64_t seed :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{7}, std::uint64_t{0xFFFFFFFFFFFFFFFFull}}) {
        SCOPED_TRACE(seed);
        Random::SeedStreams(seed);
        const std::vector<std::uint32_t> sim = Draw(Random::Sim(), 64);
        const std::vector<std::uint32_t> cosmetic = Draw(Random::Cosmetic(), 64);
        EXPECT_NE(sim, cosmetic);
        EXPECT_EQ(Random::Sim().SeedValue(), seed);
        EXPECT_NE(Random::Cosmetic().SeedValue(), seed);

        // The same seed again, now with presentation drawing between every simulation draw.
        Random::SeedStreams(seed);
        std::vector<std::uint32_t> simInterleaved, cosmeticInterleaved;
        for (int i = 0; i < 64; ++i) {
            cosmeticInterleaved.push_back(Random::Cosmetic().NextUInt());
            simInterleaved.push_back(Random::Sim().NextUInt());
        }
        EXPECT_EQ(simInterleaved, sim);
        EXPECT_EQ(cosmeticInterleaved, cosmetic);
        // Global is the simulation stream.
        EXPECT_EQ(&Random::Global(), &Random::Sim());
    }
}

TEST(RandomStreams, DifferentSeedsGiveDifferentCosmeticStreams) {
    Random::SeedStreams(1);
    const auto a = Draw(Random::Cosmetic(), 16);
    Random::SeedStreams(2);
    const auto b = Draw(Random::Cosmetic(), 16);
    EXPECT_NE(a, b);
}
