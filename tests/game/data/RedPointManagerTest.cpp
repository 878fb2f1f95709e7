// Red-point hints: debounced recounts, the soldier, group-skill and hero
// rules, and which changes are announced.
#include <gtest/gtest.h>

#include "RewardTestWorld.h"
#include "game/data/RedPointManager.h"
#include "game/framework/MessageID.h"

using game::MessageID;
using game::RedPointManager;

// Builds small NPC, level, skill and equipment tables in memory, loads a player on them and
// compares the manager's hints with prices worked out by hand. Rows go in before Loaded(), so the
// save starts with them in place. One test leaves the recount to the scheduler and passes time
// with Step(); the others call the update methods or CanColorUp directly and read the outcome at
// once. A MessageLog lives on the test's stack, so it is removed from the message centre before
// the test ends.
class RedPointManagerTest : public RewardTestWorld {
protected:
    void SetUp() override {
        RewardTestWorld::SetUp();
        RedPointManager::RegisterEntryPoints();
    }
    RedPointManager& Hints() { return *RedPointManager::Instance(); }
    void NpcLevel(std::uint32_t npc, int level, float gold) {
        // The key is the NPC id times 1000 plus the level, so NpcLevel(31, 5, ...) makes row
        // 31005. Levels have to stay below 1000, or the key would fall into the next NPC's range.
        auto& row =
            AddTableRow<wh::NPCLevelDataConfig, wh::NPCLevelData>(tables.NPCLevelData, npc * 1000 + level);
        row.Level = level;
        row.SpendType = static_cast<int>(wh::SpendTypeEnum::Gold);
        row.SpendNum = gold;
    }
    void Npc(std::uint32_t id, int gradeLevel = 1) {
        AddTableRow<wh::NPCDataConfig, wh::NPCData>(tables.NPCData, id).GradeLevel = gradeLevel;
    }
    void GroupSkill(std::uint32_t id, int type, int unlockGrade, int groupLevel, float gold) {
        auto& row = AddTableRow<wh::GroupSkillDataConfig, wh::GroupSkillData>(tables.GroupSkillData, id);
        row.Type = type;
        row.UnlockGrade = unlockGrade;
        // Both levels get the same gate and price, so the result does not hang on which row is
        // read. Skill 3 gets rows 3001 and 3002.
        for (int level : {1, 2}) {
            auto& up = AddTableRow<wh::GroupSkillUpgradeDataConfig, wh::GroupSkillUpgradeData>(
                tables.GroupSkillUpgradeData, id * 1000 + level);
            up.GroupLevel = groupLevel;
            up.SpendType = static_cast<int>(wh::SpendTypeEnum::Gold);
            up.SpendNum = gold;
        }
    }
};

TEST_F(RedPointManagerTest, TenGoldChangesWithinATenthOfASecondCauseOneRecountOfEach) {
    game::PlayerData& player = Loaded();
    // Asks for the manager before the first gold change, so that it exists when the requests come
    // in; the result is not needed.
    Hints();
    for (int i = 0; i < 10; ++i)
        player.UpdateGold(5, false);
    EXPECT_EQ(Hints().SoldierRecounts(), 0) << "nothing before the delay";
    // Nine frames of 1/60 s, which is past the delay of a tenth of a second.
    Step(0.15);
    EXPECT_EQ(Hints().SoldierRecounts(), 1);
    EXPECT_EQ(Hints().GroupSkillRecounts(), 1);
    EXPECT_EQ(Hints().HeroRecounts(), 1);
    player.UpdateGold(5, false); // a later change is a new request
    Step(0.15);
    EXPECT_EQ(Hints().SoldierRecounts(), 2);
}

