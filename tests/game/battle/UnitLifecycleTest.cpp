// A unit's life on the shipped models: created, born frozen, activated,
// moving over the mesh, queuing actions, dying, back to the pool, reused;
// and what happens when its content is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BattleTestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/PlayerMove.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

// Each test builds its own BattleTestWorld and gets units either ready made from Spawn() or step
// by step through AddNpc() or AddPlayer(), Born(), Init() and Activate(). Animations, walking and
// the return to the pool advance only while the world is stepped; the results are read from state
// names, handles, the action queue and the log. Handles tell whether a unit still lives, because a
// pooled model can come back at the same address. StateName() reads animator layer 0 and gives an
// empty string when the unit has no character or no animator.
std::string StateName(const NPCUnit& unit) {
    const wh::Animator* a = unit.Character ? unit.Character->GetAnimator() : nullptr;
    return a ? a->GetCurrentStateInfo(0).Name() : "";
}

} // namespace

TEST(UnitLifecycle, BornFrozenThenActivatedIntoGround) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(1);
    // The separate calls stand in for Spawn() here, so that the unit can be looked at between
    // birth and activation.
    NPCUnit* unit = UnitManager::Instance().AddNpc(101, &w.Roles->GetTransform());
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->UnitCamp, EUnitCamp::NPC);
    unit->Born();
    ASSERT_TRUE(unit->Init(1, {}, nullptr));
    // The animator needs steps to reach a state, so the name is read only after a few of them.
    w.Step(3);
    EXPECT_TRUE(unit->IsFreeze());
    EXPECT_EQ(StateName(*unit), "Freeze");
    EXPECT_TRUE(unit->FreezeEffect.Get()) << "the frozen-state effect waits at the head";
    // The unit joins its group before it is activated; at the end it must wear that group's
    // colour.
    g.AddSoldier(*unit);
    unit->Activate();
    // Read before any step: activation itself sets Run, and the following steps turn it into Idle
    // because there is no destination.
    EXPECT_EQ(unit->Character->mMoveState(), EMoveState::Run);
    w.Step(3);
    EXPECT_FALSE(unit->IsFreeze());
    EXPECT_EQ(StateName(*unit), "Ground");
    EXPECT_FALSE(unit->FreezeEffect.Get());
    EXPECT_EQ(unit->Character->mMoveState(), EMoveState::Idle) << "with nowhere to go it stands";
    EXPECT_EQ(unit->Character->Tint(), g.GroupColor());
    ASSERT_TRUE(unit->Character->GetPlayerMove()->Agent());
    // The agent's radius comes from the NavSize of this unit's own row, so large and small units
    // keep different distances.
    EXPECT_FLOAT_EQ(unit->Character->GetPlayerMove()->Agent()->Radius(),
                    wh::ConfigManager::Instance().NPCData->GetData(101)->NavSize);
    EXPECT_EQ(unit->Character->GetPlayerMove()->Agent()->AvoidanceQuality(), 3);
}

TEST(UnitLifecycle, ADyingUnitPlaysDeadGoesBackToThePoolAndItsHandleReadsNone) {
    BattleTestWorld w;
    PlayerGroup& g = w.Group(1);
    NPCUnit* unit = w.Spawn(102, &g, {0, 0, 0});
    ASSERT_TRUE(unit);
    w.Step(5);
    const UnitHandle handle(unit);
    // Kept apart from the handle, which reads none once the unit has gone. The pool only
    // deactivates the model, so this pointer can still be used then.
    wh::SceneObject* model = &unit->GetObject();
    unit->Damage(100000, 3, nullptr, nullptr);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(handle.Get(), unit) << "the body stays until its death has played";
    w.Step(5);
    EXPECT_EQ(StateName(*unit), "Dead");
    // Time for the death to play to its end; only then do the handle and the registry let go of
    // the unit.
    w.StepSeconds(1.5);
    EXPECT_FALSE(handle.Get());
    EXPECT_FALSE(model->ActiveSelf()) << "back in the pool";
    ASSERT_TRUE(model->GetComponent<PoolMember>());
    EXPECT_TRUE(model->GetComponent<PoolMember>()->IsPooled);
    for (const UnitHandle& h : UnitManager::Instance().mUnits())
        EXPECT_NE(h.Get(), unit);

    // The pooled model comes back as a new unit; the old handle still reads none.
    NPCUnit* again = w.Spawn(102, &g, {1, 0, 0});
    // The new unit has the same address as the old one, so comparing pointers could not tell the
    // two lives apart. The old handle must still read none while a handle made now reads the unit.
    ASSERT_EQ(again, unit) << "the pool reuses the model";
    EXPECT_FALSE(handle.Get());
    EXPECT_EQ(UnitHandle(again).Get(), again);
    w.Step(3);
    EXPECT_EQ(StateName(*again), "Ground") << "a reused model starts frozen and is activated again";
    EXPECT_FALSE(again->IsDead());
    // The blow of 100000 from the former life must leave no trace in the hit points.
    EXPECT_EQ(again->BattleData->NowHP, again->BattleData->MaxHP());
}

