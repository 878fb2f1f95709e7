// Heroes and the unlock chain, soldiers, equipment pieces and wearing, the bag.
#include <limits>

#include "engine/core/Log.h"
#include "tests/game/data/PlayerDataRulesSupport.h"

using game::ETaskType;
using game::FEquipData;
using game::FHeroData;
using game::PlayerData;

namespace {

// Gives the hero, soldier, equipment and bag tests one set of rows. Both equipment rows use slot
// 2, so pieces compete for it.
class Owned : public PlayerRulesFixture {
protected:
    int equipEvents = 0;

    void SetUp() override {
        PlayerRulesFixture::SetUp();
        Unit(11, 100);     // the start hero
        Unit(12, 100, 11); // the unlock chain 11 -> 12 -> 13
        Unit(13, 100, 12);
        // The last argument is the rank the unit row asks for; IsUnlock treats the 0 of unit 15 as
        // rank 1.
        Unit(15, 100, 0, 0); // reward heroes, unlocked from rank 1 and rank 3
        Unit(16, 100, 0, 3);
        Unit(17, 100);
        Unit(18, 100, 16); // a chain hero after one that is not on the chain
        Unit(101, 1);      // a soldier kind
        // Type 0 fits a hero of any kind; type 5 fits kind 5 only, here from hero level 10.
        Equip(1, 2, 0, 1);
        Equip(2, 2, 5, 10);
        // Grade ids are piece id * 1000 + grade: 1001 and 1002 belong to piece 1, 2001 to piece 2.
        // The combat value decides which piece is best.
        Degree(1001, 10);
        Degree(1002, 20);
        Degree(2001, 50);
        AddTableRow<wh::PropDataConfig, wh::PropData>(tables.PropData, 7).CanSale = 1;
        AddTableRow<wh::EquipColorDataConfig, wh::EquipColorData>(tables.EquipColorData, 0); // no strengthen rows
    }
    void Equip(std::uint32_t id, std::int32_t slot, std::int32_t equipType, std::int32_t wearLevel) {
        auto& row = AddTableRow<wh::EquipDataConfig, wh::EquipData>(tables.EquipData, id);
        row.Slot = slot;
        row.EquipType = equipType;
        row.WearLevel = wearLevel;
    }
    void Degree(std::uint32_t id, float combat) {
        AddTableRow<wh::EquipDegreeDataConfig, wh::EquipDegreeData>(tables.EquipDegreeData, id).Combat = combat;
    }
    PlayerData& Ready() {
        PlayerData& p = Loaded();
        p.eventUpdateEquip += wh::Delegate<void()>::Lambda([this] { ++equipEvents; });
        ForgetWrites();
        return p;
    }
    // Stands for the start hero as long as the test has not called SetCurUseHeroUID, so take it
    // before switching.
    static std::uint32_t StartHero(PlayerData& p) { return p.CurUseHeroUID(); }
};

// ---- heroes -------------------------------------------------------------------

struct AddHeroCase {
    const char* name;
    // heroId is a unit id, or unit * 1000 + level to start higher: 17003 is unit 17 at level 3.
    std::uint32_t heroId, preId;
    bool added;
    // Unit whose record must exist after the call, also when a refusal left an older one in place;
    // 0 skips that check.
    std::uint32_t npc;
    std::int32_t level;
    std::uint32_t unlockAfter; ///< curUnlockID after the call
    const char* log;           ///< error or warning logged on refusal
};

TEST_F(Owned, AddHeroTable) {
    // The rows run in order on one player and build on each other: 13 is accepted only after 12
    // has moved the unlock id from 11 to 12. The reward heroes leave that id at 11. Unit 18 is
    // given the predecessor its row names, yet fails, since 16 is not the current unlock id 13.
    const AddHeroCase cases[] = {
        {"a reward hero", 15, 0, true, 15, 1, 11, nullptr},
        {"hero with its starting level", 17003, 0, true, 17, 3, 11, nullptr},
        {"a hero already owned gets no second record", 15002, 0, false, 15, 1, 11, "already owned"},
        {"the start hero again", 11, 0, false, 11, 1, 11, "already owned"},
        {"chain hero from a reward", 12, 0, false, 0, 0, 11, "角色前置id检测错误"},
        {"chain hero skipping one", 13, 11, false, 0, 0, 11, "角色前置id检测错误"},
        {"next chain hero", 12, 11, true, 12, 1, 12, nullptr},
        {"the one after it", 13, 12, true, 13, 1, 13, nullptr},
        {"chain order broken", 18, 16, false, 0, 0, 13, "解锁顺序错误"},
        {"not a hero", 101, 0, false, 0, 0, 13, "要添加一个不是英雄的角色，错误"},
        {"no such unit", 99, 0, false, 0, 0, 13, "角色id不存在"},
    };
    PlayerData& p = Ready();
    for (const AddHeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        wh::LogCapture log;
        const std::size_t before = p.GetHero().size();
        FHeroData* hero = p.AddHero(c.heroId, c.preId);
        EXPECT_EQ(hero != nullptr, c.added);
        EXPECT_EQ(p.GetHero().size(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(hero->HeroID, c.npc);
            EXPECT_EQ(hero->Level, c.level);
            EXPECT_EQ(hero->UID, p.heroData->HERO_UNITID);
        } else {
            EXPECT_TRUE(log.Contains(c.log, wh::LogLevel::Warning));
        }
        if (c.npc != 0) {
            ASSERT_NE(p.GetHeroByNpcID(c.npc), nullptr);
            // For the two heroes already owned this also proves that nothing was overwritten:
            // 15002 must not lift unit 15 to level 2.
            EXPECT_EQ(p.GetHeroByNpcID(c.npc)->Level, c.level);
        }
        EXPECT_EQ(p.HeroCurUnlockID(), c.unlockAfter);
    }
    EXPECT_TRUE(WrittenSections().empty()); // new heroes wait for the full save
    EXPECT_TRUE(Counted().empty());
}

TEST_F(Owned, HeroLevelsSkillsAndTheChief) {
    PlayerData& p = Ready();
    const std::uint32_t start = StartHero(p);
    p.LevelUpHero(start);
    EXPECT_EQ(p.GetHero(start)->Level, 2);
    // Two tasks with different meanings: HeroLv gets the level reached, 2, and HeroLevelUpNum gets
    // the number of level-ups, 1.
    EXPECT_EQ(Counted(), (TaskCounts{{ETaskType::HeroLv, 2}, {ETaskType::HeroLevelUpNum, 1}}));
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayerDataHero"});

    // A skill never levelled reads 1 and is stored so; a level-up raises the event.
    int skillEvents = 0;
    p.eventUpdateSkillLevel += wh::Delegate<void()>::Lambda([&] { ++skillEvents; });
    EXPECT_EQ(p.GetHeroSkillLevel(start, 501), 1);
    EXPECT_EQ(*p.GetHero(start)->SkillLevel.Find(501), 1);
    p.HeroSkillLevelUp(start, 501);
    EXPECT_EQ(p.GetHeroSkillLevel(start, 501), 2);
    EXPECT_EQ(RedPoints(), std::vector<std::string>{"hero"});
    EXPECT_EQ(p.GetHeroSkillLevel(4242, 501), 1);

    wh::LogCapture log;
    p.HeroSkillLevelUp(4242, 501);
    p.LevelUpHero(4242);
    EXPECT_TRUE(log.Contains("错误的角色id4242", wh::LogLevel::Error));
    EXPECT_TRUE(log.Contains("英雄id错误4242", wh::LogLevel::Error));
    EXPECT_EQ(skillEvents, 1);
    EXPECT_EQ(RedPoints(), (std::vector<std::string>{"hero", "hero"})); // recounted in both cases

    int useEvents = 0;
    p.eventUpdateHeroUse += wh::Delegate<void()>::Lambda([&] { ++useEvents; });
    const std::uint32_t other = p.AddHero(15, 0)->UID;
    p.SetCurUseHeroUID(start);
    p.SetCurUseHeroUID(4242);
    EXPECT_TRUE(log.Contains("没有这个角色", wh::LogLevel::Error));
    p.SetCurUseHeroUID(other);
    // One event from three calls: choosing the hero already in use and choosing an unknown one
    // raise none.
    EXPECT_EQ(useEvents, 1);
    EXPECT_EQ(p.CurUseHeroID(), 15u);
    // Written past the setter to force a UID without a hero; the query then falls back to unit 11.
    p.heroData->curUseHeroUID = 4242;
    EXPECT_EQ(p.CurUseHeroID(), 11u);
}

TEST_F(Owned, IsUnlockTakesTheUnitRowsRankAtLeastOne) {
    PlayerData& p = Ready();
    FHeroData& fromRankOne = *p.AddHero(15, 0);
    FHeroData& fromRankThree = *p.AddHero(16, 0);
    EXPECT_TRUE(fromRankOne.IsUnlock());
    EXPECT_EQ(fromRankOne.UnlockLevel, 1);
    EXPECT_FALSE(fromRankThree.IsUnlock());
    // The same hero object changes its answer as soon as the rank does, without a reload.
    p.baseData->RankLV = 3;
    EXPECT_TRUE(fromRankThree.IsUnlock());

    wh::LogCapture log;
    // Built outside the player's map, for a unit that has no row: the error is logged and
    // UnlockLevel reads -1.
    FHeroData orphan(77, 1);
    orphan.IsUnlock();
    EXPECT_TRUE(log.Contains("没有找到npcid = 77", wh::LogLevel::Error));
    EXPECT_EQ(orphan.UnlockLevel, -1);
}

TEST_F(Owned, SoldierLevelUpCountsAndWaitsForTheFullSave) {
    PlayerData& p = Ready();
    EXPECT_EQ(p.GetAllSoldierData().size(), 0u);
    // There is no record for 101 yet; the call creates it at level 1 and lifts it to 2, while the
    // UID stays 0.
    p.LevelUpSoldier(101);
    EXPECT_EQ(p.GetSoldierData(101)->Level, 2);
    EXPECT_EQ(p.GetSoldierData(101)->UID, 0u);
    EXPECT_EQ(Counted(), (TaskCounts{{ETaskType::SoldierLv, 2}, {ETaskType::SoldierLevelUpNum, 1}}));
    EXPECT_EQ(RedPoints(), std::vector<std::string>{"soldier"});
    EXPECT_EQ(analytics->Lines, std::vector<std::string>{"SoldierLevelUp soldier_id=#101 curret_level=#2"});
    EXPECT_TRUE(WrittenSections().empty());
}

// ---- equipment ----------------------------------------------------------------

TEST_F(Owned, AddEquipNeedsAGradeIdOfAKnownPiece) {
    PlayerData& p = Ready();
    wh::LogCapture log;
    // 999 is below 1000 and so carries no piece id, while 5001 names piece 5, which has no row.
    // The two log different errors.
    EXPECT_EQ(p.AddEquip(999), nullptr);
    EXPECT_TRUE(log.Contains("id错误", wh::LogLevel::Error));
    EXPECT_EQ(p.AddEquip(5001), nullptr);
    EXPECT_TRUE(log.Contains("道具id不存在5001", wh::LogLevel::Error));
    const auto piece = p.AddEquip(1001);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->UID, 10001u);
    EXPECT_EQ(piece->EquipID, 1u);
    EXPECT_EQ(piece->SlotType, 2);
    EXPECT_EQ(piece->HeroUID, 0u);
    // A second piece of the same grade gets a UID of its own; pieces do not stack as props do.
    EXPECT_EQ(p.AddEquip(1001)->UID, 10002u);
    EXPECT_TRUE(WrittenSections().empty());
}

TEST_F(Owned, WearingOverAnOccupiedSlotSwapsThePieces) {
    PlayerData& p = Ready();
    const std::uint32_t hero = StartHero(p);
    const auto a = p.AddEquip(1001);
    const auto b = p.AddEquip(1002);
    p.UseEquip(b->UID, hero);
    // Piece and hero point at each other, so the swap has to touch three places: the slot, a's
    // HeroUID and the HeroUID of the displaced b.
    p.UseEquip(a->UID, hero);
    EXPECT_EQ(p.GetHero(hero)->GetEquipUid(2), a->UID);
    EXPECT_EQ(a->HeroUID, hero);
    EXPECT_EQ(b->HeroUID, 0u);
    EXPECT_EQ(p.GetAllEquip(false), std::vector<std::shared_ptr<FEquipData>>{b});
    EXPECT_EQ(equipEvents, 2);
    EXPECT_EQ(WrittenSections(), (std::vector<std::string>{"PlayerDataHero", "PlayerDataEquip"}));

    // The list form wears in order and raises no event.
    p.UseEquip(std::vector<std::uint32_t>{b->UID, a->UID}, hero);
    // b goes on first and a then takes its place; the last UID in the list wins a shared slot.
    EXPECT_EQ(p.GetHero(hero)->GetEquipUid(2), a->UID);
    EXPECT_EQ(b->HeroUID, 0u);
    EXPECT_EQ(equipEvents, 2);

    // An unknown hero changes nothing, so no file is rewritten.
    ForgetWrites();
    wh::LogCapture log;
    p.UseEquip(b->UID, 4242);
    EXPECT_EQ(b->HeroUID, 0u);
    EXPECT_TRUE(log.Contains("错误的英雄id", wh::LogLevel::Error));
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{});
}

