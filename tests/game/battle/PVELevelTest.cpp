// Chapter levels: the level record built from a scene's authoring
// components, a level played through GameState to a win (first-clear award
// once, then the replay award) and to a loss (nothing paid), and every
// shipped level won by the simulation's own armies within its clock.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "PastTheTutorial.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/battle/EndlessLevel.h"
#include "game/battle/GroupControl.h"
#include "game/battle/LevelGroup.h"
#include "game/battle/PVELevel.h"
#include "game/battle/PVELevelSimulation.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/props/PropBase.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/ui/battle/GameSkillItems.h"
#include "game/ui/battle/GameUI.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"

using namespace game;

namespace {

// The id must be in the loaded table. The row belongs to that table, so the reference must not be
// kept across a reload.
const wh::LevelData& Row(std::uint32_t id) {
    const wh::LevelData* row = wh::ConfigManager::Instance().LevelData->GetData(id);
    EXPECT_NE(row, nullptr) << id;
    return *row;
}

/// The game at its menu, entering chapter levels as the map does.
class LevelGame {
public:
    // A few frames let the game reach its menu before the player's data is fetched. Unattended
    // lets the armies fight without a player's input.
    LevelGame() {
        Game.StepFrames(3);
        Player = PlayerData::Instance();
        Level.Unattended = true;
    }
    // The level is a single shared instance that outlives this game, so the flag has to be put
    // back for later tests.
    ~LevelGame() { Level.Unattended = false; }
    // The game type and the level row are set before the state change, because GameState picks its
    // controller by the type and the level needs its row on entry. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void Enter(std::uint32_t id) {
        Player->GameType = EGameType::Level;
        Level.SetLevelData(&Row(id));
        ASSERT_TRUE(Game.Main()->ChangeState("GameState"));
    }
    void Leave() { ASSERT_TRUE(Game.Main()->ChangeState("MenuState")); }
    // Runs frames until done() holds or the given seconds of game time have passed. The time is
    // counted in frames, so the machine's speed does not matter.
    template <class F> bool StepUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += GameHarness::FrameTime) {
            if (done()) return true;
            Game.StepFrames(1);
        }
        // Looks once more, so a condition met by the very last frame still counts. With zero
        // seconds this is the only look.
        return done();
    }
    // Declared first, so the game is up before the level instance is asked for and is torn down
    // after the other members.
    GameHarness Game{test::PastTheTutorial(3)};
    PlayerData* Player = nullptr;
    PVELevel& Level = PVELevel::Instance();
};

// A fixed clock start keeps runs independent of the day they are made on, and the caller chooses
// the data directory so that each run can have its own.
wh::HostConfig Host(const std::filesystem::path& data) {
    wh::HostConfig host;
    host.AssetsDir = WARHOST_TEST_ASSETS;
    host.DataDir = data;
    host.Level = wh::LogLevel::Error;
    host.ClockStart = "2026-01-01T10:00:00";
    return host;
}

} // namespace

