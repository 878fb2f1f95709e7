// The kinds that strike or heal around the cast place: ArrowRain's schedule,
// RecoverHP's pulses, Thunder's formula and kill credit, the trap that never
// starts, and a pass in which a skill ends while the others still tick once.
#include <string>

#include "GroupSkillActiveFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/skills/BuffBase.h"
#include "game/skills/SkillMatchCounters.h"

namespace game::test {
namespace {

using wh::GroupSkillType;

// Each case casts one rain at its own target, steps the clock through the listed ticks and counts
// strikes by the health lost. With interval 1, ticks at 0, 0.5, 1, 1.5 and 2.9 strike at 0, 1 and
// 2.9; a tick at the lifetime ends the skill before it can strike.
TEST_F(GroupSkillActiveFixture, ArrowRainStrikesOnItsFirstTickThenEveryIntervalWhileItLasts) {
    struct Case {
        const char* name;
        float lifeTime, interval;
        std::vector<float> ticks; ///< frame ticks, seconds after the cast
        int strikes;              ///< in all those ticks
        // The -1 matches the start value of the variable that records the ending tick, so a skill
        // still running compares equal without a separate flag.
        float endsAt;             ///< tick at which it has ended; < 0: still running
    };
    const Case cases[] = {
        {"interval 0 never strikes", 3, 0, {0.02f, 1, 2, 2.9f}, 0, -1},
        {"interval 0 still ends", 3, 0, {0.02f, 3}, 0, 3},
        {"life 0 ends on its first tick, no strike", 0, 0.5f, {0.02f}, 0, 0.02f},
        {"first tick, then every interval", 3, 1, {0, 0.5f, 1, 1.5f, 2.9f}, 3, -1},
        {"no strike at the end", 3, 1, {0, 1, 2, 3}, 3, 3},
    };
    PlayerGroup& enemy = Army(1);
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Targets of earlier cases stay on the field, so each new one stands 15 further along x:
        // -30, -15, 0 and so on.
        NPCUnit* target = Soldier(enemy, {float(n) * 15 - 30, 0, 0});
        ++n;
        AimAt(1, target);
        auto& row = Row(GroupSkillType::ArrowRain, c.lifeTime, c.interval);
        row.Value = 100;
        // Case n starts at 10n seconds and its last tick is at most 3 seconds later, so the clock
        // never runs backwards between cases: the first covers 10 to 12.9, the second starts at
        // 20.
        SetNow(10.0f * n);
        const auto skill = Cast(row);
        ASSERT_NE(skill, nullptr);
        float ended = -1;
        for (float t : c.ticks) {
            SetNow(10.0f * n + t);
            Own.OnUpdate();
            // Keeps the first tick at which the skill had ended. The shared pointer held here lets
            // the skill be asked even after the control has dropped it.
            if (ended < 0 && skill->IsEnded()) ended = t;
        }
        // Units start with 1000 health and no skill bonus is set, so a strike takes the plain 100:
        // three strikes leave 700.
        EXPECT_EQ(target->BattleData->NowHP, 1000 - 100 * c.strikes);
        EXPECT_FLOAT_EQ(ended, c.endsAt);
        // Setting the side up again ends a rain that is still running; otherwise it would go on
        // ticking through the next case.
        Own.OnInit(nullptr, &NoSkills);
    }
}

// Damage and place are both fixed at the cast. The bonus, the aimed unit's position and the clock
// are then changed one after another to show which of them a later strike still reads.
TEST_F(GroupSkillActiveFixture, ArrowRainHitsEnemiesInItsRadiusWithTheDamageOfTheCast) {
    PlayerGroup& own = Army(0);
    PlayerGroup& enemy = Army(1);
    PlayerGroup& third = Army(2);
    NPCUnit* aim = Soldier(enemy, {0, 0, 0});
    NPCUnit* beside = Soldier(third, {2, 0, 0}); // another enemy side
    NPCUnit* far = Soldier(enemy, {20, 0, 0});
    NPCUnit* ally = Soldier(own, {0, 0, 1});
    AimAt(1, aim);
    Sides.SkillAtt[0] = 0.2f;
    auto& row = Row(GroupSkillType::ArrowRain, 5, 1, 4);
    row.Value = 100;
    const auto skill = Cast(row);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(static_cast<GroupSkillArrowRain&>(*skill)._damage, 120) << "100 x (1 + 0.2)";
    // A later change of the bonus is not the cast's; the aim walking off does not move the area.
    Sides.SkillAtt[0] = 1.0f;
    // Puts the aimed unit outside the area before the first strike. If the area followed it, this
    // unit would be hit and the one at x = 2 spared.
    aim->GetTransform().SetPosition({30, 0, 0});
    // Less than the 120 of one strike, so a single hit kills and death alone proves it.
    beside->BattleData->NowHP = 100;
    Own.OnUpdate();
    EXPECT_EQ(aim->BattleData->NowHP, 1000);
    EXPECT_TRUE(beside->IsDead());
    EXPECT_EQ(far->BattleData->NowHP, 1000);
    EXPECT_EQ(ally->BattleData->NowHP, 1000);
    // Back inside the area, one interval after the first strike: 1000 - 120 = 880. Had the strike
    // read the bonus of 1.0 set since, it would have dealt 200 and left 800.
    aim->GetTransform().SetPosition({1, 0, 0});
    SetNow(1);
    Own.OnUpdate();
    EXPECT_EQ(aim->BattleData->NowHP, 880);
}

// Unlike ArrowRain this skill heals inside the cast itself and is then driven by OnFixedUpdate.
// With life 3 and interval 1, the steps at 1.0 and 2.0 add two pulses to the first, three in all;
// with life 2, the step at 2.0 ends it without a pulse.
TEST_F(GroupSkillActiveFixture, RecoverHPHealsAtTheCastAndThenInFixedSteps) {
    struct Case {
        const char* name;
        float lifeTime, interval;
        std::vector<float> fixedTicks;
        int pulses; ///< the one at the cast included
        bool ended;
    };
    const Case cases[] = {
        {"life 0: the cast's pulse, ended by the next fixed step", 0, 1, {0.02f}, 1, true},
        {"frames do not tick it", 3, 1, {}, 1, false},
        {"every interval after the cast", 3, 1, {0.02f, 0.98f, 1.0f, 1.5f, 2.0f}, 3, false},
        {"ends at its lifetime", 2, 1, {1.0f, 2.0f, 3.0f}, 2, true},
    };
    PlayerGroup& own = Army(0);
    PlayerGroup& enemy = Army(1);
    std::uint32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float x = float(n) * 20 - 30;
        NPCUnit* wounded = Soldier(own, {x, 0, 0});
        NPCUnit* nearlyFull = Soldier(own, {x + 1, 0, 0});
        NPCUnit* foe = Soldier(enemy, {x, 0, 1});
        wounded->BattleData->NowHP = 300;
        nearlyFull->BattleData->NowHP = 990;
        foe->BattleData->NowHP = 300;
        // The heal takes its aim from the side's ByHp entry, where the striking skills are aimed
        // through AimAt.
        Sides.ByHp[0] = GroupSkillTarget::OfUnit(wounded);
        auto& row = Row(GroupSkillType::RecoverHP, c.lifeTime, c.interval);
        row.Value = 100; // a tenth of max HP a pulse
        ++n;
        SetNow(10.0f * n);
        const auto skill = Cast(row);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(wounded->BattleData->NowHP, 400) << "the first pulse comes with the cast";
        // A frame update at the moment of the cast, which must not add a pulse; the health check
        // after the fixed steps would show one.
        Own.OnUpdate();
        for (float t : c.fixedTicks) {
            SetNow(10.0f * n + t);
            Own.OnFixedUpdate();
        }
        EXPECT_EQ(wounded->BattleData->NowHP, 300 + 100 * c.pulses);
        // 990 plus a pulse of 100 would be 1090, so this unit reaches the cap with the first pulse
        // and must stay there through the later ones.
        EXPECT_EQ(nearlyFull->BattleData->NowHP, 1000) << "capped at the maximum";
        EXPECT_EQ(foe->BattleData->NowHP, 300) << "only the caster's side";
        EXPECT_EQ(skill->IsEnded(), c.ended);
        // Ends the cases that are still running, so that their pulses do not reach into the next
        // one.
        Own.OnInit(nullptr, &NoSkills);
    }
}

