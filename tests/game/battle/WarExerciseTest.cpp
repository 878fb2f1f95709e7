// The menu battle behind the home screen: its block formation, its own
// damage rule and protection, its search and hit copies, and the bout cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnit.h"
#include "game/battle/WarExerciseUnitAI.h"
#include "game/framework/GlobalConst.h"
#include "tests/game/battle/BattleTestWorld.h"

namespace game::test {
namespace {

// The level argument goes into soldierLV alone; the skill entry is set with 1 whatever the level.
WarExerciseSoldierData Kind(std::uint32_t id, int level = 1) {
    WarExerciseSoldierData kind;
    kind.soldierID = id;
    kind.soldierLV = level;
    const std::uint32_t skill = id * 100 + 1; // each kind's first skill (10101 for 101, 1101 for 11)
    kind.skills.Set(skill, 1);
    return kind;
}

/// A menu battle on flat ground: the player's spawn point at z -5, one
/// computer point at z +5, and the armies set directly (no player data).
struct MenuBattle {
    // The world holds the scene objects, and System is a plain pointer to a component on one of
    // them, so it must not be used once W is gone.
    BattleTestWorld W;
    WarExerciseSystem* System = nullptr;

    // The order matters. The points are tagged and placed and OtherData is filled before
    // Initialize runs, so the system starts with them in place. LocalData is written after
    // Initialize, so these values win over whatever that call left there. Tests that need a
    // different set of computer armies pass their own list.
    explicit MenuBattle(std::vector<WarExerciseNPCData> others = {{430, {431, 432}}}) {
        wh::SceneObject& local = W.World.CreateObject("LocalPoint");
        local.SetTag(wh::GlobalConst::WAREXERCISEPOINT_LOCAL_TAG);
        local.GetTransform().SetPosition({0, 0, -5});
        wh::SceneObject& enemy = W.World.CreateObject("EnemyPoint");
        enemy.SetTag(wh::GlobalConst::WAREXERCISEPOINT_TAG);
        enemy.GetTransform().SetPosition({0, 0, 5});
        enemy.GetTransform().SetEulerAngles({0, 180, 0});
        System = W.World.CreateObject("WarExercise").AddComponent<WarExerciseSystem>();
        System->OtherData = std::move(others);
        System->Initialize();
        System->LocalData.GeneralsData = Kind(11);
        System->LocalData.Soldiers = {Kind(101), Kind(103)};
    }
    // The pause flag is a global that outlives this world; left set, it would carry over into the
    // next test.
    ~MenuBattle() { wh::GlobalConst::ALL_UNIT_PAUSE = false; }

