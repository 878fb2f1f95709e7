// Group skills and the passive bonus record, assist slots, and the player's
// army record for battle.
#include "engine/core/Log.h"
#include "game/framework/CommonFunction.h"
#include "tests/game/data/PlayerDataRulesSupport.h"

using game::PlayerData;

namespace {

// Gives each group-skill and army test the same small tables. The rows go in during SetUp, ahead
// of the load in Ready(), because loading already computes the bonus record from them.
class Army : public PlayerRulesFixture {
protected:
    int usingEvents = 0;

    void SetUp() override {
        PlayerRulesFixture::SetUp();
        Unit(11, 100);
        Unit(15, 100);
        Unit(101, 1);
        Unit(102, 9);
        // Kinds 1 and 9 end up in the army's soldier list and kind 10 does not, so these rows sit
        // on both sides of the upper limit.
        Unit(103, 10); // not a soldier kind
        Skill(2, wh::ESkillType::Active, 1);
        Skill(3, wh::ESkillType::Active, 1);
        Skill(4, wh::ESkillType::Active, 1);
        Skill(5, wh::ESkillType::Active, 1);
        Skill(9, wh::ESkillType::Buff, 1);
        Skill(10, wh::ESkillType::Buff, 4);    // unlocks at rank 4
        Skill(12, wh::ESkillType::Passive, 1); // carried into battle, no bonus of its own
        // Bonus values are thousandths: 150 reads back as a scale of 0.15 and 250 as 0.25.
        Level(9, 1, wh::GroupSkillType::IncHP, 150);
        Level(9, 2, wh::GroupSkillType::IncHP, 250);
        Level(10, 1, wh::GroupSkillType::IncDef, 100);
        Level(12, 1, wh::GroupSkillType::IncProfit, 500);
        Level(1, 1, wh::GroupSkillType::IncProfit, 40); // the built-in skill has level rows only
        Level(2, 1, wh::GroupSkillType::ArrowRain, 900);
        AddTableRow<wh::ConstStringDataConfig, wh::ConstStringData>(tables.ConstStringData, 79).EN = "My army";
    }
    void Skill(std::uint32_t id, wh::ESkillType type, std::int32_t unlockGrade) {
        auto& row = AddTableRow<wh::GroupSkillDataConfig, wh::GroupSkillData>(tables.GroupSkillData, id);
        row.mType = type;
        row.Type = static_cast<std::int32_t>(type);
        row.UnlockGrade = unlockGrade;
    }
    void Level(std::uint32_t id, std::int32_t level, wh::GroupSkillType type, float value) {
        // The row key joins skill and level: skill 9 at level 2 is 9 * 1000 + 2 = 9002. Levels
        // have to stay below 1000, or they would run into the next skill's keys.
        auto& row = AddTableRow<wh::GroupSkillUpgradeDataConfig, wh::GroupSkillUpgradeData>(
            tables.GroupSkillUpgradeData, id * 1000 + std::uint32_t(level));
        row.SkillType = type;
        row.GroupSkillType = static_cast<std::int32_t>(type);
        row.Value = value;
    }
    PlayerData& Ready() {
        PlayerData& p = Loaded();
        p.eventUpdateGroupSkillUsing += wh::Delegate<void()>::Lambda([this] { ++usingEvents; });
        ForgetWrites();
        return p;
    }
    // Copies the pairs in the map's own iteration order, so a comparison checks the order of the
    // skills as well as their levels.
    static std::vector<std::pair<std::uint32_t, std::int32_t>> Skills(const wh::GroupData& army) {
        return {army.GroupSkill->begin(), army.GroupSkill->end()};
    }
    using SkillList = std::vector<std::pair<std::uint32_t, std::int32_t>>;
};

TEST_F(Army, AskingForASkillOwnsItAtLevelOne) {
    PlayerData& p = Ready();
    // The read is also what adds the skill: the entry found on the next line was put there by this
    // call.
    EXPECT_EQ(p.GetGroupSkillByID(2), 1);
    EXPECT_EQ(*p.groupSkillData->GroupSkill.Find(2), 1);
    p.GroupSkillLevelUp(2);
    EXPECT_EQ(p.GetGroupSkillByID(2), 2);
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayerDataGroupSkill"});
    EXPECT_EQ(RedPoints(), std::vector<std::string>{"groupskill"});

    ForgetWrites();
    wh::LogCapture log;
    // Unlike the read, a level-up does not create a missing entry; it leaves the map and the file
    // alone.
    p.GroupSkillLevelUp(7); // not owned
    EXPECT_FALSE(p.groupSkillData->GroupSkill.Contains(7));
    EXPECT_TRUE(WrittenSections().empty());
}

TEST_F(Army, AtMostThreeEquippedAndUnloadAlwaysTells) {
    PlayerData& p = Ready();
    for (std::uint32_t id : {2u, 3u, 4u})
        EXPECT_TRUE(p.GroupSkillUse(id));
    EXPECT_EQ(usingEvents, 3);
    EXPECT_FALSE(p.GroupSkillUse(5)); // the fourth
    EXPECT_EQ(usingEvents, 3);
    p.GroupSkillUnload(3);
    // Only 2 and 4 are equipped by now, so there is room; the refusal comes from the duplicate,
    // not from the limit of three.
    EXPECT_FALSE(p.GroupSkillUse(2)); // already equipped
    EXPECT_EQ(usingEvents, 4);
    p.GroupSkillUnload(3); // not equipped: still told
    EXPECT_EQ(usingEvents, 5);
    EXPECT_TRUE(p.GroupSkillUse(5));
    // Unloading 3 closed the gap and 5 went to the end. The order matters, since the army record
    // lists equipped skills in it.
    EXPECT_EQ(p.groupSkillData->CurUseGroupSkill, (std::vector<std::uint32_t>{2, 4, 5}));
    EXPECT_TRUE(p.GroupSkillIsUsing(5));
    EXPECT_FALSE(p.GroupSkillIsUsing(3));
    EXPECT_TRUE(WrittenSections().empty());
}

TEST_F(Army, BonusHoldsTheUnlockedBuffSkillsOnly) {
    PlayerData& p = Ready();
    EXPECT_EQ(p.mGroupSkillBonus, game::BGroupSkillBonus{});
    p.UnlockGroupSkill(9);
    EXPECT_FLOAT_EQ(p.mGroupSkillBonus.mAddHPScale, 0.15f);
    p.GroupSkillLevelUp(9);
    EXPECT_FLOAT_EQ(p.mGroupSkillBonus.mAddHPScale, 0.25f); // refilled, not added on top
    p.UnlockGroupSkill(10);                                 // rank 4 needed
    p.UnlockGroupSkill(12);                                 // a passive-type row is no buff
    p.UnlockGroupSkill(2);                                  // active
    // Had the locked or the passive-type skill counted, these would read 0.1 and 0.5.
    EXPECT_EQ(p.mGroupSkillBonus.mAddDefScale, 0.0f);
    EXPECT_EQ(p.mGroupSkillBonus.mAddProfitScale, 0.0f);
    p.UnlockGroupSkill(1); // no row of its own: its level row counts
    EXPECT_FLOAT_EQ(p.mGroupSkillBonus.mAddProfitScale, 0.04f);
    // Skill 10 is owned since the call above but was held back by rank. Writing the rank field
    // recomputes nothing by itself, so FixSkillValue has to follow before 100 / 1000 = 0.1
    // appears.
    p.baseData->RankLV = 4;
    p.FixSkillValue();
    EXPECT_FLOAT_EQ(p.mGroupSkillBonus.mAddDefScale, 0.1f);
    p.ClearSkillValue();
    EXPECT_EQ(p.mGroupSkillBonus, game::BGroupSkillBonus{});

    // The section's load refills the record.
    p.SaveGroupSkillData();
    // The record was cleared just before the save, so the 0.25 after the restart can only be
    // worked out anew from the stored level 2 of skill 9.
    Restart();
    EXPECT_FLOAT_EQ(Loaded().mGroupSkillBonus.mAddHPScale, 0.25f);
}

TEST_F(Army, AFreshSaveCarriesOnlyTheBuiltInSkill) {
    PlayerData& p = Ready();
    const auto army = p.GetSelfGroupData();
    EXPECT_EQ(Skills(*army), (SkillList{{1, 21}}));
    EXPECT_EQ(army->GroupName, "My army");
    ASSERT_NE(army->ChiefData, nullptr);
    EXPECT_EQ(army->ChiefData->NPCID, 11u);
    EXPECT_EQ(army->ChiefData->NPCLevel, 1);
    for (const wh::SlotData& slot : *army->ChiefProps) {
        EXPECT_EQ(slot.DegreeID, 0u);
        EXPECT_EQ(slot.Level, 1u);
    }
    std::vector<std::uint32_t> soldiers;
    for (const auto& [id, unit] : *army->SoldierData)
        soldiers.push_back(id);
    // Both soldiers are listed although neither was ever levelled; 103 is left out for its kind.
    EXPECT_EQ(soldiers, (std::vector<std::uint32_t>{101, 102}));
    EXPECT_EQ(army->HelpAttrData, wh::AttributeData{});
}

TEST_F(Army, SkillsInEquipOrderThenUnlockedNonActiveThenBuiltIn) {
    PlayerData& p = Ready();
    p.GetGroupSkillByID(2);
    p.GetGroupSkillByID(3);
    p.GetGroupSkillByID(9);
    p.GetGroupSkillByID(10); // locked by rank: not carried
    p.GetGroupSkillByID(12);
    p.GroupSkillLevelUp(3);
    p.GroupSkillUse(3);
    p.GroupSkillUse(2);
    p.GroupSkillUse(9); // a buff skill equipped anyway: kept once, at its first place
    // Equip order gives 3, 2, 9. Then come the owned, unlocked skills that are not active, where 9
    // would match again and 12 is new. Skill 1 closes the list.
    EXPECT_EQ(Skills(*p.GetSelfGroupData()), (SkillList{{3, 2}, {2, 1}, {9, 1}, {12, 1}, {1, 21}}));
}

TEST_F(Army, TheSameRecordIsRebuiltOnEveryRequest) {
    PlayerData& p = Ready();
    const auto first = p.GetSelfGroupData();
    const auto soldiersBefore = first->SoldierData;
    p.LevelUpSoldier(101);
    const std::uint32_t other = p.AddHero(15, 0)->UID;
    const auto piece = [&] {
        // The piece row has to exist first: AddEquip takes piece id 3 from 3001 and refuses an id
        // without a row.
        AddTableRow<wh::EquipDataConfig, wh::EquipData>(tables.EquipData, 3).Slot = 4;
        return p.AddEquip(3001);
    }();
    p.UseEquip(piece->UID, other);
    p.GetHero(other)->SlotLevelUp(4);
    p.GetHero(other)->SkillLevelUp(601);
    p.SetCurUseHeroUID(other);
    p.GetGroupSkillByID(12);

    const auto second = p.GetSelfGroupData();
    // One shared record: whoever still holds the first result sees the new chief and skills in it
    // after this call.
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->SoldierData, soldiersBefore); // cleared and refilled, not replaced
    EXPECT_EQ(second->SoldierData->Find(101)->get()->NPCLevel, 2);
    EXPECT_EQ(second->ChiefData->NPCID, 15u);
    EXPECT_EQ(second->ChiefData->GetSkillLvByID(601), 2);
    // Slots count from 1 and the array from 0, so slot 4 is element 3. Its level 2 belongs to the
    // hero's slot and is raised separately from the piece.
    EXPECT_EQ((*second->ChiefProps)[3].DegreeID, 3001u);
    EXPECT_EQ((*second->ChiefProps)[3].Level, 2u);
    EXPECT_EQ(Skills(*second), (SkillList{{12, 1}, {1, 21}}));

