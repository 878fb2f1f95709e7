/*
 * Taps the settings pop-up and the button that opens it, and compares three views of each setting:
 * the live value, the stored preference and the face shown on screen. A table of function pointers
 * lets the same steps run for music, sound and vibration. A restart is played by two harnesses
 * that live one after the other on the same data directory. The unlock test edits the loaded
 * config row to put the button on either side of its gate.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/SoundManager.h"
#include "game/framework/VibratorTool.h"
#include "game/ui/home/SettingPopupUI.h"
#include "game/ui/home/SettingUI.h"
#include "support/GameHarness.h"

using game::test::Shown;

namespace {

constexpr const char* Popup = "SettingPopupUI";

// There is no separate switch to read here: a volume above zero counts as on.
bool MusicOn() {
    return game::SoundManager::Instance()->musicVolume() > 0;
}
bool SoundOn() {
    return game::SoundManager::Instance()->soundVolume() > 0;
}
bool VibrationOn() {
    return game::VibratorTool::Instance()->GetVibatorState();
}
// The default of -1 is neither 0 (off) nor 1 (on), so a key that was never written fails both
// comparisons instead of passing for off.
float StoredMusic() {
    return wh::Preferences::GetFloat(game::SoundManager::LOCAL_KEY_MUSIC, -1.0f);
}
float StoredSound() {
    return wh::Preferences::GetFloat(game::SoundManager::LOCAL_KEY_SOUND, -1.0f);
}
// This state is stored as an integer, unlike the two volumes. The cast gives it the same signature
// as the others, and -1, 0 and 1 convert to float exactly, so comparing with == holds.
float StoredVibration() {
    return static_cast<float>(wh::Preferences::GetInt(game::VibratorTool::key_VibatorState, -1));
}

// One row per setting. The functions are called again at each check, so they read the running
// game's current value and not a copy from when the table was built.
struct SettingCase {
    const char* row;   ///< the pair's node under Content
    bool (*isOn)();    ///< the live setting
    float (*stored)(); ///< the stored setting
};

// Two harnesses given the same directory share their stored data; the other options keep their
// defaults.
GameHarnessOptions RestartableAt(const std::filesystem::path& dir) {
    GameHarnessOptions options;
    options.dataDir = dir;
    return options;
}

} // namespace

// Pressing the shown face of a pair flips the setting, stores it at once and
// swaps the faces; pressing the other face flips it back. A fresh start reads
// the stored values back, and the pop-up shows them.
TEST(SettingPopupUI, EachFaceFlipsItsSettingAndTheChoiceSurvivesARestart) {
    const SettingCase cases[] = {
        {"Music", &MusicOn, &StoredMusic},
        {"Sound", &SoundOn, &StoredSound},
        {"Vibrator", &VibrationOn, &StoredVibration},
    };
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "warhost_setting_popup_test";
    // Leftovers of an interrupted run would hold the settings switched off, and the first check
    // that a setting is on would fail.
    std::filesystem::remove_all(dir);
    {
        // The scope ends the first game before the second one opens the same directory.
        GameHarness game(RestartableAt(dir));
        game.StepFrames(2);
        game.Show(Popup);
        ASSERT_TRUE(game.IsShowing(Popup));
        EXPECT_EQ(game.Text("MiddleCanvas/SettingPopupUI/Content/TextVision"),
                  wh::Format(game::CommonFunction::GetConstString(33), std::string(game::Main::GameVersion)));
        for (const SettingCase& c : cases) {
            SCOPED_TRACE(c.row);
            const std::string row = std::string("Content/") + c.row;
            // In an empty directory each setting starts switched on.
            ASSERT_TRUE(c.isOn());
            EXPECT_TRUE(Shown(Popup, row + "/BtnOpen"));
            EXPECT_FALSE(Shown(Popup, row + "/BtnClose"));
            // BtnOpen is the face shown while the setting is on, so pressing it switches the
            // setting off.
            ASSERT_TRUE(game.Tap("MiddleCanvas/SettingPopupUI/" + row + "/BtnOpen"));
            EXPECT_FALSE(c.isOn());
            // Read straight after the tap, with no frame stepped and before Quit, so the value
            // must have been written by the press itself.
            EXPECT_EQ(c.stored(), 0.0f);
            EXPECT_FALSE(Shown(Popup, row + "/BtnOpen"));
            EXPECT_TRUE(Shown(Popup, row + "/BtnClose"));
            ASSERT_TRUE(game.Tap("MiddleCanvas/SettingPopupUI/" + row + "/BtnClose"));
            EXPECT_TRUE(c.isOn());
            EXPECT_EQ(c.stored(), 1.0f);
            EXPECT_TRUE(Shown(Popup, row + "/BtnOpen"));
            // Leave it off for the restart.
            ASSERT_TRUE(game.Tap("MiddleCanvas/SettingPopupUI/" + row + "/BtnOpen"));
        }
        game.Quit();
    }
    {
        GameHarness game(RestartableAt(dir));
        game.StepFrames(2);
        game.Show(Popup);
        for (const SettingCase& c : cases) {
            SCOPED_TRACE(c.row);
            const std::string row = std::string("Content/") + c.row;
            // A fresh start would be on, so off can only come from the values stored by the first
            // game.
            EXPECT_FALSE(c.isOn());
            EXPECT_FALSE(Shown(Popup, row + "/BtnOpen"));
            EXPECT_TRUE(Shown(Popup, row + "/BtnClose"));
        }
    }
    std::filesystem::remove_all(dir);
}

// Both close buttons hide the pop-up 0.05 s after the press, not at once.
TEST(SettingPopupUI, ClosesAFramesAfterItsCloseAnimationStarts) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "close button");
        GameHarness game;
        game.StepFrames(2);
        game.Show(Popup);
        // The background takes the touches around the panel.
        const wh::TapResult tap = background ? wh::UiTestDriver::TapAt(game.World(), {20.0f, 20.0f})
                                             : game.Tap("MiddleCanvas/SettingPopupUI/Content/BtnClose");
        ASSERT_TRUE(tap) << tap.Reason;
        // The two checks differ: the screen no longer counts as showing right after the tap, while
        // its object stays active until the delay has passed.
        EXPECT_FALSE(game.IsShowing(Popup));
        EXPECT_TRUE(Shown(Popup, "")) << "still drawn while \"Close\" plays";
        // Twice the 0.05 s delay, which leaves room for frame rounding.
        game.StepSeconds(0.1);
        EXPECT_FALSE(Shown(Popup, ""));
    }
}

// The settings button opens the pop-up from the unlock rank on, and below it
// only toasts the row's lock text.
TEST(SettingUI, OpensThePopupOnlyOnceUnlocked) {
    GameHarness game;
    game.StepFrames(2);
    // Points into the loaded table, so the changes below act on the row the button consults.
    wh::UnlockData* row = wh::ConfigManager::Instance().UnlockData->GetData(game::SettingUI::UnlockFuncName);
    ASSERT_NE(row, nullptr);
    game.Show("SettingUI");
    ASSERT_TRUE(game.IsShowing("SettingUI"));

    const std::uint32_t unlockLevel = row->UnlockLevel;
    row->UnlockLevel = 1000; // out of reach
    ASSERT_TRUE(game.Tap("MiddleCanvas/SettingUI/Setting"));
    EXPECT_FALSE(game.IsShowing(Popup));
    EXPECT_TRUE(game.IsShowing("HintUI"));
    // The toast must carry this row's own lock text, not just any hint.
    EXPECT_EQ(game::CommonFunction::HintNeedShowInfo, row->LockTip());

    // No rank lies below 0, so the same tap now passes the gate.
    row->UnlockLevel = 0;
    ASSERT_TRUE(game.Tap("MiddleCanvas/SettingUI/Setting"));
    EXPECT_TRUE(game.IsShowing(Popup));
    // Puts the table's own value back after the two edits.
    row->UnlockLevel = unlockLevel;
}
