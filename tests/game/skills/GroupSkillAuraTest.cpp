// The auras (DecSpeed, IncAtt, Invincible): who they hold, what a unit gets
// back when it walks out or the aura ends, a unit that died inside, a unit
// that came back from the pool, and a shield buff on top of a shield aura.
#include <functional>
#include <string>

#include "BuffTestWorld.h"
#include "GroupSkillActiveFixture.h"
#include "game/skills/BuffBase.h"

namespace game::test {
namespace {

using wh::GroupSkillType;

/// What an aura changes on a unit, read as one number.
struct AuraKind {
    const char* name;
    GroupSkillType type;
    int side;      ///< the layer it acts on (the caster is layer 0)
    float value;   ///< the row's Value
    bool castTick; ///< it updates at the cast (else on its first tick)
    std::function<float(const NPCUnit&)> read;
    std::function<float(float before)> affected; ///< the reading while held
};

std::vector<AuraKind> Kinds() {
    return {
        {"DecSpeed", GroupSkillType::DecSpeed, 1, 250, false,
         [](const NPCUnit& u) { return u.Character->mSpeed(); },
         [](float before) { return before - before * 250 / 1000.0f; }},
        {"IncAtt", GroupSkillType::IncAtt, 0, 150, true,
         [](const NPCUnit& u) { return float(u.BattleData->NowAttack); },
         [](float before) { return float(int((1 + 0.15f) * before)); }},
        {"Invincible", GroupSkillType::Invincible, 0, 0, true,
         [](const NPCUnit& u) { return u.CanHurt() ? 1.0f : 0.0f; }, [](float) { return 1.0f; }},
    };
}

TEST_F(GroupSkillActiveFixture, AnAuraGivesBackExactlyWhatItGaveWhenAUnitLeavesOrItEnds) {
    float ox = -25; // each kind on its own patch of ground
    for (const AuraKind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        PlayerGroup& side = Army(k.side);
        NPCUnit* stays = Soldier(side, {ox, 0, 0});
        NPCUnit* leaves = Soldier(side, {ox + 1, 0, 0});
        NPCUnit* dies = Soldier(side, {ox, 0, 1});
        NPCUnit* comes = Soldier(side, {ox, 0, 20});
        NPCUnit* other = Soldier(Army(1 - k.side), {ox, 0, -1}); // the other side, inside
        const float base = k.read(*stays);
        const float held = k.affected(base);
        ASSERT_NE(held, base);
        AimAt(k.side, stays);
        auto& row = Row(k.type, 5, 0.5f, 3);
        row.Value = k.value;
        SetNow(1);
        const auto skill = Cast(row);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(k.read(*stays), k.castTick ? held : base);
        Own.OnUpdate(); // DecSpeed's first update; for the others it is not due yet
        for (NPCUnit* u : {stays, leaves, dies})
            EXPECT_FLOAT_EQ(k.read(*u), held);
        EXPECT_FLOAT_EQ(k.read(*comes), base);
        EXPECT_FLOAT_EQ(k.read(*other), base);

        // One walks out, one walks in, one dies inside.
        leaves->GetTransform().SetPosition({ox, 0, 21});
        comes->GetTransform().SetPosition({ox + 1, 0, 1});
        dies->Dead();
        SetNow(1.4f);
        Own.OnUpdate();
        EXPECT_FLOAT_EQ(k.read(*leaves), held) << "not before the next update";
        SetNow(1.5f);
        Own.OnUpdate();
        EXPECT_FLOAT_EQ(k.read(*leaves), base);
        EXPECT_FLOAT_EQ(k.read(*comes), held);
        EXPECT_FLOAT_EQ(k.read(*stays), held) << "held once, not again";
        EXPECT_FLOAT_EQ(k.read(*dies), held) << "a unit that died inside is not released";
        EXPECT_EQ(static_cast<GroupSkillAura&>(*skill)._owerUnits.size(), 2u);

        // The end gives every unit still held its change back, and only once.
        SetNow(6);
        Own.OnUpdate();
        EXPECT_TRUE(skill->IsEnded());
        for (NPCUnit* u : {stays, leaves, comes})
            EXPECT_FLOAT_EQ(k.read(*u), base);
        Own.OnInit(nullptr, &NoSkills);
        EXPECT_FLOAT_EQ(k.read(*stays), base);
        ox += 25;
    }
}

TEST_F(GroupSkillActiveFixture, AnAuraWithoutIntervalOrLifetime) {
    struct Case {
        const char* kind;
        float lifeTime, interval;
        bool holdsCastUnit; ///< the unit inside at the cast is held a while later
        bool holdsNewcomer; ///< a unit that walked in after the cast is held
        bool ended;         ///< long after
    };
    const Case cases[] = {
        {"DecSpeed", 0, 0.5f, true, true, false}, // life 0: never ends by itself
        {"DecSpeed", 2, 0, false, false, true},   // interval 0: never affects anyone
        {"IncAtt", 2, 0, true, false, true},      // only the units inside at the cast
        {"Invincible", 0, 0, true, false, false},
    };
    const auto kinds = Kinds();
    float x = -30;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " life " + std::to_string(c.lifeTime));
        const AuraKind* k = nullptr;
        for (const AuraKind& kind : kinds)
            if (std::string(kind.name) == c.kind) k = &kind;
        ASSERT_NE(k, nullptr);
        PlayerGroup& side = Army(k->side);
        NPCUnit* inside = Soldier(side, {x, 0, 0});
        NPCUnit* later = Soldier(side, {x, 0, 10});
        const float base = k->read(*inside);
        AimAt(k->side, inside);
        auto& row = Row(k->type, c.lifeTime, c.interval, 3);
        row.Value = k->value;
        SetNow(0);
        const auto skill = Cast(row);
        ASSERT_NE(skill, nullptr);
        Own.OnUpdate();
        later->GetTransform().SetPosition({x, 0, 1});
        for (float t : {0.5f, 1.0f, 1.5f}) {
            SetNow(t);
            Own.OnUpdate();
        }
        EXPECT_FLOAT_EQ(k->read(*inside), c.holdsCastUnit ? k->affected(base) : base);
        EXPECT_FLOAT_EQ(k->read(*later), c.holdsNewcomer ? k->affected(base) : base);
        SetNow(30);
        Own.OnUpdate();
        EXPECT_EQ(skill->IsEnded(), c.ended);
        Own.OnInit(nullptr, &NoSkills);
        EXPECT_FLOAT_EQ(k->read(*inside), base);
        EXPECT_FLOAT_EQ(k->read(*later), base);
        x += 15;
    }
}

