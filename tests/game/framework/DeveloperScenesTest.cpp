// The sound-pool bridge, the toggle click and the developer test scenes,
// on the booted game with the device layer's plug-ins.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/device/DeviceServices.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/AndroidSoundTool.h"
#include "game/framework/SoundManager.h"
#include "game/framework/TestSound.h"
#include "game/framework/TestVibrator.h"
#include "game/framework/ToggleSound.h"
#include "game/framework/VibratorTool.h"
#include "support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// The device layer with a sound folder holding "button.ogg" and "get.ogg".
struct Device {
    // Set in the initializer list and declared ahead of Services, because the constructor body
    // needs the path for the files and for the options.
    fs::path Sounds;
    std::unique_ptr<wh::DeviceServices> Services;
    // Tests declare the harness first and this object second. It is built on the harness's world
    // and data folder, so it has to be destroyed before them, which reverse declaration order
    // gives.
    explicit Device(GameHarness& game) : Sounds(game.DataDir() / "pool") {
        fs::create_directories(Sounds);
        // The files hold three letters and no audio, so the tests can rely on names, ids and
        // recorded plays but not on decoded sound.
        for (const char* f : {"button.ogg", "get.ogg"})
            std::ofstream(Sounds / f) << "ogg";
        wh::DeviceServices::Options options;
        options.DataFolder = game.DataDir();
        options.SoundFolder = Sounds;
        Services = std::make_unique<wh::DeviceServices>(game.World(), wh::DeviceSettings{}, options);
    }
    // Gives the newest pool, or null when none was made yet. Ask only after the code under test
    // has created its pool, that is after Initialize or LoadAll; the shared pointer then keeps the
    // pool readable.
    std::shared_ptr<wh::SoundPoolPlugin> LastPool() const {
        const auto pools = Services->SoundPool().Pools();
        return pools.empty() ? nullptr : pools.back();
    }
};

} // namespace

TEST(AndroidSoundTool, LoadsOncePerNameAndPlaysOnlyWithSoundOn) {
    GameHarness game;
    Device device(game);
    game.StepFrames(2);
    game::AndroidSoundTool& tool = *game::AndroidSoundTool::Instance();
    ASSERT_TRUE(tool.Initialize());
    auto pool = device.LastPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->MaxStreams(), 10);
    const int id = tool.LoadSound("button", "ogg");
    EXPECT_NE(id, 0);
    // The second call has to return the first id, and the pool still has one loaded sound, so the
    // name was answered from the tool's own cache.
    EXPECT_EQ(tool.LoadSound("button", "ogg"), id);
    EXPECT_EQ(pool->Loaded().size(), 1u) << "a cached name is not loaded again";
    // No such file is in the sound folder. A failed load gives the id 0, which is why a real id is
    // checked to be nonzero.
    EXPECT_EQ(tool.LoadSound("missing", "ogg"), 0);
    tool.PlaySound("button", 7);
    ASSERT_EQ(pool->Plays().size(), 1u);
    EXPECT_EQ(pool->Plays()[0].Priority, 1) << "the caller's priority is not passed on";
    EXPECT_FLOAT_EQ(pool->Plays()[0].Volume, 1.0f);
    game::SoundManager::Instance()->SetSoundMute(true);
    tool.PlaySound("button");
    // Still the one play from before the mute: the call returned without reaching the pool.
    EXPECT_EQ(pool->Plays().size(), 1u);
}

TEST(TestSound, PlaysByIndexOnlyAfterLoadAll) {
    GameHarness game;
    Device device(game);
    game.StepFrames(1);
    auto* scene = game.World().CreateObject("SoundTest").AddComponent<game::TestSound>();
    scene->AllSound = {"button", "nothing", "get"};
    EXPECT_FALSE(scene->Play(0));
    EXPECT_TRUE(game.LogContains("call LoadAll first", wh::LogLevel::Error));
    scene->LoadAll();
    // The ids run parallel to AllSound. A sound that cannot be loaded keeps its slot with 0, so
    // later indexes do not shift.
    ASSERT_EQ(scene->allSoundIdx.size(), 3u);
    EXPECT_NE(scene->allSoundIdx[0], 0);
    EXPECT_EQ(scene->allSoundIdx[1], 0);
    auto pool = device.LastPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->MaxStreams(), 5);
    EXPECT_TRUE(scene->Play(2));
    ASSERT_EQ(pool->Plays().size(), 1u);
    // Index 2 still means "get" although index 1 failed to load.
    EXPECT_EQ(pool->Plays()[0].FileName, "get.ogg");
    EXPECT_TRUE(scene->Unload(0));
    // Two of the three names were loaded, so unloading one leaves one.
    EXPECT_EQ(pool->Loaded().size(), 1u);
    // Three names give the indexes 0 to 2, so 3 is the first one past the end and is refused.
    EXPECT_FALSE(scene->Play(3));
}

