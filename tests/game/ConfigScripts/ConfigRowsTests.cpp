// Derived fields and the tables' own lookups.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "tests/game/ConfigScripts/ConfigTestTables.h"

namespace wh {
namespace {

using test::FakeDesignData;

// The lookups under test read other tables through the ConfigManager singleton, so each test loads
// the whole set and not a single table. TearDown drops it again before Data goes away.
class ConfigRows : public ::testing::Test {
protected:
    // Call this after every Data.Set that the test needs: the derived fields are built from what
    // Data serves during the load. Tables that were not set load with no rows.
    void Load() {
        std::string error;
        ASSERT_TRUE(ConfigManager::Instance().LoadConfig(&error)) << error;
    }
    void TearDown() override { ConfigManager::Instance().Clear(); }
    const ConfigManager& M() const { return ConfigManager::Instance(); }
    FakeDesignData Data;
};

// NPCLevelID packs two numbers, with the level in the last three digits: 5012 is unit 5012 / 1000
// = 5 at level 5012 % 1000 = 12.
TEST_F(ConfigRows, GroupNPCDataSplitsUnitLevelAndSkills) {
    Data.Set("GroupNPCData", {{{"ID", "1"}, {"NPCLevelID", "5012"}, {"Skill", "3001,2;3002,1;9"}},
                              {{"ID", "2"}, {"NPCLevelID", "11001"}, {"Skill", "0"}}});
    Load();
    const GroupNPCData* unit = M().GroupNPCData->GetData(1);
    EXPECT_EQ(unit->NPCID, 5u);
    EXPECT_EQ(unit->NPCLevel, 12);
    ASSERT_EQ(unit->SkillLevel->size(), 2u); // the lone item without a comma is no pair
    EXPECT_EQ(unit->GetSkillLvByID(3001), 2);
    EXPECT_EQ(unit->GetSkillLvByID(3002), 1);
    // An unknown skill answers level 0, and 9 was never stored as a pair.
    EXPECT_EQ(unit->GetSkillLvByID(9), 0);
    // A Skill of "0" gives an empty map and not a null one, so callers can search it without a
    // check.
    EXPECT_TRUE(M().GroupNPCData->GetData(2)->SkillLevel->empty());

    const auto copy = GroupNPCData::CopyOf(*unit);
    EXPECT_EQ(copy->NPCID, 5u);
    EXPECT_EQ(copy->NPCLevel, 12);
    EXPECT_EQ(copy->SkillLevel, unit->SkillLevel); // shared, not copied
}

// The row refers to GroupNPCData by ID: the chief is row 1 and the soldiers are rows 2, 3 and 4
// plus an ID that has no row. Rows 2 and 3 are both of unit 101 (101005 and 101009), which makes
// the collision.
TEST_F(ConfigRows, GroupDataBuildsSlotsSoldiersAndGroupSkills) {
    Data.Set("GroupNPCData", {{{"ID", "1"}, {"NPCLevelID", "11010"}},
                              {{"ID", "2"}, {"NPCLevelID", "101005"}},
                              {{"ID", "3"}, {"NPCLevelID", "101009"}},
                              {{"ID", "4"}, {"NPCLevelID", "102003"}}});
    Data.Set("GroupData", {{{"ID", "7"}, {"GroupLevel", "3"}, {"ChiefID", "1"}, {"Slot_1", "5003"},
                            {"SlotLevel_1", "4"}, {"Slot_6", "6001"}, {"SlotLevel_6", "2"}, {"SoldierID", "2,3,4,99"},
                            {"GS_LevelID_1", "1005"}, {"GS_LevelID_2", "0"}, {"PassiveSkill", "2003,0"},
                            {"HelpHP", "30"}, {"HelpAttack", "10"}, {"HelpDefence", "20"}, {"IsBoss", "1"}}});
    // Opened before Load so that it catches what is logged while the rows are built.
    LogCapture log;
    Load();
    GroupData* army = M().GroupData->GetData(7);
    ASSERT_NE(army->ChiefData, nullptr);
    EXPECT_EQ(army->ChiefData.get(), M().GroupNPCData->GetData(1));
    // Slot_1 lands at index 0 and Slot_6 at index 5. Slots without columns in the row stay zero.
    EXPECT_EQ((*army->ChiefProps)[0].DegreeID, 5003u);
    EXPECT_EQ((*army->ChiefProps)[0].Level, 4u);
    EXPECT_EQ((*army->ChiefProps)[5].DegreeID, 6001u);
    EXPECT_EQ((*army->ChiefProps)[1].DegreeID, 0u);
    // Soldier kinds by unit id; the second row of kind 101 is logged and skipped, the missing row 99 skipped.
    ASSERT_EQ(army->SoldierData->size(), 2u);
    EXPECT_EQ((*army->SoldierData->Find(101))->NPCLevel, 5);
    EXPECT_EQ((*army->SoldierData->Find(102))->NPCLevel, 3);
    EXPECT_TRUE(log.Contains("错误id = 7  , key = 101009"));
    // Active and passive skills end up in one map, split like unit levels: 1005 is skill 1 at
    // level 5 and 2003 is skill 2 at level 3. The zeros in both columns add nothing.
    ASSERT_EQ(army->GroupSkill->size(), 2u);
    EXPECT_EQ(*army->GroupSkill->Find(1), 5);
    EXPECT_EQ(*army->GroupSkill->Find(2), 3);
    ASSERT_TRUE(army->HelpAttrData);
    // The order is attack, defence, HP, which differs from the order of the columns in the row
    // above.
    EXPECT_EQ(*army->HelpAttrData, AttributeData(10, 20, 30, 0, 0, 0));

    // A soldier kind the army lacks is added at level 1, once.
    const auto added = army->GetSoldierData(103);
    EXPECT_EQ(added->NPCLevel, 1);
    EXPECT_EQ(army->GetSoldierData(103), added);
}

// Callers get a copy they may add soldiers to, while the table's row must stay as loaded. The test
// checks which parts are separate, which are shared and which are left out.
TEST_F(ConfigRows, GroupDataByLevelCopiesSharedParts) {
    Data.Set("GroupNPCData", {{{"ID", "1"}, {"NPCLevelID", "101002"}}});
    Data.Set("GroupData", {{{"ID", "1"}, {"GroupLevel", "1"}}, {{"ID", "2"}, {"GroupLevel", "2"}, {"IsBoss", "1"},
                                                                {"HelpHP", "5"}, {"SoldierID", "1"}}});
    Load();
    // A fixed seed makes any draw from the global generator repeatable.
    Random::Global().Seed(3);
    const GroupData* last = M().GroupData->GetData(2);
    const auto copy = M().GroupData->GetGroupDataByLevel(40); // no row of 40: a copy of the last row
    // Its own soldier map with the same entries: what a battle adds stays in the copy.
    ASSERT_NE(copy->SoldierData, last->SoldierData);
    // Only the map is new. Its entries are the same unit objects as the row's, so a change made to
    // a unit through the copy would reach the table.
    ASSERT_EQ(copy->SoldierData->size(), 1u);
    ASSERT_EQ(last->SoldierData->size(), 1u);
    for (const auto& [id, unit] : *last->SoldierData) EXPECT_EQ(*copy->SoldierData->Find(id), unit);
    const std::size_t rowKinds = last->SoldierData->size();
    copy->GetSoldierData(777);
    EXPECT_TRUE(copy->SoldierData->Contains(777));
    EXPECT_EQ(last->SoldierData->size(), rowKinds);
    // A second call starts again from the row, so unit 777, added to the first copy, is not in it.
    EXPECT_FALSE(M().GroupData->GetGroupDataByLevel(40)->SoldierData->Contains(777));
    // These two are the row's own objects, so they must be treated as read-only through the copy.
    EXPECT_EQ(copy->GroupSkill, last->GroupSkill);
    EXPECT_EQ(copy->ChiefProps, last->ChiefProps);
    // Help attributes, the boss flag and the ID are not carried over, though row 2 sets HelpHP,
    // IsBoss and ID. The copy therefore cannot be traced back to its row by ID.
    EXPECT_FALSE(copy->HelpAttrData);
    EXPECT_FALSE(copy->IsBoss);
    EXPECT_EQ(copy->ID, 0u);
    EXPECT_EQ(M().GroupData->GetGroupDataByLevel(1)->ChiefProps, M().GroupData->GetData(1)->ChiefProps);
}

// Entry i of NPCTypeRate belongs to entry i of NPCType: 101 has 50, 102 has 30 and 103 has 20.
// Both "0" and an empty cell give an empty list, so the lengths still agree in row 2.
TEST_F(ConfigRows, RankNeutralPoolsAreParallelLists) {
    Data.Set("RankData", {{{"ID", "1"}, {"AllNPCType", "101,102,103"}, {"AllNPCTypeRate", "50,30,20"}},
                          {{"ID", "2"}, {"AllNPCType", "0"}, {"AllNPCTypeRate", ""}}});
    Load();
    EXPECT_EQ(M().RankData->GetData(1)->NPCType, (std::vector<std::uint32_t>{101, 102, 103}));
    EXPECT_EQ(M().RankData->GetData(1)->NPCTypeRate, (std::vector<std::int32_t>{50, 30, 20}));
    EXPECT_TRUE(M().RankData->GetData(2)->NPCType.empty());
    EXPECT_TRUE(M().RankData->GetData(2)->NPCTypeRate.empty());
}

TEST_F(ConfigRows, StoreCashAndUnlockLookups) {
    Data.Set("StoreData", {{{"ID", "1"}, {"SpendType", "4"}, {"SpendNum", "5"}},
                           {{"ID", "2"}, {"SpendType", "8"}, {"SpendNum", "5"}, {"Des_EN", "two\\nlines"}},
                           {{"ID", "3"}, {"SpendType", "8"}, {"SpendNum", "5"}}});
    Data.Set("CashData", {{{"ID", "5"}, {"GPayID", "gift_small"}}, {{"ID", "6"}, {"GPayID", "gift_big"}}});
    Data.Set("UnlockData", {{{"ID", "1"}, {"FuncName", "UNLOCK_FUNC_PVE"}, {"UnlockLevel", "3"}},
                            {{"ID", "2"}, {"FuncName", "UNLOCK_FUNC_HERO"}, {"UnlockLevel", "4"}},
                            {{"ID", "3"}, {"FuncName", "UNLOCK_TASK"}, {"UnlockLevel", "5"}}});
    Load();
    // For rows with SpendType 8, SpendNum is the CashData ID and not a price. Rows 2 and 3 both
    // point at 5, and the first stored row wins.
    ASSERT_NE(M().StoreData->GetDataByCashID(5), nullptr);
    EXPECT_EQ(M().StoreData->GetDataByCashID(5)->ID, 2u); // not row 1, paid in gems
    EXPECT_EQ(M().StoreData->GetDataByCashID(6), nullptr);
    EXPECT_EQ(M().StoreData->GetData(2)->Des_EN, "two\nlines");
    EXPECT_EQ(M().CashData->GetDataByStoreID("gift_big")->ID, 6u);
    // The rows fill only GPayID, so that is the column StoreID() reads here.
    EXPECT_EQ(M().CashData->GetData(6)->StoreID(), "gift_big");
    EXPECT_EQ(M().CashData->GetDataByStoreID("none"), nullptr);
    EXPECT_EQ(M().UnlockData->GetData("UNLOCK_FUNC_HERO")->ID, 2u);
    EXPECT_EQ(M().UnlockData->GetData("UNLOCK_FUNC_BAG"), nullptr);
    // The lower bound is exclusive and the upper one inclusive: going from level 3 to 5 returns
    // the rows of levels 4 and 5, but not the one of level 3, which was open already.
    const auto opened = M().UnlockData->GetData(3u, 5u);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->UnlockLevel, 4u);
    EXPECT_EQ(opened[1]->UnlockLevel, 5u);
}

TEST_F(ConfigRows, TaskWelfareAndPrayLookups) {
    Data.Set("MainTaskData", {{{"ID", "1"}}, {{"ID", "2"}, {"PreID", "1"}}, {{"ID", "3"}, {"PreID", "1"}}});
    Data.Set("DailyTaskData", {{{"ID", "10001"}}, {{"ID", "10002"}, {"PreID", "10001"}}});
    Data.Set("WelfareDropData", {{{"ID", "1"}, {"MinLevel", "1"}, {"MaxLevel", "5"}, {"AwardID", "0,101,102"}},
                                 {{"ID", "2"}, {"MinLevel", "6"}, {"MaxLevel", "10"}}});
    Data.Set("WelfarePrayData", {{{"ID", "1"}, {"MinLevel", "1"}, {"MaxLevel", "100"}, {"PrayType", "1"},
                                  {"PropType", "4"}, {"PropID", "7"}, {"PropNum", "3"}, {"PropRate", "10"}},
                                 {{"ID", "2"}, {"MinLevel", "1"}, {"MaxLevel", "100"}, {"PrayType", "2"}},
                                 {{"ID", "3"}, {"MinLevel", "101"}, {"MaxLevel", "200"}, {"PrayType", "1"}},
                                 {{"ID", "4"}, {"MinLevel", "1"}, {"MaxLevel", "200"}, {"PrayType", "9"}}});
    Load();
    // Several tasks may name the same predecessor, so the lookup returns a list, in stored order.
    const auto follow = M().MainTaskData->GetDataByPreID(1);
    ASSERT_EQ(follow.size(), 2u);
    EXPECT_EQ(follow[0]->ID, 2u);
    EXPECT_EQ(follow[1]->ID, 3u);
    EXPECT_EQ(M().DailyTaskData->GetDataByPreID(10001).size(), 1u);
    // MinLevel and MaxLevel are both inclusive: 6 falls in 6 to 10. A level beyond every range
    // gives null, unlike the treasure box lookup.
    EXPECT_EQ(M().WelfareDropData->GetDataByLevel(6)->ID, 2u);
    EXPECT_EQ(M().WelfareDropData->GetDataByLevel(11), nullptr);

    // Rows are sorted into pools by PrayType alone, with type 1 in Pray1 and type 2 in Pray10.
    // Levels are not looked at yet, so Pray1 holds row 3 although it starts at level 101.
    const auto& pray = *M().WelfarePrayData;
    EXPECT_EQ(pray.Pray1.size(), 2u);
    EXPECT_EQ(pray.Pray10.size(), 1u);
    EXPECT_TRUE(pray.PrayExtra.empty()); // type 9 is in no pool
    // The second argument is 1 or 10, as in the pool names, and not the PrayType column's 1 or 2.
    EXPECT_EQ(pray.GetPrayData(50, 10).size(), 1u);
    EXPECT_TRUE(pray.GetPrayData(50, 2).empty()); // any other type reads the extra pool
    auto drawn = pray.GetPrayData(50, 1);
    // Here the level does count: at 50, row 3 (101 to 200) is filtered out and only row 1 remains.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->dropPropData->PropNum, 3);
    drawn[0]->dropPropData->PropNum = 99; // a copy: the pool keeps its count
    EXPECT_EQ(pray.Pray1[0]->dropPropData->PropNum, 3);
}

TEST_F(ConfigRows, SkillAndGroupSkillLookups) {
    Data.Set("SkillData", {{{"ID", "3001"}, {"Type", "2"}, {"TargetType", "4"}, {"isTarget", "1"}}});
    // The keys are skill ID * 1000 + level, so skill 3001 at level 2 is 3001002. The first row
    // leaves Level blank and stands for level 0.
    Data.Set("SkillLevel", {{{"ID", "3001000"}, {"SkillID", "3001"}},
                            {{"ID", "3001001"}, {"SkillID", "3001"}, {"Level", "1"}, {"Radius", "1500"}},
                            {{"ID", "3001002"}, {"SkillID", "3001"}, {"Level", "2"}}});
    Data.Set("GroupSkillUpgradeData", {{{"ID", "1021"}, {"GroupSkillType", "1"}, {"Type", "0"}}});
    Load();
    const SkillData* skill = M().SkillData->GetSkillDataByID(3001);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->SkillType, ESkillType::Buff);
    EXPECT_EQ(skill->SkillTarget, ESkillTargetEnum::Enemy);
    EXPECT_TRUE(skill->NeedTarget);
    EXPECT_EQ(M().SkillData->GetSkillDataByID(-1), nullptr);
    // Level 0 counts as not learned and gives null even though row 3001000 exists. The count two
    // lines below still includes that row.
    EXPECT_EQ(M().SkillLevelData->GetSkillLevel(3001, 0), nullptr);
    // Radius is stored in thousandths: 1500 becomes 1.5.
    EXPECT_EQ(M().SkillLevelData->GetSkillLevel(3001, 1)->UseRadius, 1.5f);
    EXPECT_EQ(M().SkillLevelData->GetAllSkillLevelCount(3001), 3);
    // The key is built as type * 1000 + level, here 1 * 1000 + 21 = 1021. With 22 there is no row,
    // and the answer is null.
    EXPECT_EQ(GroupSkillUpgradeDataConfig::GetSkillUpgradeData(1, 21)->SkillType, GroupSkillType::IncSpeed);
    EXPECT_EQ(GroupSkillUpgradeDataConfig::GetSkillUpgradeData(1, 22), nullptr);
}

