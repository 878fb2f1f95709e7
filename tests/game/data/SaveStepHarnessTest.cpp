// Every claim that clears a pending or claimable record and grants its reward,
// stopped by force after each of its writes: a restart from what is on the
// disk at that moment, plus the claim again when the record is still there,
// grants the reward exactly once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/formats/SaveCodec.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/data/TaskManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FileUtils.h"
#include "support/DesignRows.h"
#include "support/GameHarness.h"

using game::PlayerData;
using wh::PropType;

namespace {

constexpr std::int32_t Reward = 40;        ///< gold every claim below grants once
constexpr std::uint32_t TaskId = 1;        ///< the first main task of the shipped tables
constexpr std::uint32_t TaskDrop = 990001; ///< a drop made for the test: the reward, always won
constexpr const char* TreasureKey = "key_Treasure_DropProps";

struct ClaimCase {
    const char* name;
    /// Makes the record claimable (then everything is saved).
    std::function<void(PlayerData&)> arrange;
    /// The claim as the screen makes it.
    std::function<void(PlayerData&)> claim;
    /// Whether the record is still there to claim.
    std::function<bool(PlayerData&)> claimable;
};

/// Design rows the task claim needs, in every session (the tables are read afresh at each start).
void TaskRows() {
    auto& tables = wh::ConfigManager::Instance();
    ASSERT_TRUE(tables.MainTaskData && tables.MainTaskData->GetData(TaskId));
    tables.MainTaskData->GetData(TaskId)->AwardID = TaskDrop;
    auto& drop = AddTableRow<wh::DropDataConfig, wh::DropData>(tables.DropData, TaskDrop);
    drop.DropProp[0] = wh::DropPropData(PropType::Gold, 0, Reward);
    drop.DropProp[0].PropRate = 10000;
}

/// A store row that gives the reward for nothing, once a day.
const wh::StoreData& FreeGold() {
    static const wh::StoreData row = [] {
        wh::StoreData r;
        r.ID = 990002;
        r.PropType1 = int(PropType::Gold);
        r.PropNum1 = Reward;
        return r;
    }();
    return row;
}

std::vector<ClaimCase> Cases() {
    const wh::DropPropData gold(PropType::Gold, 0, Reward);
    return {
        {"pending prayer", [=](PlayerData& p) { p.welfareData->SetLastPray({gold}); },
         [](PlayerData& p) { p.welfareData->ClaimPray(true); },
         [](PlayerData& p) { return !p.welfareData->PrayDropData.empty(); }},
        {"treasure box", [](PlayerData&) { wh::Preferences::SetString(TreasureKey, "0,1,40"); },
         [](PlayerData& p) { p.ClaimTreasure(1); },
         [](PlayerData&) { return wh::Preferences::HasKey(TreasureKey); }},
        {"quick territory claim", [](PlayerData&) {},
         [](PlayerData& p) { p.ClaimRevenueQuick(Reward, false); },
         [](PlayerData& p) { return p.CanGetRevenueQuickTimes() == PlayerData::MaxQuickTimes; }},
        {"quick offline claim", [](PlayerData&) {}, [](PlayerData& p) { p.ClaimOnHookQuick(Reward, false); },
         [](PlayerData& p) { return p.CanGetOnHookQuickTimes() == PlayerData::MaxQuickTimes; }},
        {"sign-in day", [](PlayerData&) {},
         [=](PlayerData& p) { p.welfareData->ClaimSignedDay(3, {gold}, 1); },
         [](PlayerData& p) { return !p.welfareData->GetSignedData(3); }},
        {"daily gift", [](PlayerData&) {},
         [=](PlayerData& p) { p.welfareData->ClaimWelfareDaily(wh::Clock::Now(), 2, {gold}, 1); },
         [](PlayerData& p) { return !p.welfareData->GetWelfareDailyState(wh::Clock::Now(), 2); }},
        {"free store take", [](PlayerData&) {},
         [](PlayerData&) { game::CommonFunction::ShowStoreBuySuccess(FreeGold()); },
         [](PlayerData& p) { return p.welfareData->CanStoreFree(FreeGold().ID, 1); }},
        {"task reward",
         [](PlayerData& p) {
             p.taskData->MainTaskList.Set(
                 TaskId, std::make_shared<game::TaskState>(TaskId, game::ETaskState::Unclaimed, 1,
                                                           game::ETaskType::PVPNum));
         },
         [](PlayerData&) { game::TaskManager::Instance()->GetTaskAward(TaskId, 1); },
         [](PlayerData& p) {
             const auto task = p.taskData->FindTask(TaskId);
             return task && task->State == game::ETaskState::Unclaimed;
         }},
    };
}

class SaveStepInGame : public ::testing::Test {
protected:
    std::filesystem::path root;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "warhost-step-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        game::FileUtils::AfterWrite = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    static GameHarnessOptions On(const std::filesystem::path& dir) {
        GameHarnessOptions options;
        options.dataDir = dir;
        return options;
    }
};

