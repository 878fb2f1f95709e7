// An army as its units and the battle see it: the absorb circle, how it dies
// in the arena and elsewhere, the flag soldier, and the combat recount.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "game/battle/HPProItem.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

TEST(Army, CircleRadiusGrowsWithTheUnitCountAndSkipsNine) {
    // The pairs 10 and 11, 17 and 18, and 37 and 38 stand on either side of a step, so a threshold
    // that is off by one shows up. The last of them jumps from 8 straight to 10.
    const struct {
        int Units;
        float Radius;
        int Columns;
    } cases[] = {{1, 5, 1},  {10, 5, 3},  {11, 6, 4},  {17, 6, 4},   {18, 7, 5},
                 {37, 8, 6}, {38, 10, 7}, {65, 11, 8}, {101, 13, 10}};
    for (const auto& c : cases) {
        int columns = 0;
        EXPECT_EQ(PlayerGroup::CircleRadiusFor(c.Units, 5.0f, 1.5f, &columns), c.Radius)
            << c.Units << " units";
        EXPECT_EQ(columns, c.Columns) << c.Units << " units";
    }
}

TEST(Army, InTheArenaAnArmyFallsWithItsChiefAndTakesItsSoldiersElsewhereItLivesToItsLastUnit) {
    // The same two blows are played in both kinds of game: the zone kills the chief, then an enemy
    // unit strikes the soldier. The arena flag below picks the expected result of each.
    for (EGameType type : {EGameType::PVP, EGameType::Level}) {
        SCOPED_TRACE(int(type));
        BattleTestWorld w;
        w.SetGameType(type);
        RoleSpawner& spawner = w.Spawner();
        // Both armies are registered, because the test asks the registry who is alive and how many
        // have died.
        PlayerGroup& killers = w.RegisteredGroup(2);
        NPCUnit* killer = w.Spawn(101, &killers, {5, 0, 0});
        PlayerGroup& g = w.RegisteredGroup(1);
        NPCUnit* chief = w.Spawn(11, &g, {0, 0, 0}, 0, 1, true);
        NPCUnit* soldier = w.Spawn(101, &g, {2, 0, 0});
        ASSERT_TRUE(killer && chief && soldier);
        chief->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
        ASSERT_TRUE(chief->IsDead());
        const bool arena = type == EGameType::PVP;
        EXPECT_EQ(g.IsDie(), arena);
        EXPECT_EQ(w.Registry().IsAlive(1), !arena);
        EXPECT_EQ(g.UnitCount(), arena ? 0 : 1) << "in the arena the soldier leaves with its army";
        EXPECT_EQ(soldier->IsDead(), arena);
        // A soldier taken down with its army also loses its link to the group, which is why the
        // later blow finds no army to count against.
        EXPECT_EQ(soldier->selfGroup.Get() == &g, !arena);
        // Outside the arena this kills the army's last unit and earns the killers their one kill.
        // In the arena the soldier is already dead, so the blow must change nothing, including the
        // dead count.
        soldier->Damage(1000000, 2, &killers, killer);
        EXPECT_TRUE(g.IsDie());
        EXPECT_TRUE(soldier->IsDead());
        EXPECT_FALSE(w.Registry().IsAlive(1));
        // The zone's kill credits nobody, and a later blow on what is left
        // of the army credits nobody either.
        EXPECT_EQ(killers.KillNum(), arena ? 0 : 1);
        EXPECT_EQ(spawner.mRoleCount(), 0) << "kill rewards come in the arena only, and none for a zone kill";
        EXPECT_EQ(w.Registry().DeadCount(), 1u) << "a dead army is settled once";
        EXPECT_EQ(g.MaxSoldierNum(), 2) << "the peak is kept after losses";
    }
}

// Uses the level game, where an army outlives its chief. In the arena the army would fall with the
// chief and there would be no flag to pass on.
TEST(Army, TheFlagGoesToTheChiefElseTheStrongestFirstOnTies) {
    BattleTestWorld w;
    w.SetGameType(EGameType::Level);
    PlayerGroup& g = w.Group(1);
    NPCUnit* chief = w.Spawn(11, &g, {0, 0, 0}, 0, 1, true);
    NPCUnit* weak = w.Spawn(101, &g, {2, 0, 0}, 0, 1);
    NPCUnit* strongA = w.Spawn(101, &g, {4, 0, 0}, 0, 5);
    NPCUnit* strongB = w.Spawn(101, &g, {6, 0, 0}, 0, 5);
    ASSERT_TRUE(chief && weak && strongA && strongB);
    g.UpdateFlagSoldier();
    EXPECT_EQ(g.FlagSoldier(), chief);
    // Preconditions of the choice: level 5 beats level 1, and the two strong soldiers are exactly
    // equal, so just their order can decide between them.
    ASSERT_GT(strongA->Combat(), weak->Combat());
    ASSERT_EQ(strongA->Combat(), strongB->Combat());
    chief->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    EXPECT_EQ(g.FlagSoldier(), strongA) << "the strongest, the earlier one on a tie; no HP bar needed";
    HPProItem* bar = HP::Instance()->AddHPPro(*strongB);
    ASSERT_TRUE(bar);
    strongB->SetHpPro(bar);
    // The bar is hidden first, so finding it shown later proves that the new flag soldier turned
    // it on.
    bar->GetObject().SetActive(false);
    // A small wound before the flag passes on. The bar must then show the current health, and a
    // value left at full health would be noticed.
    strongB->Damage(5, 1, nullptr, nullptr);
    strongA->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    EXPECT_EQ(g.FlagSoldier(), strongB) << "a dead flag soldier is replaced";
    EXPECT_TRUE(bar->GetObject().ActiveSelf()) << "the new flag soldier's bar shows";
    EXPECT_EQ(bar->ShownHP(), strongB->BattleData->NowHP);
}

TEST(Army, SeveralDamageEventsMakeOneRecountInTheNextFixedStep) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* a = w.Spawn(101, &g, {0, 0, 0});
    NPCUnit* b = w.Spawn(102, &g, {2, 0, 0});
    ASSERT_TRUE(a && b);
    // Two steps use up the recount that spawning asks for, before the handler starts to count.
    w.Step(2);
    int recounts = 0;
    float seen = 0;
    g.UpdateCombatEvent += wh::Event<PlayerGroup&>::Handler::Lambda([&](PlayerGroup& group) {
        ++recounts;
        seen = group.Combat();
    });
    const float before = g.Combat();
    a->Damage(3, 1, nullptr, nullptr);
    b->Damage(4, 1, nullptr, nullptr);
    EXPECT_EQ(recounts, 0) << "damage only asks for a recount";
    // One step of 0.02 seconds handles both wounds together. The army's combat value drops by the
    // health lost, 3 + 4 = 7.
    w.World.Step(0.02);
    EXPECT_EQ(recounts, 1);
    EXPECT_FLOAT_EQ(seen, before - 7.0f);
    w.World.Step(0.02);
    EXPECT_EQ(recounts, 1) << "nothing changed since";
}