TEST_F(ConfigRows, RewardTables) {
    Data.Set("DropData", {{{"ID", "1"}, {"PropType1", "1"}, {"PropNum1", "100"}, {"PropRate1", "10000"},
                           {"PropType6", "5"}, {"PropID6", "5003"}, {"PropNum6", "1"}, {"PropRate6", "1"}}});
    Data.Set("SpecialDropData", {{{"ID", "2001"}, {"AllCount", "3"}, {"pType", "4"}, {"PropID", "7"}, {"PropRate", "0"}},
                                 {{"ID", "2002"}, {"pType", "4"}, {"PropID", "8"}, {"PropRate", "0"}},
                                 {{"ID", "2003"}, {"pType", "5"}, {"PropID", "5003"}, {"PropRate", "5"}}});
    Data.Set("TreasureBoxData", {{{"ID", "1"}, {"MaxLevel", "5"}, {"DropID1", "1"}, {"Rate1", "10"}},
                                 {{"ID", "2"}, {"MaxLevel", "10"}}, {{"ID", "3"}, {"MaxLevel", "20"}}});
    Load();
    // Numbered columns map to index number - 1, so PropType6 and its partners fill drop[5] while
    // the unset ones between keep their places.
    const auto& drop = M().DropData->GetData(1)->DropProp;
    EXPECT_EQ(drop[0].PropType, PropType::Gold);
    EXPECT_EQ(drop[0].PropNum, 100);
    EXPECT_EQ(drop[0].PropRate, 10000);
    EXPECT_EQ(drop[5].PropType, PropType::Equip);
    EXPECT_EQ(drop[5].PropID, 5003u);
    // Only one choice has weight: it always comes first.
    for (int i = 0; i < 5; ++i) {
        // The pick is random by PropRate, so it is repeated: a row of rate 0 that could still be
        // drawn might be missed by a single try.
        const DropPropData got = M().SpecialDropData->GetSpecialDrop(2000, 3);
        EXPECT_EQ(got, DropPropData(PropType::Equip, 5003, 3));
    }
    LogCapture log;
    // With no rows for the ID the result is a gold drop of count 0 plus a log entry, so callers
    // get a usable value and no null.
    EXPECT_EQ(M().SpecialDropData->GetSpecialDrop(4000, 2), DropPropData(PropType::Gold, 0, 0));
    EXPECT_TRUE(log.Contains("配置表错误"));
    // The first row whose MaxLevel reaches the level is taken: 7 is above 5 and within 10, so row
    // 2. A level above all rows falls back to the last one.
    EXPECT_EQ(M().TreasureBoxData->GetDataByLevel(7)->ID, 2u);
    EXPECT_EQ(M().TreasureBoxData->GetDataByLevel(25)->ID, 3u);
    // All five weights are present although the row sets only DropID1.
    ASSERT_EQ(M().TreasureBoxData->GetData(1)->TreasureWeight.size(), 5u);
    EXPECT_EQ(M().TreasureBoxData->GetData(1)->TreasureWeight[0]->DropID, 1u);
}

