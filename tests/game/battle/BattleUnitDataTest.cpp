// A unit's attributes: the effective-value formulas in single precision with
// truncation, the damage vectors, equipment, skills and their cooldowns.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/EquipTables.h"
#include "game/battle/BattleUnitData.h"
#include "game/framework/CommonFunction.h"

using game::BattleUnitData;
using game::CommonFunction;
using game::test::BattleTestWorld;

// Each case agrees with (Base + Real) * (1 + Per) cut towards zero: 100 with +15 and 0.1 gives
// 126.5, so 126. The same inputs go through attack, defence and maximum HP, so all three must
// round alike.
TEST(BattleUnitData, EffectiveValuesTruncateInSinglePrecision) {
    struct Case {
        int Base;
        int Real;  // flat bonus (defence: as a float)
        float Per; // fraction
        int Attack, Defence, MaxHP;
    };
    // 1.05f * 100 is 104.99999 in single precision: truncation gives 104, not 105.
    const Case cases[] = {
        {100, 0, 0.05f, 104, 104, 104},     {100, 15, 0.1f, 126, 126, 126}, {100, 0, 0.17f, 116, 116, 116},
        {99, 1, -0.2f, 80, 80, 80},         {0, 0, 0.3f, 0, 0, 0},          {20, -30, 0.0f, -10, -10, -10},
        {1000, 0, 0.32f, 1319, 1319, 1319},
    };
    for (const Case& c : cases) {
        BattleUnitData d;
        d.BaseAttack = d.BaseDefence = d.BaseMaxHP = c.Base;
        // The Change calls only record bonuses; the Now values are expected to be right after the
        // Fix calls below.
        d.ChangeRealAtt(c.Real);
        d.ChangeRealDef(c.Real);
        d.ChangeRealMaxHP(c.Real);
        d.ChangePerAtt(c.Per);
        d.ChangePerDef(c.Per);
        d.ChangePerMaxHP(c.Per);
        // A marker that matches no expected maximum, so a FixMaxHp that touched the current HP
        // would show.
        d.NowHP = 7;
        d.FixAtt();
        d.FixDef();
        d.FixMaxHp();
        EXPECT_EQ(d.NowAttack, c.Attack) << c.Base << " " << c.Real << " " << c.Per;
        EXPECT_EQ(d.NowDefence, c.Defence) << c.Base << " " << c.Real << " " << c.Per;
        EXPECT_EQ(d.MaxHP(), c.MaxHP) << c.Base << " " << c.Real << " " << c.Per;
        EXPECT_EQ(d.NowHP, 7) << "FixMaxHp leaves the current HP alone";
        // FillHP copies the maximum as it is, even the -10 of the case whose flat penalty exceeds
        // the base.
        d.FillHP();
        EXPECT_EQ(d.NowHP, c.MaxHP);
    }
}