    // Both accessors dereference the group pointer unchecked, so they belong after the first
    // Pause(false), which spawns the sides.
    WarExerciseGroup& Local() { return *System->LocalGroup(); }
    WarExerciseGroup& Enemy() { return *System->EnemyGroup(); }
    // The result is a separate list of raw pointers, so a caller can kill units while walking it,
    // and its indices stay put when a unit dies. The cast is unchecked: the side must hold
    // WarExerciseUnit objects.
    static std::vector<WarExerciseUnit*> Active(const WarExerciseGroup& side) {
        std::vector<WarExerciseUnit*> out;
        for (const UnitHandle& h : side.ActivateUnits()) out.push_back(static_cast<WarExerciseUnit*>(h.Get()));
        return out;
    }
    /// Kills every active unit of the side at once.
    static void Beat(WarExerciseGroup& side) {
        // The hit carries no attacker and no skill. It is of use on the computer side alone,
        // because the player's units ignore damage.
        for (WarExerciseUnit* u : Active(side)) u->Damage(1'000'000, 0, nullptr, nullptr);
    }
    /// A damaging skill level of `unit`'s kind.
    static const wh::SkillLevel* DamagingSkill(const WarExerciseUnit& unit) {
        // Null levels are skipped and either attack field above zero is enough. The first match in
        // the container's order wins; with no match the result is null.
        for (const auto& [id, level] : unit.BattleData->SkillLevels)
            if (level && (level->SkillAttack > 0 || level->SkillAttackValue > 0)) return level;
        return nullptr;
    }
};

// Checks the block centred on the origin, with the chief one spacing in front of the first row.
TEST(WarExerciseGroupLayout, BlockRuleForTwelveAndSmallArmies) {
    struct Case {
        int n;
        int columns, rows;
        glm::vec3 start, chief, last;
    };
    // Worked example for 12 soldiers at spacing 1.5: four columns span 4.5, so the first slot has
    // x -2.25, and three rows span 3, so it has z 1.5. The chief stands at 1.5 + 1.5 = 3. With 5
    // soldiers in two columns and two rows, the fifth spills into a further line at z 0.75 - 2 *
    // 1.5 = -2.25. A single soldier gives zero rows, which puts its slot behind the origin at
    // -0.75.
    const Case cases[] = {
        {12, 4, 3, {-2.25f, 0, 1.5f}, {0, 0, 3.0f}, {2.25f, 0, -1.5f}},
        {5, 2, 2, {-0.75f, 0, 0.75f}, {0, 0, 2.25f}, {-0.75f, 0, -2.25f}},
        {1, 1, 0, {0, 0, -0.75f}, {0, 0, 0.75f}, {0, 0, -0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto l = WarExerciseGroup::ComputeLayout(c.n, 1.5f);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_NEAR(glm::distance(l.start, c.start), 0, 1e-5);
        EXPECT_NEAR(glm::distance(l.chief, c.chief), 0, 1e-5);
        // Slot counts from 0, so n - 1 is the last soldier; for 12 that is column 3 of row 2.
        EXPECT_NEAR(glm::distance(l.Slot(c.n - 1, 1.5f), c.last), 0, 1e-5);
    }
}

TEST(WarExerciseSystem, EnemyColourSkipsThePlayersIndex) {
    struct Case {
        int draw, player, size, expected;
    };
    // A draw equal to the player's index moves on by one and wraps at the end: 3 becomes 4, and 11
    // of 12 becomes 0. A different draw stays as it is. With a single colour the step wraps back
    // to 0, so both sides then share it.
    for (const Case& c : {Case{3, 3, 12, 4}, Case{11, 11, 12, 0}, Case{2, 5, 12, 2}, Case{0, 0, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.draw) + " vs " + std::to_string(c.player));
        EXPECT_EQ(WarExerciseSystem::EnemyColorIndex(c.draw, c.player, c.size), c.expected);
    }
}

TEST(WarExerciseSystem, ShowSpawnsBothSidesSortedByReachAndHidingKillsThem) {
    MenuBattle m;
    EXPECT_TRUE(m.System->mIsInitialize());
    EXPECT_FALSE(m.System->IsShow());
    // Initialize alone shows nothing; Pause(false) is what spawns both sides and starts the fight.
    m.System->Pause(false);
    ASSERT_TRUE(m.System->IsShow());
    ASSERT_NE(m.System->LocalGroup(), nullptr);
    ASSERT_NE(m.System->EnemyGroup(), nullptr);
    EXPECT_EQ(MenuBattle::Active(m.Local()).size(), 13u); // chief + 12
    EXPECT_EQ(MenuBattle::Active(m.Enemy()).size(), 13u);
    EXPECT_EQ(m.System->State(), EWarExerciseGroupState::Fight);
    EXPECT_EQ(m.System->Units().size(), 26u);

    // Short reach stands in front; each soldier stands on its slot.
    float lastReach = -1;
    const auto& soldiers = m.Local().SoldierUnits();
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        WarExerciseUnit* u = soldiers[i].Get();
        ASSERT_NE(u, nullptr);
        // Starting from -1, this demands a reach that never falls from one soldier to the next;
        // equal reaches are allowed.
        EXPECT_GE(u->mNPCLevelData->AttackDistance, lastReach);
        lastReach = u->mNPCLevelData->AttackDistance;
        EXPECT_LT(glm::distance(u->GetTransform().Position(), m.Local().SoldiersPos()[i]->Position()), 0.3f);
        // The camp does not tell the two sides apart: soldiers of the player's own side carry NPC,
        // and its chief carries Player.
        EXPECT_EQ(u->UnitCamp, EUnitCamp::NPC);
        EXPECT_EQ(u->_battleState, EBattleState::CanFight);
    }
    EXPECT_EQ(m.Local().Generals()->UnitCamp, EUnitCamp::Player);

    m.System->Pause(true);
    EXPECT_FALSE(m.System->IsShow());
    // Hiding counts a side as dead at once, unlike a defeat in battle, where Die() stays false
    // until the deaths have played out. The unit objects and the soldier list survive, so the
    // reference taken above can still be read.
    EXPECT_TRUE(m.Local().Die());
    EXPECT_TRUE(m.Enemy().Die());
    EXPECT_TRUE(soldiers[0].Get()->IsDead());
}

TEST(WarExerciseUnit, EveryDamagingHitTakesTwentyAndTheProtectedSideTakesNone) {
    MenuBattle m;
    m.System->Pause(false);
    WarExerciseUnit* mine = m.Local().Generals();
    WarExerciseUnit* theirs = m.Enemy().Generals();
    ASSERT_TRUE(mine && theirs);
    const wh::SkillLevel* skill = MenuBattle::DamagingSkill(*mine);
    ASSERT_NE(skill, nullptr);
    HitData hit;

    // The expected loss is the fixed HitDamage per hit, 20, whatever attack values the skill has.
    // Two hits therefore leave the chief at before - 40, the base for the sums further down.
    const int before = theirs->BattleData->NowHP;
    theirs->Hurt(hit, mine, skill);
    EXPECT_EQ(theirs->BattleData->NowHP, before - WarExerciseUnit::HitDamage);
    theirs->Hurt(hit, mine, skill);
    EXPECT_EQ(theirs->BattleData->NowHP, before - 2 * WarExerciseUnit::HitDamage);

    const int mineBefore = mine->BattleData->NowHP;
    // Protection covers both ways in: a skill hit through Hurt and a direct call of Damage.
    mine->Hurt(hit, theirs, MenuBattle::DamagingSkill(*theirs));
    mine->Damage(500, 0, nullptr, nullptr);
    EXPECT_EQ(mine->BattleData->NowHP, mineBefore); // the player's side ignores damage

    // An invincible unit still heals, up to its maximum.
    theirs->SetInvincible(true);
    theirs->Damage(30, 0, nullptr, nullptr);
    EXPECT_EQ(theirs->BattleData->NowHP, before - 40);
    // A negative amount heals and passes the invincible check that stopped the 30 above: before -
    // 40 + 25 = before - 15. The next heal of 1000 is cut off at MaxHP.
    theirs->Damage(-25, 0, nullptr, nullptr);
    EXPECT_EQ(theirs->BattleData->NowHP, before - 15);
    theirs->Damage(-1000, 0, nullptr, nullptr);
    EXPECT_EQ(theirs->BattleData->NowHP, theirs->BattleData->MaxHP());
}

TEST(WarExerciseSystem, AreaHitTakesTheOtherSideOnlyAndObeysHitCount) {
    MenuBattle m;
    m.System->Pause(false);
    WarExerciseUnit* mine = m.Local().Generals();
    const wh::SkillLevel* skill = MenuBattle::DamagingSkill(*mine);
    ASSERT_NE(skill, nullptr);
    // A box over the whole field from the chief.
    HitData hit;
    hit.Size = {100, 10, 100};
    auto hurtCount = [](WarExerciseGroup& side) {
        int n = 0;
        // Counts units below full health, so one struck twice still counts once.
        for (WarExerciseUnit* u : MenuBattle::Active(side)) n += u->BattleData->NowHP < u->BattleData->MaxHP();
        return n;
    };
    // The limited hit has to come first: after an unlimited one the whole side would already count
    // as hurt, and the limit of 3 could not be seen.
    hit.HitCount = 3;
    EXPECT_TRUE(m.System->PlayHit(hit, mine, skill));
    EXPECT_EQ(hurtCount(m.Enemy()), 3);
    // A HitCount of 0 means no limit, so the chief and the 12 soldiers are all struck.
    hit.HitCount = 0;
    EXPECT_TRUE(m.System->PlayHit(hit, mine, skill));
    EXPECT_EQ(hurtCount(m.Enemy()), 13);
    EXPECT_EQ(hurtCount(m.Local()), 0);
}

TEST(WarExerciseSystem, ClosestFacingEnemyTakesTheEarlierOnTies) {
    MenuBattle m;
    m.System->Pause(false);
    WarExerciseUnit* mine = m.Local().Generals();
    // The search compares facings, not distances. Against the chief's yaw of 90, most enemies at
    // 10 are 80 degrees off, while numbers 4 and 7 at 85 are 5 degrees off and tie; the lower
    // index wins.
    mine->GetTransform().SetEulerAngles({0, 90, 0});
    const auto enemies = MenuBattle::Active(m.Enemy());
    for (WarExerciseUnit* u : enemies) u->GetTransform().SetEulerAngles({0, 10, 0});
    enemies[4]->GetTransform().SetEulerAngles({0, 85, 0});
    enemies[7]->GetTransform().SetEulerAngles({0, 85, 0});
    EXPECT_EQ(m.System->FindClosestAngleEnemy(mine), enemies[4]);
    enemies[4]->Damage(1'000'000, 0, nullptr, nullptr);
    EXPECT_EQ(m.System->FindClosestAngleEnemy(mine), enemies[7]); // dead ones are passed over
}

TEST(WarExerciseSystem, BoutCycleBringsTheNextArmyAboutThreeAndAHalfSecondsLater) {
    // One computer army: the same draw each time revives its units.
    MenuBattle m({{430, {431, 432}}});
    m.System->Pause(false);
    // Taken by value, so the comparison at the end uses the soldier order from before the defeat
    // even if the group changes its own list.
    const auto firstUnits = m.Enemy().SoldierUnits();
    const std::vector<WarExerciseUnit*> firstOrder = [&] {
        std::vector<WarExerciseUnit*> v;
        for (const auto& r : firstUnits) v.push_back(r.Get());
        return v;
    }();
    MenuBattle::Beat(m.Enemy());
    // Deaths play out before the side counts as beaten.
    EXPECT_FALSE(m.Enemy().Die());
    double beatenAt = -1, backAt = -1, bornAt = -1;
    // Gives up after 900 frames, 15 seconds at 60 frames a second, so a stuck cycle fails the
    // assertions below instead of hanging.
    for (int frame = 0; frame < 60 * 15 && bornAt < 0; ++frame) {
        // Reading the state on both sides of Step catches each change in the frame it happens. A
        // time that is never recorded stays at -1 and fails its check.
        const EWarExerciseGroupState before = m.System->State();
        m.W.Step();
        const EWarExerciseGroupState now = m.System->State();
        const double t = wh::Time::GameTime();
        if (before == EWarExerciseGroupState::Fight && now == EWarExerciseGroupState::DieTime) beatenAt = t;
        if (before == EWarExerciseGroupState::DieTime && now == EWarExerciseGroupState::Die) backAt = t;
        if (before == EWarExerciseGroupState::BornTime && now == EWarExerciseGroupState::Born) bornAt = t;
    }
    ASSERT_GT(beatenAt, 0);
    ASSERT_GT(bornAt, 0);
    EXPECT_NEAR(backAt - beatenAt, 1.0, 0.05);
    // The wait in DieTime takes 1 second of this, which leaves about 2.5 seconds from Die to Born.
    EXPECT_NEAR(bornAt - beatenAt, 3.5, 0.1);
    EXPECT_EQ(m.Local().State(), EWarExerciseGroupState::Back);
    // Born lasts a single step here; the next one puts the system and the computer side back into
    // Fight.
    m.W.Step();
    EXPECT_EQ(m.System->State(), EWarExerciseGroupState::Fight);
    EXPECT_EQ(m.Enemy().State(), EWarExerciseGroupState::Fight);

    // Revived, not rebuilt, and in the same order.
    const auto& again = m.Enemy().SoldierUnits();
    ASSERT_EQ(again.size(), firstOrder.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        // Comparing addresses shows that the same unit objects came back; equal ids would not tell
        // a revived unit from a rebuilt one.
        EXPECT_EQ(again[i].Get(), firstOrder[i]);
        EXPECT_FALSE(again[i].Get()->IsDead());
        EXPECT_EQ(again[i].Get()->BattleData->NowHP, again[i].Get()->BattleData->MaxHP());
    }
    EXPECT_EQ(MenuBattle::Active(m.Enemy()).size(), 13u);
}

TEST(WarExerciseSystem, ANewArmyDataRebuildsTheSide) {
    MenuBattle m({{430, {431}}, {610, {611}}});
    m.System->Pause(false);
    // The id is kept as a number because the chief itself is gone once the army changes.
    const std::uint32_t firstChief = m.Enemy().Generals()->NPCID();
    // The draw picks again until the other army comes up: its units are new.
    for (int tries = 0; tries < 50 && m.System->enemyData.GeneralsData.soldierID == firstChief; ++tries)
        m.System->UpdateData();
    ASSERT_NE(m.System->enemyData.GeneralsData.soldierID, firstChief);
    EXPECT_EQ(m.Enemy().Generals(), nullptr); // destroyed: the next spawn builds it
    EXPECT_TRUE(m.Enemy().SoldierUnits().empty());
    EXPECT_EQ(m.Local().Generals(), nullptr); // the player's army was rebuilt too
    // UpdateData removed the units but spawned no new ones. The battle is already showing, so it
    // has to be hidden and shown again to build them.
    m.System->Pause(true);
    m.System->Pause(false);
    ASSERT_NE(m.Enemy().Generals(), nullptr);
    EXPECT_EQ(m.Enemy().Generals()->NPCID(), m.System->enemyData.GeneralsData.soldierID);
}

TEST(WarExerciseUnitAI, MenuBattleFightsToABoutEndOnItsOwn) {
    MenuBattle m;
    m.System->Pause(false);
    const std::vector<WarExerciseUnit*> mine = MenuBattle::Active(m.Local());
    std::vector<std::string> sounds;
    UnitManager::Instance().SetSoundSink([&](const std::string& name) { sounds.push_back(name); });
    bool beaten = false;
    // Allows up to 7200 frames, 120 seconds at 60 frames a second. Nothing but Step drives the
    // units here, so reaching DieTime means their own AI found targets and landed hits.
    for (int frame = 0; frame < 60 * 120 && !beaten; ++frame) {
        m.W.Step();
        beaten = m.System->State() == EWarExerciseGroupState::DieTime;
    }
    EXPECT_TRUE(beaten) << "the player's side never beat the computer side";
    // The player's side ignores damage: it never loses a unit.
    EXPECT_EQ(MenuBattle::Active(m.Local()), mine);
    for (WarExerciseUnit* u : mine) EXPECT_FALSE(u->IsDead());
    EXPECT_TRUE(sounds.empty()) << "the backdrop battle is silent; first sound: " << (sounds.empty() ? "" : sounds[0]);
}

} // namespace
} // namespace game::test