TEST_F(Owned, UnloadingEmptiesSlotsAndWrites) {
    PlayerData& p = Ready();
    const std::uint32_t hero = StartHero(p);
    p.UnloadEquip(hero, 3); // an empty slot: written all the same, with the event
    EXPECT_EQ(WrittenSections(), (std::vector<std::string>{"PlayerDataHero", "PlayerDataEquip"}));
    EXPECT_EQ(equipEvents, 1);
    EXPECT_EQ(RedPoints(), std::vector<std::string>{"hero"});

    const auto a = p.AddEquip(1001);
    p.UseEquip(a->UID, hero);
    p.UnloadEquip(hero, 2);
    EXPECT_EQ(a->HeroUID, 0u);
    EXPECT_EQ(p.GetHero(hero)->GetEquipUid(2), 0u);

    p.UseEquip(a->UID, hero);
    const int events = equipEvents;
    // This also clears the recorded red points, which is why that list can be checked for being
    // empty below.
    ForgetWrites();
    p.UnloadEquipAll(hero);
    EXPECT_EQ(a->HeroUID, 0u);
    EXPECT_EQ(equipEvents, events);
    EXPECT_TRUE(RedPoints().empty());
    EXPECT_EQ(WrittenSections(), (std::vector<std::string>{"PlayerDataHero", "PlayerDataEquip"}));
}

