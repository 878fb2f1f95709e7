// An arena army's movement: the formation block and its slots, the arena
// square, and the leash between the army's transform and its flag soldier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupAITestArena.h"
#include "engine/core/Time.h"
#include "game/battle/FormationLayout.h"
#include "game/data/EGameType.h"
#include "game/battle/UnitCharacter.h"

using namespace game;
using namespace game::test;

namespace {

// The limit itself still counts as near.
bool Near(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    return glm::distance(a, b) <= eps;
}

/// Units stand on the walkable mesh a little above the ground plane: compare across the ground.
bool OnGroundAt(glm::vec3 unit, glm::vec3 spot) {
    // Drops the height and compares x and z only.
    return glm::distance(glm::vec2(unit.x, unit.z), glm::vec2(spot.x, spot.z)) <= 0.01f;
}

} // namespace

TEST(Formation, TheBlockForOneFiveSixAndTenUnits) {
    struct Row {
        int Units;
        int Columns, Rows;
        glm::vec3 Flag;
        std::vector<glm::vec3> Slots;
    };
    // One unit is the flag and the rest fill the block: 6 units leave 5 soldiers in 3 columns and
    // 2 rows. Rows are 1.5 apart and centred on the origin, at z = 0.75 and -0.75, with the flag
    // one spacing ahead at 2.25. Slots fill from left to right, front row first, and a short last
    // row starts at the left.
    const std::vector<Row> rows = {
        {1, 1, 0, {0, 0, 0.75f}, {}},
        {5, 2, 2, {0, 0, 2.25f}, {{-0.75f, 0, 0.75f}, {0.75f, 0, 0.75f}, {-0.75f, 0, -0.75f}, {0.75f, 0, -0.75f}}},
        {6, 3, 2, {0, 0, 2.25f},
         {{-1.5f, 0, 0.75f}, {0, 0, 0.75f}, {1.5f, 0, 0.75f}, {-1.5f, 0, -0.75f}, {0, 0, -0.75f}}},
        {10, 3, 3, {0, 0, 3.0f},
         {{-1.5f, 0, 1.5f}, {0, 0, 1.5f}, {1.5f, 0, 1.5f}, {-1.5f, 0, 0}, {0, 0, 0}, {1.5f, 0, 0},
          {-1.5f, 0, -1.5f}, {0, 0, -1.5f}, {1.5f, 0, -1.5f}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.Units) + " units");
        const FormationLayout f = FormationLayout::For(r.Units, 1.5f);
        EXPECT_EQ(f.Columns, r.Columns);
        EXPECT_EQ(f.Rows, r.Rows);
        EXPECT_TRUE(Near(f.Flag, r.Flag));
        for (std::size_t i = 0; i < r.Slots.size(); ++i)
            EXPECT_TRUE(Near(f.Slot(int(i)), r.Slots[i])) << "slot " << i;
    }
}

TEST(Formation, AnArmyLaysItsSlotsAndPlacesEveryUnitOnItsOwn) {
    for (int n : {1, 5, 6, 10}) {
        SCOPED_TRACE(std::to_string(n) + " units");
        AIArena a;
        PlayerGroup& g = a.Army(1, n, {10, 0, 20});
        // The turn also sends local +x to world -z, which is why the expected place below uses
        // -local.x. Slot (-0.75, 0, 0.75) lands at (10.75, 0, 20.75).
        g.GroupTrans().SetEulerAngles({0, 90, 0}); // facing +x: local +z is world +x
        // Places the units at once, so their positions can be checked without letting them walk.
        g.UpdateSoldierPosImmediate();
        GroupMoveArena& move = AIArena::MoveOf(g);
        const FormationLayout f = FormationLayout::For(n, 1.5f);
        ASSERT_TRUE(move.FlagSlot());
        EXPECT_EQ(move.FlagSlot()->GetObject().Name(), "soldierFlag");
        EXPECT_TRUE(Near(move.FlagSlot()->LocalPosition(), f.Flag));
        ASSERT_GE(move.SoldierSlots().size(), 20u) << "twenty slots from the start";
        EXPECT_EQ(move.SoldierSlots()[3].Get()->GetObject().Name(), "3");
        // The chief leads from the flag slot; soldier i stands on slot i.
        EXPECT_TRUE(OnGroundAt(g.Chief()->GetTransform().Position(), glm::vec3(10, 0, 20) + glm::vec3(f.Flag.z, 0, 0)));
        int i = 0;
        for (const UnitHandle& h : g.Units()) {
            // The flag soldier has its own slot. Skipping it without advancing i keeps the
            // soldiers' slot numbers free of gaps.
            if (h.Get() == g.FlagSoldier()) continue;
            const glm::vec3 local = f.Slot(i);
            EXPECT_TRUE(Near(move.SoldierSlots()[std::size_t(i)].Get()->LocalPosition(), local)) << "slot " << i;
            const glm::vec3 world = glm::vec3(10, 0, 20) + glm::vec3(local.z, 0, -local.x);
            EXPECT_TRUE(OnGroundAt(h->GetTransform().Position(), world)) << "unit on slot " << i;
            ++i;
        }
        // Shows that the loop met every unit except the flag soldier; otherwise a missing unit
        // would pass unnoticed.
        EXPECT_EQ(i, n - 1);
    }
}