TEST_F(GroupSkillActiveFixture, AUnitBackFromThePoolIsANewUnitToEveryAura) {
    PlayerGroup& own = Army(0);
    PlayerGroup& enemy = Army(1);
    NPCUnit* unit = Soldier(own, {0, 0, 0});
    NPCUnit* foe = Soldier(enemy, {0, 0, 1});
    AimAt(0, unit);
    AimAt(1, foe);
    const int attack = unit->BattleData->NowAttack;
    auto& shield = Row(GroupSkillType::Invincible, 10, 0.5f, 3);
    auto& drums = Row(GroupSkillType::IncAtt, 10, 0.5f, 3);
    drums.Value = 200;
    auto& mud = Row(GroupSkillType::DecSpeed, 10, 0.5f, 3);
    mud.Value = 500;
    ASSERT_TRUE(Cast(shield) && Cast(drums));
    ASSERT_NE(Cast(mud, 1), nullptr); // the enemy slows the unit
    Enemy.OnUpdate();
    ASSERT_TRUE(unit->CanHurt());
    ASSERT_GT(unit->BattleData->NowAttack, attack);
    ASSERT_LT(Speed(unit), BaseSpeed(unit));

    // It dies (shielded, so without a damage source) while all three hold it,
    // and its model goes back to the pool and comes out as a new soldier.
    unit->Dead();
    ASSERT_TRUE(unit->IsDead());
    UnitManager::Instance().RecycleUnit(*unit);
    NPCUnit* again = Soldier(own, {0.5f, 0, 0});
    ASSERT_EQ(again, unit) << "the pool reuses the model";
    EXPECT_FALSE(again->CanHurt()) << "no shield from the last life";
    EXPECT_EQ(again->BattleData->NowAttack, attack) << "no attack from the last life";
    EXPECT_FLOAT_EQ(Speed(again), BaseSpeed(again)) << "no slow from the last life";

    // At the next updates the auras take it in once, as a newcomer, and give it back at the end.
    SetNow(0.5f);
    Own.OnUpdate();
    Enemy.OnUpdate();
    EXPECT_TRUE(again->CanHurt());
    EXPECT_EQ(again->BattleData->NowAttack, int((1 + 0.2f) * 200));
    EXPECT_FLOAT_EQ(Speed(again), BaseSpeed(again) * 0.5f);
    SetNow(10);
    Own.OnUpdate();
    Enemy.OnUpdate();
    EXPECT_FALSE(again->CanHurt());
    EXPECT_EQ(again->BattleData->NowAttack, attack);
    EXPECT_FLOAT_EQ(Speed(again), BaseSpeed(again));
}

TEST_F(GroupSkillActiveFixture, AShieldBuffOutlastsTheShieldAuraAndTheOtherWayRound) {
    PlayerGroup& own = Army(0);
    NPCUnit* unit = Soldier(own, {0, 0, 0});
    AimAt(0, unit);
    const int buff = AddBuffRow({.Type = wh::BuffType::Invincible, .LiftTime = 2});
    for (float auraLife : {1.0f, 3.0f}) {
        SCOPED_TRACE("aura life " + std::to_string(auraLife));
        SetNow(0);
        const auto aura = Cast(Row(GroupSkillType::Invincible, auraLife, 0.5f, 3));
        ASSERT_NE(aura, nullptr);
        unit->AddBuff(nullptr, buff);
        ASSERT_TRUE(unit->CanHurt());
        for (float t : {1.0f, 2.0f, 3.0f}) {
            SetNow(t);
            Own.OnUpdate();
            if (!unit->Buffs.empty()) {
                const auto shield = unit->Buffs.back(); // it leaves the list when it ends
                shield->FixedUpdate();
            }
            EXPECT_EQ(unit->CanHurt(), t < auraLife || t < 2.0f) << "at " << t;
        }
        EXPECT_TRUE(aura->IsEnded());
        EXPECT_TRUE(unit->Buffs.empty());
        unit->Damage(10, 1, nullptr, nullptr);
        EXPECT_EQ(unit->BattleData->NowHP, 990) << "hurt once both have let go";
        unit->BattleData->FillHP();
    }
}

} // namespace
} // namespace game::test