TEST_F(Owned, UpgradesCountAndOnlyStrengtheningWritesAtOnce) {
    PlayerData& p = Ready();
    const std::uint32_t hero = StartHero(p);
    const auto a = p.AddEquip(1001);
    EXPECT_EQ(p.EquipDegreeUp(a->UID, 1002), a);
    EXPECT_EQ(a->DegreeID, 1002u);
    EXPECT_EQ(a->DegreeData(), tables.EquipDegreeData->GetData(1002));
    EXPECT_EQ(Counted(), (TaskCounts{{ETaskType::DegreeNum, 1}}));
    EXPECT_TRUE(WrittenSections().empty());
    wh::LogCapture log;
    EXPECT_EQ(p.EquipDegreeUp(4242, 1002), nullptr);

    ForgetCounts();
    // Strengthening belongs to the hero's slot, not to a piece: slot 2 is empty here and still
    // goes from 1 to 2, and the hero section alone is written.
    p.EquipLevelUp(hero, 2);
    EXPECT_EQ(p.GetHero(hero)->GetSlotLevel(2), 2u);
    EXPECT_EQ(Counted(), (TaskCounts{{ETaskType::StrengthenNum, 1}, {ETaskType::EquipLv, 2}}));
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayerDataHero"});
    EXPECT_EQ(equipEvents, 2);
}

