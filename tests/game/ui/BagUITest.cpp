// The bag with its one-key sale and upgrade: what the bag lists, what the
// sale offers and pays, which triples the upgrade merges, the bag reloading
// after each pop-up, and everything found again after a restart.
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "StoreSupport.h"
#include "engine/ui/LayoutElement.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/store/BagUI.h"
#include "game/ui/store/DegreeOneKeyUI.h"
#include "game/ui/store/SaleOneKeyUI.h"
#include "support/GameHarness.h"

using game::BagUI;
using game::DegreeOneKeyUI;
using game::DegreeResultUI;
using game::SaleOneKeyUI;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

template <class T> T* Screen(const char* name) {
    return game::UIManager::Instance().GetGameUIBase<T>(name);
}

struct Degrees {
    std::uint32_t mergeable = 0; ///< colour below 3, has a next degree
    std::uint32_t top = 0;       ///< TargetID 0
    std::uint32_t precious = 0;  ///< colour 3 or more
};

Degrees FindDegrees() {
    Degrees d;
    auto& tables = wh::ConfigManager::Instance();
    for (const wh::EquipDegreeData* row : tables.EquipDegreeData->GetDataList()) {
        if (!tables.EquipData->GetData(row->ID / 1000)) continue;
        if (row->ColorType < 3 && row->TargetID != 0 && tables.EquipDegreeData->GetData(row->TargetID) &&
            !d.mergeable)
            d.mergeable = row->ID;
        if (row->TargetID == 0 && !d.top) d.top = row->ID;
        if (row->ColorType >= 3 && !d.precious) d.precious = row->ID;
    }
    return d;
}

GameHarnessOptions At(const std::filesystem::path& dir) {
    GameHarnessOptions o;
    o.dataDir = dir;
    return o;
}

int PiecesOf(std::uint32_t degree) {
    const auto all = Player().GetAllEquip(false);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const auto& p) { return p->DegreeID == degree; }));
}

} // namespace