// Builds the authoring tree by hand and then checks the record made from it, including the entries
// that must be merged, sorted or dropped.
TEST(LevelGroupData, BuiltFromTheSceneComponentsInOrder) {
    test::BattleTestWorld w;
    wh::SceneObject& root = w.World.CreateObject("LevelGroup");
    auto* group = root.AddComponent<LevelGroup>();
    group->GameTime = 90;
    group->AllTarget = {{TargetTypeEnum::KillOne, "Boss"}};
    // The containers are named by LevelGroup's own constants, so the test keeps up if a name
    // changes.
    wh::SceneObject& all = w.World.CreateObject(LevelGroup::AllGroupName, &root.GetTransform());
    wh::SceneObject& armyObject = w.World.CreateObject("Army0", &all.GetTransform());
    armyObject.GetTransform().SetPosition({3, 0, 4});
    auto* army = armyObject.AddComponent<LevelGroupItem>();
    army->GroupName = "Boss";
    army->IsBoss = true;
    army->ChiefData = wh::GroupNPCData(12, 2);
    // Skill 7 is listed twice on purpose. The first entry, level 2, is kept, and the later level 5
    // is dropped with a warning.
    army->HeroSkill = {{7, 2}, {8, 1}, {7, 5}};
    // An entry without a unit id names its kind by the old type field; the
    // table's order decides, and a chief is never a soldier kind.
    army->soldierCount = {{0, 105, 2, 1, {}}, {103, 0, 3, 2, {}}, {0, 11, 1, 1, {}}};
    wh::SceneObject& free = w.World.CreateObject(LevelGroup::AllFreedomSoldierName, &root.GetTransform());
    wh::SceneObject& one = w.World.CreateObject("Free0", &free.GetTransform());
    one.GetTransform().SetPosition({-2, 0, 1});
    one.AddComponent<LevelSoldierItem>()->SoldierID = 102;
    wh::SceneObject& self = w.World.CreateObject(LevelGroup::SelfBornName, &root.GetTransform());
    self.GetTransform().SetPosition({0, 0, -5});

    // Has to run before the record is built, which is made from what the group has gathered.
    group->InitData();
    const LevelGroupData record(*group);
    EXPECT_EQ(record.GameTime, 90);
    ASSERT_EQ(record.OtherGroupData.size(), 1u);
    const wh::GroupData& data = *record.OtherGroupData[0];
    EXPECT_EQ(data.GroupName, "Boss");
    EXPECT_TRUE(data.IsBoss);
    EXPECT_EQ(data.ChiefData->NPCID, 12u);
    ASSERT_EQ(data.ChiefData->SkillLevel->size(), 2u) << "skill 7 once";
    EXPECT_EQ(data.ChiefData->GetSkillLvByID(7), 2) << "at its first level";
    // The logged warning about the repeated skill ends with the group's name, so a level's author
    // can find it.
    EXPECT_TRUE(w.Log.Contains("相同技能重复配置，Boss"));
    std::vector<std::uint32_t> kinds;
    for (const auto& [id, entry] : *data.SoldierData) kinds.push_back(id);
    // The entries were written as 105, 103 and 11. They come out as 103 and 105, and the chief's
    // kind 11 is gone.
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{103, 105}));
    // The level comes from the entry's fourth value, 2, not from the 3 before it. A missing kind
    // gives 0 and fails the check instead of reading through null.
    EXPECT_EQ(data.SoldierData->Find(103) ? (*data.SoldierData->Find(103))->NPCLevel : 0, 2);
    ASSERT_EQ(record.OtherSoliderCount.size(), 1u);
    // The authored list keeps its three entries, the chief's kind among them; only SoldierData is
    // filtered.
    EXPECT_EQ(record.OtherSoliderCount[0].size(), 3u);
    ASSERT_EQ(record.OtherGroupPoint.size(), 1u);
    EXPECT_EQ(record.OtherGroupPoint[0].position, glm::vec3(3, 0, 4));
    EXPECT_EQ(record.SelfPoint.position, glm::vec3(0, 0, -5));
    ASSERT_EQ(record.FreedomSoldierData.size(), 1u);
    EXPECT_EQ(record.FreedomSoldierData[0].NpcID, 102u);
}

