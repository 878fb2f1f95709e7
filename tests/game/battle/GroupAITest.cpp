// The arena's army AI one step at a time: what each state does with what the
// army sees and with the roll it draws, and the timed and joystick rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GroupAITestArena.h"
#include "engine/core/Time.h"
#include "game/battle/GroupAIRandom.h"

using namespace game;
using namespace game::test;
using wh::GlobalConst;
using S = GroupStateEnum;

namespace {

// Combat values of the shipped armies (chief of kind 12 at level 3, level-1
// soldiers): 1 unit 1594, 5 units 3260, 8 units 4288, 9 units 4756,
// 10 units 5288, 12 units 6006, 13 units 6316. An army is "weaker" than
// another below 0.8 of its combat.

struct Step {
    std::string Name;
    /// Builds the scene; returns the army whose AI takes the step.
    std::function<PlayerGroup&(AIArena&)> Setup;
    // What the scripted random source hands out, in this order. An empty list means that the step
    // must decide without a roll, since an unscripted draw fails the row.
    std::vector<int> Rolls;
    S Expected;
    /// The ranges of the rolls drawn, in order.
    std::vector<std::pair<int, int>> Draws;
    /// The army it fights or chases afterwards: an index into AIArena::Armies, or -1 for none.
    int Target = -1;
    // Runs last, after the checks the rows share, so it may step the AI again without disturbing
    // them.
    std::function<void(AIArena&, PlayerGroup&)> Check = nullptr;
};

// The upper end is not a possible roll, as with the {0, 4} drawn for four sides; the highest rolls
// scripted here are 9 and 99.
const std::pair<int, int> Idle10{0, 10};
const std::pair<int, int> Run100{0, 100};

// Target counts the armies in the order Setup makes them: the acting army is 0 and its first
// opponent 1. Setup runs when the test calls it, in the arena just made for that row, so a new row
// must build its whole scene itself.
std::vector<Step> Steps() {
    return {
        // ---- Idle, a computer army
        {"a big army hunts an army it can take on nearby",
         [](AIArena& a) -> PlayerGroup& {
             // Combat is 6316 against 3260, so the prey is weak enough and the roll decides. With
             // 13 units a 2 is enough to hunt, while the 1 of the next row is not, which puts the
             // border between them.
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             a.Army(2, 5, {15, 0, 0});
             a.FreeSoldier({0, 0, 30});
             return me;
         },
         {2}, S::BattleGroup, {Idle10}, 1},
        {"a big army that rolls 1 takes in a soldier instead",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             a.Army(2, 5, {15, 0, 0});
             a.FreeSoldier({0, 0, 30});
             return me;
         },
         {1}, S::FindSoldier, {Idle10}, -1,
         [](AIArena& a, PlayerGroup& me) {
             // The soldier is kept in soldierTarget, apart from the army target, which is why this
             // row expects no army.
             EXPECT_EQ(AIArena::AI(me).soldierTarget.Get(), a.Free[0].Get());
             EXPECT_EQ(me.GroupMove()->MoveTarget.Get(), &a.Free[0]->GetTransform());
             EXPECT_EQ(me.BattleState(), EBattleState::Moving);
         }},
        {"an army of 9 to 12 hunts on a roll above 4",
         [](AIArena& a) -> PlayerGroup& {
             // With 10 units the border is higher than with 13: it lies between the 5 of this row
             // and the 4 of the next, which has the same scene.
             PlayerGroup& me = a.Army(1, 10, {0, 0, 0});
             a.Army(2, 5, {15, 0, 0});
             a.FreeSoldier({0, 0, 30});
             return me;
         },
         {5}, S::BattleGroup, {Idle10}, 1},
        {"an army of 9 to 12 that rolls 4 takes in a soldier",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 10, {0, 0, 0});
             a.Army(2, 5, {15, 0, 0});
             a.FreeSoldier({0, 0, 30});
             return me;
         },
         {4}, S::FindSoldier, {Idle10}},
        {"an army of 8 never starts by hunting",
         [](AIArena& a) -> PlayerGroup& {
             // Size is what stops the hunt here: 4288 is well above the prey's 1594, and 9 is the
             // highest roll. The roll is drawn all the same, so its request is expected.
             PlayerGroup& me = a.Army(1, 8, {0, 0, 0});
             a.Army(2, 1, {15, 0, 0});
             a.FreeSoldier({0, 0, 30});
             return me;
         },
         {9}, S::FindSoldier, {Idle10}},
        {"the hunt passes over an army it cannot take on",
         [](AIArena& a) -> PlayerGroup& {
             // The roll of 9 allows a hunt, but 0.8 of 6316 is 5052.8 and this army has 4756. The
             // search therefore finds no prey, and the step goes on to the soldier.
             PlayerGroup& me = a.Army(1, 9, {0, 0, 0});
             a.Army(2, 13, {15, 0, 0});
             a.FreeSoldier({0, 0, 30});
             return me;
         },
         {9}, S::FindSoldier, {Idle10}},
        {"with no soldier in reach it attacks the nearest army in the zone, however strong",
         [](AIArena& a) -> PlayerGroup& {
             // No soldier is free, so the step falls through to the zone search, which has no
             // range or combat test: the army at 60 is taken before the one at 70. With 4288
             // against 5052.8 this army is the weaker one and rolls within the same step; staying
             // on a 99 uses up canRunAwary.
             PlayerGroup& me = a.Army(1, 8, {0, 0, 0});
             a.Army(2, 13, {70, 0, 0});
             a.Army(3, 13, {60, 0, 0});
             return me;
         },
         // The attacked army turns on it, so it weighs running at once (99: it stays).
         {9, 99}, S::BattleGroup, {Idle10, Run100}, 2,
         [](AIArena&, PlayerGroup& me) { EXPECT_FALSE(AIArena::AI(me).canRunAwary); }},
        {"an army outside the zone is not attacked",
         [](AIArena& a) -> PlayerGroup& {
             a.Zone.Half = 50;
             PlayerGroup& me = a.Army(1, 8, {0, 0, 0});
             a.Army(2, 13, {60, 0, 0});
             return me;
         },
         {9}, S::Idle, {Idle10}},
        {"outside the warning square it heads for the zone centre and rolls nothing",
         [](AIArena& a) -> PlayerGroup& {
             // The army is 45 from the centre along x, inside the zone's 50 but past the smaller
             // warning square. That test comes before the roll, so neither the weak army nor the
             // free soldier close by holds it back.
             a.Zone.Half = 50;
             a.Zone.C = {10, 0, -5};
             PlayerGroup& me = a.Army(1, 13, {55, 0, 0});
             a.Army(2, 5, {45, 0, 0});
             a.FreeSoldier({50, 0, 5});
             return me;
         },
         {}, S::Idle, {}, -1,
         [](AIArena&, PlayerGroup& me) {
             EXPECT_EQ(me.GroupMove()->MoveTargetPosition(), glm::vec3(10, 0, -5));
             EXPECT_EQ(me.BattleState(), EBattleState::Moving);
             EXPECT_FALSE(me.needRunAwayFog()) << "still inside the zone itself";
         }},
        // ---- Idle, the player's army
        {"the player's army engages a close army whatever its strength",
         [](AIArena& a) -> PlayerGroup& {
             // The odds are 1594 against 6316, and no roll is drawn: for side 0 closeness is what
             // counts. The 8 here is close enough, the 15 of the next row is not.
             PlayerGroup& me = a.Army(0, 1, {0, 0, 0});
             a.Army(1, 13, {8, 0, 0});
             return me;
         },
         {}, S::BattleGroup, {}, 1},
        {"the player's army leaves a farther army alone",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(0, 1, {0, 0, 0});
             a.Army(1, 13, {15, 0, 0});
             a.FreeSoldier({0, 0, 5});
             return me;
         },
         {}, S::Idle, {}},
        // ---- BattleGroup
        {"weaker, a roll under 30 sends it running to a soldier",
         [](AIArena& a) -> PlayerGroup& {
             // 1594 is below 5052.8, so the army weighs running, and 29 is the highest roll that
             // sends it off. It keeps its opponent as target while its movement follows the
             // soldier.
             PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {8, 0, 0});
             a.FreeSoldier({0, 0, -20});
             AIArena::Put(me, S::BattleGroup, &foe);
             return me;
         },
         {29}, S::RunAwary, {Run100}, 1,
         [](AIArena& a, PlayerGroup& me) {
             EXPECT_EQ(me.GroupMove()->MoveTarget.Get(), &a.Free[0]->GetTransform());
             EXPECT_EQ(me.BattleState(), EBattleState::Moving);
         }},
        {"weaker, a roll of 30 keeps it fighting and no further roll is drawn",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {8, 0, 0});
             a.FreeSoldier({0, 0, -20});
             AIArena::Put(me, S::BattleGroup, &foe);
             return me;
         },
         {30}, S::BattleGroup, {Run100}, 1,
         [](AIArena&, PlayerGroup& me) {
             // Staying uses up the choice: canRunAwary is now false, so the second step below, run
             // on an empty script, must not ask for a roll.
             EXPECT_FALSE(AIArena::AI(me).canRunAwary);
             GroupAIRandom::Script again({});
             me.GroupAI->CheckGroupState();
             EXPECT_TRUE(again.Requests().empty());
             EXPECT_EQ(me.GroupAI->GroupState, S::BattleGroup);
         }},
        {"an army that is not weaker never rolls",
         [](AIArena& a) -> PlayerGroup& {
             // 5288 is less than the other army's 6316 but not below 0.8 of it, 5052.8, so this
             // army does not count as weaker.
             PlayerGroup& me = a.Army(1, 10, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {8, 0, 0});
             AIArena::Put(me, S::BattleGroup, &foe);
             return me;
         },
         {}, S::BattleGroup, {}, 1},
        {"a target that runs away is chased",
         [](AIArena& a) -> PlayerGroup& {
             // The other army's state starts the chase, not its distance: it is still at 8, where
             // a fight would otherwise go on.
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 10, {8, 0, 0});
             AIArena::Put(me, S::BattleGroup, &foe);
             AIArena::Put(foe, S::RunAwary);
             return me;
         },
         {}, S::Chase, {}, 1,
         [](AIArena&, PlayerGroup& me) { EXPECT_EQ(me.BattleState(), EBattleState::CanFight); }},
        {"a dead target ends the fight",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 10, {8, 0, 0});
             AIArena::Put(me, S::BattleGroup, &foe);
             // Zone damage gets past the protection an arena chief has while soldiers stand, so it
             // kills him with nine soldiers around him, and in the arena the army dies with its
             // chief. The step drops to Idle but leaves the dead army as target.
             foe.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
             EXPECT_TRUE(foe.IsDie());
             return me;
         },
         {}, S::Idle, {}, 1,
         [](AIArena&, PlayerGroup& me) { EXPECT_EQ(me.BattleState(), EBattleState::None); }},
        {"a computer army outside the zone drops its fight at once",
         [](AIArena& a) -> PlayerGroup& {
             // The army is 5 outside the square, and that ends the fight before any roll. The
             // target stays set in this step; letting go of it is left to a later one.
             a.Zone.Half = 40;
             PlayerGroup& me = a.Army(1, 13, {45, 0, 0});
             PlayerGroup& foe = a.Army(2, 10, {35, 0, 0});
             AIArena::Put(me, S::BattleGroup, &foe);
             return me;
         },
         {}, S::Idle, {}, 1,
         [](AIArena&, PlayerGroup& me) { EXPECT_TRUE(me.needRunAwayFog()); }},
        {"nobody runs away during the first guide",
         [](AIArena& a) -> PlayerGroup& {
             // Set before the armies are made. Apart from this the scene is that of the roll of
             // 29, where the army did weigh running.
             GuideManager::Instance().InGuide = true; // guide 0, the first battle
             PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {8, 0, 0});
             a.FreeSoldier({0, 0, -20});
             AIArena::Put(me, S::BattleGroup, &foe);
             return me;
         },
         {}, S::BattleGroup, {}, 1},
        {"the player's army never runs away",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(0, 1, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {8, 0, 0});
             a.FreeSoldier({0, 0, -20});
             AIArena::Put(me, S::BattleGroup, &foe);
             return me;
         },
         {}, S::BattleGroup, {}, 1},
        // ---- Chase
        {"a weaker chaser that wins the roll runs away",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {30, 0, 0});
             AIArena::Put(me, S::Chase, &foe);
             // The chase clock starts now, so that the five-second limit cannot end the chase
             // before the roll under test.
             AIArena::AI(me).timeStartChase = wh::Time::GameTime();
             return me;
         },
         {0}, S::RunAwary, {Run100}, 1},
        {"a chase whose target died ends",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 5, {30, 0, 0});
             AIArena::Put(me, S::Chase, &foe);
             AIArena::AI(me).timeStartChase = wh::Time::GameTime();
             foe.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
             return me;
         },
         {}, S::Idle, {}, 1},
        // ---- RunAwary
        {"two attackers make a running army turn on the weaker",
         [](AIArena& a) -> PlayerGroup& {
             // Both attackers can be beaten, since 6316 is above 4804.8 and 2608, and the weaker
             // one is chosen. The attacker list is filled by hand because neither has made an
             // attack. The clock starts now, so the turn is owed to the second attacker and not to
             // the 8 seconds.
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             PlayerGroup& strong = a.Army(2, 12, {10, 0, 0});
             PlayerGroup& weak = a.Army(3, 5, {-10, 0, 0});
             me.attackerList = {GroupHandle(&strong), GroupHandle(&weak)};
             AIArena::Put(me, S::RunAwary);
             AIArena::AI(me).timeStartRunAwary = wh::Time::GameTime();
             return me;
         },
         {}, S::BattleGroup, {}, 2,
         [](AIArena& a, PlayerGroup& me) {
             EXPECT_FALSE(AIArena::AI(me).canRunAwary);
             EXPECT_EQ(a.Armies[2]->GroupTarget(), &me) << "the attacked army hears of it and fights back";
         }},
        {"two attackers it cannot beat leave it idle",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
             PlayerGroup& one = a.Army(2, 12, {10, 0, 0});
             PlayerGroup& two = a.Army(3, 13, {-10, 0, 0});
             me.attackerList = {GroupHandle(&one), GroupHandle(&two)};
             AIArena::Put(me, S::RunAwary);
             AIArena::AI(me).timeStartRunAwary = wh::Time::GameTime();
             return me;
         },
         {}, S::Idle, {}},
        {"one attacker: it keeps running to its soldier",
         [](AIArena& a) -> PlayerGroup& {
             // A single attacker within the first 8 seconds changes nothing. The soldier and the
             // move target are set by hand, because Put is told of neither.
             PlayerGroup& me = a.Army(1, 1, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 13, {10, 0, 0});
             NPCUnit* soldier = a.FreeSoldier({0, 0, -20});
             me.attackerList = {GroupHandle(&foe)};
             AIArena::Put(me, S::RunAwary);
             AIArena::AI(me).soldierTarget = UnitHandle(soldier);
             me.GroupMove()->SetMoveTarget(&soldier->GetTransform());
             AIArena::AI(me).timeStartRunAwary = wh::Time::GameTime();
             return me;
         },
         {}, S::RunAwary, {}},
        {"after 8 seconds of running it fights the attacker it can beat",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
             PlayerGroup& foe = a.Army(2, 5, {10, 0, 0});
             NPCUnit* soldier = a.FreeSoldier({0, 0, -20});
             me.attackerList = {GroupHandle(&foe)};
             AIArena::Put(me, S::RunAwary);
             AIArena::AI(me).soldierTarget = UnitHandle(soldier);
             me.GroupMove()->SetMoveTarget(&soldier->GetTransform());
             // Backdating the start by 8.1 seconds passes the limit without stepping the world.
             // With one attacker and a fresh clock the army would run on, as in the row before.
             AIArena::AI(me).timeStartRunAwary = wh::Time::GameTime() - 8.1f;
             return me;
         },
         {}, S::BattleGroup, {}, 1},
        {"no attacker left: idle",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 5, {0, 0, 0});
             a.FreeSoldier({0, 0, -20});
             AIArena::Put(me, S::RunAwary);
             AIArena::AI(me).timeStartRunAwary = wh::Time::GameTime();
             return me;
         },
         {}, S::Idle, {}},
        // ---- FindSoldier
        {"a soldier another army took in sends it back to idle",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 5, {0, 0, 0});
             PlayerGroup& other = a.Army(2, 5, {30, 0, 0});
             NPCUnit* soldier = a.FreeSoldier({0, 0, -20});
             // Entered through the AI's own call, so that the soldier and the move target are both
             // set before the other army takes the soldier. The step then has to clear the move
             // target too.
             AIArena::AI(me).GroupStateTargetSoldier(soldier);
             other.AddSoldier(*soldier);
             return me;
         },
         {}, S::Idle, {}, -1,
         [](AIArena&, PlayerGroup& me) { EXPECT_FALSE(me.GroupMove()->HasMoveTarget()); }},
        {"a free soldier stays its target and a lost move target comes back",
         [](AIArena& a) -> PlayerGroup& {
             PlayerGroup& me = a.Army(1, 5, {0, 0, 0});
             NPCUnit* soldier = a.FreeSoldier({0, 0, -20});
             AIArena::AI(me).GroupStateTargetSoldier(soldier);
             // Just the move target is lost. The soldier is still free and still held as the
             // army's soldier target, so the step can aim at it again instead of giving up.
             me.GroupMove()->ClearMoveTarget();
             return me;
         },
         {}, S::FindSoldier, {}, -1,
         [](AIArena& a, PlayerGroup& me) {
             EXPECT_EQ(me.GroupMove()->MoveTarget.Get(), &a.Free[0]->GetTransform());
         }},
    };
}

} // namespace

