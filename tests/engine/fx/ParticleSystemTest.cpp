/*
 * Runs particle systems in steps of 1/60 second and checks counts, clocks and single particles.
 * The ParticleTest fixture builds an effect that emits nothing by itself; a test switches on what
 * it needs, calls Play and lets the world step it, or calls Emit and Advance to work without
 * frames. Random streams are static, so the tests that compare random results seed them first. The
 * last part runs a small simulation with and without an effect, to show that the effect leaves the
 * simulation's draws alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/fx/JsonFields.h"
#include "engine/fx/ParticleSystem.h"

using namespace wh;

namespace {
// Converts the frame counts below: 30 frames are half a second, 60 are one second.
constexpr double kFrame = 1.0 / 60.0;

class ParticleTest : public ::testing::Test {
protected:
    World world;
    ParticleSystem& Make(bool playOnAwake = false) {
        auto& o = world.CreateObject("Effect");
        // The object stays inactive while the fields are set, because activation is what starts a
        // system with PlayOnAwake. Were it active from the start, the effect could begin with the
        // default values.
        o.SetActive(false);
        auto* ps = o.AddComponent<ParticleSystem>();
        ps->Main.PlayOnAwake = playOnAwake;
        ps->Main.StartLifetime = MinMaxFloat::Constant(1.0f);
        // With no rate and a fixed lifetime of one second, the particles a test counts come only
        // from what it adds.
        ps->Emission.RateOverTime = 0;
        o.SetActive(true);
        return *ps;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
};
} // namespace

TEST_F(ParticleTest, RateEmitsPerSecondAndParticlesDieAfterTheirLifetime) {
    ParticleSystem& ps = Make();
    ps.Emission.RateOverTime = 30;
    ps.Main.Duration = 10;
    ps.Play();
    Frames(30); // half a second: 15 particles, none old enough to die
    EXPECT_EQ(ps.ParticleCount(), 15);
    Frames(60); // steady state: a lifetime's worth
    // Rate 30 times a lifetime of one second is 30 alive; the tolerance of 1 allows for a birth
    // and a death that fall on either side of a frame.
    EXPECT_NEAR(ps.ParticleCount(), 30, 1);
    // A plain Stop ends the emission but lets living particles finish, so the system is no longer
    // playing and yet still alive.
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // One frame more than the lifetime of the youngest particle.
    Frames(61);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, BurstsFireOncePerCycleIncludingTheCycleStart) {
    ParticleSystem& ps = Make();
    ps.Main.Duration = 1.0f;
    // Particles outlive the whole run, so the counts below simply add up.
    ps.Main.StartLifetime = MinMaxFloat::Constant(10.0f);
    // The second burst fires twice, 0.1 s apart, at 0.5 and 0.6: 5 + 2 * 3 = 11. After 61 frames
    // the one-second cycle has started again and adds 5, which makes 16.
    ps.Emission.Bursts = {{0.0f, 5, 1, 0.01f}, {0.5f, 3, 2, 0.1f}};
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 5);
    Frames(40); // past 0.5 and 0.6
    EXPECT_EQ(ps.ParticleCount(), 11);
    Frames(20); // into the second cycle: the start burst again
    EXPECT_EQ(ps.ParticleCount(), 16);
}

TEST_F(ParticleTest, NonLoopingSystemPlaysUntilItsLastParticleDies) {
    ParticleSystem& ps = Make();
    ps.Main.Loop = false;
    ps.Main.Duration = 0.5f;
    ps.Emission.Bursts = {{0.0f, 4, 1, 0.01f}};
    ps.Play();
    // 40 frames are 0.67 s, past the duration of 0.5 but short of the lifetime of 1. After 30
    // more, at 1.17 s, the last particle is gone and the system stops by itself.
    Frames(40); // past the duration, particles still alive
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 4);
    Frames(30);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
    ParticleSystem& ps = Make();
    ps.Emission.RateOverTime = 60;
    ps.Play();
    Frames(10);
    const int n = ps.ParticleCount();
    const float t = ps.Time();
    ps.Pause();
    Frames(10);
    EXPECT_TRUE(ps.IsPaused());
    EXPECT_EQ(ps.ParticleCount(), n);
    EXPECT_EQ(ps.Time(), t);
    ps.Play();
    Frames(10);
    EXPECT_GT(ps.ParticleCount(), n);
    // Clearing removes the living particles at once, where a plain Stop lets them age out.
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleTest, ScaledTimeStopsAtTimeScaleZeroUnlessUnscaled) {
    ParticleSystem& scaled = Make();
    ParticleSystem& unscaled = Make();
    unscaled.Main.UseUnscaledTime = true;
    for (auto* ps : {&scaled, &unscaled}) {
        ps->Emission.RateOverTime = 60;
        ps->Play();
    }
    // The scaled clock stands still, while the unscaled system sees 30 real frames and emits one
    // particle in each.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 30);
}

TEST_F(ParticleTest, SimulationSpeedScalesTheSystemClock) {
    ParticleSystem& ps = Make();
    ps.Emission.RateOverTime = 10;
    ps.Main.SimulationSpeed = 2;
    ps.Play();
    Frames(30); // half a second of frames is one second of the system
    EXPECT_EQ(ps.ParticleCount(), 10);
    EXPECT_NEAR(ps.Time(), 1.0f, 1e-4);
}

TEST_F(ParticleTest, ParticlesMoveUnderGravityAndChangeOverLifetime) {
    ParticleSystem& ps = Make();
    ps.Shape.Enabled = false; // straight along +Z
    ps.Main.StartSpeed = MinMaxFloat::Constant(2);
    ps.Main.GravityModifier = 1;
    ps.Main.StartColor = MinMaxColor::Constant({1, 1, 1, 1});
    ps.ColorOverLifetime.Enabled = true;
    ps.ColorOverLifetime.Color = Gradient::TwoColors({1, 1, 1, 1}, {1, 0, 0, 0});
    ps.SizeOverLifetime = {true, 1.0f, 0.0f};
    ps.Play();
    ps.Emit(1);
    // Half of the one-second life passes in a single step: z is 2 * 0.5 = 1, gravity adds half a
    // second of fall speed, and green, alpha and size are halfway from 1 to 0.
    ps.Advance(0.5f);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.Position.z, 1.0f, 1e-5);
    EXPECT_NEAR(p.Velocity.y, -ParticleSystem::Gravity * 0.5f, 1e-4);
    EXPECT_NEAR(p.Color.y, 0.5f, 1e-5);
    EXPECT_NEAR(p.Color.w, 0.5f, 1e-5);
    EXPECT_NEAR(p.Size, 0.5f, 1e-5);
}

TEST_F(ParticleTest, BudgetCapsTheParticleCount) {
    ParticleSystem& ps = Make();
    ps.Main.MaxParticles = 7;
    ps.Play();
    ps.Emit(50);
    // 50 were asked for; those beyond the limit are dropped and do not wait for room.
    EXPECT_EQ(ps.ParticleCount(), 7);
}

TEST_F(ParticleTest, StartColourChangeKeepsEmittedParticles) {
    ParticleSystem& ps = Make();
    ps.Play();
    ps.Emit(2);
    // The start colour is read when a particle is emitted, so the first two stay white and only
    // the third is red.
    ps.Main.StartColor = MinMaxColor::Constant({1, 0, 0, 1});
    ps.Emit(1);
    EXPECT_EQ(ps.Particles()[0].Color, glm::vec4(1));
    EXPECT_EQ(ps.Particles()[2].Color, glm::vec4(1, 0, 0, 1));
}

TEST_F(ParticleTest, SameRunSeedGivesTheSameParticles) {
    auto run = [&](std::uint64_t seed) {
        // Seeding comes before Make and Play, so whatever the effect draws starts from the same
        // state in each run.
        Random::SeedStreams(seed);
        ParticleSystem& ps = Make();
        ps.Main.StartSpeed = MinMaxFloat::Between(1, 5);
        ps.Main.StartSize = MinMaxFloat::Between(0.1f, 1);
        ps.Shape.Shape = ParticleShape::Sphere;
        ps.Emission.RateOverTime = 100;
        ps.Play();
        // Advance moves only this system. The ones made by earlier runs are still in the world,
        // and world.Step would move them too.
        for (int i = 0; i < 20; ++i)
            ps.Advance(float(kFrame));
        std::vector<float> out;
        for (const Particle& p : ps.Particles())
            out.insert(out.end(), {p.Position.x, p.Position.y, p.Size});
        return out;
    };
    const auto a = run(42), b = run(42), c = run(43);
    ASSERT_FALSE(a.empty());
    // Floats are compared exactly: the same seed must repeat the run bit for bit, not just
    // closely.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, PlayOnAwakeRestartsOnEachActivationAndChildrenFollowTheParent) {
    ParticleSystem& root = Make(true);
    root.Emission.Bursts = {{0.0f, 2, 1, 0.01f}};
    auto& childObj = world.CreateObject("Sparks", &root.GetTransform());
    auto* child = childObj.AddComponent<ParticleSystem>();
    child->Main.PlayOnAwake = false;
    child->Emission.RateOverTime = 0;
    child->Emission.Bursts = {{0.0f, 3, 1, 0.01f}};
    // Make(true) has already started the root, before its burst and child were set up; Stop and
    // then Play start it again with both in place.
    root.Stop();
    root.Play(); // plays the child too
    EXPECT_TRUE(child->IsPlaying());
    Frames(1);
    EXPECT_EQ(root.ParticleCount(), 2);
    EXPECT_EQ(child->ParticleCount(), 3);
    root.GetObject().SetActive(false);
    root.GetObject().SetActive(true);
    EXPECT_TRUE(root.IsPlaying());
    // No frame has run since the activation, so even the burst at time 0 has not fired yet.
    EXPECT_EQ(root.ParticleCount(), 0); // started afresh
    root.Clear();
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleTest, PrewarmedLoopStartsFull) {
    ParticleSystem& ps = Make();
    ps.Main.Prewarm = true;
    ps.Main.Duration = 2;
    ps.Emission.RateOverTime = 20;
    ps.Play();
    // No frame is run: Play itself has simulated the time before. A loop of 2 s emits 40
    // particles, but only those from the last second still live, which is 20.
    EXPECT_NEAR(ps.ParticleCount(), 20, 1); // one lifetime of particles already out
}

TEST_F(ParticleTest, StartDelayHoldsTheFirstEmission) {
    ParticleSystem& ps = Make();
    ps.Main.StartDelay = MinMaxFloat::Constant(0.5f);
    ps.Emission.Bursts = {{0.0f, 1, 1, 0.01f}};
    ps.Play();
    // 29 frames are 0.483 s and 31 are 0.517 s. The checks stay one frame to either side of the
    // 0.5 s delay, where rounding could tip the result.
    Frames(29);
    EXPECT_EQ(ps.ParticleCount(), 0);
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 1);
}

TEST_F(ParticleTest, LoadFieldsReadsAnEffectAndReportsBadValues) {
    ParticleSystem& ps = Make();
    // A pair of numbers is read as minimum and maximum, a single number as a constant. The unknown
    // simulationSpace is there to be reported while the other fields still load.
    auto node = nlohmann::ordered_json::parse(R"({
        "duration": 2, "loop": false, "startLifetime": [0.5, 1.5], "startSpeed": 3,
        "startColor": {"min": "#FF0000", "max": "#00FF00"}, "maxParticles": 99, "randomSeed": 7,
        "simulationSpace": "Sideways",
        "emission": {"rateOverTime": 4, "bursts": [{"time": 0.1, "count": 12}]},
        "shape": {"type": "Sphere", "radius": 2},
        "colorOverLifetime": [{"time": 1, "color": [1, 1, 1, 0]}, {"time": 0, "color": [1, 1, 1, 1]}],
        "sizeOverLifetime": [1, 0]
    })");
    LogCapture log;
    // The second argument is the place named in error messages.
    JsonFields f(node, "Effect/E10001#Root/ParticleSystem");
    ps.LoadFields(f);
    EXPECT_EQ(ps.Main.Duration, 2.0f);
    EXPECT_FALSE(ps.Main.Loop);
    EXPECT_EQ(ps.Main.StartLifetime.Min, 0.5f);
    EXPECT_EQ(ps.Main.StartLifetime.Max, 1.5f);
    EXPECT_EQ(ps.Main.StartColor.Min, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(ps.Main.MaxParticles, 99);
    // Giving a randomSeed switches automatic seeding off.
    EXPECT_FALSE(ps.UseAutoRandomSeed);
    EXPECT_EQ(ps.Emission.Bursts.size(), 1u);
    EXPECT_EQ(ps.Emission.Bursts[0].Count, 12);
    EXPECT_EQ(ps.Shape.Shape, ParticleShape::Sphere);
    // The JSON has no enable flag; the presence of the keys is what turns this module and the size
    // module on.
    EXPECT_TRUE(ps.ColorOverLifetime.Enabled);
    // The JSON lists the key for time 1 first, so alpha 0 at time 1 shows that keys are placed by
    // time and not by position.
    EXPECT_EQ(ps.ColorOverLifetime.Color.Evaluate(1.0f).w, 0.0f);
    EXPECT_TRUE(ps.SizeOverLifetime.Enabled);
    EXPECT_TRUE(
        log.Contains("Effect/E10001#Root/ParticleSystem: simulationSpace 'Sideways'", LogLevel::Error));
}

TEST(Gradient, BlendsBetweenSortedKeysAndClamps) {
    Gradient g;
    // Keys may come in any order. Time 0.25 lies halfway between red at 0 and green at 0.5, which
    // blends to (0.5, 0.5, 0); times outside the keys take the nearest end.
    g.SetKeys({{1.0f, {0, 0, 1, 1}}, {0.0f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}});
    EXPECT_EQ(g.Evaluate(-1), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.25f), glm::vec4(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(g.Evaluate(2), glm::vec4(0, 0, 1, 1));
    g.SetMode(GradientMode::Fixed);
    // Fixed mode does not blend: a time between two keys takes the colour of the later one, here
    // green at 0.5. A gradient without keys is white.
    EXPECT_EQ(g.Evaluate(0.25f), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.3f), glm::vec4(1));
}

namespace {

// One seeded run of 90 frames: the simulation draws once a frame, and an
// auto-seeded effect plays or not. Returns the simulation's draws, and the
// effect's particle positions after the run (empty without the effect).
struct SeededRun {
    std::vector<std::uint32_t> SimDraws;
    std::vector<glm::vec3> Particles;
};

// Plays the part of the game rules, taking one number from the simulation stream per frame.
class SimDrawer : public Behaviour {
public:
    // Not owned: it points into the SeededRun of RunSeeded. While it is null, Update draws
    // nothing.
    std::vector<std::uint32_t>* Out = nullptr;
    void Update() override {
        if (Out) Out->push_back(Random::Sim().NextUInt());
    }
};

SeededRun RunSeeded(std::uint64_t seed, bool withEffect) {
    // Declared before the world, so the vector that the drawer points to outlives the drawer.
    SeededRun run;
    World world;
    Random::SeedStreams(seed);
    auto* drawer = world.CreateObject("Rules").AddComponent<SimDrawer>();
    drawer->Out = &run.SimDraws;
    ParticleSystem* ps = nullptr;
    if (withEffect) {
        auto& o = world.CreateObject("Effect");
        // Inactive until the fields are set, for the same reason as in Make.
        o.SetActive(false);
        ps = o.AddComponent<ParticleSystem>();
        ps->Main.PlayOnAwake = true;
        ps->Main.Loop = true;
        // Five seconds is longer than the 90 frames, or 1.5 s, so no particle dies before the
        // positions are collected.
        ps->Main.StartLifetime = MinMaxFloat::Constant(5.0f);
        ps->Main.StartSpeed = MinMaxFloat{0.5f, 3.0f};
        ps->Emission.RateOverTime = 40;
        o.SetActive(true);
    }
    for (int i = 0; i < 90; ++i) world.Step(kFrame);
    if (ps)
        for (const auto& p : ps->Particles()) run.Particles.push_back(p.Position);
    return run;
}

} // namespace

TEST(ParticleRandom, EffectsDrawFromTheCosmeticStreamAndLeaveTheSimulationAsItWas) {
    for (std::uint64_t seed : {std::uint64_t{3}, std::uint64_t{41}}) {
        SCOPED_TRACE(seed);
        const SeededRun plain = RunSeeded(seed, false);
        const SeededRun withEffect = RunSeeded(seed, true);
        // If the effect took even one number from the simulation stream, the draws after it would
        // shift and the lists would differ.
        EXPECT_EQ(withEffect.SimDraws, plain.SimDraws);
        // Makes sure the effect really emitted; otherwise equal draws would prove nothing.
        ASSERT_FALSE(withEffect.Particles.empty());
    }
}
