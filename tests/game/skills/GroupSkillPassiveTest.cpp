// The passive group skills: what a battle side's record sums, what only the
// player's record holds, and casts of a passive type that never pile up.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/BattleTestWorld.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/skills/GroupSkillFactory.h"
#include "game/skills/GroupSkillPassive.h"

using game::BGroupSkillBonus;
using game::GroupSkillFactory;
using game::GroupSkillPassive;
using wh::ESkillType;
using wh::GroupSkillType;

namespace {

// One level row as a case writes it. Kind defaults to Buff, the passive kind, so a case names it
// just to mark a row as cast instead of summed.
struct SkillRow {
    GroupSkillType Type;
    float Value;
    ESkillType Kind = ESkillType::Buff;
};

/// Level-1 rows of made-up group skills 901, 902, ... in the loaded table.
std::vector<std::uint32_t> AddRows(const std::vector<SkillRow>& rows) {
    // The counter outlives the call. The rows go into the one ConfigManager table and are not
    // taken out again, so every call must continue with fresh ids or a case would meet the rows of
    // an earlier one.
    static std::uint32_t next = 901;
    std::vector<std::uint32_t> ids;
    for (const SkillRow& r : rows) {
        auto row = std::make_shared<wh::GroupSkillUpgradeData>();
        const std::uint32_t id = next++;
        // A row ID is the group skill id times 1000 plus the level: skill 901 at level 1 is row
        // 901001. The caller gets 901 back, the key a side's skill list uses.
        row->ID = id * 1000 + 1;
        row->GroupSkillType = int(r.Type);
        row->Type = int(r.Kind);
        row->Value = r.Value;
        // Runs on the raw integer columns, so they are filled first, and the row enters the table
        // after it. The later tests set SkillType directly and need neither step.
        row->DeserializeMember();
        wh::ConfigManager::Instance().GroupSkillUpgradeData->AddData(row);
        ids.push_back(id);
    }
    return ids;
}

TEST(GroupSkillPassive, ABattleSideSumsItsBattleKindsOnly) {
    ASSERT_TRUE(game::test::LoadShippedTables());
    struct Case {
        const char* What;
        std::vector<SkillRow> Rows;
        // A pointer to member lets each case pick the one field it reads from the record.
        float BGroupSkillBonus::*Field;
        float Expected;
    };
    using T = GroupSkillType;
    // Value counts in thousandths: rows of 100 and 50 give 150 / 1000 = 0.15. The cases expecting
    // 0 do have a row with a value, so a zero means the row was left out of the sum.
    const Case cases[] = {
        {"two HP skills add up", {{T::IncHP, 100}, {T::IncHP, 50}}, &BGroupSkillBonus::mAddHPScale, 0.15f},
        {"defence", {{T::IncDef, 80}}, &BGroupSkillBonus::mAddDefScale, 0.08f},
        {"attack", {{T::BIncAtt, 120}, {T::IncHP, 40}}, &BGroupSkillBonus::mAddAttfScale, 0.12f},
        {"group-skill damage", {{T::IncGroupSkillAtt, 200}}, &BGroupSkillBonus::mAddSkillAttScale, 0.2f},
        {"income is no battle bonus", {{T::IncProfit, 200}}, &BGroupSkillBonus::mAddProfitScale, 0},
        {"nor is its cap", {{T::IncMaxProfit, 200}}, &BGroupSkillBonus::mAddMaxProfitScale, 0},
        {"nor idle gold", {{T::OfflineGlodSpeed, 200}}, &BGroupSkillBonus::mAddSpeedOfflineGlodSale, 0},
        {"nor idle experience",
         {{T::OfflineExpMaxProfit, 200}},
         &BGroupSkillBonus::mAddMaxOfflineExpScale,
         0},
        {"a row marked active is cast, not summed",
         {{T::IncHP, 100, ESkillType::Active}},
         &BGroupSkillBonus::mAddHPScale,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Group skill id to level; FillBattleBonus finds the row from the two together.
        wh::OrderedMap<std::uint32_t, std::int32_t> skills;
        for (std::uint32_t id : AddRows(c.Rows))
            skills.Set(id, 1);
        skills.Set(777, 3); // no level row: skipped
        BGroupSkillBonus bonus;
        bonus.mAddSpeed = 0.5f; // a record is cleared before it is filled
        GroupSkillFactory::FillBattleBonus(bonus, skills);
        EXPECT_FLOAT_EQ(bonus.*c.Field, c.Expected);
        EXPECT_EQ(bonus.mAddSpeed, 0.0f);
        GroupSkillFactory::FillBattleBonus(bonus, skills);
        EXPECT_FLOAT_EQ(bonus.*c.Field, c.Expected) << "re-initialising never doubles";
    }
}

TEST(GroupSkillPassive, ThePlayersRecordTakesTheIncomeKindsToo) {
    using T = GroupSkillType;
    for (T type : {T::IncMaxProfit, T::IncProfit, T::OfflineExpMaxProfit, T::OfflineExpSpeed,
                   T::OfflineGlodMaxProfit, T::OfflineGlodSpeed}) {
        SCOPED_TRACE(int(type));
        wh::GroupSkillUpgradeData row;
        row.SkillType = type;
        row.Value = 250;
        EXPECT_TRUE(GroupSkillFactory::IsSpecialPassiveSkill(row));
        BGroupSkillBonus bonus;
        EXPECT_TRUE(GroupSkillFactory::CreateGroupSkill(bonus, &row));
        // The expected record starts empty and gets 250 / 1000 = 0.25 through the adder for this
        // type. Comparing whole records also shows that no second field was touched.
        BGroupSkillBonus expected;
        (expected.*GroupSkillPassive::AdderOf(type))(0.25f);
        EXPECT_EQ(bonus, expected);
    }
    // The battle kinds, and Hellfire as a kind that is cast, are not special: the side's own
    // record or a cast deals with them.
    for (T type : {T::IncHP, T::IncDef, T::BIncAtt, T::IncGroupSkillAtt, T::IncSpeed, T::Hellfire}) {
        wh::GroupSkillUpgradeData row;
        row.SkillType = type;
        EXPECT_FALSE(GroupSkillFactory::IsSpecialPassiveSkill(row)) << int(type);
    }
}

// The record remembers which row IDs it has counted, so repeating a cast reports a start but
// leaves the sum alone. Clear forgets those IDs together with the sums.
TEST(GroupSkillPassive, ACastOfAPassiveKindStartsEveryTimeButAddsOnce) {
    wh::GroupSkillUpgradeData row;
    row.ID = 9001;
    row.SkillType = GroupSkillType::IncHP;
    row.Value = 100;
    BGroupSkillBonus side;
    int started = 0;
    for (int cast = 0; cast < 3; ++cast)
        EXPECT_NE(GroupSkillPassive::Create(&side, row, [&](bool ok) { started += ok ? 1 : 0; }), nullptr);
    EXPECT_EQ(started, 3);
    EXPECT_FLOAT_EQ(side.mAddHPScale, 0.1f);
    // A copy that differs in its ID alone: 0.1 + 0.1 = 0.2 shows that the ID, not the type or
    // value, decides whether a cast counts as a repeat.
    wh::GroupSkillUpgradeData other = row;
    other.ID = 9002;
    GroupSkillPassive::Create(&side, other, [](bool) {});
    EXPECT_FLOAT_EQ(side.mAddHPScale, 0.2f) << "another level row is another skill";
    side.Clear();
    GroupSkillPassive::Create(&side, row, [](bool) {});
    EXPECT_FLOAT_EQ(side.mAddHPScale, 0.1f) << "a new battle counts the cast again";

    // Without a record nothing is added and the cast still reports.
    started = 0;
    EXPECT_NE(GroupSkillPassive::Create(nullptr, row, [&](bool ok) { started += ok ? 1 : 0; }), nullptr);
    EXPECT_EQ(started, 1);
    // The keeping kinds hold their fraction.
    auto hp = GroupSkillPassive::Create(&side, row);
    // Row 9001 is already counted in this record, yet the new object still carries its own 100 /
    // 1000 = 0.1. The checked cast comes first because the static_cast below relies on the
    // concrete type.
    ASSERT_NE(dynamic_cast<game::GroupSkillIncHP*>(hp.get()), nullptr);
    EXPECT_FLOAT_EQ(static_cast<game::GroupSkillIncHP&>(*hp)._perHpValue, 0.1f);
}

} // namespace
