// The side-wide buff and the summons: IncSpeed buffs the whole side once,
// Hellfire's soldier lives as long as the skill, UnderWorldSoldier's stay;
// the per-match counters count what started and what was applied.
#include <string>

#include "GroupSkillActiveFixture.h"
#include "game/skills/BuffBase.h"
#include "game/skills/SkillMatchCounters.h"

namespace game::test {
namespace {

using wh::GroupSkillType;

// The cast walks every army of the side and buffs its living units; the dead soldier, the enemy
// and the unit without an army each rule out one way of casting the net too wide.
TEST_F(GroupSkillActiveFixture, IncSpeedBuffsEveryUnitOfTheSideOnceWhereverItStands) {
    constexpr int March = 9121; // the march buff of the speed skill's level 21
    PlayerGroup& own = Army(0);
    // A second army on the same layer: units are chosen by side, not by the army of the aimed
    // unit.
    PlayerGroup& second = Army(0);
    NPCUnit* near = Soldier(own, {0, 0, 0});
    NPCUnit* far = Soldier(second, {30, 0, 30}); // no radius: the whole side
    NPCUnit* dead = Soldier(own, {1, 0, 0});
    NPCUnit* foe = Soldier(Army(1), {0, 0, 1});
    NPCUnit* free = W.Spawn(101, nullptr, {0, 0, -1}); // a neutral soldier
    ASSERT_TRUE(free);
    dead->Dead();
    AimAt(0, near);
    auto& row = Row(GroupSkillType::IncSpeed);
    row.Value2 = float(March);
    // Set to zero so the checks below can use absolute numbers: one cast, and two buffs for the
    // two living units of the side.
    SkillMatchCounters::Reset();
    const auto skill = Cast(row);
    ASSERT_NE(skill, nullptr);
    for (NPCUnit* u : {near, far}) {
        ASSERT_EQ(u->Buffs.size(), 1u);
        EXPECT_EQ(u->Buffs.back()->mBuffData->ID, std::uint32_t(March));
        EXPECT_GT(Speed(u), BaseSpeed(u));
    }
    for (NPCUnit* u : {dead, foe, free})
        EXPECT_TRUE(u->Buffs.empty());
    EXPECT_EQ(SkillMatchCounters::CastsStarted(), 1u);
    EXPECT_EQ(SkillMatchCounters::BuffsApplied(), 2u);
    // It has nothing to tick or give back: it stays, inert, until the side is set up again.
    SetNow(100);
    Own.OnUpdate();
    Own.OnFixedUpdate();
    EXPECT_FALSE(skill->IsEnded());
    EXPECT_EQ(near->Buffs.size(), 1u) << "buffed once";
    // Setting the side up again is what ends a skill that has no end of its own.
    Own.OnInit(nullptr, &NoSkills);
    EXPECT_TRUE(skill->IsEnded());
}

// The skill keeps hold of the soldier it summoned and kills it when its lifetime runs out. Cast at
// 5 with a lifetime of 20, it is still running at 24.9 and over at 25.
TEST_F(GroupSkillActiveFixture, HellfiresSoldierFightsForTheLifetimeAndDiesAtItsEnd) {
    PlayerGroup& own = Army(0);
    NPCUnit* chief = Soldier(own, {0, 0, 0});
    AimAt(0, chief);
    // Moves the army's own transform away from the aimed unit at the origin, so the position
    // checks tell the two places apart: the soldier comes to the army, at (3, 0, 4).
    own.GetTransform().SetPosition({3, 0, 4});
    RoleSpawner& spawner = W.Spawner();
    auto& row = Row(GroupSkillType::Hellfire, 20);
    // Value names the kind of soldier and Value2 its level, as the checks on the summoned unit
    // confirm.
    row.Value = 104;
    row.Value2 = 3;
    SetNow(5);
    const auto skill = Cast(row);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(spawner.mRoleCount(), 1) << "one soldier from the spawner";
    auto* soldier = dynamic_cast<NPCUnit*>(static_cast<GroupSkillHellFire&>(*skill)._unit.Get());
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->NPCID(), 104u);
    EXPECT_EQ(soldier->unitLevel, 3);
    EXPECT_EQ(soldier->selfGroup.Get(), &own) << "it joins the caster side's army";
    // Its effects go where the soldier came.
    EXPECT_EQ(skill->CastPosition(), soldier->GetTransform().Position());
    EXPECT_FLOAT_EQ(skill->CastPosition().x, 3);
    EXPECT_FLOAT_EQ(skill->CastPosition().z, 4);

