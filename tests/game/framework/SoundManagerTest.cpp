// The sound manager on the booted game: its settings survive a restart, the
// per-clip throttle, the one-shot and fade bookkeeping in real time, the
// pool growth, placed effects, and the start-up music.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/framework/SoundManager.h"
#include "support/GameHarness.h"

using game::SoundManager;

namespace {

GameHarnessOptions InFolder(const std::filesystem::path& folder) {
    GameHarnessOptions o;
    o.dataDir = folder;
    return o;
}

// Looks the manager up on each call instead of keeping a reference, because a restart within one
// test brings a different manager. Existing is used so that the lookup itself does not create one.
SoundManager& Sound() {
    SoundManager* sound = SoundManager::Existing();
    EXPECT_NE(sound, nullptr);
    return *sound;
}

// Lists clip names in the order of States, with `loops` choosing between music (true) and one-shot
// effects (false). Entries that are fading out are left out, so a stopped loop no longer counts
// even while it still holds its source.
std::vector<std::string> PlayingNames(const SoundManager& sound, bool loops) {
    std::vector<std::string> names;
    for (const auto& s : sound.States())
        if (s.loop == loops && !s.isFadingOut) names.push_back(s.item.name);
    return names;
}

// A folder kept across two harnesses: the second one is a restart.
struct KeptFolder {
    std::filesystem::path Path;
    KeptFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-sound-XXXXXX").string();
        // mkdtemp fills in the X characters inside `pattern` and returns a pointer into that same
        // buffer, so the name is copied into Path before the local string goes.
        Path = mkdtemp(pattern.data());
    }
    ~KeptFolder() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(Path, ec);
    }
};

} // namespace

TEST(SoundManager, HomeMusicPlaysAfterStartUp) {
    GameHarness game;
    game.StepFrames(2);
    EXPECT_EQ(Sound().BgMusics(), std::vector<std::string>{"bgm_home"});
    EXPECT_EQ(PlayingNames(Sound(), true), std::vector<std::string>{"bgm_home"});
    // The 0.01-s fade-in is over after a frame: the loop is at the music volume.
    game.StepFrames(2);
    ASSERT_EQ(Sound().States().size(), 1u);
    const auto& state = Sound().States().front();
    EXPECT_FALSE(state.isFadingIn);
    EXPECT_FLOAT_EQ(state.audio->Volume(), 1.0f);
    EXPECT_TRUE(state.audio->IsPlaying());
    EXPECT_TRUE(state.audio->Loop());
}

struct SwitchCase {
    bool MusicOff;
    bool SoundOff;
};

TEST(SoundManager, SwitchesSurviveARestart) {
    const SwitchCase cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::string("music off ") + (c.MusicOff ? "yes" : "no") + ", sound off " +
                     (c.SoundOff ? "yes" : "no"));
        // Declared ahead of both harnesses and so destroyed after them: the folder is still there
        // while the second run shuts down.
        KeptFolder folder;
        {
            GameHarness game{InFolder(folder.Path)};
            game.StepFrames(2);
            Sound().SetMusicMute(c.MusicOff);
            Sound().SetSoundMute(c.SoundOff);
            // Quit and the end of this block finish the first run before the second harness opens
            // the same folder, so whatever the second one knows must have come from disk.
            game.Quit();
        }
        GameHarness again{InFolder(folder.Path)};
        again.StepFrames(2);
        // The setters take "off" and the getters answer "on", hence the negation: a row with
        // MusicOff true expects MusicState to be false.
        EXPECT_EQ(Sound().MusicState(), !c.MusicOff);
        EXPECT_EQ(Sound().SoundState(), !c.SoundOff);
        // With music off the home music is remembered, not played.
        EXPECT_EQ(Sound().CurrentMusic(), "bgm_home");
        EXPECT_EQ(PlayingNames(Sound(), true).size(), c.MusicOff ? 0u : 1u);
    }
}

TEST(SoundManager, TemporarySwitchesAreNotStored) {
    KeptFolder folder;
    {
        GameHarness game{InFolder(folder.Path)};
        game.StepFrames(2);
        Sound().SetMusicMuteTemp(true);
        Sound().SetSoundMuteTemp(true);
        // The temporary mute does take effect in this run; without this check the test would also
        // pass if the call did nothing.
        EXPECT_FALSE(Sound().MusicState());
        EXPECT_FALSE(Sound().SoundState());
        game.Quit();
    }
    GameHarness again{InFolder(folder.Path)};
    again.StepFrames(2);
    EXPECT_TRUE(Sound().MusicState());
    EXPECT_TRUE(Sound().SoundState());
}

