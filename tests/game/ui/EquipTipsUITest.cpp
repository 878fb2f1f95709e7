#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/EquipTipsUI.h"

using game::EquipTipsUI;
using namespace game::test;

namespace {

constexpr const char* Root = "MiddleCanvas/EquipTipsUI/";

/// A grade that can be coloured up with two pieces of itself.
const wh::EquipDegreeData& MergeableDegree() {
    const wh::EquipDegreeData* d = FindDegree([](const wh::EquipDegreeData& r) {
        return r.TargetID != 0 && r.Prop1 == r.ID && r.Prop2 == r.ID && r.ID / 1000 == 1;
    });
    if (!d) throw std::runtime_error("no mergeable grade of item 1");
    return *d;
}

EquipTipsUI& Tips() {
    return *Screen<EquipTipsUI>();
}

struct BagEvents {
    int count = 0;
    void On() { ++count; }
    BagEvents() { EquipTipsUI::eventUpdateBag += wh::Delegate(this, &BagEvents::On); }
    ~BagEvents() { EquipTipsUI::eventUpdateBag -= wh::Delegate(this, &BagEvents::On); }
};

void CloseTips(GameHarness& game) {
    ASSERT_TRUE(game.Tap(std::string(Root) + "Content/BtnClose"));
    game.StepSeconds(0.1);
}

} // namespace

// Two equal materials: one piece of the grade is one material, the second
// is missing; a worn piece and the piece itself never count; with two free
// pieces the colour-up takes both and raises the grade.
TEST(EquipTipsUI, MaterialsOfOneGradeNeedTwoFreePieces) {
    GameHarness game;
    Started(game);
    const wh::EquipDegreeData& degree = MergeableDegree();
    auto piece = Player().AddEquip(degree.ID);
    auto one = Player().AddEquip(degree.ID);
    auto worn = Player().AddEquip(degree.ID);
    Player().UseEquip(worn->UID, FirstHero().UID);

    game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, 0u, 0));
    EXPECT_TRUE(Tips().Material(0).ishave);
    EXPECT_EQ(Tips().Material(0).EquipUID, one->UID);
    EXPECT_FALSE(Tips().Material(1).ishave);
    EXPECT_FALSE(Tips().CanColorUp());
    EXPECT_FALSE(Shown(EquipTipsUI::NAME, "Content/ObjColorUp/ObjColorCanUp/BtnColorUp"));
    EXPECT_TRUE(Shown(EquipTipsUI::NAME, "Content/ObjColorUp/ObjColorCanUp/BtnColorUp_False"));
    CloseTips(game);

    auto two = Player().AddEquip(degree.ID);
    game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, 0u, 0));
    ASSERT_TRUE(Tips().CanColorUp());
    ASSERT_TRUE(game.Tap(std::string(Root) + "Content/ObjColorUp/ObjColorCanUp/BtnColorUp"));
    EXPECT_EQ(piece->DegreeID, degree.TargetID);
    EXPECT_EQ(Player().GetEquipByUID(one->UID), nullptr);
    EXPECT_EQ(Player().GetEquipByUID(two->UID), nullptr);
    EXPECT_NE(Player().GetEquipByUID(worn->UID), nullptr);
}

