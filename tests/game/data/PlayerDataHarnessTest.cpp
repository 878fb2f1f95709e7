#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/data/PlayerData.h"
#include "game/framework/FileUtils.h"
#include "support/GameHarness.h"

namespace {

class PlayerDataInGame : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    GameHarnessOptions Options() const {
        GameHarnessOptions options;
        options.dataDir = dir;
        return options;
    }
};

TEST_F(PlayerDataInGame, StartUpLoadsAndTheQuitSavesEverySection) {
    {
        GameHarness game(Options());
        game.StepFrames(2);
        game::PlayerData* data = game::PlayerData::Existing();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->IsLoaded());
        EXPECT_EQ(data->baseData->GoldNum, 0);
        // The first run's version wipe wrote fresh sections.
        for (const char* section : {"PlayBaseData", "PlayerDataHero", "PlayerDataWelfare"})
            EXPECT_TRUE(std::filesystem::exists(game::FileUtils::SectionPath(section))) << section;
        data->baseData->GoldNum = 4321;
        data->soldierData->GetSoldierData(201).Level = 6; // written by the full save only
        game.Quit();
    }
    {
        GameHarness game(Options());
        game.StepFrames(2);
        game::PlayerData* data = game::PlayerData::Existing();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->baseData->GoldNum, 4321);
        EXPECT_EQ(data->soldierData->GetSoldierData(201).Level, 6);
        EXPECT_FALSE(game.LogContains("failed", wh::LogLevel::Error));
    }
}

TEST_F(PlayerDataInGame, PauseSavesAndResumeDoesNot) {
    GameHarness game(Options());
    game.StepFrames(2);
    game::PlayerData* data = game::PlayerData::Existing();
    ASSERT_NE(data, nullptr);
    const auto file = game::FileUtils::SectionPath("PlayerDataSoldier");
    std::filesystem::remove(file);
    game.Resume();
    EXPECT_FALSE(std::filesystem::exists(file));
    game.Pause();
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
