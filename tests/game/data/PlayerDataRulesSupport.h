#pragma once
// A loaded player data over a few design rows built in memory, with the
// calls it makes into tasks, red points, analytics and screens recorded.
#include <gtest/gtest.h>

#include "support/DesignRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Args.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/DataHooks.h"
#include "game/framework/GameHooks.h"
#include "game/framework/Scheduler.h"
#include "tests/game/data/PlayerDataTestSupport.h"

class PlayerRulesFixture : public PlayerDataFixture {
protected:
    wh::ConfigManager& tables = wh::ConfigManager::Instance();

    struct TaskCall {
        game::ETaskType type;
        std::int32_t value;
        friend bool operator==(const TaskCall&, const TaskCall&) = default;
    };
    std::vector<TaskCall> tasks;
    std::vector<std::string> redPoints; ///< "soldier", "groupskill", "hero" in call order
    std::vector<std::string> screens;   ///< names shown
    std::vector<wh::Args> screenArgs;
    std::vector<std::string> analytics; ///< "rank 3 +2" style

    void SetUp() override {
        tables.Clear();
        game::Scheduler::Instance().Dispose();
        game::DataHooks& hooks = game::DataHooks::Get();
        hooks.UpdateTaskType = [this](game::ETaskType type, std::int32_t value) {
            tasks.push_back({type, value});
        };
        hooks.RedPointSoldierUnlock = [this] { redPoints.push_back("soldier"); };
        hooks.RedPointGroupSkill = [this] { redPoints.push_back("groupskill"); };
        hooks.RedPointHero = [this] { redPoints.push_back("hero"); };
        hooks.AnalyticsRankLevel = [this](std::uint32_t level, std::uint32_t change) {
            analytics.push_back("rank " + std::to_string(level) + " +" + std::to_string(change));
        };
        hooks.AnalyticsGradeLevel = [this](std::uint32_t level, std::int32_t change) {
            analytics.push_back("grade " + std::to_string(level) + " +" + std::to_string(change));
        };
        hooks.AnalyticsSoldierLevelUp = [this](std::uint32_t npc, std::int32_t level) {
            analytics.push_back("soldier " + std::to_string(npc) + " " + std::to_string(level));
        };
        game::GameHooks::Get().ShowUI = [this](const std::string& name, const wh::Args& args) {
            screens.push_back(name);
            screenArgs.push_back(args);
        };
        PlayerDataFixture::SetUp();
    }
    void TearDown() override {
        PlayerDataFixture::TearDown();
        game::Scheduler::Instance().Dispose();
        game::DataHooks::Reset();
        game::GameHooks::Reset();
        tables.Clear();
    }

    /// Which of the ten section files exist.
    std::vector<std::string> WrittenSections() const {
        std::vector<std::string> out;
        for (const char* section : Sections)
            if (std::filesystem::exists(FileOf(section))) out.push_back(section);
        return out;
    }
    void ForgetWrites() {
        std::filesystem::remove_all(game::FileUtils::SavePath());
        tasks.clear();
        redPoints.clear();
        screens.clear();
        screenArgs.clear();
        analytics.clear();
    }

    wh::NPCData& Unit(std::uint32_t id, std::int32_t npcType, std::uint32_t preId = 0,
                      std::int32_t gradeLevel = 0) {
        auto& row = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, id);
        row.NPCType = npcType;
        row.PreID = preId;
        row.GradeLevel = gradeLevel;
        return row;
    }
};
