// The store: which rows it shows, the weal draw and its persistence, the
// countdown after a purchase, the limits, and purchases by video, gold and
// real money through the purchase stand-in (its confirm dialog answered by
// the test), found again after a restart.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "../services/ServicesGame.h"
#include "HomeScreenSupport.h"
#include "StoreSupport.h"
#include "engine/device/HeadlessPresenter.h"
#include "engine/device/PurchasePlugin.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/store/StoreGiftBagUI.h"
#include "game/ui/store/StoreUI.h"
#include "support/DesignRows.h"
#include "support/GameHarness.h"

using game::StoreUI;

namespace {

GameHarnessOptions Options(std::uint64_t seed, const std::filesystem::path& dir = {}) {
    GameHarnessOptions o;
    o.seed = seed;
    o.dataDir = dir;
    return o;
}

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

StoreUI* Store() {
    return game::UIManager::Instance().GetGameUIBase<StoreUI>(StoreUI::NAME);
}

wh::StoreData& AddStoreRow(std::uint32_t id, int type, int spendType, float price, int limit = 0) {
    auto& row = AddTableRow<wh::StoreDataConfig, wh::StoreData>(wh::ConfigManager::Instance().StoreData, id);
    row.StoreType = type;
    row.SpendType = spendType;
    row.SpendNum = price;
    row.Limit = limit;
    row.Rate = 10;
    row.PropType1 = int(wh::PropType::Gold);
    row.PropNum1 = 100;
    return row;
}

wh::StoreData& Row(std::uint32_t id) {
    return *wh::ConfigManager::Instance().StoreData->GetData(id);
}

std::set<std::uint32_t> WealIds() {
    std::set<std::uint32_t> ids;
    for (const auto& r : Store()->Weal())
        ids.insert(r.Get()->StoreID());
    return ids;
}

} // namespace

// Only the first three free rows show; the gift group is rows x 163 + 56 high.
TEST(StoreUI, FirstThreeFreeRowsAndTheGiftGroupHeight) {
    GameHarness game;
    game.StepFrames(2);
    AddStoreRow(4, 1, 2, 0);
    AddStoreRow(5, 1, 2, 0);
    AddStoreRow(24, 3, 4, 10);
    game.Show(StoreUI::NAME);
    ASSERT_TRUE(game.IsShowing(StoreUI::NAME));
    std::vector<std::uint32_t> free;
    for (const auto& r : Store()->Free())
        free.push_back(r.Get()->StoreID());
    EXPECT_EQ(free, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(Store()->GiftBags().size(), 4u);
    EXPECT_FLOAT_EQ(Store()->GiftBagHeight(), 708.0f);
}

// The three weal slots never share a row, and keep their rows across a restart.
TEST(StoreUI, WealDrawHasNoDuplicatesAndPersists) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "warhost_store_weal";
    std::filesystem::remove_all(dir);
    std::set<std::uint32_t> first;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        GameHarness game(Options(seed));
        game.StepFrames(2);
        game.Show(StoreUI::NAME);
        const auto ids = WealIds();
        EXPECT_EQ(ids.size(), 3u) << seed;
        for (std::uint32_t id : ids)
            EXPECT_EQ(Row(id).StoreType, 2) << id;
    }
    {
        GameHarness game(Options(9, dir));
        game.StepFrames(2);
        game.Show(StoreUI::NAME);
        first = WealIds();
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_TRUE(first.count(Player().GetStoreWealPos(slot)));
    }
    {
        GameHarness game(Options(10, dir));
        game.StepFrames(2);
        game.Show(StoreUI::NAME);
        EXPECT_EQ(WealIds(), first);
    }
    std::filesystem::remove_all(dir);
}