// Three visits to one level share a single player, so each depends on the progress left by the one
// before: a loss, the first win, then a replay.
TEST(PVELevel, AFirstWinPaysTheFirstAwardOnceAndALossNothing) {
    LevelGame g;
    const wh::LevelData& level = Row(1001);
    ASSERT_EQ(g.Player->GetCurLevelID(1), 1001u);

    // A loss: the clock's end. Nothing is paid, nothing finished.
    g.Enter(1001);
    ASSERT_TRUE(g.StepUntil([&] { return g.Level.PlayStarted(); }, 10));
    EXPECT_TRUE(g.Level.IsFirst);
    // Taken once play has started, so that only what the loss itself does is measured.
    const double goldBefore = g.Player->GoldNum();
    // Ends the match as the clock would, without stepping through the level's whole time.
    GroupControl::Instance()->TimeOutCheckGameOver();
    EXPECT_EQ(g.Level.PlayState(), EGamePlayState::OnLose);
    EXPECT_TRUE(g.Level.Result().Decided);
    EXPECT_FALSE(g.Level.Result().Won);
    EXPECT_TRUE(g.Level.Result().Drops.empty());
    // The current level moves on only with a win, so after a loss it is still 1001.
    EXPECT_EQ(g.Player->GetCurLevelID(1), 1001u);
    EXPECT_EQ(g.Player->GoldNum(), goldBefore);
    g.Leave();

    // The first win: the first-clear award, granted and recorded at once.
    g.Enter(1001);
    ASSERT_TRUE(g.StepUntil([&] { return g.Level.PlayState() == EGamePlayState::OnWin; }, 120))
        << "the armies win the first level by themselves";
    EXPECT_TRUE(g.Level.Result().FirstClear);
    EXPECT_EQ(g.Level.Result().DropId, level.FirstAwardID);
    EXPECT_FALSE(g.Level.Result().Drops.empty());
    // Read before another frame is stepped, which shows that the win is recorded without waiting
    // for the result screen.
    EXPECT_EQ(g.Player->GetCurLevelID(1), 1002u) << "finished before any button is pressed";
    // Counts how often the result is shown; the event's arguments are ignored.
    struct Listener {
        int Shown = 0;
        void Call(bool, std::uint32_t) { ++Shown; }
    } result;
    // Added after the win but before the result is due, so the one showing cannot be missed.
    g.Level.ResultShown += wh::Delegate(&result, &Listener::Call);
    EXPECT_TRUE(g.StepUntil([&] { return result.Shown == 1; }, 3)) << "the result screen 1.5 s later";
    // The level instance outlives this local listener, so it has to be taken off again. The
    // delegate is built anew from the same object and method to match the one added.
    g.Level.ResultShown -= wh::Delegate(&result, &Listener::Call);
    g.Leave();

    // A replay of the finished level: the plain award, not the first one again.
    g.Enter(1001);
    // Decided on entry from the player's progress: 1001 is already finished, so this visit is not
    // a first one.
    EXPECT_FALSE(g.Level.IsFirst);
    ASSERT_TRUE(g.StepUntil([&] { return g.Level.PlayState() == EGamePlayState::OnWin; }, 120));
    EXPECT_FALSE(g.Level.Result().FirstClear);
    EXPECT_EQ(g.Level.Result().DropId, level.AwardID);
    EXPECT_EQ(g.Player->GetCurLevelID(1), 1002u);
    g.Leave();
}

// A chapter level lost during the home-battle guide (guide 2) sends that
// guide back to its first step; a loss with another guide current, or past
// the tutorial, leaves the guide overlay where it was.
TEST(PVELevel, ALossDuringTheHomeBattleGuideRestartsThatGuide) {
    // Only the first row meets both conditions, guide 2 as the current one and a guide running.
    // Each of the others must leave the step and the overlay's guide as they were.
    const struct {
        const char* name;
        int guide;
        bool running;
        bool restarts;
    } cases[] = {
        {"guide 2 running", 2, true, true},
        {"past the tutorial", GuideManager::LastGuide + 1, false, false},
        {"another guide running", 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each row, so that no level result or screen carries over.
        LevelGame g;
        g.Player->SetCurGuideID(c.guide);
        GuideManager& guides = GuideManager::Instance();
        // Switched on for every row so that the overlay opens; the row's own value is set further
        // down, just before the level is entered.
        guides.InGuide = true;
        guides.OpenGuide(c.guide);
        g.Game.StepFrames(1);
        auto* overlay = UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME);
        ASSERT_TRUE(overlay);
        overlay->GuideID = c.guide;
        // Any step but 0 would do: the restart sets 0, so it must be possible to tell the two
        // apart.
        GuideUI::curidx = 2; // some steps into the guide
        guides.InGuide = c.running;

        g.Enter(1001);
        ASSERT_TRUE(g.StepUntil([&] { return g.Level.PlayStarted(); }, 10));
        // The loss is what triggers the restart, so it is forced at once rather than waited for.
        GroupControl::Instance()->TimeOutCheckGameOver();
        ASSERT_EQ(g.Level.PlayState(), EGamePlayState::OnLose);
        EXPECT_EQ(GuideUI::curidx, c.restarts ? 0 : 2);
        // A restarted guide leaves -1 as the overlay's guide, while an untouched one keeps the id
        // set above.
        EXPECT_EQ(overlay->GuideID, c.restarts ? -1 : c.guide);
        g.Leave();
        // These two are shared beyond this game, so they are put back before the next row or test.
        guides.InGuide = false;
        GuideUI::curidx = 0;
    }
}