TEST_F(RedPointManagerTest, SoldierHintByLevelRowPriceAndTheLevelCap) {
    Npc(31);
    Npc(32, 9); // locked until rank 9
    NpcLevel(31, 5, 100.0f);
    NpcLevel(31, 100, 1.0f);
    // A price of 1 is within reach in each case below. If the locked kind were counted, the first
    // case with its 50 gold would already be lit.
    NpcLevel(32, 1, 1.0f);
    game::PlayerData& player = Loaded();
    player.SetGoldNum(50);
    MessageLog log({MessageID::REDPOINT_SOLDIER});
    game::MessageCenter::Instance().RegisterObserver(log);
    player.soldierData->GetSoldierData(32); // locked kind at level 1: never counts
    struct Case {
        int level;
        double gold;
        bool lit;
    };
    // At level 5 the price is 100: 50 gold is too little and exactly 100 is enough. The repeated
    // row changes nothing and so sends nothing. At level 100 a row with price 1 exists and 1000
    // gold is there, so the level cap alone turns the hint off. That makes two changes, on and
    // off.
    const Case cases[] = {{5, 50, false}, {5, 100, true}, {5, 100, true}, {100, 1000, false}};
    for (const Case& c : cases) {
        player.soldierData->GetSoldierData(31).Level = c.level;
        player.SetGoldNum(c.gold);
        Hints().UpdateRedPointSoldier();
        EXPECT_EQ(Hints().SoldierLevelUpState, c.lit) << c.level << " " << c.gold;
    }
    EXPECT_EQ(log.Count(MessageID::REDPOINT_SOLDIER), 2) << "announced on change only";
    game::MessageCenter::Instance().RemoveObserver(log);
}

TEST_F(RedPointManagerTest, GroupSkillWalkHonoursBothGatesAndStopsWhenBothHintsAreLit) {
    GroupSkill(1, 2, 5, 1, 10.0f); // buff, locked by UnlockGrade
    GroupSkill(2, 2, 1, 9, 10.0f); // buff, locked by its upgrade's GroupLevel
    GroupSkill(3, 0, 1, 1, 10.0f); // active
    GroupSkill(4, 2, 1, 1, 10.0f); // buff
    GroupSkill(5, 0, 1, 1, 10.0f); // after both are lit: not visited
    game::PlayerData& player = Loaded();
    // Below the price of 10, so no skill can light a hint, whatever its gates say.
    player.SetGoldNum(5);
    Hints().UpdateRedPointGroupSkill();
    EXPECT_FALSE(Hints().GroupSkillLevelUpState_Active);
    EXPECT_FALSE(Hints().GroupSkillLevelUpState_Buff);
    player.SetGoldNum(10);
    // Contains() serves below as the mark of a visited skill. Entries left from before would hide
    // where the second walk stopped.
    player.groupSkillData->GroupSkill.clear();
    Hints().UpdateRedPointGroupSkill();
    EXPECT_TRUE(Hints().GroupSkillLevelUpState_Active);
    EXPECT_TRUE(Hints().GroupSkillLevelUpState_Buff);
    EXPECT_FALSE(player.groupSkillData->GroupSkill.Contains(5)) << "the walk stopped before row 5";
    EXPECT_FALSE(player.groupSkillData->GroupSkill.Contains(1)) << "a skill above the rank is not looked at";
}

TEST_F(RedPointManagerTest, HeroHintIsAnnouncedAfterEveryRecountWithPerHeroTips) {
    Npc(11);
    NpcLevel(11, 1, 30.0f);
    NpcLevel(11, 2, 30.0f);
    game::PlayerData& player = Loaded();
    MessageLog log({MessageID::REDPOINT_HERO});
    game::MessageCenter::Instance().RegisterObserver(log);
    player.SetGoldNum(10);
    Hints().UpdateRedPointHero();
    EXPECT_FALSE(Hints().HeroLevelUpState_Hero);
    EXPECT_TRUE(Hints().TipHeroUIDs.empty());
    Hints().UpdateRedPointHero();
    EXPECT_EQ(log.Count(MessageID::REDPOINT_HERO), 2) << "sent even when nothing changed";
    // Exactly the price: the comparison includes equality.
    player.SetGoldNum(30);
    Hints().UpdateRedPointHero();
    EXPECT_TRUE(Hints().HeroLevelUpState_Hero);
    ASSERT_EQ(Hints().TipHeroUIDs.size(), 1u);
    EXPECT_TRUE(Hints().TipHeroUIDs.begin()->second.StateHero);
    // The 30 gold would still pay for the level 2 row, so the missing next row is what turns the
    // hint off. The soldier rule differs: there level 5 was lit without a row for level 6.
    player.heroData->HeroData.begin()->second->Level = 2; // no row for level 3
    Hints().UpdateRedPointHero();
    EXPECT_FALSE(Hints().HeroLevelUpState_Hero);
    game::MessageCenter::Instance().RemoveObserver(log);
}

