// The arena match through GameState: the opponents it draws, its phases from
// loading to the result hand-over and exit, pause and resume, and replays.
#include <set>

#include <gtest/gtest.h>

#include "PastTheTutorial.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/FogofwarSystem.h"
#include "game/battle/GroupColor.h"
#include "game/battle/GroupControl.h"
#include "game/battle/PVPLevel.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/UnitManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Main.h"

using namespace game;
using wh::GlobalConst;

namespace {

/// The game up at its menu, ready to enter an arena match.
class ArenaGame {
public:
    // The harness is stepped three frames before the player data is fetched, and Player stays null
    // until then. Enter() uses the pointer unchecked, so it needs the save to have been loaded by
    // the end of those frames.
    ArenaGame() {
        Game.StepFrames(3);
        Player = PlayerData::Instance();
    }
    // The game type goes in before the state change, so GameState finds PVP already chosen when it
    // is entered. A failed ASSERT here returns from Enter() alone; the calling test runs on and
    // fails at its own next check.
    void Enter() {
        Player->GameType = EGameType::PVP;
        ASSERT_TRUE(Game.Main()->ChangeState("GameState"));
    }
    /// Frames until `done` or `seconds` of game time.
    template <class F> bool StepUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += GameHarness::FrameTime) {
            if (done()) return true;
            Game.StepFrames(1);
        }
        return done();
    }
    // Declared first, so the harness is running before Level asks for its instance, and it is
    // destroyed last. The fixed seed makes the drawn opponents the same on each run.
    GameHarness Game{test::PastTheTutorial(3)};
    PlayerData* Player = nullptr;
    PVPLevel& Level = PVPLevel::Instance();
};

} // namespace

TEST(PVPLevel, OpponentLevelsKeepAtLeastOneAndColoursSkipThePlayers) {
    // Rank plus offset, never below 1: rank 3 with -4 would be -1 and becomes 1, while rank 10
    // with -4 is a plain 6.
    const struct {
        int Rank, Offset, Level;
    } levels[] = {{1, 0, 1}, {1, -4, 1}, {1, 5, 6}, {3, -4, 1}, {10, -4, 6}, {10, 5, 15}};
    for (const auto& k : levels) EXPECT_EQ(PVPLevel::OpponentLevel(k.Rank, k.Offset), k.Level);

    // Twelve colours, 0 to 11, with the player's own left out and the rest kept in ascending
    // order. For 5 the list steps from 4 to 6.
    const struct {
        int Self;
        std::array<int, 11> Indexes;
    } colours[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                   {11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                   {5, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}}};
    for (const auto& k : colours) EXPECT_EQ(PVPLevel::OpponentColorIndexes(k.Self), k.Indexes) << k.Self;
}

TEST(PVPLevel, OpponentsAreDrawnAroundTheRankWithTheirOwnNamesAndColours) {
    ArenaGame arena;
    ASSERT_TRUE(arena.Player && arena.Player->baseData);
    // At rank 10 the lowest opponent level is 6, so the floor of 1 plays no part and the stronger
    // and weaker ranges do not overlap. Rank and colour have to be set before InitGroupData(),
    // which draws from them.
    arena.Player->baseData->RankLV = 10;
    arena.Player->baseData->GroupColorIdx = 3;
    arena.Level.InitGroupData();
    ASSERT_TRUE(arena.Level.SelfGroupData);
    const GroupColor* palette = GroupColor::Instance();
    ASSERT_TRUE(palette);
    const auto colours = PVPLevel::OpponentColorIndexes(3);
    std::set<std::string> names;
    const auto& rows = wh::ConfigManager::Instance().GroupData->GetDataList();
    for (int k = 0; k < PVPLevel::OpponentCount; ++k) {
        const auto& army = arena.Level.OtherGroupData[std::size_t(k)];
        ASSERT_TRUE(army) << k;
        EXPECT_FALSE(army->GroupName.empty()) << k;
        names.insert(army->GroupName);
        EXPECT_EQ(army->GroupColor, palette->Color(colours[std::size_t(k)])) << k;
        for (const wh::GroupData* row : rows) EXPECT_NE(army.get(), row) << "a copy, never the design row";
        // The first six are stronger (+1 to +5), the last five weaker (0 to -4).
        // A copy keeps its row's chief, which tells the row's level.
        int level = 0;
        // With no matching chief the level stays 0, outside both ranges, so the check below fails.
        // If several rows shared a chief, the last of them would decide.
        for (const wh::GroupData* row : rows)
            if (row->ChiefData == army->ChiefData) level = row->GroupLevel;
        if (k < 6)
            EXPECT_TRUE(level >= 11 && level <= 15) << k << ": " << level;
        else
            EXPECT_TRUE(level >= 6 && level <= 10) << k << ": " << level;
    }
    EXPECT_EQ(names.size(), 11u) << "eleven different names";
}