TEST(SoundManager, ThrottleDropsARepeatInsideItsWindow) {
    GameHarness game;
    game.StepFrames(2);
    Sound().PlayerSound("button");
    ASSERT_NE(Sound().MainAudioSource(), nullptr);
    Sound().PlayerSound("button"); // same real time: dropped
    // MainAudioSource answers for the latest request, so a dropped one leaves it null even though
    // the earlier button sound still has its entry.
    EXPECT_EQ(Sound().MainAudioSource(), nullptr);
    EXPECT_EQ(PlayingNames(Sound(), false), std::vector<std::string>{"button"});
    // Another clip is throttled on its own.
    Sound().PlayerSound("get");
    EXPECT_NE(Sound().MainAudioSource(), nullptr);
    game.StepFrames(5); // 0.083 s: still inside the 0.1-s window
    Sound().PlayerSound("button");
    EXPECT_EQ(Sound().MainAudioSource(), nullptr);
    // The request dropped at 0.083 s did not restart the window. It is measured from the last
    // accepted play, so at 0.117 s the clip is taken again, only 0.033 s after the drop.
    game.StepFrames(2); // 0.117 s
    Sound().PlayerSound("button");
    EXPECT_NE(Sound().MainAudioSource(), nullptr);
    // The first button is still listed because a one-shot keeps its entry for a second after its
    // clip ends; the accepted repeat gets a source of its own.
    EXPECT_EQ(PlayingNames(Sound(), false), (std::vector<std::string>{"button", "get", "button"}));
}

TEST(SoundManager, OneShotIsReleasedASecondAfterItsClip) {
    GameHarness game;
    game.StepFrames(2);
    const int idleBefore = Sound().IdleCount();
    Sound().PlayerSound("win", 0.5f, 1.0f);
    ASSERT_EQ(PlayingNames(Sound(), false).size(), 1u);
    wh::AudioSource* source = Sound().MainAudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f); // the caller's volume, as given
    const float length = Sound().States().back().length;
    ASSERT_GT(length, 0.0f);
    // Release is due at length + 1 s. This step stops 0.1 s short of it, and the next 0.2 s pass
    // it by about as much, so both sides of the limit are checked.
    game.StepSeconds(length + 0.9);
    EXPECT_EQ(PlayingNames(Sound(), false).size(), 1u) << "kept until one second after the clip";
    game.StepSeconds(0.2);
    EXPECT_TRUE(PlayingNames(Sound(), false).empty());
    EXPECT_EQ(Sound().IdleCount(), idleBefore);
    // The source goes back to the pool and is not destroyed, which is why the pointer can still be
    // read: its object is switched off and its clip cleared.
    EXPECT_FALSE(source->GetObject().ActiveSelf());
    EXPECT_EQ(source->Clip(), nullptr);
}

TEST(SoundManager, SoundOffPlaysNoEffect) {
    GameHarness game;
    game.StepFrames(2);
    Sound().SetSoundMute(true);
    Sound().PlayerSound("button");
    EXPECT_TRUE(PlayingNames(Sound(), false).empty());
}

TEST(SoundManager, MissingClipIsLoggedAndPlaysNothing) {
    GameHarness game;
    game.StepFrames(2);
    Sound().PlayerSound("no_such_sound");
    EXPECT_TRUE(PlayingNames(Sound(), false).empty());
    EXPECT_TRUE(game.LogContains("Sound/no_such_sound", wh::LogLevel::Error));
    Sound().PlayerBG("no_such_music");
    // The name joins the list of requested music even though its clip failed to load, so BgMusics
    // can hold more names than there are loops playing.
    EXPECT_EQ(Sound().BgMusics(), (std::vector<std::string>{"bgm_home", "no_such_music"}));
    EXPECT_EQ(PlayingNames(Sound(), true), std::vector<std::string>{"bgm_home"});
}

TEST(SoundManager, PoolGrowsByFourWhenItRunsDry) {
    GameHarness game;
    game.StepFrames(2);
    // Three sources at start-up; the home music holds one.
    EXPECT_EQ(Sound().PoolSize(), 3);
    EXPECT_EQ(Sound().IdleCount(), 2);
    for (const char* name : {"button", "get", "gold"})
        Sound().PlayerSound(name);
    EXPECT_EQ(Sound().PoolSize(), 7); // the fourth sound at once made four more
    // The home music, button and get use up the first three sources, so gold finds none idle. Four
    // more make 7, and with four in use 3 stay idle.
    EXPECT_EQ(Sound().IdleCount(), 3);
}

