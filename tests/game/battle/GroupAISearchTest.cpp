// The searches an army makes for another army, and the levels' army AI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupAITestArena.h"
#include "game/battle/GroupAIPVE.h"
#include "game/battle/GroupAIRandom.h"
#include "game/battle/GroupAISearch.h"
#include "game/battle/GroupControl.h"
#include "game/battle/GroupMovePVE.h"
#include "game/data/EGameType.h"

using namespace game;
using namespace game::test;
using wh::GlobalConst;
using S = GroupStateEnum;

// An army passes when the searcher has at least 0.8 of its combat. For 6316 that is 5052.8, more
// than 4756, so the strong army fails; for 3260 it is 2608, so the weak one passes. With
// IgnoreCombat set, distance alone decides.
TEST(GroupAISearch, TheRangedSearchTakesTheNearestEnemyInRangeThatPassesTheCombatTest) {
    AIArena a;
    PlayerGroup& me = a.Army(1, 9, {0, 0, 0});        // combat 4756
    PlayerGroup& strong = a.Army(2, 13, {6, 0, 0});   // 6316: above 4756 / 0.8
    PlayerGroup& weak = a.Army(3, 5, {0, 0, 12});     // 3260
    a.Army(4, 5, {-12, 0, 0});                        // as near as `weak`, met later
    a.Army(1, 1, {3, 0, 0});                          // the army's own side
    PlayerGroup& dead = a.Army(5, 1, {2, 0, 0});
    dead.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    ASSERT_TRUE(dead.IsDie());
    ASSERT_LT(me.Combat(), strong.Combat() * me.CombatBattleGroup);
    ASSERT_GE(me.Combat(), weak.Combat() * me.CombatBattleGroup);

    struct Row {
        float Range;
        bool IgnoreCombat;
        PlayerGroup* Expected;
    };
    // The strong army stands at 6 and the weak one at 12. Range 12 finds nothing, so an army
    // exactly at the range is out, while 12.5 takes it in. Range 5 covers the searcher's own side
    // at 3 and the dead army at 2, and both are passed over.
    for (const Row& r : {Row{20, true, &strong}, Row{20, false, &weak}, Row{12.5f, false, &weak},
                         Row{12, false, nullptr}, Row{5, true, nullptr}, Row{6.5f, true, &strong}}) {
        SCOPED_TRACE("range " + std::to_string(r.Range) + (r.IgnoreCombat ? " ignoring combat" : ""));
        EXPECT_EQ(GroupAISearch::SearchOtherGroup(me, r.Range, r.IgnoreCombat), r.Expected);
    }
}

TEST(GroupAISearch, TheZoneSearchTakesTheNearestEnemyInsideTheZoneHoweverFarOrStrong) {
    AIArena a;
    a.Zone.Half = 80;
    PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
    a.Army(2, 13, {81, 0, 0});                       // nearest, but outside the zone
    PlayerGroup& edge = a.Army(3, 13, {80, 0, 30});  // on the border: inside
    // The zone is a square tested along each axis, not a circle: this army is about 99 from the
    // centre with Half at 80, yet it is inside because neither axis goes past 70. The edge army,
    // at about 85.4, is nearer and is found first.
    PlayerGroup& far = a.Army(4, 13, {-70, 0, -70}); // inside, far and strong
    EXPECT_EQ(GroupAISearch::SearchOtherGroup(me), &edge);
    edge.GroupTrans().SetPosition({80.5f, 0, 30});
    EXPECT_EQ(GroupAISearch::SearchOtherGroup(me), &far);
    // The searcher itself still stands inside this small zone, and it does not find itself.
    a.Zone.Half = 1;
    EXPECT_EQ(GroupAISearch::SearchOtherGroup(me), nullptr);
}