TEST(UnitLifecycle, ActionQueueRules) {
    BattleTestWorld w;
    NPCUnit* unit = w.Spawn(101, &w.Group(1), {0, 0, 0});
    ASSERT_TRUE(unit);
    UnitCharacter& c = *unit->Character;
    struct Step {
        int Id;
        bool General;
        bool Queued;
    };
    // The rows run in order on one character, and each answer depends on what the earlier rows
    // left in the queue. The world is not stepped in between, so nothing leaves the queue by being
    // played.
    const Step steps[] = {
        {0, false, false},     // no skill
        {10102, false, true},  // a special into an empty queue
        {10102, false, false}, // already queued
        {10101, true, false},  // a general attack only goes into an empty queue
        {10101, false, true},  // the same id as a special may wait behind
        {10101, false, false},
    };
    for (const Step& s : steps)
        EXPECT_EQ(c.Action(s.Id, s.General), s.Queued) << s.Id << " " << s.General;
    // Exactly the two accepted rows, in the order they came; a refused call changes nothing.
    EXPECT_EQ(c.ActionQueue(), (std::vector<int>{10102, 10101}));
}

TEST(UnitLifecycle, AQueuedAttackPlaysAndAFightThatEndsDropsTheRest) {
    BattleTestWorld w;
    NPCUnit* unit = w.Spawn(101, &w.Group(1), {0, 0, 0});
    ASSERT_TRUE(unit);
    w.Step(3);
    UnitCharacter& c = *unit->Character;
    // The general attack has to come first, since it is only taken into an empty queue; the
    // special may wait behind it.
    ASSERT_TRUE(c.Action(10101, true));
    ASSERT_TRUE(c.Action(10102, false));
    w.Step(3);
    EXPECT_EQ(StateName(*unit), "Skill_10101");
    EXPECT_TRUE(c.Actioning());
    EXPECT_FALSE(unit->CanControl());
    // The fight ends while the first attack is still playing, with the special waiting behind it.
    unit->ChangeBattleState(EBattleState::Moving);
    w.StepSeconds(1.2);
    EXPECT_EQ(StateName(*unit), "Ground");
    EXPECT_TRUE(c.ActionQueue().empty()) << "the special queued behind is dropped";
    EXPECT_EQ(c.ActionID(), 0);
    // A further second makes sure that the dropped special does not start late, after the unit has
    // already returned to Ground.
    w.StepSeconds(1.0);
    EXPECT_EQ(StateName(*unit), "Ground") << "and nothing plays again";
    EXPECT_TRUE(unit->CanControl());
}