TEST_F(Owned, BestPieceQueries) {
    PlayerData& p = Ready();
    const std::uint32_t hero = StartHero(p);
    const auto weak = p.AddEquip(1001);   // 10 combat, any hero, from level 1
    const auto strong = p.AddEquip(1002); // 20
    const auto elite = p.AddEquip(2001);  // 50, heroes of kind 5 from level 10
    // Kind 5, slot 2, hero level 1: elite asks for level 10, so strong wins with 20 over 10. At
    // level 10 elite's 50 wins, but not for kind 3.
    EXPECT_EQ(p.GetBaseEquip(5, 2, 1, 1), strong);
    EXPECT_EQ(p.GetBaseEquip(5, 2, 10, 1), elite);
    EXPECT_EQ(p.GetBaseEquip(3, 2, 10, 1), strong);
    EXPECT_EQ(p.GetBaseEquip(5, 4, 10, 1), nullptr);
    // The third argument is the piece to beat. strong is itself the best at level 1, so nothing
    // better exists; UID 0 stands for an empty slot, which a fitting piece beats.
    EXPECT_FALSE(p.HaveBestEquip(5, 2, strong->UID, 1, 1));
    EXPECT_TRUE(p.HaveBestEquip(5, 2, strong->UID, 10, 1));
    EXPECT_TRUE(p.HaveBestEquip(5, 2, 0, 1, 1));

    // Worn pieces are no candidates; the material query leaves the piece itself out.
    p.UseEquip(strong->UID, hero);
    EXPECT_EQ(p.GetBaseEquip(5, 2, 1, 1), weak);
    const auto twin = p.AddEquip(1001);
    EXPECT_EQ(p.GetEquip(1001u, false, weak->UID), std::vector<std::shared_ptr<FEquipData>>{twin});
    // The bool lets worn pieces in: 1002 yields nothing without it and strong with it.
    EXPECT_EQ(p.GetEquip(1002u, false, 0u).size(), 0u);
    EXPECT_EQ(p.GetEquip(1002u, true, 0u), std::vector<std::shared_ptr<FEquipData>>{strong});
    EXPECT_EQ(p.GetEquip(0, 2, 10, true).size(), 3u); // elite needs kind 5
}

