// The passive bonus record and the passive part of the group-skill factory.
#include <gtest/gtest.h>

#include "game/ConfigScripts/SkillTables.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/skills/GroupSkillFactory.h"

using game::BGroupSkillBonus;
using game::GroupSkillFactory;
using wh::GroupSkillType;

namespace {

// Equality of whole records carries this test: comparing against a record with one field set also
// proves that the other fields stayed put.
TEST(BGroupSkillBonus, StartsAtZeroAddsAndClears) {
    BGroupSkillBonus bonus;
    const BGroupSkillBonus zero;
    for (float field :
         {bonus.mAddHPScale, bonus.mAddDefScale, bonus.mAddAttfScale, bonus.mAddMaxProfitScale,
          bonus.mAddProfitScale, bonus.mAddSkillAttScale, bonus.mAddSpeed, bonus.mAddMaxOfflineExpScale,
          bonus.mAddSpeedOfflineExpScale, bonus.mAddMaxOfflineGlodScale, bonus.mAddSpeedOfflineGlodSale})
        EXPECT_EQ(field, 0.0f);
    bonus.AddGroupHpValue(0.1f);
    bonus.AddGroupHpValue(0.1f);
    EXPECT_FLOAT_EQ(bonus.mAddHPScale, 0.2f);
    // The sum is copied over instead of writing 0.2f, because the record comparison needs the same
    // rounded value that two additions of 0.1f gave.
    BGroupSkillBonus onlyHp;
    onlyHp.mAddHPScale = bonus.mAddHPScale;
    EXPECT_EQ(bonus, onlyHp); // nothing else moved
    // A second field is made non-zero here, so the clear below has both the HP scale and the speed
    // to reset.
    bonus.ChangeSpeedPer(0.5f);
    EXPECT_EQ(bonus.mAddSpeed, 0.5f);
    bonus.Clear();
    EXPECT_EQ(bonus, zero);
}

// One row of the table. A null field also means that the factory must answer false and that the
// kind must not count as passive.
struct PassiveCase {
    GroupSkillType type;
    float BGroupSkillBonus::*field; ///< the scale it raises; null: none
};

TEST(GroupSkillFactory, EachPassiveKindRaisesItsOneScale) {
    const PassiveCase cases[] = {
        {GroupSkillType::IncHP, &BGroupSkillBonus::mAddHPScale},
        {GroupSkillType::IncDef, &BGroupSkillBonus::mAddDefScale},
        {GroupSkillType::BIncAtt, &BGroupSkillBonus::mAddAttfScale},
        {GroupSkillType::IncMaxProfit, &BGroupSkillBonus::mAddMaxProfitScale},
        {GroupSkillType::IncProfit, &BGroupSkillBonus::mAddProfitScale},
        {GroupSkillType::IncGroupSkillAtt, &BGroupSkillBonus::mAddSkillAttScale},
        {GroupSkillType::OfflineExpMaxProfit, &BGroupSkillBonus::mAddMaxOfflineExpScale},
        {GroupSkillType::OfflineExpSpeed, &BGroupSkillBonus::mAddSpeedOfflineExpScale},
        {GroupSkillType::OfflineGlodMaxProfit, &BGroupSkillBonus::mAddMaxOfflineGlodScale},
        {GroupSkillType::OfflineGlodSpeed, &BGroupSkillBonus::mAddSpeedOfflineGlodSale},
        {GroupSkillType::IncSpeed, nullptr},
        {GroupSkillType::ArrowRain, nullptr},
        {GroupSkillType::Hellfire, nullptr},
        {GroupSkillType::UnderWorldSoldier, nullptr},
        {GroupSkillType::None, nullptr},
    };
    for (const PassiveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        wh::GroupSkillUpgradeData row;
        row.SkillType = c.type;
        // Row values are in thousandths: 125 becomes 0.125. That fraction is exact in binary, so
        // the records can be compared without a tolerance.
        row.Value = 125;
        // A fresh record for each kind, since a raise adds to what is already there and would
        // carry over into the next comparison.
        BGroupSkillBonus bonus;
        EXPECT_EQ(GroupSkillFactory::CreateGroupSkill(bonus, &row), c.field != nullptr);
        EXPECT_EQ(GroupSkillFactory::IsPassive(c.type), c.field != nullptr);
        BGroupSkillBonus expected;
        if (c.field) expected.*c.field = 0.125f;
        EXPECT_EQ(bonus, expected);
    }
    // A null row must be answered with false and leave the record as it was.
    BGroupSkillBonus untouched;
    EXPECT_FALSE(GroupSkillFactory::CreateGroupSkill(untouched, nullptr));
    EXPECT_EQ(untouched, BGroupSkillBonus{});
}

} // namespace