// Seven pieces of one mergeable degree give two triples (one left over); a
// degree with no next one never gets a row. The merge raises the first of
// each triple, removes its materials, shows the result, reloads the bag and
// is on disk at once.
TEST(DegreeOneKeyUI, SevenPiecesMakeTwoTriplesAndTheMergeIsSaved) {
    const auto dir = std::filesystem::temp_directory_path() / "warhost_bag_degree";
    std::filesystem::remove_all(dir);
    Degrees d;
    std::uint32_t target = 0;
    {
        GameHarness game(At(dir));
        game.StepFrames(2);
        d = FindDegrees();
        ASSERT_TRUE(d.mergeable && d.top);
        target = wh::ConfigManager::Instance().EquipDegreeData->GetData(d.mergeable)->TargetID;
        for (int i = 0; i < 7; ++i)
            Player().AddEquip(d.mergeable);
        for (int i = 0; i < 4; ++i)
            Player().AddEquip(d.top);
        Player().SaveEquipData();
        const int before = PiecesOf(target);

        game.Show(BagUI::NAME);
        game.StepSeconds(0.4);
        BagUI& bag = *Screen<BagUI>(BagUI::NAME);
        const int cells = bag.CellCount();
        EXPECT_TRUE(game::test::ViewComponent<wh::Button>(BagUI::NAME, "Bottom/Btndegree")->Interactable());
        ASSERT_TRUE(game.Tap("BottomCanvas/BagUI/Bottom/Btndegree"));
        ASSERT_TRUE(game.IsShowing(DegreeOneKeyUI::NAME));
        DegreeOneKeyUI& merge = *Screen<DegreeOneKeyUI>(DegreeOneKeyUI::NAME);
        ASSERT_EQ(merge.Chosen().size(), 2u);
        for (const auto* row : merge.Chosen()) {
            EXPECT_EQ(row->mPropStart->DegreeID, d.mergeable);
            EXPECT_EQ(row->TargetDegreeID, target);
            EXPECT_NE(row->mPropStart->UID, row->mProp0->UID);
            EXPECT_NE(row->mProp0->UID, row->mProp1->UID);
        }

        // Unticking a row and opening again ticks it again, chosen once.
        merge.Chosen()[1]->Tick()->SetIsOn(false);
        EXPECT_EQ(merge.Chosen().size(), 1u);
        game.Tap("MiddleCanvas/DegreeOneKeyUI/Content/BtnClose");
        game.StepSeconds(0.2);
        game.Show(DegreeOneKeyUI::NAME);
        ASSERT_EQ(merge.Chosen().size(), 2u);
        EXPECT_TRUE(merge.Chosen()[0]->Ticked() && merge.Chosen()[1]->Ticked());

        ASSERT_TRUE(game.Tap("MiddleCanvas/DegreeOneKeyUI/Content/BtnDegree"));
        game.StepSeconds(0.2);
        EXPECT_FALSE(game.IsShowing(DegreeOneKeyUI::NAME));
        ASSERT_TRUE(game.IsShowing(DegreeResultUI::NAME));
        EXPECT_EQ(Screen<DegreeResultUI>(DegreeResultUI::NAME)->CellCount(), 2);
        EXPECT_EQ(PiecesOf(d.mergeable), 1);
        EXPECT_EQ(PiecesOf(target), before + 2);
        EXPECT_EQ(bag.CellCount(), cells - 4) << "the bag reloaded";
        ASSERT_TRUE(wh::UiTestDriver::TapAt(game.World(), {20.0f, 20.0f}));
        EXPECT_FALSE(game.IsShowing(DegreeResultUI::NAME));
        // No triple left: the no-upgrade block answers with its tip.
        game.Show(DegreeOneKeyUI::NAME);
        EXPECT_TRUE(merge.Chosen().empty());
        EXPECT_FALSE(game::test::Shown(DegreeOneKeyUI::NAME, "Content/BtnDegree"));
        ASSERT_TRUE(game.Tap("MiddleCanvas/DegreeOneKeyUI/Content/NoDegree/BtnNoDegree"));
        game.StepFrames(1);
        EXPECT_TRUE(game.LogContains(game::CommonFunction::GetConstString(32)));
        EXPECT_FALSE(game::test::ViewComponent<wh::Button>(BagUI::NAME, "Bottom/Btndegree")->Interactable());
    }
    {
        GameHarness game(At(dir));
        game.StepFrames(2);
        EXPECT_EQ(PiecesOf(d.mergeable), 1);
        EXPECT_EQ(PiecesOf(d.top), 4);
        EXPECT_GE(PiecesOf(target), 2);
    }
    std::filesystem::remove_all(dir);
}