// Three references are told apart: the place is that of the cast, the offset is turned by the
// aim's present facing, and the facing shown is the cast's plus the entry's angle. Moving and
// turning the aim in between makes each of them visible.
TEST_F(GroupSkillActiveFixture, RecoverHPShowsItsEffectsAtTheCastPlaceTurnedWithTheAim) {
    PlayerGroup& own = Army(0);
    NPCUnit* aim = Soldier(own, {5, 0, 0});
    aim->BattleData->NowHP = 100;
    Sides.ByHp[0] = GroupSkillTarget::OfUnit(aim);
    auto& row = Row(GroupSkillType::RecoverHP, 10, 1);
    row.EffectTypeID = "ArrowRain"; // entries at 0 s (no offset) and 0.5 s (2 m ahead, turned 90 degrees)
    const auto skill = Cast(row);
    ASSERT_NE(skill, nullptr);
    const glm::vec3 castAt = aim->GetTransform().Position();
    // The aim walks off and turns before the entries play.
    aim->GetTransform().SetPosition({5, 0, 9});
    aim->GetTransform().SetEulerAngles({0, 90, 0});
    // Past the times of both entries, 0 and 0.5, so one fixed step plays the two together.
    SetNow(0.6f);
    Own.OnUpdate();
    EXPECT_EQ(skill->LiveEffectCount(), 0u) << "its effects come with its fixed steps";
    Own.OnFixedUpdate();
    std::vector<wh::SceneObject*> shown;
    for (wh::SceneObject* o : W.World.ActiveScene().RootObjects())
        if (o->Name() == "G123456" && o->ActiveSelf()) shown.push_back(o);
    ASSERT_EQ(shown.size(), 2u);
    // Both at the cast place (the reference is ignored); the offset turned with the aim as it is now,
    // the facing the cast's plus the entry's angle.
    EXPECT_NEAR(glm::distance(shown[0]->GetTransform().Position(), castAt), 0.0f, 1e-4f);
    // Two metres ahead, turned by the aim's 90 degrees, points along +x: (5, 0, 0) becomes (7, 0,
    // 0). Following the aim would give (7, 0, 9) instead.
    EXPECT_NEAR(glm::distance(shown[1]->GetTransform().Position(), castAt + glm::vec3(2, 0, 0)), 0.0f, 1e-3f);
    // The cast's facing of 0 plus the entry's 90. Adding to the aim's present facing would give
    // 180.
    EXPECT_NEAR(shown[1]->GetTransform().EulerAngles().y, 90.0f, 1e-2f);
}