// A gold weal row bought with Refresh 7200 counts down from 119:59 at once,
// keeps counting while the store shows, and shows its buy button again
// (with a new draw for the slot) when the time is up.
TEST(StoreUI, GoldRowCountdownAfterPurchase) {
    GameHarness game;
    game.StepFrames(2);
    for (std::uint32_t id : {11u, 12u, 13u, 14u, 15u, 16u}) {
        Row(id).SpendType = int(wh::SpendTypeEnum::Gold);
        Row(id).SpendNum = 50;
        Row(id).Refresh = 7200;
        Row(id).PropType1 = int(wh::PropType::Gold);
        Row(id).PropNum1 = 100;
    }
    Player().UpdateGold(1000, false);
    game.Show(StoreUI::NAME);
    game::StoreWealItem& row = *Store()->Weal()[0].Get();
    const std::uint32_t id = row.StoreID();
    const double gold = Player().GoldNum();
    ASSERT_TRUE(game::test::TapIn(game, row.GetObject(), "BtnGold"));
    game.StepFrames(1);
    EXPECT_EQ(Player().GoldNum(), gold - 50 + 100) << "paid, then the row's 100 gold";
    EXPECT_TRUE(game::test::ChildShown(row.GetObject(), "BtnCountDown"));
    EXPECT_FALSE(game::test::ChildShown(row.GetObject(), "BtnGold"));
    EXPECT_TRUE(game::test::ChildShown(row.GetObject(), "Random"));
    EXPECT_EQ(row.GetTransform().Find("BtnCountDown/Text")->GetObject().GetComponent<wh::Text>()->GetText(),
              "119:59");
    game.StepSeconds(1.05);
    EXPECT_EQ(row.GetTransform().Find("BtnCountDown/Text")->GetObject().GetComponent<wh::Text>()->GetText(),
              "119:58");
    EXPECT_EQ(wh::Format("{0:D2}:{1:D2}", 5 / 60, 5 % 60), "00:05");
    EXPECT_EQ(row.StoreID(), id);
}

// A real-money answer for another product, or a failed one, grants nothing.
TEST(StoreUI, CashAnswerForAnotherProductIsNotGranted) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(StoreUI::NAME);
    game::StoreGiftBagItem& chest = *Store()->GiftBags()[2].Get();
    ASSERT_EQ(chest.StoreID(), 23u);
    const double gems = Player().GemNum();
    game::Product other;
    other.skuid = "com.warhost.pack.starter";
    chest.OnBuySuccess(true, other);
    game::Product own;
    own.skuid = "com.warhost.pack.gems";
    chest.OnBuySuccess(false, own);
    EXPECT_EQ(Player().GemNum(), gems);
    EXPECT_EQ(Player().GetStoreGiftBagCount(23), 0);
    chest.OnBuySuccess(true, own);
    EXPECT_EQ(Player().GemNum(), gems + 1200);
}

// A gift bag of Limit 2 bought twice shows 0 left and only the limit
// button, which answers with the limit toast; a third purchase is refused.
TEST(StoreUI, GiftBagLimit) {
    GameHarness game;
    game.StepFrames(2);
    AddStoreRow(24, 3, int(wh::SpendTypeEnum::Gem), 10, 2);
    Player().UpdateGemNum(100, false);
    game.Show(StoreUI::NAME);
    game::StoreGiftBagItem& bag = *Store()->GiftBags()[3].Get();
    ASSERT_EQ(bag.StoreID(), 24u);
    EXPECT_EQ(bag.CanBuyCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game::test::TapIn(game, bag.GetObject(), "BtnGem")) << i;
        game.StepFrames(1);
        game::UIManager::Instance().CloseGameUI(game::StoreGiftBagUI::NAME);
        game.StepFrames(1);
    }
    EXPECT_EQ(Player().GetStoreGiftBagCount(24), 2);
    EXPECT_EQ(bag.GetTransform().Find("Limit/Text")->GetObject().GetComponent<wh::Text>()->GetText(),
              wh::Format(game::CommonFunction::GetConstString(65), 0));
    for (const char* b : {"BtnAD", "BtnGold", "BtnGem", "BtnCash", "BtnCountDown"})
        EXPECT_FALSE(game::test::ChildShown(bag.GetObject(), b)) << b;
    ASSERT_TRUE(game::test::TapIn(game, bag.GetObject(), "BtnLimit"));
    game.StepFrames(1);
    EXPECT_TRUE(game.LogContains(game::CommonFunction::GetConstString(66)));
    const double gems = Player().GemNum();
    bag.BtnEvent_Gem();
    EXPECT_EQ(Player().GemNum(), gems);
}