TEST_F(SaveStepInGame, AClaimStoppedAfterAnyWriteGrantsItsRewardOnce) {
    for (const ClaimCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path live = root / (std::string("live-") + c.name);
        std::filesystem::create_directories(live);
        {
            // A first run: the version check's wipe is behind the sessions below.
            GameHarness game(On(live));
            game.StepFrames(2);
            game.Quit();
        }
        // The claim, with the disk copied as it stands before it and after each write.
        std::vector<std::filesystem::path> stops;
        double before = 0;
        {
            GameHarness game(On(live));
            game.StepFrames(2);
            PlayerData* p = PlayerData::Existing();
            ASSERT_NE(p, nullptr);
            TaskRows();
            c.arrange(*p);
            p->SaveData();
            game::FileUtils::SavePreferences();
            ASSERT_TRUE(c.claimable(*p));
            before = p->GoldNum();
            auto stop = [&](const std::filesystem::path&) {
                const std::filesystem::path copy =
                    root / (std::string(c.name) + "-" + std::to_string(stops.size()));
                std::filesystem::copy(live, copy, std::filesystem::copy_options::recursive);
                stops.push_back(copy);
            };
            stop({});
            game::FileUtils::AfterWrite = stop;
            c.claim(*p);
            game::FileUtils::AfterWrite = nullptr;
            EXPECT_EQ(p->GoldNum(), before + Reward);
            EXPECT_FALSE(c.claimable(*p));
            EXPECT_FALSE(std::filesystem::exists(game::SaveStep::JournalPath()));
        }
        // More than one file changes, so there are stops between the writes.
        EXPECT_GE(stops.size(), 4u);
        for (std::size_t k = 0; k < stops.size(); ++k) {
            SCOPED_TRACE("stopped after write " + std::to_string(k));
            GameHarness game(On(stops[k]));
            game.StepFrames(2);
            PlayerData* p = PlayerData::Existing();
            ASSERT_NE(p, nullptr);
            TaskRows();
            if (c.claimable(*p)) c.claim(*p);
            EXPECT_EQ(p->GoldNum(), before + Reward);
            EXPECT_FALSE(c.claimable(*p));
            EXPECT_FALSE(std::filesystem::exists(game::SaveStep::JournalPath()));
        }
    }
}

TEST_F(SaveStepInGame, ADamagedJournalIsKeptAndTheSectionsLoadAsTheyAre) {
    const std::filesystem::path live = root / "live";
    std::filesystem::create_directories(live);
    {
        GameHarness game(On(live));
        game.StepFrames(2);
        PlayerData::Existing()->UpdateGold(70, false);
        game.Quit();
    }
    const std::filesystem::path journal = live / game::FileUtils::SaveFolder / "SaveStep.dat";
    // A journal is read from the disk: one that names a file outside the ten
    // sections is refused like a damaged one, and nothing is written there.
    wh::OrderedJson escape = {{"Sections", {{{"Name", "../../Escaped"}, {"Text", "x"}}}},
                              {"Preferences", wh::OrderedJson::array()}};
    const auto escapeText = wh::SaveCodec::Encode(escape, wh::SaveCipher::Configured());
    ASSERT_TRUE(escapeText);
    const std::string texts[] = {"not a journal", "", *escapeText};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        { std::ofstream(journal) << text; }
        GameHarness game(On(live));
        game.StepFrames(2);
        ASSERT_NE(PlayerData::Existing(), nullptr);
        EXPECT_EQ(PlayerData::Existing()->GoldNum(), 70);
        EXPECT_TRUE(game.LogContains("cannot be read", wh::LogLevel::Error));
        EXPECT_FALSE(std::filesystem::exists(journal));
    }
    EXPECT_FALSE(std::filesystem::exists(root / "Escaped.dat"));
    // Every refused journal is kept, each under its own name.
    for (const char* kept : {"SaveStep.dat.bad", "SaveStep.dat.bad.1", "SaveStep.dat.bad.2"})
        EXPECT_TRUE(std::filesystem::exists(live / game::FileUtils::SaveFolder / kept)) << kept;
}

} // namespace
