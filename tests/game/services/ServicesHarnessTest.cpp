// A played day on the device stand-ins: a cash row bought once, rewarded
// videos paid once each, and the day's catalogue events in "analytics.jsonl".
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "ServicesGame.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/services/GameADManager.h"
#include "game/services/Purchaser.h"

TEST(ServicesHarness, ADayOfPurchasesVideosAndItsAnalytics) {
    wh::DeviceSettings settings = ServicesGame::ManualSettings();
    settings.Purchase.Outcome = wh::PurchaseOutcome::DuplicateSuccess; // the store delivers the receipt twice
    ServicesGame game(settings);
    game.Settle();
    game::PlayerData& player = *game::PlayerData::Existing();

    // The store's cash row: the gem chest (cash row 3, store row 23).
    const double gems = player.GemNum();
    int answers = 0;
    game::Purchaser::Instance()->BuyProductID(
        "com.warhost.pack.gems", [&](bool success, const game::Product& p) {
            ++answers;
            ASSERT_TRUE(success);
            auto& tables = wh::ConfigManager::Instance();
            game::CommonFunction::ShowStoreBuySuccess(
                *tables.StoreData->GetDataByCashID(tables.CashData->GetDataByStoreID(p.skuid)->ID));
        });
    game.Settle();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(player.GemNum(), gems + 1200) << "granted once";

    // Two rewarded videos, each paid once to its own placement.
    std::vector<std::string> paid;
    auto handler = wh::Delegate<void(std::string)>::Lambda([&](std::string p) { paid.push_back(p); });
    game::GameADManager::eventAwardVideoCallBack += handler;
    for (const char* placement : {"free", "supply"}) {
        game::GameADManager::instance()->PlayAwardVideo(placement);
        game.Settle();
    }
    game::GameADManager::eventAwardVideoCallBack -= handler;
    EXPECT_EQ(paid, (std::vector<std::string>{"free", "supply"}));

    player.welfareData->SetSignedDay(1);
    game.Settle();

    std::ifstream file(game.Game.DataDir() / "analytics.jsonl");
    ASSERT_TRUE(file.good());
    std::set<std::string> names;
    std::string text;
    while (std::getline(file, text)) {
        const auto line = nlohmann::json::parse(text);
        if (line.value("call", "") == "logEvent") names.insert(line.value("name", ""));
    }
    for (const char* name : {"FirstOpenApp", "ads_RV_request", "ads_RV_loaded", "ads_RVbutton_click",
                             "ads_RV_show", "ads_RV_complete", "TaskData", "Welfare", "install_conversion"})
        EXPECT_TRUE(names.count(name)) << name;
}
