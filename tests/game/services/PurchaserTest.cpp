// The purchases on the plug-in stand-in: the product lists handed to
// "IniSDK", the parse of the product and subscription reports, the buy
// flows and their answers, and a purchase granted once however often its
// success arrives.
#include <gtest/gtest.h>

#include "ServicesGame.h"
#include "engine/device/JavaBridge.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/services/Purchaser.h"
#include "game/services/Purchaser_Google.h"
#include "support/DesignRows.h"

using game::Purchaser;
using game::Purchaser_Google;

namespace {

constexpr const char* kGemChest = "com.warhost.pack.gems"; ///< cash row 3, store row 23: 1200 gems

/// What the store row does with the answer: grants the row on success.
struct StoreRow {
    // One entry per call of the callback, so comparing with {true} checks both the result and that
    // exactly one answer came.
    std::vector<bool> answers;
    // The callback keeps a pointer to this row, so the row must stay alive until the last answer
    // has been delivered, which for a real purchase is after Settle().
    game::BuyCallBack Callback() {
        return [this](bool success, const game::Product& product) {
            answers.push_back(success);
            if (!success) return;
            auto& tables = wh::ConfigManager::Instance();
            // The product id leads to the cash row and the cash row's ID to the store row, which
            // is what gets granted. A product without a cash row is still recorded as answered,
            // but grants nothing.
            const wh::CashData* cash = tables.CashData->GetDataByStoreID(product.skuid);
            if (cash) game::CommonFunction::ShowStoreBuySuccess(*tables.StoreData->GetDataByCashID(cash->ID));
        };
    }
};

double Gems() {
    return game::PlayerData::Existing()->GemNum();
}

} // namespace

// The call is already recorded when the constructor returns, since the boot and its first frame
// make it, so no Settle() is needed. The second half adds rows to the cash table and builds the
// lists again directly.
TEST(Purchaser, IniSdkGetsTheCashTableListsInTheirOrderAndTheConfiguredKey) {
    ServicesGame game;
    const auto calls = game.Devices->Bridge().RecordsOf("IniSDK");
    ASSERT_EQ(calls.size(), 1u);
    const wh::JavaArgs& args = calls[0].Args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(*args[0].AsStringArray(),
              (std::vector<std::string>{"com.warhost.pack.starter", "com.warhost.pack.hero", kGemChest}));
    // Lists without products are passed as empty arrays, so the plug-in still gets all six
    // arguments.
    EXPECT_TRUE(args[1].AsStringArray()->empty());
    EXPECT_TRUE(args[2].AsStringArray()->empty());
    // Checks that both arguments really hold booleans before the next two lines read their values.
    ASSERT_TRUE(args[3].AsBool() && args[4].AsBool()) << "auto-consume and debug are booleans";
    EXPECT_FALSE(*args[3].AsBool());
    EXPECT_FALSE(*args[4].AsBool());
    EXPECT_EQ(*args[5].AsString(), "standinpurchasekeyforwarhostgame") << "the key from the account settings";
    std::vector<wh::JavaCallRecord> getInstance;
    // Filtered by class, because a call named getInstance may belong to another plug-in.
    for (const auto& r : game.Devices->Bridge().RecordsOf("getInstance"))
        if (r.ClassName == "com.kestrane.googlepurchase.PurchaseActivity") getInstance.push_back(r);
    ASSERT_EQ(getInstance.size(), 1u) << "the plug-in object is made once";
    EXPECT_EQ(*getInstance[0].Args[0].AsString(), "Purchaser");
    EXPECT_FALSE(game.Game.LogContains("standinpurchasekeyforwarhostgame")) << "the key is never logged";

    // Every kind of row, in table order.
    auto& cash = wh::ConfigManager::Instance().CashData;
    struct Row {
        std::uint32_t id;
        const char* gpay;
        int type;
    };
    // Ids "0" and "" are left out, and so is "odd" with its type 7. Type 0 goes to the in-app list
    // and type 2 to the subscriptions. Type 1 goes to two lists, so noads is expected both among
    // the in-app products and among the non-consumables.
    for (const Row& r : {Row{10, "0", 0}, Row{11, "vip", 2}, Row{12, "noads", 1}, Row{13, "", 0},
                         Row{14, "odd", 7}, Row{15, "coins", 0}}) {
        auto& row = AddTableRow<wh::CashDataConfig, wh::CashData>(cash, r.id);
        row.GPayID = r.gpay;
        row.ProductType = r.type;
        // Called after the raw fields are set, so that whatever the row derives from them matches.
        row.DeserializeMember();
    }
    // The lists are built from the table as it is now, so the rows added above appear without a
    // restart.
    const Purchaser::ProductLists lists = Purchaser::BuildProductLists();
    EXPECT_EQ(lists.InApp, (std::vector<std::string>{"com.warhost.pack.starter", "com.warhost.pack.hero",
                                                     kGemChest, "noads", "coins"}));
    EXPECT_EQ(lists.Subs, std::vector<std::string>{"vip"});
    EXPECT_EQ(lists.NonConsumable, std::vector<std::string>{"noads"});
}