TEST(GroupAI, EachStateStepGoesWhereItsInputsAndRollSendIt) {
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.Name);
        AIArena a;
        PlayerGroup& me = step.Setup(a);
        // Read after Setup, because several rows put the army into a state there. It tells an army
        // that enters a fight from one already in it, and the effects of entering are checked for
        // the first kind alone.
        const S before = me.GroupAI->GroupState;
        // Made after Setup, so that the requests compared below belong to this one step.
        GroupAIRandom::Script script(step.Rolls);
        me.GroupAI->CheckGroupState();
        EXPECT_EQ(me.GroupAI->GroupState, step.Expected);
        EXPECT_EQ(me.GroupState, step.Expected) << "the army mirrors its AI's state";
        EXPECT_EQ(script.Requests(), step.Draws);
        EXPECT_EQ(script.Unscripted(), 0);
        PlayerGroup* expectedTarget = step.Target < 0 ? nullptr : a.Armies[std::size_t(step.Target)];
        EXPECT_EQ(me.GroupTarget(), expectedTarget);
        if (expectedTarget && step.Expected == S::BattleGroup && before != S::BattleGroup) {
            EXPECT_EQ(me.GroupMove()->MoveTarget.Get(), &expectedTarget->GroupTrans());
            EXPECT_EQ(me.BattleState(), EBattleState::CanFight);
            for (const UnitHandle& h : me.Units())
                EXPECT_EQ(h->targetGroup.Get(), expectedTarget) << "every unit fights the target";
            EXPECT_NE(std::find(expectedTarget->attackerList.begin(), expectedTarget->attackerList.end(),
                                GroupHandle(&me)),
                      expectedTarget->attackerList.end())
                << "the target knows it is attacked";
        }
        if (step.Check) step.Check(a, me);
    }
}

