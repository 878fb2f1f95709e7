// A side's group-skill control: cooldowns, setting a side up for a battle,
// the candidates of the automatic casts and the ticking of running skills.
#include "GroupSkillControlFixture.h"

namespace game::test {
namespace {

using wh::ESkillType;
using wh::GroupSkillType;

struct CooldownCase {
    const char* name;
    std::uint32_t id;
    float setAt, length; ///< SetCD(id, length) at game time setAt (length NaN: never set)
    float askAt;
    bool ready;
    float left, progress;
};

TEST_F(GroupSkillControlFixture, CooldownsAnswerAtEachTime) {
    const float never = std::numeric_limits<float>::quiet_NaN();
    const CooldownCase cases[] = {
        {"running", 3001, 2, 10, 6, false, 6, 0.4f},
        {"just ready", 3001, 2, 10, 12, true, 0, 1},
        {"negative length: ready at once", 3001, 5, -1, 5, true, 0, 1},
        {"zero length: ready, full bar", 3001, 5, 0, 5, true, 0, 1},
        {"id 0 is never set", 0, 0, 10, 1, false, 0, 0},
        {"unknown skill", 3001, 0, never, 1, false, 0, 1},
    };
    for (const CooldownCase& c : cases) {
        SCOPED_TRACE(c.name);
        GroupSkillControl control;
        SetNow(c.setAt);
        if (!std::isnan(c.length)) control.SetCD(c.id, c.length);
        SetNow(c.askAt);
        EXPECT_EQ(control.CheckCD(c.id), c.ready);
        EXPECT_FLOAT_EQ(control.SkillCD(c.id), c.left);
        EXPECT_FLOAT_EQ(control.SkillProgress(c.id), c.progress);
    }
}

TEST_F(GroupSkillControlFixture, KillRefundMovesOnlyRegisteredActiveSkills) {
    Skill(3, 1, GroupSkillType::ArrowRain).InitCD = 20;
    Skill(9, 1, GroupSkillType::IncHP, ESkillType::Buff).InitCD = 20;
    GroupSkillControl::SkillLevels levels;
    levels.Set(3, 1);
    levels.Set(9, 1);
    Own.OnInit(nullptr, &levels);
    Own.ReduceSkillCD(5);
    EXPECT_FLOAT_EQ(Own.SkillCD(3001), 15);
    EXPECT_FLOAT_EQ(Own.SkillCD(9001), 20); // passive entries keep their time
    Own.ReduceSkillCD(100);                 // more than is left: ready, never negative time left
    EXPECT_TRUE(Own.CheckCD(3001));
    EXPECT_FLOAT_EQ(Own.SkillCD(3001), 0);
    EXPECT_FLOAT_EQ(Own.SkillProgress(3001), 1);
}

TEST_F(GroupSkillControlFixture, SettingUpASideRegistersCooldownsAndBattleBonuses) {
    Skill(3, 2, GroupSkillType::ArrowRain).InitCD = 4;
    Skill(1, 21, GroupSkillType::IncSpeed, ESkillType::Active, /*withSkillRow=*/false).InitCD = 2;
    auto& hp = Skill(9, 1, GroupSkillType::IncHP, ESkillType::Buff);
    hp.Value = 100;
    auto& att = Skill(14, 1, GroupSkillType::IncGroupSkillAtt, ESkillType::Buff);
    att.Value = 50;
    Skill(12, 1, GroupSkillType::IncProfit, ESkillType::Buff).Value = 300; // income: nothing in battle
    Skill(5, 1, GroupSkillType::IncAtt).InitCD = -1;

    GroupSkillControl::SkillLevels levels;
    levels.Set(5, 1);
    levels.Set(3, 2);
    levels.Set(1, 21);
    levels.Set(9, 1);
    levels.Set(12, 1);
    levels.Set(14, 1);
    levels.Set(77, 1); // no level row: skipped
    BGroupSkillBonus bonus;
    bonus.mAddAttfScale = 0.9f; // what a previous battle left
    SetNow(10);
    Own.OnInit(&bonus, &levels);

    BGroupSkillBonus expected;
    expected.mAddHPScale = 0.1f;
    expected.mAddSkillAttScale = 0.05f;
    EXPECT_EQ(bonus, expected);
    // Registered for casting, in the order given; the built-in speed skill has
    // no skill row, so it is not a candidate but still has its start cooldown.
    std::vector<std::uint32_t> registered;
    for (const auto& [levelId, row] : Own.ActiveSkills())
        registered.push_back(levelId);
    EXPECT_EQ(registered, (std::vector<std::uint32_t>{5001, 3002}));
    EXPECT_FLOAT_EQ(Own.SkillCD(3002), 4);
    EXPECT_FLOAT_EQ(Own.SkillCD(1021), 2);
    EXPECT_TRUE(Own.CheckCD(5001));
    EXPECT_FLOAT_EQ(Own.CDLength(9001), 0);
    EXPECT_FLOAT_EQ(Own.CDLength(77001), -1);

    // Setting up again starts from a clean record, not on top of the last one.
    Own.OnInit(&bonus, &levels);
    EXPECT_EQ(bonus, expected);
    // No map: nothing changes at all.
    Own.OnInit(&bonus, nullptr);
    EXPECT_EQ(bonus, expected);
    EXPECT_EQ(Own.ActiveSkills().size(), 2u);
}

TEST_F(GroupSkillControlFixture, AutomaticCandidatesFollowCooldownKindAndWounds) {
    Skill(2, 1, GroupSkillType::RecoverHP);
    Skill(3, 1, GroupSkillType::ArrowRain);
    Skill(5, 1, GroupSkillType::IncAtt).InitCD = 30; // not ready
    Skill(4, 1, GroupSkillType::DecSpeed);
    Tables.GroupSkillData->GetData(4)->Type = 1; // not an active skill in its skill row
    GroupSkillControl::SkillLevels levels;
    for (std::uint32_t id : {3u, 2u, 5u, 4u})
        levels.Set(id, 1);
    Own.OnInit(nullptr, &levels);

    Aim(0);
    Aim(0);
    NPCUnit* second = Sides.Flags[Groups[1]];
    const int max = second->BattleData->MaxHP();
    ASSERT_GT(max, 1);
    struct Case {
        const char* name;
        int secondHP;
        bool withGroups;
        std::vector<std::uint32_t> ids;
    };
    const Case cases[] = {
        {"all above half", max / 2 + 1, true, {3}},
        {"exactly half qualifies the heal", max / 2, true, {3, 2}},
        {"no groups: never the heal", max / 2, false, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        second->BattleData->NowHP = c.secondHP;
        EXPECT_EQ(Own.GetCanUseGroupSkill(c.withGroups ? Groups : std::vector<PlayerGroup*>{}), c.ids);
    }
}

TEST_F(GroupSkillControlFixture, SkillsEndingInOneTickLeaveAndTheOthersTickOnce) {
    auto& shortRow = Skill(3, 1, GroupSkillType::ArrowRain);
    shortRow.LifeTime = 0.01f;
    auto& longRow = Skill(5, 1, GroupSkillType::IncAtt);
    longRow.LifeTime = 100;
    const GroupSkillTarget enemy = Aim(1), own = Aim(0);
    Sides.Largest = {{0, own}, {1, enemy}};
    GroupSkillControl::SkillLevels levels;
    levels.Set(3, 1);
    levels.Set(5, 1);
    Own.OnInit(nullptr, &levels);
    // Cast order: long, short, long, short (cooldowns set back to ready between casts).
    for (const wh::GroupSkillUpgradeData* row : {&longRow, &shortRow, &longRow, &shortRow}) {
        Own.SetCD(row->ID, -1);
        Own.OnUseSkill(0, 1, nullptr, row, nullptr);
    }
    ASSERT_EQ(Own.RunningSkills().size(), 4u);
    SetNow(1);
    Own.OnFixedUpdate();
    EXPECT_EQ(Log.FixedTicks, 4); // each once, the two ending ones included
    EXPECT_EQ(Log.Exits, 2);
    ASSERT_EQ(Own.RunningSkills().size(), 2u);
    for (const auto& s : Own.RunningSkills())
        EXPECT_EQ(s->mSkillLevelData, &longRow);
    Own.OnUpdate();
    EXPECT_EQ(Log.FrameTicks, 2);

    // Setting the side up again ends the rest.
    Own.OnInit(nullptr, &levels);
    EXPECT_EQ(Log.Exits, 4);
    EXPECT_TRUE(Own.RunningSkills().empty());
}

} // namespace
} // namespace game::test
