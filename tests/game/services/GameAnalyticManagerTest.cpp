// The analytics catalogue: every event's wire name and parameters in their
// order, the skill string of the arena events, and the once-only and counter
// preferences.
#include <gtest/gtest.h>

#include <functional>

#include "RecordingAnalytics.h"
#include "ServicesGame.h"
#include "engine/platform/Preferences.h"
#include "game/data/PlayerData.h"
#include "game/services/GameAnalyticManager.h"

using game::GameAnalyticManager;

// All cases run against one booted game, and each compares the complete list of recorded lines. An
// extra event therefore fails a case just as a missing one does, and so does a parameter sent in
// another order or a number sent as text, since the recorder marks integers with '#'.
TEST(GameAnalyticManager, EveryCatalogueEventHasItsWireNameAndParameterOrder) {
    ServicesGame game;
    // Installed after the boot, so events sent during start-up do not reach this recorder.
    auto recorder = RecordingAnalytics::Install();
    GameAnalyticManager& a = *GameAnalyticManager::Instance();
    // Each pair becomes one number with the second value in the last three digits: {3, 2} gives
    // 3002 and {7, 1} gives 7001.
    const game::GroupSkillLevels skills{{3, 2}, {7, 1}};
    using game::AwardAdType;
    using game::EADBtnState;
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"arena start",
         [&] { a.PVPStart(3, 11002, skills); },
         {"start_pvp skill_id=_3002_7001 rank_level=#3 hero_id=#11002"}},
        {"arena start without skills",
         [&] { a.PVPStart(1, 5, {}); },
         {"start_pvp skill_id= rank_level=#1 hero_id=#5"}},
        {"arena end by the clock",
         [&] {
             // The fraction of the duration is cut off, not rounded: 95.7 is sent as 95. The last
             // argument chooses the result, true giving out_time. In the quit case further down, a
             // negative duration of -3.0 is sent as 0, and the ranking is 0 as well.
             a.PVPFinish(3, 11002, {{3, 2}}, 95.7f, 4, true);
         },
         {"end_pvp skill_id=_3002 result=out_time rank_level=#3 hero_id=#11002 duration=#95 ranking=#4"}},
        {"arena end by the armies",
         [&] { a.PVPFinish(3, 11002, {}, 40.0f, 1, false); },
         {"end_pvp skill_id= result=nomal rank_level=#3 hero_id=#11002 duration=#40 ranking=#1"}},
        {"arena quit",
         [&] { a.PVPFail(2, 11001, {}, -3.0f); },
         {"end_pvp skill_id= result=quit rank_level=#2 hero_id=#11001 duration=#0 ranking=#0"}},
        {"rank", [&] { a.RankLevel(5, 2); }, {"RankLevel current_rank=#5 level_change=#2"}},
        {"soldier", [&] { a.SoldierLevelUp(101, 7); }, {"SoldierLevelUp soldier_id=#101 curret_level=#7"}},
        {"hero", [&] { a.HeroLevelUp(11, 3); }, {"HeroLevelUp hero_id=#11 curret_level=#3"}},
        {"group skill",
         [&] { a.GroupSkillLevelUp(4, 2); },
         {"GroupSkillLevelUp groupskill_id=#4 curret_level=#2"}},
        {"hero skill",
         [&] { a.HeroSkillLevelUp(1101, 5); },
         {"HeroSkillLevelUp heroskill_id=#1101 curret_level=#5"}},
        {"gift box", [&] { a.GiftOpen(), a.GiftGet(); }, {"GiftOpen", "GiftGet"}},
        {"guide", [&] { a.GuideStep(3, 1); }, {"GuideStep guide_type=#3 guide_id=#1"}},
        {"task",
         [&] { a.TaskState(10005, game::ETaskState::Unclaimed); },
         {"TaskData task_status=Unclaimed task_type=#1 task_id=#10005"}},
        {"daily reward",
         [&] { a.WelfareDaily(3, 4); },
         {"Welfare Welfare_type=daily Welfare_id=#3 claim_count=#4"}},
        {"sign-in",
         [&] { a.WelfareSignIn(2); },
         {"Welfare Welfare_type=sign_in Welfare_id=#2 claim_count=#1"}},
        {"prayers count per kind",
         [&] {
             // The counter is kept per kind: one, even10, one yields 1, 1, 2. The final 2 stays in
             // the preferences and is checked after the loop.
             a.WelfarePray(game::WelfarePrayType::one), a.WelfarePray(game::WelfarePrayType::even10),
                 a.WelfarePray(game::WelfarePrayType::one);
         },
         {"WelfarePray pray_type=one reward_count=#1", "WelfarePray pray_type=even10 reward_count=#1",
          "WelfarePray pray_type=one reward_count=#2"}},
        {"liveness chest claimed three times",
         [&] { a.LivenessCount(5), a.LivenessCount(5), a.LivenessCount(5); },
         {"Liveness award_id=#5 award_count=#1", "Liveness award_id=#5 award_count=#2",
          "Liveness award_id=#5 award_count=#3"}},
        {"ad load steps",
         [&] {
             // The state is part of the event name itself, so these two events carry no
             // parameters.
             a.RewardVideo_State(game::ADLoadState::request), a.RewardVideo_State(game::ADLoadState::loaded);
         },
         {"ads_RV_request", "ads_RV_loaded"}},
        {"ad buttons: only a shown one is reported",
         [&] {
             // All four states go through the same call, but the expected list holds one line, the
             // one for Show.
             for (EADBtnState s :
                  {EADBtnState::Show, EADBtnState::Click, EADBtnState::Close, EADBtnState::Success})
                 a.ADBtnState(s, AwardAdType::groupSkilLvUp);
         },
         {"ads_RVbutton_show location=groupSkilLvUp"}},
        {"operations that send nothing",
         [&] {
             // The empty expected list means none of these calls may reach the platform. A call
             // can still leave a trace elsewhere: Trial(7) is checked through the trial_7
             // preference below.
             a.LevelStart(1, "replay"), a.LevelFail(1, 3.0f, 2), a.LevelFinish(1, 9.0f), a.GradeLevel(2, 1);
             a.QuickPVE(1), a.QuickPVP(1), a.StoreBuy(23), a.ShowScenario(0), a.FinishScenario(0), a.Trial(7);
         },
         {}},
    };
    for (const Case& c : cases) {
        // Only the recorded lines are reset between cases. The preferences carry over, so a new
        // case that prays or claims award 5 again would shift the counts expected here.
        recorder->Lines.clear();
        c.call();
        EXPECT_EQ(recorder->Lines, c.lines) << c.what;
    }
    // These totals depend on the cases above having run once each: one trial, three claims of
    // award 5 and two prayers of kind one.
    EXPECT_EQ(wh::Preferences::GetInt("trial_7"), 1);
    EXPECT_EQ(wh::Preferences::GetInt("key_LivenessCount_5"), 3);
    EXPECT_EQ(wh::Preferences::GetInt("key_WelfareAnalytic_one"), 2);
}

