/*
 * Runs the whole game through start-up, once on the shipped tables and once on a copy with one
 * table damaged, and reads the outcome from the log, the World and the ConfigManager singleton.
 * Damage must end start-up with an error exit before the menu is entered.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/GameHarness.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace {

// An asset tree holding the shipped tables with one of them cut short.
std::filesystem::path CopyAssetsWithTruncatedTable(const std::string& table) {
    // The process ID in the name keeps test processes running side by side out of each other's
    // trees.
    const auto root = std::filesystem::temp_directory_path() /
                      ("warhost-config-startup-" + std::to_string(::getpid()));
    // A tree left by an earlier run with the same ID would make the copy fail on files that
    // already exist.
    std::filesystem::remove_all(root);
    std::filesystem::copy(WARHOST_TEST_ASSETS, root, std::filesystem::copy_options::recursive);
    const auto file = root / "Config" / (table + ".bytes");
    const auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size / 2);
    return root;
}

} // namespace

TEST(ConfigStartup, ShippedTablesLoadAtStartUpAndTheGameReachesTheHome) {
    GameHarness game;
    game.StepFrames(2);
    EXPECT_TRUE(wh::ConfigManager::Instance().Loaded());
    EXPECT_TRUE(game.LogContains("enter MenuState"));
    EXPECT_FALSE(game.World().QuitRequested());
}

TEST(ConfigStartup, ABrokenTableStopsStartUpNamingTheTable) {
    const auto assets = CopyAssetsWithTruncatedTable("NPCData");
    {
        // The inner block ends the game before its asset directory is deleted.
        GameHarnessOptions options;
        options.assetsDir = assets;
        GameHarness game{options};
        game.StepFrames(2);
        EXPECT_TRUE(game.LogContains("NPCData", wh::LogLevel::Error));
        EXPECT_TRUE(game.LogContains("start-up stopped", wh::LogLevel::Error));
        EXPECT_FALSE(game.LogContains("enter MenuState")); // later steps never ran
        EXPECT_TRUE(game.World().QuitRequested());
        EXPECT_EQ(game.World().ExitCode(), 1);
        EXPECT_FALSE(wh::ConfigManager::Instance().Loaded()); // nothing half-loaded
    }
    std::filesystem::remove_all(assets);
}