TEST(GroupAI, AChaseEndsAfterFiveSecondsEvenWithItsTargetInSight) {
    AIArena a;
    PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
    PlayerGroup& foe = a.Army(2, 5, {0, 0, 60});
    foe.OnPasue(true); // it stands still and decides nothing
    GroupAIRandom::Script script({});
    const float start = wh::Time::GameTime();
    AIArena::AI(me).GroupStateChase(&foe);
    ASSERT_EQ(me.GroupAI->GroupState, S::Chase);
    // The 6-second bound keeps a chase that does not end from hanging the test, and the inner
    // check fails it if the chase ends before 4.95 seconds.
    while (me.GroupAI->GroupState == S::Chase && wh::Time::GameTime() - start < 6.0f) {
        a.w.Step();
        if (wh::Time::GameTime() - start < 4.95f) {
            ASSERT_EQ(me.GroupAI->GroupState, S::Chase);
        }
    }
    EXPECT_EQ(me.GroupAI->GroupState, S::Idle);
    const float ended = wh::Time::GameTime() - start;
    EXPECT_GE(ended, 5.0f);
    // Two frames of 1/60 s, about 0.033 s, are allowed for the limit to be noticed.
    EXPECT_LT(ended, 5.0f + 2.0f / 60.0f);
    EXPECT_FALSE(foe.IsDie());
    EXPECT_LT(glm::distance(me.GroupTrans().Position(), foe.GroupTrans().Position()), 60.0f)
        << "it was closing in all along";
    EXPECT_TRUE(script.Requests().empty()) << "the stronger army never weighed running";
}