// The vectors agree with (Attack + SkillAttack) * (1 + SkillValue) * 200 / (200 + Defence), cut to
// an integer. For the third case that is 120 * 1.5 = 180, times 200 / 300, which gives 120.
TEST(BattleUnitData, DamageVectors) {
    struct Case {
        int Defence, Attack;
        float SkillValue;
        int SkillAttack, Damage;
    };
    // With defence raised to 1 the first case is 100 * 200 / 201 = 99.5, cut to 99; the last has
    // its -50 raised likewise and gives 9.95, cut to 9.
    const Case cases[] = {{0, 100, 0.0f, 0, 99},     // defence counts as at least 1
                          {200, 100, 0.0f, 0, 50},   // 200 / (200 + 200)
                          {100, 100, 0.5f, 20, 120}, // base 180
                          {300, 500, 0.0f, 0, 199},  // the factor 0.4 rounds to just below 0.4
                          {-50, 10, 0.0f, 0, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(CommonFunction::GetDamage(c.Defence, c.Attack, c.SkillValue, c.SkillAttack), c.Damage)
            << c.Defence << " " << c.Attack;
}

TEST(BattleUnitData, AssistHeroAndEquipmentBonusesApplyOnTheNextFix) {
    BattleTestWorld w;
    auto& tables = wh::ConfigManager::Instance();
    const wh::NPCData* hero = tables.NPCData->GetData(11);
    // Level rows are keyed by kind * 1000 + level, so 11001 is kind 11 at level 1.
    const wh::NPCLevelData* level = tables.NPCLevelData->GetData(11001);
    ASSERT_TRUE(hero && level);
    BattleUnitData d;
    d.Init(*hero, *level);
    // Fractions are dropped when these reach the unit: the checks below count 10 attack, 5 defence
    // and 100 HP.
    const wh::AttributeData help(10.7f, 5.9f, 100.2f, 0, 0, 0);
    d.AddHeroHelp(&help);
    EXPECT_EQ(d.NowAttack, level->Attack) << "the bonus waits for a Fix";
    d.FixAtt();
    EXPECT_EQ(d.NowAttack, level->Attack + 10);
    EXPECT_FLOAT_EQ(d.HelpCombat, CommonFunction::CombatHeroHelp(10.7f, 5.9f, 100.2f));

    wh::EquipDegreeData a, b;
    // The Add fields are thousandths: AttackAdd 100 is the 0.1f in the attack check, DefenseAdd
    // 500 and HPAdd 200 are the 0.5f and 0.2f further down.
    a.Attack = 30, a.AttackAdd = 100, a.HP = 50, a.Combat = 40;
    b.Defense = 8, b.DefenseAdd = 500, b.HPAdd = 200, b.Combat = 60;
    wh::EquipLevelData la, lb;
    la.Attack = 5, la.Combat = 4;
    lb.HP = 10, lb.Combat = 6;
    d.SetEquipData({&a}, {&la});
    const int attackOnce = d.NowAttack;
    // No FixAtt is called here, so SetEquipData must recompute by itself. The 35 is 30 from the
    // degree row plus 5 from the level row; with a level attack of 100 the result would be 1.1 *
    // 145 = 159.5, cut to 159.
    EXPECT_EQ(attackOnce, int((0.1f + 1.0f) * float(level->Attack + 10 + 35)));
    EXPECT_EQ(d.NowHP, d.MaxHP()) << "equipment refills HP";
    EXPECT_FLOAT_EQ(d.EquipCombat, 44.0f);

    // Lowered so that the refill by the next SetEquipData can be seen.
    d.NowHP = 1;
    d.SetEquipData({&b}, {&lb});
    EXPECT_EQ(d.NowAttack, level->Attack + 10) << "the first set's bonuses are gone";
    // The 8 comes from the equipment and the 5 from the assist hero, whose bonus outlives a change
    // of equipment.
    EXPECT_EQ(d.NowDefence, int((float(8) + float(level->Defence + 5)) * (0.5f + 1.0f)));
    EXPECT_EQ(d.MaxHP(), int((0.2f + 1.0f) * float(level->HP + 100 + 10)));
    EXPECT_EQ(d.NowHP, d.MaxHP());
    EXPECT_FLOAT_EQ(d.EquipCombat, 66.0f);

    // Only pairs present in both lists count: a degree without its level row adds nothing.
    d.SetEquipData({&a, &b}, {&la});
    EXPECT_FLOAT_EQ(d.EquipCombat, 44.0f);
    // Had the unpaired second degree counted, its 8 defence and its half again would show here.
    EXPECT_EQ(d.NowDefence, int(float(level->Defence + 5)));

    // A new life (a pooled unit initialised again) starts without the old equipment.
    d.Init(*hero, *level);
    d.SetEquipData({&b}, {&lb});
    // This set carries no attack, so the bare level value proves that the assist hero's 10 went
    // with the second Init.
    EXPECT_EQ(d.NowAttack, level->Attack);
    EXPECT_FLOAT_EQ(d.HelpCombat, 0.0f);
}

TEST(BattleUnitData, SkillsUnlockByLevelAndCooldownsFollowTheRules) {
    BattleTestWorld w;
    auto& tables = wh::ConfigManager::Instance();
    const wh::NPCData* soldier = tables.NPCData->GetData(101);
    ASSERT_TRUE(soldier);
    ASSERT_EQ(soldier->Skills, (std::vector<std::uint32_t>{10101, 10102}));
    const wh::SkillData* special = tables.SkillData->GetSkillDataByID(10102);
    ASSERT_TRUE(special);

    BattleUnitData low;
    low.Init(*soldier, *tables.NPCLevelData->GetData(101001));
    // With nothing listed, skills are still learned as far as the unit's level unlocks them.
    low.InitSkill({});
    EXPECT_TRUE(low.GetSkillLevelByID(10101));
    EXPECT_FALSE(low.GetSkillLevelByID(10102)) << "unlocks at level " << special->UnlockLV;
    EXPECT_TRUE(low.GetSkillData(10102)) << "every skill row of the kind is kept";

    wh::OrderedMap<std::uint32_t, std::int32_t> learned;
    learned.Set(10101, 3);
    BattleUnitData high;
    // The row of exactly the unlocking level, so the boundary itself must count as unlocked.
    high.Init(*soldier, *tables.NPCLevelData->GetData(std::uint32_t(101000 + special->UnlockLV)));
    high.InitSkill(learned);
    ASSERT_TRUE(high.GetSkillLevelByID(10101) && high.GetSkillLevelByID(10102));
    EXPECT_EQ(high.GetSkillLevelByID(10101)->Level, 3);
    EXPECT_EQ(high.GetSkillLevelByID(10102)->Level, 1) << "an unlisted skill is learned at level 1";
    EXPECT_FLOAT_EQ(high.SkillCombat,
                    high.GetSkillLevelByID(10101)->Combat + high.GetSkillLevelByID(10102)->Combat);

    const wh::SkillLevel* attack = high.GetSkillLevelByID(10101);
    ASSERT_GT(attack->CDTime, 0.0f);
    w.StepSeconds(0.1);
    // Zero, negative and unlisted ids are answered with false, so callers may pass an id the unit
    // does not have.
    EXPECT_FALSE(high.CheckCD(0));
    EXPECT_FALSE(high.CheckCD(-5));
    EXPECT_FALSE(high.CheckCD(99999));
    // Readiness after 0.1 s depends on the initial wait in the tables, so the expectation is
    // computed from the row.
    EXPECT_EQ(high.CheckCD(10101), attack->InitCDTime <= 0.1f);
    high.SetCD(10101);
    EXPECT_FALSE(high.CheckCD(10101));
    // The extra 0.05 s is three frames, which covers the rounding of the wait to whole frames.
    w.StepSeconds(attack->CDTime + 0.05);
    EXPECT_TRUE(high.CheckCD(10101));
    // Reducing the wait of a skill that is already ready must not upset it.
    high.ReduceSkillCD(100.0f);
    EXPECT_TRUE(high.CheckCD(10101));

    // ResetCD restarts a used skill with its CDTime, a never-used one with its InitCDTime.
    high.ResetCD();
    EXPECT_FALSE(high.CheckCD(10101));
    EXPECT_FLOAT_EQ(*high.CDTime.Find(10101), attack->CDTime);
    EXPECT_FLOAT_EQ(*high.CDTime.Find(10102), high.GetSkillLevelByID(10102)->InitCDTime);
}

TEST(BattleUnitData, ASkillWithoutCooldownIsUsedOncePerMatch) {
    BattleTestWorld w;
    const wh::NPCData* hero = wh::ConfigManager::Instance().NPCData->GetData(11);
    BattleUnitData d;
    d.Init(*hero, *wh::ConfigManager::Instance().NPCLevelData->GetData(11010));
    d.InitSkill({});
    // The hero's stat skill (1103) has CDTime 0 in the tables.
    const wh::SkillLevel* stat = d.GetSkillLevelByID(1103);
    ASSERT_TRUE(stat);
    // The test rests on this table value: a cooldown above zero would come back after a wait.
    ASSERT_LE(stat->CDTime, 0.0f);
    w.StepSeconds(0.05);
    ASSERT_TRUE(d.CheckCD(1103));
    d.SetCD(1103);
    // The use is stored as a sentinel instead of a time, so neither the passing seconds, the
    // reduction nor the reset below makes the skill ready again.
    EXPECT_EQ(*d.AttackCD.Find(1103), BattleUnitData::NeverReady);
    w.StepSeconds(5.0);
    d.ReduceSkillCD(1000.0f);
    d.ResetCD();
    EXPECT_FALSE(d.CheckCD(1103));
}
