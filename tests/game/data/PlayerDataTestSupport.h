#pragma once
// A player data on its own: a temporary data folder, a manual clock and a
// World with the "Main" object the player data lives under. Restart() drops
// the World (no quit notification: a forced stop) and makes a fresh one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "game/data/PlayerData.h"
#include "game/framework/FileUtils.h"

class PlayerDataFixture : public ::testing::Test {
protected:
    static constexpr const char* Sections[10] = {
        "PlayBaseData",   "PlayerDataSoldier", "PlayerDataGroupSkill", "PlayerDataBag",
        "PlayerDataHero", "PlayerDataEquip",   "PlayerDataMap",        "PlayerDataTask",
        "PlayerDataHelp", "PlayerDataWelfare"};

    std::filesystem::path dir;
    std::unique_ptr<wh::World> world;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        wh::DataFolder::Set(dir);
        wh::Clock::SetUtcOffsetMinutes(60);
        ASSERT_TRUE(wh::Clock::SetManual("2026-03-01T08:12:00"));
        Restart();
    }
    void TearDown() override {
        world.reset();
        wh::Clock::Reset();
        wh::DataFolder::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Restart() {
        world.reset();
        world = std::make_unique<wh::World>();
        world->CreateObject("Main");
    }
    game::PlayerData& Player() { return *game::PlayerData::Instance(); }
    game::PlayerData& Loaded() {
        Player().Initialize();
        return Player();
    }

    static std::filesystem::path FileOf(const std::string& section) {
        return game::FileUtils::SectionPath(section);
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