TEST(Formation, SlotsAreHandedOutOnlyWhileTheArmyDoesNotFight) {
    AIArena a;
    PlayerGroup& g = a.Army(1, 5, {0, 0, 0});
    g.UpdateSoldierPosImmediate();
    // Only the group's transform moves; the units stay behind and have to walk to catch up.
    g.GroupTrans().SetPosition({0, 0, 6}); // the block's place moves ahead (alone, the army stays idle)
    a.w.StepSeconds(3.0);
    const FormationLayout f = FormationLayout::For(5, 1.5f);
    EXPECT_LT(glm::distance(g.Chief()->GetTransform().Position(), g.GroupTrans().Position() + f.Flag), 0.6f)
        << "the flag soldier walked to its slot";
    const std::vector<UnitHandle> units = g.Units();
    // The rear row started at z = -0.75 and its new slots lie at 5.25, so passing 3 shows real
    // progress without asking for exact arrival.
    for (const UnitHandle& h : units)
        EXPECT_GT(h->GetTransform().Position().z, 3.0f) << "every unit followed";

    // Recorded before the order, so the later check measures how far each unit moved, not where it
    // stands.
    std::vector<glm::vec3> before;
    for (const UnitHandle& h : units)
        before.push_back(h->GetTransform().Position());
    g.ChangeBattleState(EBattleState::CanFight); // fighting: units keep their own orders
    g.GroupTrans().SetPosition({0, 0, 30});
    // Asks for the slots directly, so it is the battle state that holds the units back. The slots
    // are now far ahead near z = 30, and a unit sent there would pass the limit of 1.
    g.GroupMove()->UpdateSoldierPos(g.Units());
    a.w.StepSeconds(1.0);
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_LT(units[i]->GetTransform().Position().z, before[i].z + 1.0f) << "no unit was sent to its slot";
}

TEST(GroupMove, TheArenaSquareHoldsEveryArmyWithinHundredAndFlattensItsHeight) {
    AIArena a;
    PlayerGroup& g = a.Army(1, 1, {0, 0, 0});
    GroupMoveArena& move = AIArena::MoveOf(g);
    struct Row {
        // Elsewhere is the result outside the arena: x and z pass through unchanged, but the
        // height still becomes 0.
        glm::vec3 In, Arena, Elsewhere;
    };
    for (const Row& r : {Row{{150, 3, -250}, {100, 0, -100}, {150, 0, -250}},
                         Row{{-100, -2, 100}, {-100, 0, 100}, {-100, 0, 100}},
                         Row{{99.5f, 0, -20}, {99.5f, 0, -20}, {99.5f, 0, -20}},
                         Row{{-100.01f, 1, 100.01f}, {-100, 0, 100}, {-100.01f, 0, 100.01f}}}) {
        g.isPVP = true;
        EXPECT_EQ(move.CheckRange(r.In), r.Arena);
        g.isPVP = false;
        EXPECT_EQ(move.CheckRange(r.In), r.Elsewhere);
    }
    g.isPVP = true;

    // Walking toward a point far outside, the army stops at the edge.
    g.GroupTrans().SetPosition({97, 0, 0});
    // The chief is brought along, so the army does not start out far from its flag soldier.
    g.Chief()->GetTransform().SetPosition({97, 0, 0});
    g.GroupMove()->SetMoveTarget(glm::vec3(300, 0, 40));
    g.GroupAI->GroupState = GroupStateEnum::Dead; // its AI decides nothing: the target stays
    float furthest = 0;
    for (int i = 0; i < 120; ++i) {
        a.w.Step();
        // Takes the largest x over all frames, so a single step over the edge would show even if
        // the next one corrected it.
        furthest = std::max(furthest, g.GroupTrans().Position().x);
    }
    // An exact comparison works because clamping yields the limit itself, not a value near it.
    EXPECT_EQ(furthest, 100.0f);
    EXPECT_GT(g.GroupTrans().Position().z, 1.0f) << "it slides along the edge";
    EXPECT_EQ(g.GroupTrans().Position().y, 0.0f);
}