TEST(UnitLifecycle, AgentSpeedRules) {
    struct Case {
        float S, R;
        bool CanFight, Running;
        float Speed;
    };
    // At speed 4 the slowing distance is 2 * 4 * 0.02 = 0.16, so the rows with 0.17 and 0.16 lie
    // on either side of it.
    const float dt = 0.02f;
    // Out of a fight the speed is 4 * 1.6 = 6.4 beyond 3 and 4 * 1.3 = 5.2 nearer, until at 0.16
    // it falls to 4 * 0.16 = 0.64. In a fight a remaining distance of 0.5 already slows the unit
    // to 4 * 0.5 = 2, while at 10 it stays at 4, so the distance never speeds it up.
    const Case cases[] = {
        {4, 10, false, false, 4 * 1.6f}, // catching up from far
        {4, 3, false, false, 4 * 1.3f},  // at 3 exactly: no longer "beyond 3"
        {4, 0.17f, false, false, 4 * 1.3f},
        {4, 0.16f, false, false, 4 * 0.16f}, // within 2 * s * dt: slows into the point
        {4, 10, true, false, 4},             // in a fight: never boosted
        {4, 10, false, true, 4},             // running: never boosted
        {4, 0.5f, true, false, 2},
        {0, 10, false, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerMove::AgentSpeed(c.S, c.R, dt, c.CanFight, c.Running), c.Speed)
            << c.S << " " << c.R << " " << c.CanFight << " " << c.Running;
}

TEST(UnitLifecycle, AUnitWalksRoundAnObstacleAndStopsWithinItsDistance) {
    BattleTestWorld w;
    // The box covers x from -0.5 to 0.5 and z from -6 to 6, right across the straight line from
    // (-6, 0) to (6, 0), so the unit has to go round one end.
    w.Ground(20, nlohmann::json::array({{{"shape", "box"}, {"center", {0, 0, 0}}, {"size", {1, 2, 12}}}}));
    NPCUnit* unit = w.Spawn(101, &w.Group(1), {-6, 0, 0}, 90);
    ASSERT_TRUE(unit);
    w.Step(3);
    ASSERT_TRUE(unit->CanControl());
    // The last argument is the distance from the point at which the unit may stop.
    unit->Character->SetTargetPos({6, 0, 0}, glm::quat(1, 0, 0, 0), 1.0f);
    bool crossed = false;
    for (int i = 0; i < 60 * 12; ++i) {
        w.Step();
        const glm::vec3 p = unit->GetTransform().Position();
        // Tested after each step, because the final position alone would not show a walk through
        // the box.
        if (std::fabs(p.x) < 0.5f && std::fabs(p.z) < 6.0f) crossed = true;
    }
    EXPECT_FALSE(crossed);
    const glm::vec3 p = unit->GetTransform().Position();
    // Measured on the ground plane, so a difference in height does not count as distance left.
    const float left = glm::distance(glm::vec2(p.x, p.z), glm::vec2(6, 0));
    // The stopping distance of 1.0 with 0.05 to spare.
    EXPECT_LE(left, 1.05f);
    EXPECT_GT(left, 0.5f) << "it stopped short, it did not walk on to the point";
    EXPECT_EQ(unit->Character->mMoveState(), EMoveState::Idle);

    // A destination more than 100 from the mesh is used as it is: the agent cannot head there.
    unit->Character->SetTargetPos({500, 0, 0}, glm::quat(1, 0, 0, 0), 0.1f);
    w.StepSeconds(2.0);
    // The unit already stands about 1 from x = 6, so a limit of 6.5 shows that it has not set off
    // towards 500.
    EXPECT_LT(unit->GetTransform().Position().x, 6.5f);
}

TEST(UnitLifecycle, MissingContentIsLoggedAndSkipped) {
    BattleTestWorld w;
    EXPECT_EQ(UnitManager::Instance().AddNpc(424242, &w.Roles->GetTransform()), nullptr);
    // The log must name the ID that was asked for, so that the gap in the content can be found.
    EXPECT_TRUE(w.Log.Contains("424242", wh::LogLevel::Error));
    wh::NPCData ghost;
    // AddPlayer() is handed the row itself, so this one need not be in the configuration. Its
    // model is looked up under "Role/", as the logged path shows.
    ghost.ID = 77;
    ghost.Model = "NoSuchModel";
    EXPECT_EQ(UnitManager::Instance().AddPlayer(false, ghost, &w.Roles->GetTransform()), nullptr);
    EXPECT_TRUE(w.Log.Contains("Role/NoSuchModel", wh::LogLevel::Error));
    EXPECT_TRUE(UnitManager::Instance().mUnits().empty());
    // A soldier model has no chief component: refused, and the model goes back.
    const wh::NPCData* soldier = wh::ConfigManager::Instance().NPCData->GetData(101);
    EXPECT_EQ(UnitManager::Instance().AddPlayer(false, *soldier, &w.Roles->GetTransform()), nullptr);
    // A refused unit must not stay behind in the registry either.
    EXPECT_TRUE(UnitManager::Instance().mUnits().empty());
}

TEST(UnitLifecycle, ManualSkillsQueueOnlyWhenTheUnitCanAct) {
    struct Case {
        const char* What;
        bool Dizzy, Frozen, Dead, Ready;
        bool Queued;
    };
    // Each refused row differs from the ready one in a single condition, so a refusal can only
    // come from that condition.
    const Case cases[] = {
        {"ready", false, false, false, true, true},          {"stunned", true, false, false, true, false},
        {"frozen", false, true, false, true, false},         {"dead", false, false, true, true, false},
        {"cooling down", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        BattleTestWorld w;
        // Spawn() gives a unit that is ready to act, so the frozen chief is made by hand and never
        // activated.
        NPCUnit* chief = c.Frozen ? UnitManager::Instance().AddPlayer(
                                        false, *wh::ConfigManager::Instance().NPCData->GetData(11),
                                        &w.Roles->GetTransform())
                                  : w.Spawn(11, &w.Group(0), {0, 0, 0}, 0, 1, true);
        ASSERT_TRUE(chief) << c.What;
        if (c.Frozen) {
            chief->Born();
            chief->Init(1, {}, nullptr);
        }
        // Twenty seconds let any cooldown from the start run out, so that in the other cases the
        // cooldown cannot be what refuses the skill.
        w.StepSeconds(c.Ready ? 20.0 : 0.05);
        // Starts the cooldown anew just before the attempt, whatever state it was in.
        if (!c.Ready) chief->BattleData->SetCD(1102);
        if (c.Dizzy) chief->Dizziness(true);
        if (c.Dead) chief->Damage(1000000, 3, nullptr, nullptr);
        int answers = 0;
        // Starts as the opposite of what is expected, so a callback that never comes cannot pass
        // as the right answer.
        bool result = !c.Queued;
        // The callback answers before UseSkill() returns, and exactly once, whether the skill was
        // queued or refused. Capturing the locals by reference depends on that.
        chief->UseSkill(1102, [&](bool queued) {
            ++answers;
            result = queued;
        });
        EXPECT_EQ(answers, 1) << c.What;
        EXPECT_EQ(result, c.Queued) << c.What;
        if (c.Queued) {
            EXPECT_EQ(chief->Character->ActionQueue(), std::vector<int>{1102});
            EXPECT_FALSE(chief->BattleData->CheckCD(1102)) << "its cooldown started";
        }
    }
    // Without a character nothing happens and nobody is called back.
    BattleTestWorld w;
    // A bare component has no Character. This is the one case here without an answer, so a caller
    // must not wait for the callback.
    auto* bare = w.World.CreateObject("Bare").AddComponent<NPCUnit>();
    int answers = 0;
    bare->UseSkill(1102, [&](bool) { ++answers; });
    EXPECT_EQ(answers, 0);
}

TEST(UnitLifecycle, LeavingAMatchReturnsEveryUnitAndForgetsTheLocalChief) {
    BattleTestWorld w;
    UnitManager& units = UnitManager::Instance();
    // The first argument makes this the local chief, which LocalPlayer() then returns.
    PlayerUnit* local =
        units.AddPlayer(true, *wh::ConfigManager::Instance().NPCData->GetData(12), &w.Roles->GetTransform());
    ASSERT_TRUE(local);
    EXPECT_EQ(units.LocalPlayer(), local);
    NPCUnit* a = w.Spawn(101, &w.Group(1), {2, 0, 0});
    NPCUnit* b = w.Spawn(104, &w.Group(2), {4, 0, 0});
    ASSERT_TRUE(a && b);
    // Made while all three units live, so reading none afterwards is the work of ClearAllUnit()
    // and not of a handle that was empty from the start.
    const std::vector<UnitHandle> handles = {UnitHandle(local), UnitHandle(a), UnitHandle(b)};
    EXPECT_EQ(units.mUnits().size(), 3u);
    units.ClearAllUnit();
    // Checked without a step: the registry, the local chief and the handles must all be cleared by
    // the time the call returns.
    EXPECT_TRUE(units.mUnits().empty());
    EXPECT_EQ(units.LocalPlayer(), nullptr);
    for (const UnitHandle& h : handles)
        EXPECT_FALSE(h.Get());
    w.Step();
    // The next match starts from empty pools: new models, fresh lives.
    NPCUnit* again = w.Spawn(101, &w.Group(1), {2, 0, 0});
    ASSERT_TRUE(again);
    EXPECT_EQ(units.mUnits().size(), 1u);
    EXPECT_EQ(again->BattleData->NowHP, again->BattleData->MaxHP());
}

TEST(UnitLifecycle, AMissingEffectIsLoggedWithItsNameAndTheHitGoesOn) {
    BattleTestWorld w;
    NPCUnit* unit = w.Spawn(101, &w.Group(1), {0, 0, 0});
    ASSERT_TRUE(unit);
    // The two overloads, one taking an ID and one a record, must both report a missing effect.
    // Different IDs keep the two log entries apart.
    UnitManager::Instance().PlayEffect(99999, unit, nullptr);
    EXPECT_TRUE(w.Log.Contains("E99999 == null", wh::LogLevel::Error));
    EffectData record;
    record.EffectID = 88888;
    UnitManager::Instance().PlayEffect(record, unit);
    EXPECT_TRUE(w.Log.Contains("E88888 == null", wh::LogLevel::Error));
    // A missing effect must not leave an empty entry among the unit's effects.
    EXPECT_TRUE(unit->_effectObjects.empty());
}

TEST(UnitLifecycle, AModelWithoutItsControllerIsLoggedAndStillLeavesWhenItDies) {
    std::string pattern = (std::filesystem::temp_directory_path() / "warhost-role-XXXXXX").string();
    // mkdtemp() writes the name it made over the X characters in place, so the pattern must be a
    // writable string and is read as a path only after this call.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Role");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // world reads it.
    std::ofstream(root / "Role" / "Broken.json") << R"({"name": "Broken", "components": [
        {"type": "Animator", "controller": "Animator/Role/Missing"}, {"type": "PlayerUnit"},
        {"type": "UnitCharacter", "parts": ["HP"]}, {"type": "PlayerMove"}],
        "children": [{"name": "HP"}]})";
    {
        // The inner scope ends the world before its content folder is removed.
        BattleTestWorld w(root);
        wh::NPCData ghost;
        // Only the ID and the model are set, and every other value keeps its default. A single
        // point of damage is enough to kill this unit below.
        ghost.ID = 11;
        ghost.Model = "Broken";
        PlayerUnit* unit = UnitManager::Instance().AddPlayer(false, ghost, &w.Roles->GetTransform());
        // A missing controller costs the unit its animations but not its existence, unlike a
        // missing model, for which AddPlayer() returns null.
        ASSERT_TRUE(unit);
        EXPECT_TRUE(w.Log.Contains("Animator/Role/Missing", wh::LogLevel::Error));
        const UnitHandle handle(unit);
        unit->Born();
        w.Group(1).SetChief(*unit);
        unit->Activate();
        w.Step(3);
        unit->Damage(1, 2, nullptr, nullptr);
        EXPECT_TRUE(unit->IsDead());
        // Three steps are enough here, where a unit with a death animation needs more than a
        // second. Waiting for an animation that cannot play would keep the body for ever.
        w.Step(3);
        EXPECT_FALSE(handle.Get()) << "no death to play: back to the pool at once";
    }
    std::error_code ec;
    // With an error code passed in, a folder that cannot be removed does not throw and so does not
    // fail the test.
    std::filesystem::remove_all(root, ec);
}