// Damage is Value3 plus (Value / 1000 + the side's bonus) times maximum health, taken after the
// buff is on. For Frostbite the maximum falls to 850 and health with it, then 50 + 0.3 x 850 = 305
// leaves 545; striking before the buff would have taken 350.
TEST_F(GroupSkillActiveFixture, ThunderBuffsFirstThenDealsItsShareOfTheMaximumThatLeaves) {
    constexpr int Thunderstruck = 9007; // a stun
    constexpr int Frostbite = 2120;     // max HP -15 %
    struct Case {
        const char* name;
        int buff;
        int maxAfter, hpAfter;
    };
    const Case cases[] = {
        {"50 + (0.1 + 0.2) x 1000", Thunderstruck, 1000, 650},
        {"the maximum as the buff left it: 50 + 0.3 x 850", Frostbite, 850, 545},
    };
    PlayerGroup& enemy = Army(1);
    float x = -20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NPCUnit* unit = Soldier(enemy, {x, 0, 0});
        x += 20;
        AimAt(1, unit);
        Sides.SkillAtt[0] = 0.2f;
        auto& row = Row(GroupSkillType::Thunder, 1);
        row.Value = 100;
        // The buff's ID travels in a float column; IDs of this size are held exactly.
        row.Value2 = float(c.buff);
        row.Value3 = 50;
        const auto skill = Cast(row);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(unit->BattleData->MaxHP(), c.maxAfter);
        EXPECT_EQ(unit->BattleData->NowHP, c.hpAfter);
        ASSERT_EQ(unit->Buffs.size(), 1u);
        EXPECT_EQ(unit->Buffs.back()->mBuffData->ID, std::uint32_t(c.buff));
        EXPECT_EQ(unit->IsDizziness(), c.buff == Thunderstruck);
        // One strike only, and over once its lifetime has passed.
        const float cast = wh::Time::GameTime();
        // Times count from the cast, because the second case starts at whatever time the first one
        // left on the clock.
        SetNow(cast + 0.5f);
        Own.OnUpdate();
        EXPECT_EQ(unit->BattleData->NowHP, c.hpAfter);
        EXPECT_FALSE(skill->IsEnded());
        SetNow(cast + 1);
        Own.OnUpdate();
        EXPECT_TRUE(skill->IsEnded());
    }
}