// Reports are fed straight into the handler, without the plug-in or Settle(). A report has four
// fields split by ';': id, type, price and name.
TEST(Purchaser, ProductReportsAreParsedFieldByFieldAndTheFirstReportOfAnIdWins) {
    ServicesGame game;
    Purchaser_Google& google = *Purchaser_Google::Instance();
    struct Case {
        const char* msg;
        const char* id;    ///< the product to look at
        bool listed;       ///< it is in the list afterwards
        const char* price; ///< its price then
        game::ProductType type;
        const char* logged; ///< an error line, or ""
    };
    using T = game::ProductType;
    // The cases share one game and their order matters: the second gold1 report must find the
    // first one stored, and its $1.99 is ignored. An unknown type is logged but the product is
    // still listed, as inapp. Five fields, an empty name or only two fields reject the report with
    // an error, while a bare "0" lists nothing.
    const Case cases[] = {
        {"gold1;inapp;$0.99;Pile of gold", "gold1", true, "$0.99", T::inapp, ""},
        {"gold1;inapp;$1.99;Pile of gold", "gold1", true, "$0.99", T::inapp, ""}, // not updated
        {"vip;subs;$4.99;VIP pass", "vip", true, "$4.99", T::subs, ""},
        {"odd;weird;$1;Odd", "odd", true, "$1", T::inapp, "未知类型weird"},
        {"semi;inapp;$1;Pile;of gold", "semi", false, "", T::inapp, "错误的数据semi"},
        {"empty;inapp;$1;", "empty", false, "", T::inapp, "错误的数据empty"},
        {"short;inapp", "short", false, "", T::inapp, "错误的数据short"},
        {"0", "0", false, "", T::inapp, ""},
    };
    for (const Case& c : cases) {
        google.onQuerySuccess(c.msg);
        const game::Product* p = google.GetProduct(c.id);
        ASSERT_EQ(p != nullptr, c.listed) << c.msg;
        if (p) {
            EXPECT_EQ(p->price, c.price) << c.msg;
            EXPECT_EQ(p->productType, c.type) << c.msg;
            // A product report gives price and type only; ownership stays false until a
            // subscription report sets it.
            EXPECT_FALSE(p->ishas) << c.msg;
        }
        // The log grows over all cases, so each expected text ends in something particular to its
        // own case. An empty text means the log is not checked.
        if (*c.logged) {
            EXPECT_TRUE(game.Game.LogContains(c.logged, wh::LogLevel::Error)) << c.msg;
        }
    }
    EXPECT_EQ(google.GetProduct("gold1")->productName, "Pile of gold");
}