TEST(GroupAI, AComputerArmyLeavingTheZoneDropsItsFightAndWalksToTheCentre) {
    for (bool marker : {false, true}) {
        SCOPED_TRACE(marker ? "the zone has a marker" : "the zone has only a centre");
        AIArena a;
        PlayerGroup& me = a.Army(1, 5, {0, 0, 0});
        PlayerGroup& foe = a.Army(2, 5, {8, 0, 0});
        foe.OnPasue(true);
        AIArena::AI(me).GroupStateBattleGroup(&foe);
        ASSERT_EQ(me.GroupAI->GroupState, S::BattleGroup);
        wh::SceneObject& centre = a.w.World.CreateObject("ZoneMarker");
        centre.GetTransform().SetPosition({-60, 0, 0});
        // The zone moves after the fight has begun, so that the fight can start inside it. Its
        // near border is now at x = -10.
        a.Zone.C = {-60, 0, 0};
        a.Zone.Half = 50; // the army at x = 0 is now 10 outside
        // With a marker the army follows that transform, without one just the centre position;
        // both must lead to the same point.
        if (marker) a.Zone.Marker = &centre.GetTransform();
        GroupAIRandom::Script script({});
        a.w.Step();
        EXPECT_EQ(me.GroupAI->GroupState, S::Idle) << "the fight is dropped at once";
        EXPECT_TRUE(me.needRunAwayFog());
        // Dropping the fight and walking off take two steps: the first goes to Idle, the second
        // lets go of the target, tells it so and sets off.
        a.w.Step();
        EXPECT_EQ(me.GroupTarget(), nullptr);
        EXPECT_EQ(std::count_if(foe.attackerList.begin(), foe.attackerList.end(),
                                [&](const GroupHandle& h) { return h.Get() == &me; }),
                  0)
            << "its old target heard that it left";
        EXPECT_EQ(me.BattleState(), EBattleState::Moving);
        if (marker) {
            EXPECT_EQ(me.GroupMove()->MoveTarget.Get(), &centre.GetTransform());
        }
        EXPECT_EQ(me.GroupMove()->MoveTargetPosition(), glm::vec3(-60, 0, 0));
        const float before = glm::distance(me.GroupTrans().Position(), glm::vec3(-60, 0, 0));
        a.w.StepSeconds(2.0);
        const float after = glm::distance(me.GroupTrans().Position(), glm::vec3(-60, 0, 0));
        EXPECT_NEAR(before - after, 10.0f, 0.5f) << "two seconds at its flag soldier's speed of 5";
        EXPECT_EQ(me.GroupAI->GroupState, S::Idle);
        EXPECT_TRUE(script.Requests().empty()) << "no hunting roll while it walks back";
    }
}

