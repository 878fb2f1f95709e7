/*
 * Tests sources, listeners and the audio system by stepping a world at 60 frames per second over a
 * silent backend that records its voices. Control goes from a source through AudioSystem to the
 * backend, and the tests compare both ends: the source's own time and gain, and the voices the
 * backend holds. Clips carry only metadata, so playback here is purely a matter of time. The
 * backend and the listener's pause and volume are reached through static calls, so the fixture
 * resets AudioSystem before and after its tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace wh;

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Gives a test a fresh world and a silent backend. The destructor body runs before the members are
// destroyed, so sources still in the world are torn down after AudioSystem has been reset.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        AudioSystem::Reset();
        auto silent = std::make_unique<SilentAudioBackend>();
        // The pointer is taken before the move because AudioSystem owns the backend afterwards.
        // Out is only a view for reading voices and history.
        Out = silent.get();
        AudioSystem::SetBackend(std::move(silent));
    }
    ~AudioTest() override { AudioSystem::Reset(); }

    SilentAudioBackend* Out;
    World world;
    // At 1000 Hz one frame is one millisecond, so sample positions can be read straight from the
    // time: 0.25 s is 250.
    std::shared_ptr<AudioClip> Clip(const char* name, double seconds) {
        return AudioClip::FromMetadata(name, 1000, 1, std::int64_t(seconds * 1000));
    }
    // The world owns the returned component. Play on awake is turned off so that a sound starts
    // only when the test asks for it.
    AudioSource& Source(const char* name, glm::vec3 at = glm::vec3(0.0f)) {
        auto& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto* s = o.AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        return *s;
    }
    // Steps whole frames, rounding to the nearest count. Adding 0.5 keeps a quotient just under 6
    // from being cut to 5; 0.45 s is 27 steps and a single kFrame is one.
    void Seconds(double s) {
        for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i)
            world.Step(kFrame);
    }
};
} // namespace

TEST_F(AudioTest, OneShotEndsAfterItsClipLength) {
    AudioSource& s = Source("audio0");
    s.PlayOneShot(Clip("hit", 0.5));
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(Out->CountPlaying("hit"), 1);
    ASSERT_EQ(Out->Voices().size(), 1u);
    EXPECT_NEAR(Out->Voices()[0].EndsAt, AudioSystem::Clock() + 0.5, 1e-9);
    Seconds(0.45);
    EXPECT_TRUE(s.IsPlaying());
    // 27 + 6 steps make 0.55 s, past the 0.5 s clip. The voice is gone by then, but the history
    // still names it.
    Seconds(0.1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(Out->CountPlaying("hit"), 0);
    EXPECT_EQ(Out->History(), std::vector<std::string>{"hit"});
}

TEST_F(AudioTest, TimeAdvancesWithPitchAndLoopsWrap) {
    AudioSource& s = Source("music");
    s.SetClip(Clip("bgm_home", 1.0));
    s.SetPitch(2);
    s.Play();
    Seconds(0.25);
    EXPECT_NEAR(s.Time(), 0.5, 1e-6);
    // 0.55 s in total at pitch 2 would be 1.1 s into a 1 s clip, so the sound has ended and its
    // time reads 0 again.
    Seconds(0.3);
    EXPECT_FALSE(s.IsPlaying()); // not looping: over after half a second at pitch 2
    EXPECT_EQ(s.Time(), 0.0f);
    s.SetLoop(true);
    s.SetPitch(1);
    s.Play();
    Seconds(1.25);
    EXPECT_TRUE(s.IsPlaying());
    // 1.25 s into a looping 1 s clip wraps to 0.25 s.
    EXPECT_NEAR(s.Time(), 0.25, 1e-6);
    EXPECT_EQ(s.TimeSamples(), 250);
}

TEST_F(AudioTest, GlobalPauseStopsTimeAndTheClockButNotTheGame) {
    AudioSource& s = Source("music");
    AudioSource& ui = Source("ui");
    ui.SetIgnoreListenerPause(true);
    s.SetClip(Clip("bgm", 10));
    ui.SetClip(Clip("click", 10));
    s.Play();
    ui.Play();
    Seconds(0.5);
    AudioListener::SetPause(true);
    const double clock = AudioSystem::Clock();
    Seconds(1.0);
    EXPECT_NEAR(s.Time(), 0.5, 1e-6);
    // A source held by the global pause still counts as playing, unlike one stopped by its own
    // Pause().
    EXPECT_TRUE(s.IsPlaying());
    // This source ignores the listener's pause and runs on: 0.5 + 1.0 s.
    EXPECT_NEAR(ui.Time(), 1.5, 1e-6);
    EXPECT_EQ(AudioSystem::Clock(), clock);
    EXPECT_TRUE(Out->Find(s.Voices()[0].Id)->Paused);
    AudioListener::SetPause(false);
    Seconds(0.5);
    EXPECT_NEAR(s.Time(), 1.0, 1e-6);
}

TEST_F(AudioTest, TimeScaleZeroDoesNotStopSounds) {
    AudioSource& s = Source("music");
    s.SetClip(Clip("bgm", 10));
    s.Play();
    Time::SetTimeScale(0);
    Seconds(1.0);
    // Sources advance by unscaled time, so a game frozen through its time scale keeps its music.
    EXPECT_NEAR(s.Time(), 1.0, 1e-6);
}

TEST_F(AudioTest, SourcePauseHoldsEveryVoiceUntilUnpause) {
    AudioSource& s = Source("s");
    s.SetClip(Clip("a", 2));
    s.Play();
    s.PlayOneShot(Clip("b", 2));
    Seconds(0.5);
    s.Pause();
    EXPECT_FALSE(s.IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(s.Time(), 0.5, 1e-6);
    s.UnPause();
    Seconds(0.5);
    // The half second spent paused is not counted: 0.5 + 0.5 s.
    EXPECT_NEAR(s.Time(), 1.0, 1e-6);
    s.Stop();
    // One-shot "b" has a second left here, so it is Stop() that removes it, not the end of its
    // clip.
    EXPECT_EQ(s.OneShotCount(), 0);
    EXPECT_TRUE(Out->Voices().empty());
}

// One point on a falloff curve: the attenuation expected at a distance, before the source's volume
// is applied.
struct RolloffCase {
    AudioRolloff Mode;
    float Distance;
    float Expected;
};

TEST_F(AudioTest, GainFollowsDistanceToTheListenerAndTheBlend) {
    // The expected values imply a minimum distance of 1, with the maximum set to 10 below. Linear
    // at 5.5 gives (10 - 5.5) / (10 - 1) = 0.5. Logarithmic gives 1 / 4 = 0.25 and holds at 1 / 10
    // beyond the maximum, where linear reaches silence.
    const RolloffCase cases[] = {
        {AudioRolloff::Linear, 0.5f, 1.0f},       {AudioRolloff::Linear, 5.5f, 0.5f},
        {AudioRolloff::Linear, 10.0f, 0.0f},      {AudioRolloff::Linear, 50.0f, 0.0f},
        {AudioRolloff::Logarithmic, 4.0f, 0.25f}, {AudioRolloff::Logarithmic, 50.0f, 0.1f},
    };
    auto& ear = world.CreateObject("Main Camera");
    ear.AddComponent<AudioListener>();
    ear.GetTransform().SetPosition({100, 0, 0});
    AudioSource& s = Source("s");
    s.SetClip(Clip("hit", 100));
    s.SetVolume(0.8f);
    s.SetSpatialBlend(1);
    s.SetMaxDistance(10);
    for (const auto& c : cases) {
        s.SetRolloffMode(c.Mode);
        EXPECT_NEAR(s.Attenuation(c.Distance), c.Expected, 1e-6) << c.Distance;
    }
    s.SetRolloffMode(AudioRolloff::Linear);
    s.GetTransform().SetPosition({105.5f, 0, 0});
    s.Play();
    // The listener is at x = 100, so the distance is 5.5 and the gain 0.8 * 0.5. It is already
    // right after Play(), with no step in between.
    EXPECT_NEAR(s.CurrentGain(), 0.4f, 1e-6);
    EXPECT_GT(Out->Voices()[0].Pan, 0.99f); // to the listener's right (+X)
    s.SetSpatialBlend(0);                   // plain 2D: distance no longer matters
    Seconds(kFrame);
    EXPECT_NEAR(s.CurrentGain(), 0.8f, 1e-6);
    AudioListener::SetVolume(0.5f);
    s.SetMute(false);
    Seconds(kFrame);
    // The backend's voice gets the source's gain times the listener's volume: 0.8 * 0.5.
    EXPECT_NEAR(Out->Voices()[0].Gain, 0.4f, 1e-6);
    s.SetMute(true);
    Seconds(kFrame);
    EXPECT_EQ(Out->Voices()[0].Gain, 0.0f);
}

TEST_F(AudioTest, SettersClampAndPitchReadsBack) {
    AudioSource& s = Source("s");
    s.SetVolume(3);
    EXPECT_EQ(s.Volume(), 1.0f);
    s.SetPitch(-1);
    EXPECT_EQ(s.Pitch(), 0.0f);
    s.SetPitch(9);
    EXPECT_EQ(s.Pitch(), AudioSource::MaxPitch);
    s.SetMinDistance(5);
    s.SetMaxDistance(2);
    // A maximum of 2 under a minimum of 5 is not taken as given. Linear falloff spans the gap
    // between the two, so that gap has to stay positive.
    EXPECT_GT(s.MaxDistance(), s.MinDistance());
}

TEST_F(AudioTest, PlayWithoutAClipOrOnAnInactiveObjectPlaysNothing) {
    AudioSource& s = Source("s");
    LogCapture log;
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(log.Contains("without a clip", LogLevel::Warning));
    s.SetClip(Clip("a", 1));
    s.GetObject().SetActive(false);
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    // Counted at the backend, so neither refused call even started a voice.
    EXPECT_EQ(Out->StartedCount(), 0u);
}

TEST_F(AudioTest, DeactivationStopsAndPlayOnAwakeStartsAgain) {
    auto& o = world.CreateObject("audio1");
    // The object is inactive while it is set up, so the clip is in place before activation
    // triggers play on awake.
    o.SetActive(false);
    auto* s = o.AddComponent<AudioSource>();
    s->SetClip(Clip("loop", 5));
    o.SetActive(true); // play on awake is on by default
    EXPECT_TRUE(s->IsPlaying());
    Seconds(1);
    o.SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Out->Voices().empty());
    o.SetActive(true);
    EXPECT_EQ(s->Time(), 0.0f);
    // Reactivation starts a second voice from the beginning instead of resuming the first at 1 s.
    EXPECT_EQ(Out->StartedCount(), 2u);
}

TEST_F(AudioTest, DestroyingASourceStopsItsVoices) {
    AudioSource& s = Source("s");
    s.PlayOneShot(Clip("a", 5));
    // No step follows, so the voices must stop during destruction itself. The reference s is
    // dangling from here on.
    world.DestroyImmediate(s.GetObject());
    EXPECT_TRUE(Out->Voices().empty());
}

TEST_F(AudioTest, FirstEnabledListenerIsTheOneInEffect) {
    auto* a = world.CreateObject("A").AddComponent<AudioListener>();
    // Capturing starts after the first listener exists, so the warning comes from adding the
    // second.
    LogCapture log;
    world.CreateObject("B").AddComponent<AudioListener>();
    EXPECT_TRUE(log.Contains("2 audio listeners", LogLevel::Warning));
    EXPECT_EQ(AudioListener::Active(world), a);
    a->SetEnabled(false);
    EXPECT_EQ(AudioListener::Active(world)->GetObject().Name(), "B");
}

// Runs without the fixture, so it resets AudioSystem itself at both ends.
TEST(AudioSystem, WithoutADeviceTheSilentBackendIsChosen) {
    AudioSystem::Reset();
    EXPECT_STREQ(AudioSystem::ChooseBackend(false), "silent");
#if defined(WARHOST_OPENAL)
    // The null driver opens nowhere but lets OpenAL itself run.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const std::string chosen = AudioSystem::ChooseBackend(true);
    // Both names pass, so the test does not depend on OpenAL opening on the machine that runs it.
    EXPECT_TRUE(chosen == "openal" || chosen == "silent") << chosen;
#endif
    AudioSystem::Reset();
}