TEST(TestVibrator, RepeatsThePulseOfTheSlidersEveryTenthOfASecond) {
    GameHarness game;
    Device device(game);
    game.StepFrames(1);
    wh::World& world = game.World();
    wh::SceneObject& root = world.CreateObject("VibratorTest");
    // Inactive while it is put together, so the scene component finds its sliders and texts
    // already assigned when it awakens.
    root.SetActive(false);
    auto* amplitude = world.CreateObject("Amplitude", &root.GetTransform()).AddComponent<wh::Slider>();
    auto* ms = world.CreateObject("Ms", &root.GetTransform()).AddComponent<wh::Slider>();
    amplitude->SetRange(1, 255);
    ms->SetRange(1, 1000);
    amplitude->SetValue(40);
    ms->SetValue(30);
    auto* amplitudeText = world.CreateObject("AmplitudeText", &root.GetTransform()).AddComponent<wh::Text>();
    auto* msText = world.CreateObject("MsText", &root.GetTransform()).AddComponent<wh::Text>();
    auto* scene = root.AddComponent<game::TestVibrator>();
    scene->SliderAmplitude = amplitude;
    scene->SliderMilliseconds = ms;
    scene->TextAmplitude = amplitudeText;
    scene->TextMilliseconds = msText;
    game::VibratorTool::Instance()->SetVibatorState(false); // the test scene ignores the setting
    root.SetActive(true);
    game.StepFrames(1);
    // The values were set before the scene was active, so these texts come from its start-up and
    // not from a change of a slider.
    EXPECT_EQ(amplitudeText->GetText(), "40");
    EXPECT_EQ(msText->GetText(), "30");
    // The fraction is dropped both in the text and in the pulse sent later, which lasts 250 ms.
    ms->SetValue(250.4f);
    EXPECT_EQ(msText->GetText(), "250");
    scene->StartShock();
    // Ending halfway between two pulses keeps the count independent of how the frames round.
    game.StepSeconds(0.35);
    const auto pulses = device.Services->Vibrator().Pulses();
    ASSERT_EQ(pulses.size(), 4u); // at once, then at 0.1, 0.2 and 0.3 s
    EXPECT_EQ(pulses[0].Milliseconds, 250);
    EXPECT_EQ(pulses[0].Amplitude, 40);
    scene->StartShock(); // restarts: one routine, not two
    // The restart pulses at once, at 0.1 and at 0.2 s, which makes three. Had the first routine
    // gone on, its own pulses would be counted on top.
    game.StepSeconds(0.25);
    EXPECT_EQ(device.Services->Vibrator().Pulses().size(), 4u + 3u);
    root.SetActive(false); // the scene goes away: the pulses stop
    game.StepSeconds(0.3);
    EXPECT_EQ(device.Services->Vibrator().Pulses().size(), 7u);
}

TEST(ToggleSound, ClicksWhenSwitchedOnOrOnEveryChange) {
    struct Case {
        bool OnlyOpen;
        const char* Sound;
        int ClicksOnThenOff;
    };
    for (const Case& c : {Case{true, "", 1}, Case{false, "", 2}, Case{true, "get", 1}}) {
        SCOPED_TRACE(std::string("onlyopen ") + (c.OnlyOpen ? "true" : "false") + ", sound '" + c.Sound +
                     "'");
        GameHarness game;
        game.StepFrames(2);
        wh::SceneObject& o = game.World().CreateObject("Toggle");
        auto* toggle = o.AddComponent<wh::Toggle>();
        auto* click = o.AddComponent<game::ToggleSound>();
        click->onlyopen = c.OnlyOpen;
        click->soundname = c.Sound;
        game.StepFrames(1); // it subscribes when it starts
        game::SoundManager& sound = *game::SoundManager::Instance();
        // Counts the sounds that do not loop, so looping ones such as background music stay out of
        // the number.
        auto clicks = [&] {
            int n = 0;
            for (const auto& s : sound.States())
                if (!s.loop) {
                    ++n;
                    // The first character tells whether the case names a sound. Without a name the
                    // click is expected to be "button".
                    EXPECT_EQ(s.item.name, *c.Sound ? c.Sound : "button");
                }
            return n;
        };
        // The toggle has to begin switched off, or the first SetIsOn would be no change and give
        // no click.
        ASSERT_FALSE(toggle->IsOn());
        toggle->SetIsOn(true);
        game.StepFrames(12); // past the throttle
        // Switching off too soon after switching on could lose the second click, and the case that
        // expects two would count one.
        toggle->SetIsOn(false);
        EXPECT_EQ(clicks(), c.ClicksOnThenOff);
    }
}
