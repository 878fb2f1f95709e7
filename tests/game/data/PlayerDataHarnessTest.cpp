/*
 * Checks how the player data lives inside the whole running game: loaded at start-up, saved on
 * quit and pause, and read by table code through the current rank. Each test builds a GameHarness
 * on the fixture's temporary directory and steps two frames, after which PlayerData::Existing()
 * has to be there. The directory lives from SetUp to TearDown and so outlasts a harness local to
 * the test body; two harnesses built one after the other in it act as two runs of the same player.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/TextTables.h"
#include "game/data/PlayerData.h"
#include "game/framework/FileUtils.h"
#include "support/DesignRows.h"
#include "support/GameHarness.h"

namespace {

class PlayerDataInGame : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-game-XXXXXX").string();
        // mkdtemp writes the final name over the X's in the buffer it is given, so dir can be
        // taken from pattern only after this call.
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
        // The first game is gone with its block, so these values can come from the files only.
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
    // With the file deleted, its presence shows a save made after this point. Resume has to be
    // tried first, because Pause brings the file back.
    std::filesystem::remove(file);
    game.Resume();
    EXPECT_FALSE(std::filesystem::exists(file));
    game.Pause();
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace

namespace {

TEST_F(PlayerDataInGame, SpeechBubblesFollowTheRankOfTheRunningGame) {
    GameHarness game(Options());
    game.StepFrames(2);
    game::PlayerData* data = game::PlayerData::Existing();
    ASSERT_NE(data, nullptr);
    auto& tables = wh::ConfigManager::Instance();
    ASSERT_TRUE(tables.BubbleFunnyData);
    // A line for every unit that unlocks at rank 5.
    AddTableRow<wh::BubbleFunnyDataConfig, wh::BubbleFunnyData>(tables.BubbleFunnyData, 990001).GradeLevel =
        5;
    const auto hasGatedLine = [&] {
        for (const wh::BubbleFunnyData* row : tables.BubbleFunnyData->GetDataList(11u))
            if (row->ID == 990001) return true;
        return false;
    };
    struct Case {
        std::uint32_t rank;
        bool gatedLine;
    };
    // Ranks 4 and 5 are the two sides of the limit. The drop from 12 back to 2 shows that the rank
    // is read at each query, not remembered.
    for (const Case c : {Case{1, false}, Case{4, false}, Case{5, true}, Case{12, true}, Case{2, false}}) {
        data->baseData->RankLV = c.rank;
        EXPECT_EQ(wh::BubbleLine::PlayerGradeLevel(), c.rank);
        EXPECT_EQ(hasGatedLine(), c.gatedLine) << c.rank;
    }
}

} // namespace