TEST(PVPLevel, AMatchGoesFromLoadingThroughPlayToItsResultAndExit) {
    ArenaGame arena;
    PVPLevel& level = arena.Level;
    arena.Enter();
    // No frame has run since the state change, so loading must begin inside ChangeState() itself.
    EXPECT_EQ(level.PlayState(), EGamePlayState::OnLoad);
    EXPECT_EQ(GameState::RunningController(), &level);
    // The matching screen lets the scene in once its count reaches 12/12.
    ASSERT_TRUE(arena.StepUntil([&] { return level.PlayState() != EGamePlayState::OnLoad; }, 10));
    EXPECT_EQ(level.PlayState(), EGamePlayState::Enter) << "the scene entered; the matching hand-over waits";
    EXPECT_TRUE(arena.StepUntil([&] { return level.PlayState() == EGamePlayState::OnPlay; }, 1.1));
    // StepUntil() returns without a further frame, so this and the checks below see the match just
    // as play begins, with the full time still on the clock.
    EXPECT_EQ(level.GameTime, GlobalConst::PVPTIME);
    GroupControl* registry = GroupControl::Instance();
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->GetAllGroup().size(), 12u) << "the player and eleven opponents";
    ASSERT_TRUE(registry->GetLocalPlayer());
    FogofwarSystem& zone = FogofwarSystem::Instance();
    EXPECT_TRUE(zone.Started());
    ASSERT_TRUE(RoleSpawner::Instance());
    EXPECT_TRUE(RoleSpawner::Instance()->IsOpen());
    EXPECT_EQ(RoleSpawner::mMaxBornNum, PVPLevel::MaxBornNum);

    arena.Game.StepSeconds(3);
    EXPECT_GT(RoleSpawner::Instance()->mRoleCount(), 0) << "the first wave comes";
    // The wide tolerance accepts anything from about 2 to 4 seconds, so a clock that counts in
    // whole seconds passes too.
    EXPECT_NEAR(level.Clock().UseTime(), 3, 1.01f);

    // A pause has to reach the level, the zone and the group registry alike, and the resume has to
    // release the zone and the registry again.
    level.OnPause();
    EXPECT_TRUE(level.mIsPause());
    EXPECT_TRUE(zone.Pause());
    EXPECT_TRUE(registry->IsPaused());
    level.OnResume();
    EXPECT_FALSE(zone.Pause());
    EXPECT_FALSE(registry->IsPaused());

    // The defeat takes effect inside the call, with no frame stepped. The 7 comes back later as
    // the rank handed to ResultShown.
    registry->GameOver(false, 7);
    EXPECT_EQ(level.PlayState(), EGamePlayState::OnLose);
    EXPECT_TRUE(GlobalConst::ALL_UNIT_PAUSE);
    EXPECT_TRUE(zone.Pause());
    level.OnPause();
    level.OnResume();
    EXPECT_TRUE(zone.Pause()) << "a finished match keeps its zone paused";

    // The start values differ from the expected ones, so the checks on rank and outcome cannot
    // pass unless the handler ran.
    int shown = 0, rank = 0;
    bool won = true;
    struct Catch {
        int* Shown;
        int* Rank;
        bool* Won;
        void On(bool w, int r) { ++*Shown, *Rank = r, *Won = w; }
    } c{&shown, &rank, &won};
    // The level is a singleton that outlives this test, while the handler writes to locals here.
    // It therefore has to be unsubscribed before the test ends.
    level.ResultShown += wh::Delegate(&c, &Catch::On);
    // No frame has passed since GameOver(), so 1.4 s and then 1.6 s bracket the 1.5 s wait from
    // both sides.
    arena.Game.StepSeconds(1.4);
    EXPECT_EQ(shown, 0) << "the result waits 1.5 s";
    arena.Game.StepSeconds(0.2);
    level.ResultShown -= wh::Delegate(&c, &Catch::On);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(rank, 7);
    EXPECT_FALSE(won);
    // The time scale is global, so it is set to normal speed for whatever runs next.
    wh::Time::SetTimeScale(1);

    // Leaving the state must clear everything within the call: the zone stopped, units and groups
    // gone, and no controller running.
    ASSERT_TRUE(arena.Game.Main()->ChangeState("MenuState"));
    EXPECT_EQ(level.PlayState(), EGamePlayState::OnClear);
    EXPECT_FALSE(zone.Started());
    EXPECT_TRUE(UnitManager::Instance().mUnits().empty());
    EXPECT_TRUE(registry->GetAllGroup().empty());
    EXPECT_EQ(GameState::RunningController(), nullptr);
}

TEST(PVPLevel, AReplayDrawsNewOpponentsAndLoadsTheArenaAgain) {
    ArenaGame arena;
    PVPLevel& level = arena.Level;
    arena.Enter();
    ASSERT_TRUE(arena.StepUntil([&] { return level.PlayState() == EGamePlayState::OnPlay; }, 10));
    // The names are copied as strings because the replay replaces the armies they are read from.
    std::vector<std::string> before;
    for (const auto& army : level.OtherGroupData) before.push_back(army->GroupName);
    // The new opponents must be drawn by the time the call returns; the names are compared before
    // another frame runs.
    level.OnReplay();
    EXPECT_EQ(level.PlayState(), EGamePlayState::OnLoad);
    std::vector<std::string> after;
    for (const auto& army : level.OtherGroupData) after.push_back(army->GroupName);
    EXPECT_NE(before, after) << "new names";
    EXPECT_TRUE(arena.StepUntil([&] { return level.PlayState() == EGamePlayState::OnPlay; }, 10));
    // Groups left over from the first match would raise this to 24.
    EXPECT_EQ(GroupControl::Instance()->GetAllGroup().size(), 12u) << "one match's armies, not two";
}