TEST(GroupMove, UnderTheJoystickTheArmyCreepsBackWhenItRunsAheadOfItsFlagSoldier) {
    AIArena a;
    PlayerGroup& g = a.Army(0, 1, {0, 0, 0});
    GroupMoveArena& move = AIArena::MoveOf(g);
    NPCUnit* flag = g.FlagSoldier();
    ASSERT_TRUE(flag);
    const float speed = flag->Character->mSpeed();
    ASSERT_GT(speed, 0.0f);
    // The joystick has to begin before it gives a direction; together they put the army under
    // manual control, which is checked next.
    move.OnJoystickBegin();
    move.OnJoystickInput({0, 0, 1}); // straight ahead, +z
    ASSERT_TRUE(g.InManual());
    a.w.Step(); // a frame's time for Move to use

    // Within the leash: a step forward at the flag soldier's speed.
    g.GroupTrans().SetPosition({0, 0, 2});
    move.Move();
    const float dt = wh::Time::DeltaTime();
    EXPECT_NEAR(g.GroupTrans().Position().z, 2 + speed * dt, 1e-4f);

    // Too far ahead: a fixed step of 0.087 back toward the soldier instead.
    const glm::vec3 soldier = flag->GetTransform().Position();
    // The soldier stands still from here on, because Move is called without stepping the world.
    // Its noted position stays valid for all later checks.
    g.GroupTrans().SetPosition(soldier + glm::vec3(0, 0, 6));
    const float step = GroupMoveArena::CreepFactor * g.HeroGroupDistance;
    EXPECT_NEAR(step, 0.0872665f, 1e-6f);
    for (int frame = 1; frame <= 5; ++frame) {
        move.Move();
        // The way back is a fixed amount per call and does not depend on the frame time: five
        // calls close about 0.44 of the 6.
        EXPECT_NEAR(g.GroupTrans().Position().z - soldier.z, 6 - float(frame) * step, 1e-3f) << "frame " << frame;
    }
    // Once back on its leash, however long the finger stays down, it never
    // gets away from its soldier.
    for (int frame = 0; frame < 30; ++frame)
        move.Move();
    float farthest = 0;
    // At the end of the leash a forward step is answered by creeping back. The army may overshoot
    // by one forward step, but should also hang near the limit and not be drawn in to its soldier,
    // so both bounds are checked.
    for (int frame = 0; frame < 120; ++frame) {
        move.Move();
        farthest = std::max(farthest, glm::distance(g.GroupTrans().Position(), soldier));
    }
    EXPECT_LE(farthest, g.HeroGroupDistance + speed * dt + 1e-3f);
    EXPECT_GE(farthest, g.HeroGroupDistance - step - 1e-3f);
}