// The sale offers every saleable stack (count 0 too, for nothing) and the
// unworn pieces below colour 3; Sell pays the ticked rows, the bag reloads,
// the offer is rebuilt with the rest ticked again, and a restart finds the
// bag, the equipment and the gold as they were left.
TEST(SaleOneKeyUI, SellsTheTickedRowsAndTheBagReloads) {
    const auto dir = std::filesystem::temp_directory_path() / "warhost_bag_sale";
    std::filesystem::remove_all(dir);
    Degrees d;
    double gold = 0;
    {
        GameHarness game(At(dir));
        game.StepFrames(2);
        d = FindDegrees();
        ASSERT_TRUE(d.mergeable && d.precious);
        auto& props = wh::ConfigManager::Instance().PropData;
        Player().AddProp(1, 0); // saleable, empty
        Player().AddProp(2, 4); // saleable
        Player().AddProp(3, 2); // not saleable
        const auto cheap = Player().AddEquip(d.mergeable);
        Player().AddEquip(d.precious);
        Player().SaveBagData();
        Player().SaveEquipData();

        game.Show(BagUI::NAME);
        game.StepSeconds(0.4);
        BagUI& bag = *Screen<BagUI>(BagUI::NAME);
        for (const auto& stack : bag.Props())
            EXPECT_GE(stack->Num, 1) << stack->PropID;
        const int cells = bag.CellCount();

        ASSERT_TRUE(game.Tap("BottomCanvas/BagUI/Bottom/BtnSale"));
        SaleOneKeyUI& sale = *Screen<SaleOneKeyUI>(SaleOneKeyUI::NAME);
        std::set<std::uint32_t> stacks, pieces;
        for (const auto* row : sale.Offer()) {
            EXPECT_TRUE(row->Ticked());
            if (row->mPropData) stacks.insert(row->mPropData->PropID);
            if (row->mEqupData) {
                pieces.insert(row->mEqupData->UID);
                EXPECT_LT(row->mEqupData->DegreeData()->ColorType, 3);
            }
        }
        EXPECT_TRUE(stacks.count(1) && stacks.count(2) && !stacks.count(3));
        EXPECT_TRUE(pieces.count(cheap->UID));
        const float stackPrice = float(props->GetData(2)->SalePrice * 4);
        const float piecePrice = cheap->DegreeData()->SalePrice;

        // Untick the piece: the total drops to the stacks; sell.
        for (auto* row : sale.Offer())
            if (row->mEqupData && row->mEqupData->UID == cheap->UID)
                const_cast<game::SaleItem*>(row)->Tick()->SetIsOn(false);
        EXPECT_FLOAT_EQ(sale.Total(), stackPrice);
        EXPECT_EQ(game.Text("MiddleCanvas/SaleOneKeyUI/Content/Price/TextPrice"),
                  wh::FloatExtension::ToShortFormat(stackPrice));
        gold = Player().GoldNum();
        ASSERT_TRUE(game.Tap("MiddleCanvas/SaleOneKeyUI/Content/BtnSale"));
        game.StepFrames(1);
        EXPECT_EQ(Player().GoldNum(), gold + int(stackPrice));
        gold = Player().GoldNum();
        EXPECT_EQ(Player().GetAllProp().size(), 1u) << "only the stack that cannot be sold is left";
        EXPECT_EQ(bag.CellCount(), cells - 1) << "the bag reloaded (the empty stack was never listed)";
        ASSERT_TRUE(game.IsShowing(SaleOneKeyUI::NAME));
        ASSERT_EQ(sale.Offer().size(), 1u);
        EXPECT_TRUE(sale.Offer()[0]->Ticked());
        EXPECT_FLOAT_EQ(sale.Total(), piecePrice);

        // Nothing ticked: the no-sale look.
        const_cast<game::SaleItem*>(sale.Offer()[0])->Tick()->SetIsOn(false);
        EXPECT_FALSE(game::test::Shown(SaleOneKeyUI::NAME, "Content/BtnSale"));
        EXPECT_TRUE(game::test::Shown(SaleOneKeyUI::NAME, "Content/BtnNoSale"));
    }
    {
        GameHarness game(At(dir));
        game.StepFrames(2);
        EXPECT_EQ(Player().GoldNum(), gold);
        EXPECT_EQ(Player().GetAllProp().size(), 1u);
        EXPECT_EQ(PiecesOf(d.mergeable), 1);
        EXPECT_EQ(PiecesOf(d.precious), 1);
    }
    std::filesystem::remove_all(dir);
}

// The bag lists no worn piece and no empty stack; the tabs split the list
// and widen the tab that is on.
TEST(BagUI, TabsListStacksAndUnwornPieces) {
    GameHarness game;
    game.StepFrames(2);
    const Degrees d = FindDegrees();
    Player().AddProp(2, 3);
    Player().AddProp(1, 0);
    Player().AddEquip(d.mergeable);
    game.Show(BagUI::NAME);
    game.StepSeconds(0.4);
    BagUI& bag = *Screen<BagUI>(BagUI::NAME);
    const int stacks = static_cast<int>(bag.Props().size());
    const int pieces = static_cast<int>(bag.Equips().size());
    EXPECT_EQ(bag.CellCount(), stacks + pieces);
    for (const auto& p : bag.Equips())
        EXPECT_EQ(p->HeroUID, 0u);
    ASSERT_TRUE(game.Tap("BottomCanvas/BagUI/ToggleParent/ToggleEquip"));
    EXPECT_EQ(bag.CurBagType(), game::BagType::Equip);
    EXPECT_EQ(bag.CellCount(), pieces);
    EXPECT_FLOAT_EQ(
        game::test::ViewComponent<wh::LayoutElement>(BagUI::NAME, "ToggleParent/ToggleEquip")->PreferredWidth,
        130);
    EXPECT_FLOAT_EQ(
        game::test::ViewComponent<wh::LayoutElement>(BagUI::NAME, "ToggleParent/ToggleAll")->PreferredWidth,
        118);
    ASSERT_TRUE(game.Tap("BottomCanvas/BagUI/ToggleParent/ToggleProp"));
    EXPECT_EQ(bag.CellCount(), stacks);
}