// A weal row with a limit sells up to that limit a day, then refuses.
TEST(StoreUI, WealRowWithALimitSellsUpToIt) {
    GameHarness game;
    game.StepFrames(2);
    for (std::uint32_t id : {11u, 12u, 13u, 14u, 15u, 16u}) {
        Row(id).SpendType = int(wh::SpendTypeEnum::Gold);
        Row(id).SpendNum = 10;
        Row(id).Limit = 2;
        Row(id).Refresh = 0;
        Row(id).PropType1 = int(wh::PropType::Gold);
        Row(id).PropNum1 = 100;
    }
    Player().UpdateGold(1000, false);
    game.Show(StoreUI::NAME);
    game::StoreWealItem& row = *Store()->Weal()[0].Get();
    double gold = Player().GoldNum();
    row.BtnEvent_Gold();
    row.BtnEvent_Gold();
    EXPECT_EQ(Player().GoldNum(), gold + 2 * 90);
    gold = Player().GoldNum();
    row.BtnEvent_Gold();
    EXPECT_EQ(Player().GoldNum(), gold) << "the third is refused";
    EXPECT_FALSE(game.LogContains("未处理"));
}

// The store sells a free row by video, a gold row and a cash row through
// the purchase stand-in's confirm dialog; a refused dialog and a failed
// purchase leave the row as it was. After a restart the purchases are
// still there: the rows count down and the gift count is kept.
TEST(StoreUI, SellsFreeGoldAndCashRowsAndFindsThemAfterARestart) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "warhost_store_sell";
    std::filesystem::remove_all(dir);
    double gold = 0, gems = 0;
    std::uint32_t wealId = 0;
    {
        ServicesGame services(ServicesGame::ManualSettings(), Options(1, dir));
        GameHarness& game = services.Game;
        services.Settle();
        auto* presenter = dynamic_cast<wh::HeadlessPresenter*>(&services.Devices->Presenter());
        ASSERT_NE(presenter, nullptr);
        presenter->SetInteractive(true);
        game::PlayerData& player = Player();
        player.UpdateGold(5000, false);
        game.Show(StoreUI::NAME);
        services.Settle();

        // Free row: the video's reward grants it.
        game::StoreFreeItem& free = *Store()->Free()[0].Get();
        gold = player.GoldNum();
        ASSERT_TRUE(game::test::TapIn(game, free.GetObject(), "BtnAD"));
        game::GameADManager::eventAwardVideoCallBack.Invoke(std::string("free"));
        game.StepFrames(1);
        EXPECT_EQ(player.GoldNum(), gold + 2000);
        EXPECT_TRUE(game::test::ChildShown(free.GetObject(), "BtnCountDown"));

        // Gold row.
        game::StoreWealItem* goldRow = nullptr;
        for (const auto& r : Store()->Weal())
            if (r.Get()->SpendType() == wh::SpendTypeEnum::Gold) goldRow = r.Get();
        ASSERT_NE(goldRow, nullptr);
        wealId = goldRow->StoreID();
        gold = player.GoldNum();
        ASSERT_TRUE(game::test::TapIn(game, goldRow->GetObject(), "BtnGold"));
        game.StepFrames(1);
        EXPECT_EQ(player.GoldNum(),
                  gold - Row(wealId).SpendNum + (Row(wealId).PropType1 == 1 ? Row(wealId).PropNum1 : 0));
        EXPECT_TRUE(game::test::ChildShown(goldRow->GetObject(), "BtnCountDown"));

        // Cash row: refused in the dialog, failed, then approved.
        game::StoreGiftBagItem& chest = *Store()->GiftBags()[2].Get();
        gems = player.GemNum();
        presenter->SetApprovePurchases(false);
        ASSERT_TRUE(game::test::TapIn(game, chest.GetObject(), "BtnCash"));
        services.Settle(6);
        services.Devices->Purchase().ScriptNextPurchase(wh::PurchaseOutcome::Fail);
        presenter->SetApprovePurchases(true);
        ASSERT_TRUE(game::test::TapIn(game, chest.GetObject(), "BtnCash"));
        services.Settle(6);
        EXPECT_EQ(player.GemNum(), gems);
        EXPECT_EQ(chest.CanBuyCount(), 5);
        EXPECT_TRUE(game::test::ChildShown(chest.GetObject(), "BtnCash"));
        EXPECT_TRUE(game.LogContains("did not go through"));
        const int asked = presenter->Confirmations();
        ASSERT_TRUE(game::test::TapIn(game, chest.GetObject(), "BtnCash"));
        services.Settle(6);
        EXPECT_EQ(presenter->Confirmations(), asked + 1);
        EXPECT_EQ(player.GemNum(), gems + 1200);
        EXPECT_EQ(chest.CanBuyCount(), 4);
        EXPECT_TRUE(game.IsShowing(game::StoreGiftBagUI::NAME));
        gold = player.GoldNum();
        gems = player.GemNum();
    }
    {
        GameHarness game(Options(1, dir));
        game.StepFrames(2);
        EXPECT_EQ(Player().GoldNum(), gold);
        EXPECT_EQ(Player().GemNum(), gems);
        game.Show(StoreUI::NAME);
        EXPECT_TRUE(game::test::ChildShown(Store()->Free()[0].Get()->GetObject(), "BtnCountDown"));
        EXPECT_EQ(Store()->GiftBags()[2].Get()->CanBuyCount(), 4);
        bool counting = false;
        for (const auto& r : Store()->Weal())
            if (r.Get()->StoreID() == wealId)
                counting = game::test::ChildShown(r.Get()->GetObject(), "BtnCountDown");
        EXPECT_TRUE(counting);
    }
    std::filesystem::remove_all(dir);
}