// Indices five apart share a column: 2 and 12 both match index 7, so that army wins at 30 over
// those at 5 and 8. Index 3 matches none, so the nearest, at 5, is taken. The player's side and
// the friends take side 1 without a roll; a computer army first draws a side and then searches
// within it.
TEST(GroupAISearch, ALevelArmyPicksItsTargetSideAndPrefersItsOwnFormationColumn) {
    struct Row {
        std::string Name;
        int Layer;       ///< the searcher's side
        int Embattle;    ///< its formation index
        std::vector<int> Rolls;
        int Expected;    ///< index into the armies below, -1 for none
        std::vector<std::pair<int, int>> Draws;
    };
    // Armies: 0 the player's side (z = -40); 1 side 1 index 0 at x = 5; 2 side 1
    // index 7 at 30; 3 side 1 index 1 at 8; 4 side 3 index 0 at 40; 5 side 4 index 2 at 50.
    const std::vector<Row> rows = {
        {"the player goes for side 1, the same column even when farther", 0, 2, {}, 2, {}},
        {"the friends go for side 1 too", GlobalConst::LAYER_FRIEND, 12, {}, 2, {}},
        {"without the same column, the nearest of the side", 0, 3, {}, 1, {}},
        // The other living sides in registration order: 0, 1, 3, 4.
        {"a computer army that draws 0 goes for the player's side", 2, 0, {0}, 0, {{0, 4}}},
        {"a computer army that draws 1 goes for side 1", 2, 0, {1}, 1, {{0, 4}}},
        {"a computer army that draws 2 goes for side 3", 2, 0, {2}, 4, {{0, 4}}},
        {"a computer army that draws 3 goes for side 4", 2, 0, {3}, 5, {{0, 4}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        AIArena a;
        a.Army(0, 1, {0, 0, -40}); // the player's side, always alive
        PlayerGroup& me = a.Army(r.Layer, 1, {0, 0, 0});
        me.embattleIdx = r.Embattle;
        // The player's side is made first so that it also registers first. The swap touches just
        // the arena's own list, where Expected + 1 then finds the right army.
        std::swap(a.Armies[0], a.Armies[1]); // the searcher first in the list
        const struct {
            int Layer, Embattle;
            float X;
        } others[] = {{1, 0, 5}, {1, 7, 30}, {1, 1, 8}, {3, 0, 40}, {4, 2, 50}};
        for (const auto& o : others)
            a.Army(o.Layer, 1, {o.X, 0, 0}).embattleIdx = o.Embattle;
        GroupAIRandom::Script script(r.Rolls);
        PlayerGroup* found = GroupAISearch::SearchBattleGroupPVE(me);
        // Armies: [0] the searcher, [1] the player's side, then the five above.
        PlayerGroup* expected = r.Expected < 0 ? nullptr : a.Armies[std::size_t(r.Expected + 1)];
        EXPECT_EQ(found, expected);
        EXPECT_EQ(script.Requests(), r.Draws);
    }
}

TEST(GroupAISearch, ALevelArmyFindsNoTargetWhenItsTargetSideIsGone) {
    AIArena a;
    PlayerGroup& me = a.Army(0, 1, {0, 0, 0});
    PlayerGroup& only = a.Army(1, 1, {10, 0, 0});
    PlayerGroup& lone = a.Army(2, 1, {-10, 0, 0});
    only.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    GroupAIRandom::Script script({});
    EXPECT_EQ(GroupAISearch::SearchBattleGroupPVE(me), nullptr) << "side 1 is gone";
    // A single candidate side still costs a draw. Once that side is dead too, the search gives up
    // before drawing, so the count stays at 1.
    EXPECT_EQ(GroupAISearch::SearchBattleGroupPVE(lone), &me) << "side 0 is the only other one left";
    me.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    EXPECT_EQ(GroupAISearch::SearchBattleGroupPVE(lone), nullptr);
    EXPECT_EQ(script.Requests().size(), 1u) << "no draw once no other side is left";
}

TEST(GroupAIPVE, ALevelArmyFightsAClosePreyHeadsForAFarOneAndWithoutOneAsksTheRegistryToSweep) {
    AIArena a;
    // Set before the armies are made; the two casts below confirm that they came out with the
    // level kinds of AI and movement.
    a.w.SetGameType(EGameType::Level);
    PlayerGroup& me = a.Army(0, 5, {0, 0, 0});
    ASSERT_TRUE(dynamic_cast<GroupAIPVE*>(me.GroupAI.get()));
    ASSERT_TRUE(dynamic_cast<GroupMovePVE*>(me.GroupMove()));
    EXPECT_FALSE(me.isPVP);
    PlayerGroup& foe = a.Army(1, 5, {0, 0, 30});
    // A side whose army has no unit left (but never died): only the sweep clears it away.
    PlayerGroup& empty = a.w.RegisteredGroup(2);
    ASSERT_EQ(empty.UnitCount(), 0);
    GroupControl& registry = a.w.Registry();

    // At 30 the army gets a target and starts walking but stays Idle. At 9, further down, the same
    // call starts the fight and hands the target to each unit, so the limit lies between the two.
    me.GroupAI->CheckGroupState();
    EXPECT_EQ(me.GroupAI->GroupState, S::Idle) << "a far target is only headed for";
    EXPECT_EQ(me.GroupTarget(), &foe);
    EXPECT_EQ(me.GroupMove()->MoveTarget.Get(), &foe.GroupTrans());
    EXPECT_EQ(me.BattleState(), EBattleState::Moving);

    foe.GroupTrans().SetPosition({0, 0, 9});
    me.GroupAI->CheckGroupState();
    EXPECT_EQ(me.GroupAI->GroupState, S::BattleGroup);
    EXPECT_EQ(me.BattleState(), EBattleState::CanFight);
    for (const UnitHandle& h : me.Units())
        EXPECT_EQ(h->targetGroup.Get(), &foe);

    foe.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    ASSERT_FALSE(foe.IsDie()) << "outside the arena an army dies with its last unit";
    me.GroupAI->CheckGroupState();
    EXPECT_EQ(me.GroupAI->GroupState, S::BattleGroup) << "its soldiers still stand";
    // A copy, because a unit that dies leaves its army, and looping over the army's own list would
    // change it in mid-loop.
    const std::vector<UnitHandle> rest = foe.Units();
    for (const UnitHandle& h : rest)
        if (auto* u = static_cast<NPCUnit*>(h.Get())) u->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    ASSERT_TRUE(foe.IsDie());
    // This step sees the dead target and just drops to Idle. The sweep waits for the next step,
    // which starts without a prey, so side 2 still counts in between.
    me.GroupAI->CheckGroupState();
    EXPECT_EQ(me.GroupAI->GroupState, S::Idle);
    EXPECT_EQ(me.BattleState(), EBattleState::None);
    ASSERT_FALSE(registry.IsGameOver()) << "side 2 still counts as alive";
    ASSERT_TRUE(registry.IsAlive(2));

    me.GroupAI->CheckGroupState(); // no target left: the sweep
    EXPECT_FALSE(registry.IsAlive(2)) << "the sweep cleared the side without units";
    // With side 1 dead and side 2 swept away, side 0 is the one left, and that ends the battle as
    // a win at rank 1.
    EXPECT_TRUE(registry.IsGameOver());
    EXPECT_TRUE(registry.Won());
    EXPECT_EQ(registry.Rank(), 1);
}