TEST(Purchaser, SubscriptionExpiryIsTakenOnlyInsideTheDateRange) {
    ServicesGame game;
    Purchaser_Google& google = *Purchaser_Google::Instance();
    // The product has to be known first, because the loop reads it back through GetProduct after
    // each message.
    google.onQuerySuccess("vip;subs;$4.99;VIP pass");
    struct Case {
        const char* msg;
        bool taken;
    };
    // The number is a Unix time in milliseconds. Negative, too large, trailing letters and a
    // missing number are all refused. The accepted message comes last, while ishas is still false,
    // so the change to true can only be its doing.
    for (const Case c :
         {Case{"vip;-5", false}, Case{"vip;9223372036854775807", false}, Case{"vip;12x", false},
          Case{"", false}, Case{"vip", false}, Case{"vip;1700000000000", true}}) {
        google.onQuerySubValidFinish(c.msg);
        EXPECT_EQ(google.GetProduct("vip")->ishas, c.taken) << c.msg;
    }
    // 1700000000000 ms is 1700000000 s after the start of 1970, which is this moment in UTC.
    EXPECT_EQ(google.GetProduct("vip")->ExpiryTime.ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_TRUE(game.Game.LogContains("out of range", wh::LogLevel::Error));
}

TEST(Purchaser, BuyFlowsAnswerTheStoreRowEveryTime) {
    ServicesGame game;
    game.Settle();
    Purchaser& purchaser = *Purchaser::Instance();
    // Without a finished set-up every purchase below would be refused, and the test would say
    // nothing about the buy flows.
    ASSERT_TRUE(purchaser.IsInitialized());
    auto& bridge = game.Devices->Bridge();

    // A product the store has not reported: both inventories are asked again.
    StoreRow unknown;
    purchaser.BuyProductID("com.warhost.pack.unknown", unknown.Callback());
    // The refusal arrives inside the call itself, before any Settle(). The caller gets its answer
    // now and the inventory queries only help a later attempt.
    EXPECT_EQ(unknown.answers, std::vector<bool>{false});
    EXPECT_EQ(bridge.RecordsOf("QueryInventoryInApp").size(), 1u);
    EXPECT_EQ(bridge.RecordsOf("QueryInventorySubs").size(), 1u);
    EXPECT_TRUE(bridge.RecordsOf("BuyInApp").empty());

    // A known one: bought through the plug-in, answered with success once.
    StoreRow known;
    const double gems = Gems();
    purchaser.BuyProductID(kGemChest, known.Callback());
    ASSERT_EQ(bridge.RecordsOf("BuyInApp").size(), 1u);
    EXPECT_EQ(*bridge.RecordsOf("BuyInApp")[0].Args[0].AsString(), kGemChest);
    EXPECT_TRUE(known.answers.empty()) << "the answer comes later, as a message";
    game.Settle();
    EXPECT_EQ(known.answers, std::vector<bool>{true});
    EXPECT_EQ(Gems(), gems + 1200);

    // Failures and cancels answer with a failure and the toast; nothing is granted.
    for (wh::PurchaseOutcome outcome :
         {wh::PurchaseOutcome::Fail, wh::PurchaseOutcome::Error, wh::PurchaseOutcome::Cancel}) {
        // Chooses the outcome of the next purchase only, so it is set again before each buy.
        game.Devices->Purchase().ScriptNextPurchase(outcome);
        // A new row for each outcome, so its list holds the answer to this purchase alone.
        StoreRow row;
        purchaser.BuyProductID(kGemChest, row.Callback());
        game.Settle();
        EXPECT_EQ(row.answers, std::vector<bool>{false}) << int(outcome);
        // The 1200 is from the successful purchase earlier; the total must not move from there.
        EXPECT_EQ(Gems(), gems + 1200);
    }
    EXPECT_TRUE(game.Game.LogContains("The store is not available right now"));
}

TEST(Purchaser, ASetUpThatFailsOrErrsRefusesLaterPurchasesWithAnAnswer) {
    for (wh::PurchaseSetupOutcome setup : {wh::PurchaseSetupOutcome::Fail, wh::PurchaseSetupOutcome::Error}) {
        wh::DeviceSettings s = ServicesGame::ManualSettings();
        // Has to be set before the game is constructed, because the boot starts the set-up.
        s.Purchase.Setup = setup;
        ServicesGame game(s);
        game.Settle();
        // Both outcomes end in the same state, so the purchases below are refused alike.
        EXPECT_EQ(Purchaser_Google::Existing()->State(), game::PurChaserIniState::IniFail) << int(setup);
        EXPECT_TRUE(game.Game.LogContains("hint: The store is not available right now"));
        StoreRow row;
        Purchaser::Instance()->BuyProductID(kGemChest, row.Callback());
        // Answered without another Settle(): the refusal is immediate and, as the last check
        // shows, the plug-in is not asked to buy.
        EXPECT_EQ(row.answers, std::vector<bool>{false});
        EXPECT_TRUE(game.Game.LogContains("BuyProductID FAIL. Not initialized."));
        EXPECT_TRUE(game.Devices->Bridge().RecordsOf("BuyInApp").empty());
    }
}

TEST(Purchaser, BuyingBeforeTheSetUpAnsweredIsRefused) {
    ServicesGame game; // the set-up answer is still on its way
    StoreRow row;
    Purchaser::Instance()->BuyProductID(kGemChest, row.Callback());
    // An unfinished set-up counts like a failed one: the caller gets a failure at once and is not
    // left waiting.
    EXPECT_EQ(row.answers, std::vector<bool>{false});
}

TEST(Purchaser, AProductIsGrantedOnceHoweverOftenItsSuccessArrives) {
    struct Case {
        const char* name;
        wh::PurchaseOutcome outcome;      ///< of a purchase the store row waits for
        std::vector<std::string> pending; ///< successes the store delivers at start, unasked
        std::vector<bool> answers;
    };
    // In the first case a purchase is waited for and its success arrives again; the row must hear
    // one answer. In the second no callback was ever passed, so the answers stay empty, yet the
    // product must still be granted.
    const Case cases[] = {
        {"re-delivered success", wh::PurchaseOutcome::DuplicateSuccess, {}, {true}},
        {"unasked success delivered twice", wh::PurchaseOutcome::Success, {kGemChest, kGemChest}, {}},
    };
    for (const Case& c : cases) {
        wh::DeviceSettings s = ServicesGame::ManualSettings();
        s.Purchase.Outcome = c.outcome;
        s.Purchase.PendingAtStartup = c.pending;
        ServicesGame game(s);
        // Read before Settle(), so that the successes pending at start-up fall between this value
        // and the final check.
        const double gems = Gems();
        StoreRow row;
        // This purchase comes before the set-up has answered and is refused. The one after
        // Settle() succeeds, so the answers grow from {false} to {false, true}, and erasing the
        // first leaves the expected {true}.
        if (c.pending.empty()) Purchaser::Instance()->BuyProductID(kGemChest, row.Callback());
        game.Settle(); // the set-up, then the purchase
        if (c.pending.empty()) {
            Purchaser::Instance()->BuyProductID(kGemChest, row.Callback());
            game.Settle();
            row.answers.erase(row.answers.begin()); // the refusal before the set-up answered
        }
        EXPECT_EQ(row.answers, c.answers) << c.name;
        // Two deliveries must add 1200 gems, not 2400, and the gift bag count of store row 23 must
        // be 1, whether or not a callback was waiting.
        EXPECT_EQ(Gems(), gems + 1200) << c.name;
        EXPECT_EQ(game::PlayerData::Existing()->GetStoreGiftBagCount(23), 1) << c.name;
    }
}