// A slot level above the cap of a low quality shows the cap and the full
// strengthen block; the level-up pays, raises the slot and its video late
// after a close grants nothing; the bag hears of the change once.
TEST(EquipTipsUI, StrengthenStopsAtTheCapAndLateVideosGrantNothing) {
    GameHarness game;
    Started(game);
    BagEvents bag;
    FHeroData& hero = FirstHero();
    auto piece = Player().AddEquip(MergeableDegree().ID);
    Player().UseEquip(piece->UID, hero.UID);
    Player().SetGoldNum(1e9);

    game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, hero.UID, 0));
    ASSERT_FALSE(Tips().IsSaleState());
    ASSERT_FALSE(Tips().LevelFull());
    ASSERT_EQ(Tips().LevelUpKind(), wh::SpendTypeEnum::Gold) << "the first strengthen rows cost gold";
    ASSERT_TRUE(game.Tap(std::string(Root) + "Content/ObjLevelUp/ObjLevelCanUP/BtnLevelUp"));
    EXPECT_EQ(hero.GetSlotLevel(piece->SlotType), 2u);
    EXPECT_LT(Player().GoldNum(), 1e9);
    CloseTips(game);
    EXPECT_EQ(bag.count, 1);

    game::GameADManager::eventAwardVideoCallBack.Invoke(EquipTipsUI::Placement);
    game.StepFrames(1);
    EXPECT_EQ(hero.GetSlotLevel(piece->SlotType), 2u) << "a video after the close grants nothing";

    const int cap = [&] {
        game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, hero.UID, 0));
        return Tips().MaxLevelShown();
    }();
    CloseTips(game);
    ASSERT_GT(cap, 1);
    hero.SlotLevel.emplace(piece->SlotType, 1u).first->second = std::uint32_t(cap + 5);
    game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, hero.UID, 0));
    EXPECT_TRUE(Tips().LevelFull());
    EXPECT_TRUE(Shown(EquipTipsUI::NAME, "Content/ObjLevelUp/ObjLevelFull"));
    EXPECT_FALSE(Shown(EquipTipsUI::NAME, "Content/ObjLevelUp/ObjLevelCanUP"));
    EXPECT_EQ(game.Text(std::string(Root) + "Content/EquipContent/CurPropItem/PropItem/Number"),
              wh::Format(ConstText(31), cap));
    ASSERT_TRUE(game.Tap(std::string(Root) + "Content/BtnUnload"));
    game.StepSeconds(0.1);
    EXPECT_EQ(hero.GetEquipUid(piece->SlotType), 0u);
    EXPECT_EQ(bag.count, 1) << "an unload alone does not reload the bag";
}

// A piece shown for no hero opens in the sale state at level 1 and sells
// for its whole-number price.
TEST(EquipTipsUI, SaleStateSellsThePiece) {
    GameHarness game;
    Started(game);
    BagEvents bag;
    auto piece = Player().AddEquip(MergeableDegree().ID);
    const double gold = Player().GoldNum();
    game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, 0u, 0));
    EXPECT_TRUE(Tips().IsSaleState());
    EXPECT_TRUE(Shown(EquipTipsUI::NAME, "Content/Sale"));
    for (const char* hidden : {"Content/BtnUnload", "Content/BtnReplace", "Content/ObjLevelUp"})
        EXPECT_FALSE(Shown(EquipTipsUI::NAME, hidden)) << hidden;
    const float price = MergeableDegree().SalePrice;
    ASSERT_TRUE(game.Tap(std::string(Root) + "Content/Sale/BtnSale"));
    game.StepSeconds(0.1);
    EXPECT_EQ(Player().GetEquipByUID(piece->UID), nullptr);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), gold + int(price));
    EXPECT_FALSE(game.IsShowing(EquipTipsUI::NAME));
    EXPECT_EQ(bag.count, 1);
}

// A colour-up is on disk at once: the save folder as a kill right after
// leaves it loads the upgraded piece and neither material.
TEST(EquipTipsUI, ColourUpSurvivesAKillRightAfter) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "warhost_u3_colourup";
    std::filesystem::remove_all(base);
    const std::filesystem::path live = base / "live", killed = base / "killed";
    std::filesystem::create_directories(live);
    std::uint32_t uid = 0, target = 0;
    {
        GameHarness game{OnFolder(live)};
        Started(game);
        const wh::EquipDegreeData& degree = MergeableDegree();
        auto piece = Player().AddEquip(degree.ID);
        Player().AddEquip(degree.ID);
        Player().AddEquip(degree.ID);
        Player().SaveEquipData(); // the pieces were won earlier and are on disk
        uid = piece->UID;
        target = degree.TargetID;
        game.Show(EquipTipsUI::NAME, wh::Args::Of(piece->UID, piece->SlotType, 0u, 0));
        ASSERT_TRUE(game.Tap(std::string(Root) + "Content/ObjColorUp/ObjColorCanUp/BtnColorUp"));
        ASSERT_EQ(piece->DegreeID, target);
        // What the disk holds at this moment is what a kill leaves.
        std::filesystem::copy(live, killed, std::filesystem::copy_options::recursive);
    }
    GameHarness restarted{OnFolder(killed)};
    Started(restarted);
    ASSERT_NE(Player().GetEquipByUID(uid), nullptr);
    EXPECT_EQ(Player().GetEquipByUID(uid)->DegreeID, target);
    EXPECT_EQ(Player().GetAllEquip(true).size(), 1u) << "the two materials are gone";
    restarted.Quit();
    std::filesystem::remove_all(base);
}