TEST(SoundManager, PlacedEffectIsThreeDimensional) {
    GameHarness game;
    game.StepFrames(2);
    Sound().PlayerSound("hit", glm::vec3(3.0f, 0.0f, 4.0f), 1.0f, 1.0f);
    wh::AudioSource* placed = Sound().MainAudioSource();
    ASSERT_NE(placed, nullptr);
    EXPECT_FLOAT_EQ(placed->SpatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(placed->MaxDistance(), 10.0f);
    EXPECT_EQ(placed->RolloffMode(), wh::AudioRolloff::Linear);
    EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    Sound().PlayerSound("swing", glm::vec3(0.0f), 1.0f, 1.0f);
    ASSERT_NE(Sound().MainAudioSource(), nullptr);
    // A request at the origin comes out flat, with a blend of 0, although it goes through the same
    // overload that takes a position.
    EXPECT_FLOAT_EQ(Sound().MainAudioSource()->SpatialBlend(), 0.0f);
}

TEST(SoundManager, MusicOffRemembersTheRequestAndOnStartsItWithAFade) {
    GameHarness game;
    game.StepFrames(2);
    Sound().SetMusicMute(true);
    game.StepSeconds(0.2); // the home music fades out and is released
    EXPECT_TRUE(Sound().States().empty());
    Sound().PlayerBG("bgm_battle");
    EXPECT_TRUE(Sound().States().empty());
    EXPECT_EQ(Sound().CurrentMusic(), "bgm_battle");
    Sound().SetMusicMute(false);
    ASSERT_EQ(PlayingNames(Sound(), true), std::vector<std::string>{"bgm_battle"});
    EXPECT_FLOAT_EQ(Sound().States().front().fadeTime, 0.1f);
    game.StepFrames(3); // 0.05 s: half way up
    // The volume rises evenly over the fade: 0.05 s of 0.1 s gives 0.5. The tolerance leaves room
    // for frame timing.
    EXPECT_NEAR(Sound().States().front().audio->Volume(), 0.5f, 0.02f);
}

TEST(SoundManager, PlayingOneMusicTwiceKeepsOneLoop) {
    GameHarness game;
    game.StepFrames(2);
    Sound().PlayerBG("bgm_home");
    EXPECT_EQ(PlayingNames(Sound(), true), std::vector<std::string>{"bgm_home"});
}

TEST(SoundManager, StopDuringFadeInFadesFromTheCurrentVolume) {
    GameHarness game;
    game.StepFrames(2);
    Sound().SetMusicMute(true);
    game.StepSeconds(0.2);
    Sound().SetMusicMute(false); // 0.1-s fade-in
    game.StepFrames(3);
    const float reached = Sound().States().front().audio->Volume();
    // The stop has to land in the middle of the fade-in. At full volume, a fade-out that began
    // from 1 could not be told from one that began at the current volume.
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 0.7f);
    Sound().StopMusic("bgm_home");
    const auto& state = Sound().States().front();
    EXPECT_TRUE(state.isFadingOut);
    EXPECT_FALSE(state.isFadingIn);
    EXPECT_FLOAT_EQ(state.fadeOutStartVolume, reached);
    game.StepFrames(1);
    // The entry is fetched again after the step, since stepping may release entries and `state`
    // refers into that list.
    EXPECT_LT(Sound().States().front().audio->Volume(), reached);
    game.StepSeconds(0.15);
    EXPECT_TRUE(Sound().States().empty());
}

TEST(SoundManager, RestartedMusicCanBeStoppedAgain) {
    GameHarness game;
    game.StepFrames(2);
    Sound().StopMusic("bgm_home");
    Sound().PlayerBG("bgm_home"); // a new loop while the old one fades out
    // No frame has passed since the stop, so the fading loop still has its entry and the new one
    // stands beside it under the same name.
    EXPECT_EQ(Sound().States().size(), 2u);
    Sound().StopMusic("bgm_home"); // must reach the new loop, not the fading one
    for (const auto& s : Sound().States())
        EXPECT_TRUE(s.isFadingOut);
    game.StepSeconds(0.2);
    EXPECT_TRUE(Sound().States().empty());
}

TEST(SoundManager, MuteCounterPausesAudioUntilItFallsToZero) {
    GameHarness game;
    game.StepFrames(2);
    // Requests to mute are counted, not just switched: 0, 1, 2, then 1 is still paused, and only 0
    // resumes. The pause is global to the listener, so the calls must balance.
    Sound().IncrementMuteCounter();
    Sound().IncrementMuteCounter();
    EXPECT_TRUE(wh::AudioListener::Pause());
    Sound().DecrementMuteCounter();
    EXPECT_TRUE(wh::AudioListener::Pause());
    Sound().DecrementMuteCounter();
    EXPECT_FALSE(wh::AudioListener::Pause());
}