TEST(GroupAI, WhileThePlayerSteersOnlyManualIsTakenButTheCameraStillFollowsTheRequest) {
    AIArena a;
    PlayerGroup& me = a.Army(0, 5, {0, 0, 0});
    PlayerGroup& foe = a.Army(1, 5, {8, 0, 0});
    GroupAIPVP& ai = AIArena::AI(me);
    ai.GroupStateBattleGroup(&foe);
    ASSERT_EQ(ai.GroupState, S::BattleGroup);
    EXPECT_EQ(a.Camera->TargetZoom(), GlobalConst::CAMEAR_ZOOM_NEAR);

    AIArena::MoveOf(me).OnJoystickBegin(); // the finger goes down
    EXPECT_TRUE(me.InManual());
    EXPECT_EQ(ai.GroupState, S::Manual);
    EXPECT_EQ(me.BattleState(), EBattleState::Moving);
    EXPECT_FALSE(me.GroupMove()->HasMoveTarget());
    EXPECT_EQ(a.Camera->TargetZoom(), GlobalConst::CAMERA_ZOOM_FAR);

    me.GroupAI->CheckGroupState(); // DoManual: the old fight is left
    EXPECT_EQ(me.GroupTarget(), nullptr);
    EXPECT_TRUE(std::none_of(foe.attackerList.begin(), foe.attackerList.end(),
                             [&](const GroupHandle& h) { return h.Get() == &me; }));

    struct Request {
        S State;
        float Zoom;
    };
    // The camera starts out far, the two fighting states bring it near and the other two send it
    // back, so the zoom shows that the request got through. The state itself must stay Manual each
    // time.
    for (Request r : {Request{S::BattleGroup, GlobalConst::CAMEAR_ZOOM_NEAR}, Request{S::Chase, GlobalConst::CAMEAR_ZOOM_NEAR},
                      Request{S::Idle, GlobalConst::CAMERA_ZOOM_FAR}, Request{S::RunAwary, GlobalConst::CAMERA_ZOOM_FAR}}) {
        ai.ChangeGroupState(r.State);
        EXPECT_EQ(ai.GroupState, S::Manual) << int(r.State);
        EXPECT_EQ(a.Camera->TargetZoom(), r.Zoom) << int(r.State);
    }
    ai.GroupStateBattleGroup(&foe);
    ai.GroupStateChase(&foe);
    ai.GroupStateIdle();
    EXPECT_EQ(ai.GroupState, S::Manual);
    EXPECT_EQ(me.BattleState(), EBattleState::Moving);

    AIArena::MoveOf(me).OnJoystickEnd(); // the finger is lifted
    EXPECT_FALSE(me.InManual());
    EXPECT_EQ(ai.GroupState, S::Idle);
    EXPECT_EQ(me.BattleState(), EBattleState::None);

    // Only the player's army moves the camera.
    a.Camera->SetTargetZoom(AIArena::Untouched);
    AIArena::AI(foe).ChangeGroupState(S::Chase);
    EXPECT_EQ(a.Camera->TargetZoom(), AIArena::Untouched);
}