// A long level's door: the battle screen's scene-change overlay shows at
// once and stays while the next part loads; the door's move runs once the
// part is in, and the overlay goes with it.
TEST(PVELevel, ALongLevelsSceneChangeShowsTheOverlayUntilTheMoveRuns) {
    LevelGame g;
    g.Enter(1001);
    ASSERT_TRUE(g.StepUntil([&] { return g.Level.PlayStarted(); }, 10));
    // The battle screen publishes the animator through a static reference, so it can be read only
    // after the level has been entered.
    wh::Animator* door = GameUI::Anim_Door.Get();
    ASSERT_TRUE(door) << "the battle screen publishes its overlay";
    EXPECT_FALSE(door->GetObject().ActiveSelf());

    // Makes an ordinary level long by hand: one further part, set in the scene of level 1002 and
    // keeping the present camera data. Index 0 names that part as the next.
    g.Level.LongLevel = {LongLevelEnemy{"Level1002", g.Level.curLevelGroupData->CameraData, "", "", ""}};
    g.Level.LongLevelIdx = 0;
    int moves = 0;
    // The move captures a local by reference, so it must have run before the test ends; the wait
    // below sees to that.
    g.Level.ToNextLongLevel([&] { ++moves; });
    EXPECT_TRUE(door->GetObject().ActiveSelf()) << "the overlay covers the change";
    // Checked before any frame is stepped: the call shows the overlay at once but only stores the
    // move.
    EXPECT_EQ(moves, 0) << "the move waits for the next part";
    ASSERT_TRUE(g.StepUntil([&] { return moves > 0; }, 10)) << "the next part comes in";
    // StepUntil stops at the first move, so this rules out that it ran twice in that frame.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(g.Level.CurSceneName, "Level1002");
    // The index has gone past the only entry, so no further part is left.
    EXPECT_EQ(g.Level.LongLevelIdx, 1);
    EXPECT_FALSE(door->GetObject().ActiveSelf()) << "the overlay goes once the groups are across";
    g.Leave();
}

TEST(PVELevel, EveryShippedLevelIsWonByTheSimulationWithinItsClock) {
    const auto dir = std::filesystem::temp_directory_path() / "warhost-pve-levels";
    // Each run reloads the tables: keep the ids, not the rows.
    std::vector<std::uint32_t> ids;
    test::LoadShippedTables();
    for (const wh::LevelData* row : wh::ConfigManager::Instance().LevelData->GetDataList()) ids.push_back(row->ID);
    ASSERT_FALSE(ids.empty());
    for (const std::uint32_t id : ids) {
        // An empty directory for each level means no progress from the run before. That is why
        // every level, not only the first, must report a first clear.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // A whole match is played from a fresh host, and the report sums it up. Its line goes into
        // the failure messages, so a lost level can be told from one that never finished.
        const PVELevelReport r = PVELevelSimulation::Play(Host(dir), id, 3);
        EXPECT_TRUE(r.Match.Finished) << id << ": " << r.Line();
        EXPECT_TRUE(r.Match.Won) << id << ": " << r.Line();
        // Winning is not enough: the match must also fit in the time the level gives.
        EXPECT_LE(r.Match.MatchSeconds, r.GameTime) << id << ": " << r.Line();
        EXPECT_TRUE(r.FirstClear) << id;
    }
    // Removes what the last run wrote, since the loop clears the directory only before a run.
    std::filesystem::remove_all(dir);
}