// When a weal row's countdown ends, its buy button returns after 00:00 was
// shown and the slot draws a row again, never one the other slots show.
TEST(StoreUI, WealCountdownEndDrawsTheSlotAgain) {
    GameHarness game;
    game.StepFrames(2);
    for (std::uint32_t id : {11u, 12u, 13u, 14u, 15u, 16u}) {
        Row(id).SpendType = int(wh::SpendTypeEnum::Gold);
        Row(id).SpendNum = 10;
        Row(id).Refresh = 3;
    }
    Player().UpdateGold(1000, false);
    game.Show(StoreUI::NAME);
    game::StoreWealItem& row = *Store()->Weal()[1].Get();
    row.BtnEvent_Gold();
    game.StepFrames(1);
    auto countdown = [&] {
        return row.GetTransform().Find("BtnCountDown/Text")->GetObject().GetComponent<wh::Text>()->GetText();
    };
    EXPECT_EQ(countdown(), "00:02");
    game.StepSeconds(2.05);
    EXPECT_EQ(countdown(), "00:00");
    EXPECT_TRUE(game::test::ChildShown(row.GetObject(), "BtnCountDown"));
    game.StepSeconds(1.05);
    EXPECT_FALSE(game::test::ChildShown(row.GetObject(), "BtnCountDown"));
    EXPECT_TRUE(game::test::ChildShown(row.GetObject(), "BtnGold"));
    EXPECT_EQ(WealIds().size(), 3u);
    EXPECT_EQ(Player().GetStoreWealPos(1), row.StoreID());
}