TEST_F(ConfigRows, TextTables) {
    Data.Set("RandomNameData", {{{"ID", "1"}, {"Name_EN", "A"}}, {{"ID", "2"}, {"Name_EN", "B"}},
                                {{"ID", "3"}, {"Name_EN", "C"}}});
    Data.Set("BubbleConditionData",
             {{{"ID", "1"}, {"Condition", "2"}, {"ConditionValue", "0"}, {"Rate", "5"}},
              {{"ID", "2"}, {"Condition", "2"}, {"ConditionValue", "7"}, {"NPCID", "105,106"}},
              {{"ID", "3"}, {"Condition", "2"}, {"NPCID", "0"}, {"GradeLevel", "50"}}});
    Data.Set("CardData", {{{"ID", "1"}, {"Rate", "0"}}, {{"ID", "2"}, {"Rate", "5"}}, {{"ID", "3"}, {"Rate", "5"}}});
    Data.Set("ConstStringData", {{{"ID", "1"}, {"EN", "a\\nb"}}});
    Load();
    // The source is global, so it is set back to null at the end of the test. English makes the
    // lookups read the Name_EN and EN columns filled above.
    ConfigLanguage::SetSource([] { return EAppLanguage::English; });
    const auto names = M().RandomNameData->GetNameByCount(2);
    // Compared as a set because the order of the names is not part of the check. A count of 2
    // yields all three names here.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"A", "B", "C"}));

    BubbleLine::SetGradeLevelSource([] { return 10u; });
    // Without a value argument ConditionValue is ignored, so row 2 matches despite its 7. Row 1
    // has a blank NPCID and fits any unit, while row 2 lists 105 but not 107.
    EXPECT_EQ(M().BubbleConditionData->GetDataByCondition(2, 105).size(), 2u); // row 3 needs rank 50
    EXPECT_EQ(M().BubbleConditionData->GetDataByCondition(2, 107).size(), 1u);
    // With the value 3 given, row 2 drops out because it wants 7, and row 1 stays.
    EXPECT_EQ(M().BubbleConditionData->GetDataByCondition(2, 3, 105).size(), 1u); // value 0 matches every value
    EXPECT_EQ(M().BubbleConditionData->GetData(1)->weight->mWeight, 5);
    BubbleLine::SetGradeLevelSource(nullptr);

    // A count of 0 returns every card, even card 1 with rate 0. A real draw of two leaves it out,
    // as it has no weight.
    EXPECT_EQ(M().CardData->GetCardData(0).size(), 3u);
    const auto two = M().CardData->GetCardData(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0]->CardID, 1u);
    EXPECT_NE(two[1]->CardID, 1u);
    EXPECT_EQ(M().ConstStringData->GetData(1)->Text(), "a\nb");
    ConfigLanguage::SetSource(nullptr);
}

TEST(AttributeDataOps, ComponentWise) {
    // Six different values, so an operator that mixed up or skipped a component would give a
    // different result.
    const AttributeData a(10, 20, 30, 100, 200, 300);
    EXPECT_EQ(a - a, AttributeData());
    EXPECT_EQ(a * 0.5f, AttributeData(5, 10, 15, 50, 100, 150));
    EXPECT_EQ(a + a, a * 2.0f);
}

} // namespace
} // namespace wh