// Compares addresses: the controllers are single instances, so the right type must give that very
// object.
TEST(PVELevel, GameStateRunsTheLevelControllersByGameType) {
    EXPECT_EQ(GameState::ControllerFor(int(EGameType::Level)), &PVELevel::Instance());
    EXPECT_EQ(GameState::ControllerFor(int(EGameType::Endless)), &EndlessLevel::Instance());
    // Looking a controller up must not start it.
    EXPECT_EQ(EndlessLevel::Instance().PlayState(), EGamePlayState::None);
}

// Checks the shipped files as plain JSON, without loading a scene, so a missing or broken file is
// reported by name.
TEST(LevelContent, EveryLevelHasItsSceneAndTogetherTheyPlaceEveryPropKind) {
    test::LoadShippedTables();
    const std::filesystem::path root = WARHOST_TEST_ASSETS;
    // Parsing is told not to throw. Malformed text gives a discarded value, which the callers test
    // for before they read from it.
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        EXPECT_TRUE(in.good()) << p;
        return nlohmann::json::parse(in, nullptr, false);
    };
    std::set<std::string> kinds;
    // Walks a prefab's tree and gathers component types at every depth. It is a std::function
    // because a lambda held by auto could not call itself by name.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.contains("components"))
            for (const auto& c : node["components"]) kinds.insert(c.value("type", ""));
        if (node.contains("children"))
            for (const auto& c : node["children"]) collect(c);
    };
    for (const wh::LevelData* row : wh::ConfigManager::Instance().LevelData->GetDataList()) {
        const nlohmann::json scene = read(root / "Scenes" / (row->SceneName + ".json"));
        ASSERT_FALSE(scene.is_discarded()) << row->SceneName;
        // A level needs both objects, the level record and the role spawner, so one flag is kept
        // for each over the whole object list.
        bool record = false, spawner = false;
        for (const auto& o : scene["objects"]) {
            record |= o.value("name", "") == std::string(PVELevel::LevelGroupName);
            spawner |= o.value("name", "") == "RoleSpawner";
        }
        EXPECT_TRUE(record && spawner) << row->SceneName;
        EXPECT_FALSE(scene["ground"].empty()) << row->SceneName << " needs walkable ground";
        const nlohmann::json props = read(root / "Prefabs" / "Level" / (row->LevelProp + ".json"));
        ASSERT_FALSE(props.is_discarded()) << row->LevelProp;
        // The set is shared by all levels: a kind has to be placed in at least one of them, not in
        // each.
        collect(props);
    }
    for (const char* kind : {"PropFire", "PropThorn", "PropKnifeRest", "PropMarshVenom", "PropLoopRock", "PropMagic",
                             "PropMushroom", "PropRock", "PropStoneFly", "PropCatapult", "PropSwitch",
                             "PropWitheredTree", "PropDoor", "PropMarshSoil"})
        EXPECT_TRUE(kinds.count(kind)) << kind << " is placed in no level";
    // The states that PropBase asks for by name must exist in the props' controller. Only its
    // first layer is searched.
    const nlohmann::json controller = read(root / "Animator" / "Prop.json");
    std::set<std::string> states;
    for (const auto& s : controller["layers"][0]["states"]) states.insert(s.value("name", ""));
    for (const char* state : {PropBase::PropOpen, PropBase::PropClose, PropBase::PropRotate})
        EXPECT_TRUE(states.count(state)) << state;
}