TEST(GroupAI, AStrongerAttackerTakesOverTheTargetAndADeadOneSendsItToTheWeakestLeft) {
    AIArena a;
    PlayerGroup& me = a.Army(1, 13, {0, 0, 0});
    PlayerGroup& weak = a.Army(2, 5, {10, 0, 0});
    PlayerGroup& strong = a.Army(3, 12, {-10, 0, 0});
    PlayerGroup& other = a.Army(4, 8, {0, 0, 10});
    // Against 6316 the armies of 3260 and 4288 are below the 5052.8 mark, so they roll when
    // attacked, and 99 makes them stay. The Unscripted check at the end would show if twenty rolls
    // were too few.
    GroupAIRandom::Script nobodyRuns(std::vector<int>(20, 99)); // the weaker armies attacked weigh running
    AIArena::AI(me).GroupStateBattleGroup(&weak);
    ASSERT_EQ(me.GroupTarget(), &weak);

    me.GroupAI->AttackedTheGroup(&other, true); // combat 4288 against its target's 3260
    EXPECT_EQ(me.GroupTarget(), &other) << "a stronger attacker than its target becomes the target";
    EXPECT_TRUE(std::none_of(weak.attackerList.begin(), weak.attackerList.end(),
                             [&](const GroupHandle& h) { return h.Get() == &me; }))
        << "the old target heard that it was left";
    me.GroupAI->AttackedTheGroup(&weak, true);
    EXPECT_EQ(me.GroupTarget(), &other) << "a weaker attacker does not";
    me.GroupAI->AttackedTheGroup(&strong, true);
    EXPECT_EQ(me.GroupTarget(), &strong);
    // The weak army reported its attack while already fighting here, yet it is listed once: the
    // list holds one entry for each attacker.
    ASSERT_EQ(me.attackerList.size(), 3u);

    // The list goes from 3 to 2, and of 3260 and 4288 the lower is picked. The two rules point
    // opposite ways: a living target gives way to a stronger attacker, a dead one is replaced by
    // the weakest.
    strong.Chief()->Damage(10000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    ASSERT_TRUE(strong.IsDie()); // its death tells the army it fought
    EXPECT_EQ(me.GroupTarget(), &weak) << "the weakest attacker still alive";
    EXPECT_EQ(me.GroupAI->GroupState, S::BattleGroup);
    EXPECT_EQ(me.attackerList.size(), 2u);
    EXPECT_EQ(nobodyRuns.Unscripted(), 0);
}