    SetNow(24.9f);
    Own.OnUpdate();
    EXPECT_FALSE(soldier->IsDead());
    SetNow(25);
    Own.OnUpdate();
    EXPECT_TRUE(skill->IsEnded());
    EXPECT_TRUE(soldier->IsDead());
    // The end of the skill takes its own soldier and leaves the rest of the army alone.
    EXPECT_FALSE(chief->IsDead());
}

// A cast counts as started even if nobody could be summoned, and the skill must then reach its end
// without a unit to kill.
TEST_F(GroupSkillActiveFixture, HellfireRunsItsLifetimeWithoutASoldierWhenNoneCame) {
    PlayerGroup& own = Army(0);
    AimAt(0, Soldier(own, {0, 0, 0}));
    // The order matters: once W.Spawner() has been called the world has a spawner, so the pass
    // without one comes first. The log line checked at the end stems from that pass.
    for (bool spawner : {false, true}) {
        SCOPED_TRACE(spawner ? "the spawner makes nobody" : "no spawner");
        if (spawner) W.Spawner();
        auto& row = Row(GroupSkillType::Hellfire, 2);
        row.Value = spawner ? 999999 : 104; // a kind without a row: nobody comes
        row.Value2 = 1;
        // The second pass sets the clock back to 0; the lifetime of 2 is counted from each cast,
        // so both end at 2.
        SetNow(0);
        const auto skill = Cast(row);
        ASSERT_NE(skill, nullptr) << "it started";
        SetNow(2);
        Own.OnUpdate();
        EXPECT_TRUE(skill->IsEnded());
    }
    EXPECT_TRUE(W.Log.Contains("no soldier spawner: a Hellfire cast summons nobody"));
}

// The skill finishes inside its cast and keeps no hold on its soldiers, so neither later updates
// nor setting the side up again can remove them, unlike the soldier of Hellfire.
TEST_F(GroupSkillActiveFixture, UnderWorldSoldiersJoinTheAimedArmyAndStay) {
    PlayerGroup& own = Army(0);
    NPCUnit* flag = Soldier(own, {0, 0, 0});
    AimAt(0, flag);
    RoleSpawner& spawner = W.Spawner();
    auto& row = Row(GroupSkillType::UnderWorldSoldier);
    row.Value = 3.9f; // cut to 3
    row.CD = 40;
    const auto casts = SkillMatchCounters::CastsStarted();
    // A null result here means that nothing is left running, not that the cast was refused; the
    // callback, the counter and the cooldown show that it did start.
    EXPECT_EQ(Cast(row), nullptr) << "it is over inside its cast: nothing runs";
    EXPECT_EQ(Heard, std::vector<bool>{true});
    EXPECT_EQ(SkillMatchCounters::CastsStarted(), casts + 1);
    EXPECT_FLOAT_EQ(Own.SkillCD(row.ID), 40);
    EXPECT_EQ(spawner.mRoleCount(), 3) << "from the spawner";
    std::vector<NPCUnit*> came;
    // Index 0 is the flag soldier placed before the cast, so the newcomers start at 1.
    for (std::size_t i = 1; i < own.Units().size(); ++i) came.push_back(dynamic_cast<NPCUnit*>(own.Units()[i].Get()));
    ASSERT_EQ(came.size(), 3u);
    SetNow(100);
    Own.OnUpdate();
    Own.OnInit(nullptr, &NoSkills);
    for (NPCUnit* u : came) {
        ASSERT_NE(u, nullptr);
        EXPECT_FALSE(u->IsDead());
        EXPECT_EQ(u->selfGroup.Get(), &own);
        EXPECT_EQ(u->unitLevel, 1);
    }
}

} // namespace
} // namespace game::test
