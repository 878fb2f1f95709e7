// Vibration on the booted game, with the device layer's vibration plug-in:
// light requests are deduplicated over two frames, the strong pulse goes at
// once, and the switch (kept across a restart) silences both.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "game/framework/VibratorTool.h"
#include "support/GameHarness.h"

using game::VibratorTool;

namespace {

// Two games built on the same folder share their saved data, which is how the restart test carries
// the switch from one run to the next.
GameHarnessOptions InFolder(const std::filesystem::path& folder) {
    GameHarnessOptions o;
    o.dataDir = folder;
    return o;
}

// Built on the game's World, so declare it after the GameHarness: locals are destroyed in reverse
// order and the services then go first.
struct Device {
    std::unique_ptr<wh::DeviceServices> Services;
    explicit Device(GameHarness& game) {
        wh::DeviceServices::Options options;
        options.DataFolder = game.DataDir();
        Services = std::make_unique<wh::DeviceServices>(game.World(), wh::DeviceSettings{}, options);
    }
    // Returns the whole history as plain pairs, so one comparison checks values, order and count
    // together. Nothing clears it, so later expectations repeat the earlier pulses.
    std::vector<std::pair<std::int64_t, int>> Pulses() const {
        std::vector<std::pair<std::int64_t, int>> out;
        for (const auto& p : Services->Vibrator().Pulses())
            out.emplace_back(p.Milliseconds, p.Amplitude);
        return out;
    }
};

using Pulses = std::vector<std::pair<std::int64_t, int>>;

} // namespace

TEST(VibratorTool, TenLightRequestsInOneFrameGiveOnePulse) {
    GameHarness game;
    Device device(game); // before the first frame: the tool finds the plug-in at start-up
    game.StepFrames(2);
    VibratorTool& tool = *VibratorTool::Instance();
    for (int i = 0; i < 10; ++i)
        tool.StartVibrator();
    EXPECT_TRUE(device.Pulses().empty()) << "a light pulse goes in the next frame";
    game.StepFrames(1);
    EXPECT_EQ(device.Pulses(), (Pulses{{50, 6}}));
    tool.StartVibrator(1); // still pending for one more frame: ignored
    game.StepFrames(1);
    EXPECT_EQ(device.Pulses(), (Pulses{{50, 6}}));
    // The step above ended the pending time, so this request counts again and adds the second
    // entry.
    tool.StartVibrator(1);
    game.StepFrames(1);
    EXPECT_EQ(device.Pulses(), (Pulses{{50, 6}, {50, 6}}));
    EXPECT_EQ(device.Services->Vibrator().OwnerName(), "Main");
}

TEST(VibratorTool, StrongPulseGoesAtOnceEvenWithALightOnePending) {
    GameHarness game;
    Device device(game);
    game.StepFrames(2);
    VibratorTool& tool = *VibratorTool::Instance();
    tool.StartVibrator();
    tool.StartVibrator(2);
    // Checked before any step: the strong pulse does not wait for a frame. The light one is
    // neither cancelled nor merged and follows as the second entry.
    EXPECT_EQ(device.Pulses(), (Pulses{{100, 10}}));
    game.StepFrames(1);
    EXPECT_EQ(device.Pulses(), (Pulses{{100, 10}, {50, 6}}));
}

TEST(VibratorTool, SwitchedOffSendsNothingAndStaysOffAfterARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "warhost-vib-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so it needs the writable buffer of a string and not a
    // literal.
    const std::filesystem::path folder = mkdtemp(pattern.data());
    {
        GameHarness game{InFolder(folder)};
        game.StepFrames(2);
        // Only the stored switch matters in this first run, so no Device is attached.
        VibratorTool::Instance()->SetVibatorState(false);
        game.Quit();
    }
    {
        GameHarness game{InFolder(folder)};
        Device device(game);
        game.StepFrames(2);
        VibratorTool& tool = *VibratorTool::Instance();
        EXPECT_FALSE(tool.GetVibatorState());
        tool.StartVibrator();
        tool.StartVibrator(1);
        tool.StartVibrator(2);
        // Three frames are longer than the two a light request stays pending, so a pulse that was
        // merely delayed would show up here.
        game.StepFrames(3);
        EXPECT_TRUE(device.Pulses().empty());
        // The fallback is 1, so a 0 can only come from a stored value and not from a missing key.
        EXPECT_EQ(wh::Preferences::GetInt(VibratorTool::key_VibatorState, 1), 0);
        // Switching on works at once, without a restart or a frame, and the list then holds just
        // the new pulse: the requests made while off are not replayed.
        tool.SetVibatorState(true);
        tool.StartVibrator(2);
        EXPECT_EQ(device.Pulses(), (Pulses{{100, 10}}));
    }
    // The error_code overload keeps a failed clean-up from throwing.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST(VibratorTool, RunsWithoutADeviceLayer) {
    GameHarness game; // no vibration plug-in at all
    game.StepFrames(2);
    VibratorTool& tool = *VibratorTool::Instance();
    tool.StartVibrator(2);
    tool.StartVibrator();
    game.StepFrames(2);
    // The pending count runs down to 0 even though there is no plug-in to take the pulse.
    EXPECT_EQ(tool.PendingFrames(), 0);
}