// A refused cast reports false and leaves no trace: no running skill, no cooldown, no counted
// start. The manual check still accepts the trap, while the list a side picks from by itself
// leaves it out.
TEST_F(GroupSkillActiveFixture, ATrapIsRefusedEveryTimeAndNeverCastOnItsOwn) {
    PlayerGroup& enemy = Army(1);
    AimAt(1, Soldier(enemy, {0, 0, 0}));
    auto& trap = Row(GroupSkillType::Trap, 3);
    auto& rain = Row(GroupSkillType::ArrowRain, 3, 1);
    // With no initial cooldown both skills are ready right after OnInit, so the trap's absence
    // from the list cannot be put down to waiting.
    trap.InitCD = rain.InitCD = 0;
    GroupSkillControl::SkillLevels levels;
    levels.Set(CommonFunction::GroupSkillID(trap.ID), 1);
    levels.Set(CommonFunction::GroupSkillID(rain.ID), 1);
    Own.OnInit(&OwnBonus, &levels);
    // The counter is shared by all sides and may already hold earlier casts, so the test compares
    // it with this value and not with zero.
    const auto casts = SkillMatchCounters::CastsStarted();
    for (int i = 0; i < 3; ++i)
        Own.OnUseSkill(0, 1, &OwnBonus, &trap, [this](bool started) { Heard.push_back(started); });
    EXPECT_EQ(Heard, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Own.RunningSkills().empty());
    EXPECT_EQ(Own.SkillCD(trap.ID), 0) << "a refused cast sets no cooldown";
    EXPECT_EQ(SkillMatchCounters::CastsStarted(), casts);
    EXPECT_TRUE(Own.CanUseGroupSkill(0, 1, &trap)) << "the button still offers it";
    // The list holds group skill ids, not row IDs, hence the conversion.
    EXPECT_EQ(Own.GetCanUseGroupSkill(Groups), std::vector<std::uint32_t>{CommonFunction::GroupSkillID(rain.ID)})
        << "but a side never tries it on its own";
}

// The skill that ends is tried at the first, middle and last position, because dropping an element
// while walking the list can go wrong differently at each.
TEST_F(GroupSkillActiveFixture, ASkillEndingInAPassNeitherSkipsNorRepeatsAnother) {
    // Three rains on one enemy; the one with no lifetime ends in the pass.
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE("ending skill at " + std::to_string(ending));
        PlayerGroup& enemy = Army(1);
        NPCUnit* unit = Soldier(enemy, {float(ending) * 20 - 20, 0, 0});
        AimAt(1, unit);
        // Holding the skills here keeps the ended one alive for the IsEnded check after the
        // control has let it go.
        std::vector<std::shared_ptr<GroupSkillBase>> skills;
        for (int i = 0; i < 3; ++i) {
            auto& row = Row(GroupSkillType::ArrowRain, i == ending ? 0.0f : 5.0f, 1);
            // Damages of 10, 11 and 12 make a skipped or repeated strike show in the total. With
            // the middle one ending, 1000 - 10 - 12 = 978; a skip would leave 988 or 990.
            row.Value = 10 + i;
            skills.push_back(Cast(row));
            ASSERT_NE(skills.back(), nullptr);
        }
        int expected = 1000;
        for (int i = 0; i < 3; ++i)
            if (i != ending) expected -= 10 + i;
        Own.OnUpdate();
        EXPECT_EQ(unit->BattleData->NowHP, expected) << "each of the others struck once";
        // The ended skill leaves the list within the same pass that ended it.
        ASSERT_EQ(Own.RunningSkills().size(), 2u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(skills[i]->IsEnded(), i == ending);
        Own.OnInit(nullptr, &NoSkills);
    }
}

} // namespace
} // namespace game::test
