#pragma once
// A loaded player data over a few design rows built in memory, with the live
// task, red-point and analytics managers it reports to, and the screens it
// asks for recorded.
#include <gtest/gtest.h>

#include "support/DesignRows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Args.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/RedPointManager.h"
#include "game/data/TaskManager.h"
#include "game/framework/Scheduler.h"
#include "support/ScreenRecorder.h"
#include "tests/game/data/PlayerDataTestSupport.h"
#include "tests/game/services/RecordingAnalytics.h"

class PlayerRulesFixture : public PlayerDataFixture {
protected:
    wh::ConfigManager& tables = wh::ConfigManager::Instance();

    using TaskCounts = std::map<game::ETaskType, std::int32_t>;
    std::optional<wh::test::ScreenRecorder> screens; ///< the screens shown, through the real manager
    std::shared_ptr<RecordingAnalytics> analytics; ///< the analytics lines sent

    void SetUp() override {
        tables.Clear();
        game::Scheduler::Instance().Dispose();
        PlayerDataFixture::SetUp();
        screens.emplace();
    }
    /// The loaded player data with its live managers: a task manager with one
    /// counted task of each single-count kind, a red-point manager and the
    /// analytics manager, all counters at zero.
    game::PlayerData& Loaded() {
        game::PlayerData& p = PlayerDataFixture::Loaded();
        game::TaskManager::Instance();
        game::RedPointManager::Instance();
        analytics = RecordingAnalytics::Install();
        for (game::ETaskType kind : CountedKinds)
            p.taskData->OtherTaskCount.emplace(
                WatchId(kind), std::make_shared<game::TaskState>(WatchId(kind), game::ETaskState::Lock,
                                                                 1'000'000, kind));
        ForgetCounts();
        return p;
    }
    void TearDown() override {
        PlayerDataFixture::TearDown();
        game::Scheduler::Instance().Dispose();
        tables.Clear();
        screens.reset();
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
        ForgetCounts();
        screens->Shown.clear();
        screens->ShownArgs.clear();
    }
    /// Zeroes what the task manager counted, the red-point recounts and the analytics lines.
    void ForgetCounts() {
        game::PlayerData* p = game::PlayerData::Existing();
        if (!p || !p->taskData) return;
        RecountsNow(); // a pending recount belongs to what came before
        game::PlayerDataTask& t = *p->taskData;
        for (game::ETaskType kind : CountedKinds)
            if (auto* watch = t.OtherTaskCount.Find(WatchId(kind))) (*watch)->CurValue = 0;
        t.MaxHeroLevel = t.MaxSoldierLevel = t.MaxEquipLevel = t.AllGoldNum = t.AllGemNum = 0;
        recountBase = Recounts();
        if (analytics) analytics->Lines.clear();
    }
    /// What the task manager counted since ForgetCounts: the counted tasks'
    /// counters and the running totals and maxima, those above zero.
    TaskCounts Counted() const {
        TaskCounts out;
        const game::PlayerDataTask& t = *game::PlayerData::Existing()->taskData;
        for (game::ETaskType kind : CountedKinds)
            if (const auto* watch = t.OtherTaskCount.Find(WatchId(kind)); watch && (*watch)->CurValue)
                out[kind] = (*watch)->CurValue;
        const std::pair<game::ETaskType, std::int32_t> totals[] = {
            {game::ETaskType::HeroLv, t.MaxHeroLevel},  {game::ETaskType::SoldierLv, t.MaxSoldierLevel},
            {game::ETaskType::EquipLv, t.MaxEquipLevel}, {game::ETaskType::AllGold, t.AllGoldNum},
            {game::ETaskType::AllGem, t.AllGemNum}};
        for (const auto& [kind, n] : totals)
            if (n > 0) out[kind] = n;
        return out;
    }
    /// The red-point recounts run since ForgetCounts, once their debounce has
    /// passed: "soldier", "groupskill", "hero", each as often as it ran.
    std::vector<std::string> RedPoints() {
        const std::vector<int> now = RecountsNow();
        const char* names[] = {"soldier", "groupskill", "hero"};
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            for (int n = recountBase[i]; n < now[i]; ++n)
                out.push_back(names[i]);
        return out;
    }
    /// Game time passes by frames, the scheduler running each.
    void Step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
            world->Step(1.0 / 60.0);
            game::Scheduler::Instance().Update();
        }
    }

private:
    static constexpr game::ETaskType CountedKinds[] = {
        game::ETaskType::DegreeNum,         game::ETaskType::StrengthenNum,   game::ETaskType::SoldierLevelUpNum,
        game::ETaskType::HeroLevelUpNum,    game::ETaskType::QuickOnHookNum, game::ETaskType::QuickRevenueNum};
    static std::uint32_t WatchId(game::ETaskType kind) { return 990000u + std::uint32_t(kind); }
    std::vector<int> recountBase{0, 0, 0};
    static std::vector<int> Recounts() {
        const game::RedPointManager* hints = game::RedPointManager::Existing();
        return hints ? std::vector<int>{hints->SoldierRecounts(), hints->GroupSkillRecounts(), hints->HeroRecounts()}
                     : std::vector<int>{0, 0, 0};
    }
    std::vector<int> RecountsNow() {
        Step(0.15);
        return Recounts();
    }

protected:

    wh::NPCData& Unit(std::uint32_t id, std::int32_t npcType, std::uint32_t preId = 0,
                      std::int32_t gradeLevel = 0) {
        auto& row = AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, id);
        row.NPCType = npcType;
        row.PreID = preId;
        row.GradeLevel = gradeLevel;
        return row;
    }
};