TEST_F(RedPointManagerTest, ColourUpNeedsTheMaterialPiecesOtherThanTheOneImproved) {
    AddTableRow<wh::EquipDataConfig, wh::EquipData>(tables.EquipData, 5).Slot = 1;
    game::PlayerData& player = Loaded();
    const std::uint32_t improved = player.AddEquip(5001)->UID;
    wh::EquipDegreeData same;
    // Two pieces of 5001 are needed besides the improved one. With one, two and three pieces
    // owned, the spares are zero, one and two, and only the last is enough.
    same.Prop1 = same.Prop2 = 5001;
    wh::EquipDegreeData mixed;
    mixed.Prop1 = 5001;
    mixed.Prop2 = 5002;
    EXPECT_FALSE(Hints().CanColorUp(same, improved)) << "the piece itself is no material";
    player.AddEquip(5001);
    EXPECT_FALSE(Hints().CanColorUp(same, improved)) << "two of the same grade are needed";
    // One spare 5001 covers Prop1, but there is no 5002 for Prop2 yet.
    EXPECT_FALSE(Hints().CanColorUp(mixed, improved));
    player.AddEquip(5001);
    EXPECT_TRUE(Hints().CanColorUp(same, improved));
    player.AddEquip(5002);
    EXPECT_TRUE(Hints().CanColorUp(mixed, improved));
}

TEST_F(RedPointManagerTest, SkillHintNeedsTheNextRowTheHeroLevelsAndThePrice) {
    Npc(11);
    tables.NPCData->GetData(11)->Skills = {7};
    auto& skill = AddTableRow<wh::SkillDataConfig, wh::SkillData>(tables.SkillData, 7);
    skill.UnlockLV = 1;
    for (int level : {1, 2}) {
        auto& row = AddTableRow<wh::SkillLevelConfig, wh::SkillLevel>(tables.SkillLevelData, 7000 + level);
        row.SkillID = 7;
        row.Level = level;
        row.HeroLv = 1;
        row.SpendType = static_cast<int>(wh::SpendTypeEnum::Gold);
        row.SpendNum = 10.0f;
    }
    game::PlayerData& player = Loaded();
    game::FHeroData& hero = *player.heroData->HeroData.begin()->second;
    struct Case {
        int unlockLv;
        double gold;
        std::int32_t skillLevel;
        bool lit;
    };
    // The first case meets each condition; the others break one at a time: 9 gold against a price
    // of 10, a hero below unlock level 3, and skill level 2, for which there is no row 7003.
    const Case cases[] = {{1, 10, 1, true}, {1, 9, 1, false}, {3, 10, 1, false}, {1, 10, 2, false}};
    for (const Case& c : cases) {
        // Writes to the design row itself, so the next UpdateHeroLevel works with the changed
        // unlock level.
        skill.UnlockLV = c.unlockLv;
        player.SetGoldNum(c.gold);
        hero.SkillLevel.Set(7, c.skillLevel);
        const game::HeroTip tip = Hints().UpdateHeroLevel(hero);
        EXPECT_EQ(tip.StateSkill, c.lit) << c.unlockLv << " " << c.gold << " " << c.skillLevel;
        EXPECT_EQ(tip.SkillIds, c.lit ? std::vector<std::uint32_t>{7} : std::vector<std::uint32_t>{});
    }
}