// Needs no booted game, because SkillIdString works on its argument alone. The pairs are not
// sorted, so {7, 1} before {3, 2} gives _7001_3002. A two-digit level still fits the three digits,
// {12, 10} giving _12010, and no skills give an empty string without an underscore.
TEST(GameAnalyticManager, SkillStringJoinsTheLevelIdsInTheArmysOrder) {
    struct Case {
        game::GroupSkillLevels skills;
        const char* text;
    };
    for (const Case& c : {Case{{{3, 2}, {7, 1}}, "_3002_7001"}, Case{{}, ""},
                          Case{{{7, 1}, {3, 2}}, "_7001_3002"}, Case{{{12, 10}}, "_12010"}})
        EXPECT_EQ(GameAnalyticManager::SkillIdString(c.skills), c.text);
}

TEST(GameAnalyticManager, FirstOpenIsSentOncePerInstallWithThePayingFlag) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's data.
    auto dir = std::filesystem::temp_directory_path() / ("warhost-first-open-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Both starts share one data folder, which stands for one install. The game lives inside the
    // loop body, so the first one has quit before the second boots and reads what it left behind.
    for (int start = 0; start < 2; ++start) {
        GameHarnessOptions options;
        options.dataDir = dir;
        ServicesGame game(ServicesGame::ManualSettings(), options);
        // The SDKs are in manual mode, so the event log is read only after they have been pumped.
        game.Settle();
        const std::size_t expected = start == 0 ? 1 : 0;
        EXPECT_EQ(game.Events("FirstOpenApp").size(), expected) << "start " << start;
        if (start == 0) {
            // An assertion, because the next line reads element 0 and must not run on an empty
            // list.
            ASSERT_FALSE(game.UserProperties().empty());
            EXPECT_EQ(game.UserProperties()[0], "isPayUser=False");
        }
    }
    std::filesystem::remove_all(dir);
}

// A call made while the guide id is 0 must neither send the event nor use up its single sending.
// Once the id is 1, the first call sends and the second stays silent, which is why one line is
// expected after three calls.
TEST(GameAnalyticManager, FirstOpenOfTheHomeMapWaitsForTheFirstBattle) {
    ServicesGame game;
    auto recorder = RecordingAnalytics::Install();
    game::PlayerData& player = *game::PlayerData::Existing();
    player.SetCurGuideID(0);
    GameAnalyticManager& a = *GameAnalyticManager::Instance();
    a.FirstOpenHomeUI();
    EXPECT_TRUE(recorder->Lines.empty()) << "not during the first battle";
    player.SetCurGuideID(1);
    a.FirstOpenHomeUI();
    a.FirstOpenHomeUI();
    EXPECT_EQ(recorder->Lines, std::vector<std::string>{"FirstOpenHomeUI"});
    // The once-only mark is stored under the same text as the event name.
    EXPECT_EQ(wh::Preferences::GetInt("FirstOpenHomeUI"), 1);
}