TEST_F(Owned, DeletingAWornPieceLeavesNoSlotPointingAtIt) {
    PlayerData& p = Ready();
    const std::uint32_t hero = StartHero(p);
    const auto a = p.AddEquip(1001);
    p.UseEquip(a->UID, hero);
    EXPECT_TRUE(p.DelEquip(a->UID));
    EXPECT_FALSE(p.DelEquip(a->UID));
    EXPECT_EQ(p.GetEquipByUID(a->UID), nullptr);
    // DelEquip clears the slot too; a UID left there would point at a piece that is gone.
    EXPECT_EQ(p.GetHero(hero)->GetEquipUid(2), 0u);
}

// ---- the bag ------------------------------------------------------------------

TEST_F(Owned, BagStacks) {
    PlayerData& p = Ready();
    p.AddProp(7, 4);
    EXPECT_EQ(p.GetPropNum(7), 4);
    EXPECT_TRUE(p.bagData->propData.Find(7)->get()->CanSale);
    // All or nothing: asking for 5 out of 4 takes none.
    EXPECT_FALSE(p.UseProp(7, 5));
    EXPECT_EQ(p.GetPropNum(7), 4);
    EXPECT_FALSE(p.UseProp(7, -3)); // a negative use must not add items
    EXPECT_EQ(p.GetPropNum(7), 4);
    EXPECT_TRUE(WrittenSections().empty());
    p.AddProp(7, 1);
    EXPECT_TRUE(p.UseProp(7, 5));
    EXPECT_EQ(p.GetPropNum(7), 0);
    EXPECT_EQ(p.GetAllProp().size(), 1u); // the empty stack stays
    EXPECT_EQ(WrittenSections(), std::vector<std::string>{"PlayerDataBag"});

    wh::LogCapture log;
    p.AddProp(8, 1);
    EXPECT_TRUE(log.Contains("错误的物品id", wh::LogLevel::Error));
    EXPECT_EQ(p.GetPropNum(8), 0);
    p.AddEquip(1001);
    // Counts entries, not items: the emptied stack of prop 7 and one piece of equipment. The
    // refused prop 8 added none.
    EXPECT_EQ(p.GetAllBagNum(), 2);
    p.AddProp(7, std::numeric_limits<std::int32_t>::max());
    // The stack is full already; the sum stops at the maximum instead of wrapping round to a
    // negative number.
    p.AddProp(7, 10);
    EXPECT_EQ(p.GetPropNum(7), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(p.DelProp(7));
    EXPECT_FALSE(p.DelProp(7));
    // DelProp drops the stack itself, unlike using it up, so the piece alone is left.
    EXPECT_EQ(p.GetAllBagNum(), 1);
}

} // namespace
