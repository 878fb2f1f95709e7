// The version check against a save with progress: only a real version change
// clears it; a lost or damaged preferences file keeps the player's progress.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "game/data/PlayerData.h"
#include "game/framework/FileUtils.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

// Gives the test a temporary folder of its own. Harnesses started with Options() share it, which
// is how a second start finds what the first one saved.
class VersionCheck : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // mkdtemp overwrites the X's in place and creates the folder, so the string must be
        // writable and `dir` is taken from it afterwards.
        std::string pattern = (fs::temp_directory_path() / "warhost-version-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        // With an error code remove_all reports failure without throwing, so a clean-up problem
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    GameHarnessOptions Options() const {
        GameHarnessOptions options;
        options.dataDir = dir;
        return options;
    }
    fs::path PrefsFile() const { return dir / "prefs.json"; }
};

struct PrefsCase {
    const char* Name;
    // Runs between the two starts, on the file the first one wrote.
    std::function<void(const fs::path& prefs)> Damage;
    bool ProgressKept;
    // False for "older version" too: there the version is readable and merely different, so
    // nothing was lost.
    bool Warned; ///< the lost version is reported
};

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

TEST_F(VersionCheck, OnlyAnotherVersionClearsASaveWithProgress) {
    // The first four rows leave no readable version and expect the progress kept with a warning.
    // "older version" goes through the real store, so the file stays valid and only the value
    // differs; that row alone clears the save. "same version" is the control: kept, with no
    // warning.
    const PrefsCase cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }, true, true},
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }, true, true},
        {"empty", [](const fs::path& p) { WriteText(p, ""); }, true, true},
        {"garbage",
         [](const fs::path& p) { WriteText(p, std::string("\x01\xff not a preference file", 24)); }, true,
         true},
        {"older version",
         [](const fs::path& p) {
             wh::PreferenceStore prefs(p.parent_path());
             prefs.SetString("game_version", "1.0.9");
             ASSERT_TRUE(prefs.Save());
         },
         false, false},
        {"same version", [](const fs::path&) {}, true, false},
    };
    for (const PrefsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::error_code ec;
        // The rows share one fixture folder, so it is emptied here; otherwise a save from the row
        // before would be found.
        fs::remove_all(dir, ec);
        fs::create_directories(dir);
        {
            // The inner scope ends this first game before the preferences are damaged, so it
            // cannot write them again afterwards.
            GameHarness game(Options());
            game.StepFrames(2);
            game::PlayerData* data = game::PlayerData::Existing();
            ASSERT_NE(data, nullptr);
            // Values that a fresh save does not have: gold is 0 after a clear, and the level must
            // differ from 6.
            data->baseData->GoldNum = 12345;
            data->soldierData->GetSoldierData(201).Level = 6;
            game.Quit();
        }
        ASSERT_TRUE(fs::exists(PrefsFile()));
        c.Damage(PrefsFile());

        GameHarness game(Options());
        game.StepFrames(2);
        game::PlayerData* data = game::PlayerData::Existing();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->baseData->GoldNum, c.ProgressKept ? 12345 : 0);
        if (c.ProgressKept) {
            EXPECT_EQ(data->soldierData->GetSoldierData(201).Level, 6);
        } else {
            EXPECT_NE(data->soldierData->GetSoldierData(201).Level, 6);
        }
        EXPECT_EQ(wh::Preferences::GetString("game_version"), "1.1.2");
        EXPECT_EQ(game.LogContains("hold no game version", wh::LogLevel::Warning), c.Warned);
        EXPECT_EQ(game.LogContains("preferences and player data cleared", wh::LogLevel::Info),
                  !c.ProgressKept);
        game.Quit();
        // The recorded version survives the restart, so the next start is a plain one.
        wh::PreferenceStore after(dir);
        EXPECT_EQ(after.GetString("game_version"), "1.1.2");
    }
}

TEST_F(VersionCheck, AFolderWithoutSectionsIsAFirstStart) {
    // Leftovers that are not sections (a damaged copy kept aside) are no save to keep.
    fs::create_directories(dir / game::FileUtils::SaveFolder);
    // The name ends in ".bad", so the folder exists and is not empty, yet holds no section. The
    // start must count as a first one, without the warning about a lost version.
    WriteText(dir / game::FileUtils::SaveFolder / "PlayBaseData.dat.bad", "x");
    GameHarness game(Options());
    game.StepFrames(2);
    EXPECT_TRUE(game.LogContains("first start", wh::LogLevel::Info));
    EXPECT_FALSE(game.LogContains("hold no game version", wh::LogLevel::Warning));
    EXPECT_EQ(wh::Preferences::GetString("game_version"), "1.1.2");
}

TEST_F(VersionCheck, TheLoadLineNamesTheFolderAndTheSectionsItFound) {
    {
        // This first run leaves a full set of sections on disk for the second to read.
        GameHarness game(Options());
        game.StepFrames(2);
        game.Quit();
    }
    // One section gone, one damaged: the others load.
    fs::remove(dir / game::FileUtils::SaveFolder / "PlayerDataHelp.dat");
    // A deleted section is listed as fresh and an unreadable one as damaged. With the 8 that load,
    // the expected line accounts for 10 sections.
    WriteText(dir / game::FileUtils::SaveFolder / "PlayerDataBag.dat", "not a section");
    GameHarness game(Options());
    game.StepFrames(2);
    const std::string folder = (dir / game::FileUtils::SaveFolder).string();
    EXPECT_TRUE(game.LogContains("PlayerData: save " + folder +
                                     ": 8 sections loaded; fresh: PlayerDataHelp; damaged, started afresh: "
                                     "PlayerDataBag",
                                 wh::LogLevel::Info));
}

} // namespace