    // A piece deleted under the chief reads as an empty slot.
    p.equipData->EquipData.Remove(piece->UID);
    // The removal went straight to the map, past DelEquip, so the hero's slot still holds the old
    // UID; the lookup finds no piece and gives 0.
    EXPECT_EQ((*p.GetSelfGroupData()->ChiefProps)[3].DegreeID, 0u);
}

TEST_F(Army, AssistSlotsLendTheirShareOfTheHerosAttributes) {
    AddTableRow<wh::HeroHelpDataConfig, wh::HeroHelpData>(tables.HeroHelpData, 2000).HelpAdd =
        1000; // slot 2, level 0
    // Keys are slot * 1000 + level, so this is slot 2 at level 1. HelpAdd counts in
    // ten-thousandths: 1000 lends 0.1 and 5000 lends 0.5.
    AddTableRow<wh::HeroHelpDataConfig, wh::HeroHelpData>(tables.HeroHelpData, 2001).HelpAdd = 5000;
    auto& level = AddTableRow<wh::NPCLevelDataConfig, wh::NPCLevelData>(tables.NPCLevelData, 15001);
    level.Attack = 100;
    level.Defence = 50;
    level.HP = 1000;
    PlayerData& p = Ready();
    game::PlayerDataHelp& help = *p.helpData;

    // Asking for a slot creates it empty at level 0, and asking again returns the same object, so
    // the reference can be kept for the checks below.
    game::FHeroHelpData& slot = help.GetDataBySlot(2);
    EXPECT_EQ(slot.SlotID, 2u);
    EXPECT_EQ(slot.SlotLv, 0);
    EXPECT_EQ(slot.HeroUID, 0u);
    EXPECT_EQ(&help.GetDataBySlot(2), &slot);
    EXPECT_EQ(p.GetHeroHelpData(), wh::AttributeData{}); // an empty slot lends nothing

    const std::uint32_t hero = p.AddHero(15, 0)->UID;
    ASSERT_TRUE(help.UseHero(2, hero));
    EXPECT_EQ(help.GetHeroSlot(hero), &slot);
    const wh::AttributeData own =
        game::CommonFunction::HeroAttribute(*p.GetHero(hero), *tables.NPCData->GetData(15));
    // With all-zero attributes the share checks below would hold for whatever factor, so a real
    // attack value is required first.
    ASSERT_GT(own.Attack, 0.0f);
    EXPECT_EQ(p.GetHeroHelpData(), own * 0.1f); // the level-0 row, slot * 1000
    ASSERT_TRUE(help.LevelUp(2));
    EXPECT_EQ(p.GetHeroHelpData(), own * 0.5f);
    EXPECT_EQ(p.GetSelfGroupData()->HelpAttrData, own * 0.5f);

    // Absent slots are not created by the other operations.
    EXPECT_FALSE(help.LevelUp(5));
    EXPECT_FALSE(help.UseHero(5, hero));
    EXPECT_EQ(help.HelpData.size(), 1u);
    ASSERT_TRUE(help.UseHero(2, 0));
    EXPECT_EQ(help.GetHeroSlot(hero), nullptr);
    EXPECT_TRUE(WrittenSections().empty());
}

} // namespace