TEST(GroupMove, TheJoystickTurnsTheArmyAtMostEightHundredDegreesASecond) {
    AIArena a;
    PlayerGroup& g = a.Army(0, 1, {0, 0, 0});
    GroupMoveArena& move = AIArena::MoveOf(g);
    move.OnJoystickBegin();
    // Asks for a half turn, far more than one call may do, so the first Move shows the limit
    // itself.
    move.OnJoystickInput({0, 0, -1}); // straight behind
    a.w.Step();
    const float dt = wh::Time::DeltaTime();
    // Puts the army on its soldier so that the leash does not interfere with the turn.
    g.GroupTrans().SetPosition(g.FlagSoldier()->GetTransform().Position());
    const glm::vec3 before = g.GroupTrans().Forward();
    move.Move();
    // Rounding can push the dot product slightly past 1, where acos gives no number, hence the
    // clamp. The factor turns radians into degrees.
    const float turned =
        std::acos(std::clamp(glm::dot(before, g.GroupTrans().Forward()), -1.0f, 1.0f)) * 57.29578f;
    EXPECT_NEAR(turned, 800.0f * dt, 0.5f);
    for (int i = 0; i < 20; ++i)
        move.Move();
    // After more calls than the half turn needs, the army faces the stick exactly and has not
    // swung past it.
    EXPECT_NEAR(g.GroupTrans().Forward().z, -1.0f, 1e-4f);
}

TEST(GroupMove, AFightingArmyFollowsItsFlagSoldierOnceItIsMoreThanThreeAway) {
    AIArena a;
    PlayerGroup& g = a.Army(1, 1, {0, 0, 0});
    PlayerGroup& foe = a.Army(2, 1, {0, 0, 60});
    AIArena::Put(g, GroupStateEnum::BattleGroup, &foe);
    g.GroupMove()->SetMoveTarget(&foe.GroupTrans());
    // The battle state against a foe is what makes the army follow its flag soldier; the distances
    // below mean nothing without it.
    ASSERT_TRUE(g.FollowFlagSoldier());
    GroupMoveArena& move = AIArena::MoveOf(g);
    NPCUnit* flag = g.FlagSoldier();
    a.w.Step(); // a frame's time for Move to use

    auto soldierAt = [&](glm::vec3 p) { flag->GetTransform().SetPosition(p); };
    // Measures across the ground, since the soldier may stand a little higher than the group's
    // transform.
    auto apart = [&] {
        glm::vec3 d = flag->GetTransform().Position() - g.GroupTrans().Position();
        d.y = 0;
        return glm::length(d);
    };
    soldierAt({2.5f, 0, 0});
    move.Move();
    EXPECT_EQ(g.GroupTrans().Position(), glm::vec3(0, 0, 0)) << "within 3 it stays";
    EXPECT_NEAR(g.GroupTrans().Forward().x, 1.0f, 1e-4f) << "but it faces its soldier";
    EXPECT_FALSE(move.moveFlag);

    soldierAt({8, 0, 0});
    // moveFlag is still false before the first Move, so the first pass is let through regardless.
    // The limit of 300 ends the loop if the army does not catch up.
    for (int i = 0; i < 300 && (i == 0 || move.moveFlag); ++i)
        move.Move();
    EXPECT_FALSE(move.moveFlag) << "it caught up";
    EXPECT_LE(apart(), 1.0f);
    // With the soldier at x = 8 and a stop within 1 of it, the army ends at about 7 or beyond.
    EXPECT_GT(g.GroupTrans().Position().x, 6.5f);

    // Caught up, it does not start again for a soldier that is 2 away.
    soldierAt(g.GroupTrans().Position() + glm::vec3(0, 0, 2));
    // Starting takes more than 3 and stopping happens within 1. A soldier 2 away lies between the
    // two, so the army stays put and does not keep starting and stopping.
    const glm::vec3 held = g.GroupTrans().Position();
    move.Move();
    EXPECT_EQ(g.GroupTrans().Position(), held);
}

TEST(GroupMove, ALevelArmyNeverMovesAsAWhole) {
    AIArena a;
    // Set before the army is made, so that the army gets the mover of a level and not the arena's.
    a.w.SetGameType(EGameType::Level);
    PlayerGroup& g = a.Army(1, 5, {3, 0, 4});
    GroupMoveBase* move = g.GroupMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(move->GetObject().GetComponent<GroupMoveArena>(), nullptr);
    move->SetMoveTarget(glm::vec3(50, 0, 50));
    // The army has both a target and the moving state, so standing still cannot be put down to a
    // missing order.
    g.ChangeBattleState(EBattleState::Moving);
    for (int i = 0; i < 60; ++i) {
        move->Move();
        a.w.Step();
    }
    EXPECT_EQ(g.GroupTrans().Position(), glm::vec3(3, 0, 4));
}
