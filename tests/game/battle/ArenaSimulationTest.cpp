// Whole arena matches played headless from their seed: each reaches its
// result with a placing, the same seed gives the same match bit for bit, and
// another seed another match.
#include <filesystem>

#include <gtest/gtest.h>

#include "game/battle/ArenaSimulation.h"

using namespace game;

namespace {

// The clock starts from a fixed time, so two plays of one seed do not differ by the moment at
// which they were run.
wh::HostConfig Host(const std::filesystem::path& data) {
    wh::HostConfig host;
    host.AssetsDir = WARHOST_TEST_ASSETS;
    host.DataDir = data;
    host.Level = wh::LogLevel::Error;
    host.ClockStart = "2026-01-01T10:00:00";
    return host;
}

// Owns a directory for one test's data: created on construction, removed with its contents on
// destruction. The name joins the test run's random seed with the object's own address, so two of
// these alive in one process get different directories.
struct TempDir {
    TempDir() {
        Path = std::filesystem::temp_directory_path() /
               ("warhost-sim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(Path);
    }
    ~TempDir() {
        // The overload with an error code is used because a throw from a destructor would end the
        // test program. A failed removal is ignored.
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    std::filesystem::path Path;
};

} // namespace

TEST(ArenaSimulation, TheSameSeedReplaysTheSameMatchAndAnotherSeedAnother) {
    TempDir data;
    const ArenaMatchReport first = ArenaSimulation::Play(Host(data.Path), 5);
    // The replay uses the same data directory as the first play, so whatever that one left there
    // must not change the match.
    const ArenaMatchReport again = ArenaSimulation::Play(Host(data.Path), 5);
    const ArenaMatchReport other = ArenaSimulation::Play(Host(data.Path), 6);
    for (const ArenaMatchReport* r : {&first, &again, &other}) {
        EXPECT_TRUE(r->Finished) << r->Line();
        EXPECT_GE(r->Placing, 1) << r->Line();
        EXPECT_LE(r->Placing, 12) << r->Line();
        EXPECT_LE(r->MatchSeconds, 150.0f) << r->Line();
        EXPECT_GE(r->UnitsCreated, 12u) << "at least the twelve chiefs: " << r->Line();
        EXPECT_EQ(r->Won, r->Placing == 1) << r->Line();
    }
    // Casts and buffs are summed over two different seeds, so a single match without them is
    // accepted.
    EXPECT_GT(first.Casts + other.Casts, 0u) << "the computer sides cast their group skills";
    EXPECT_GT(first.Buffs + other.Buffs, 0u);
    // Comparing the lines compares the digest and the printed counts at once. Between different
    // seeds just the digest is compared, as placings or counts may agree by chance.
    EXPECT_EQ(first.Line(), again.Line());
    EXPECT_NE(first.Digest, other.Digest) << first.Line() << "\n" << other.Line();
}

TEST(ArenaSimulation, TheLineCarriesEveryFieldAsKeyValue) {
    ArenaMatchReport r;
    r.Seed = 42;
    r.Finished = true;
    r.Placing = 3;
    r.Winner = 5;
    r.MatchSeconds = 150;
    r.UnitsCreated = 140;
    r.Kills = 37;
    r.Casts = 21;
    r.Buffs = 160;
    // The leading zeros matter: the expected text keeps them, so the digest must be padded to
    // sixteen hex digits.
    r.Digest = 0x00ab00cd00ef0012ull;
    EXPECT_EQ(r.Line(), "seed=42 placing=3 won=0 winner=5 seconds=150 units=140 kills=37 casts=21 buffs=160 digest=00ab00cd00ef0012");
    // The exact match above has no "finished" key although the flag was true, so the key is
    // written for an unfinished match alone.
    r.Finished = false;
    EXPECT_NE(r.Line().find("finished=0"), std::string::npos);
}
