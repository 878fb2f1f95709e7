/*
 * Drives the simulated purchase plugin through Java-style calls and checks the text messages it
 * sends back. Calls such as IniSDK and BuyInApp only queue their answers; stepping frames lets the
 * router deliver them into Received, so a test that looks at answers calls, steps and then
 * compares. Methods with a return value, such as GetQueryPurchasesInApp, answer at once. Settings
 * must be complete before Start, and IniSDK must succeed before a purchase can. Tests on
 * PurchasePluginTest share one catalogue, while the others build their own settings to choose
 * outcomes, delays or ownership.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/JavaClass.h"
#include "engine/platform/Clock.h"

namespace wh::test {
namespace {

const std::string kPurchaseClass = "com.kestrane.googlepurchase.PurchaseActivity";
using Strings = std::vector<std::string>;

// Starts the device with a small catalogue of three products: gold1 is a consumable, noads a
// non-consumable and vip a subscription. The receiver is added but IniSDK is left to each test, so
// that the state before set-up can be tested too.
class PurchasePluginTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceSettings s = ManualSettings();
        // noads is missing from both maps on purpose of coverage: its query line then shows the
        // fallbacks, a price of $0.99 and the id in place of a name.
        s.Purchase.Prices = {{"gold1", "$0.99"}, {"vip", "$4.99"}};
        s.Purchase.Names = {{"gold1", "Pile of gold"}, {"vip", "VIP pass"}};
        Configure(s);
        Start(s);
        AddReceiver();
    }
    // Hook for a derived fixture. It runs after the prices and names are filled in and before
    // Start, so an override can still change what the device starts with.
    virtual void Configure(DeviceSettings&) {}

    JavaObject Plugin() {
        return JavaClass(kPurchaseClass).CallStatic<JavaObject>("getInstance", "Purchaser");
    }
    // The three lists are in-app ids, subscription ids and non-consumable ids. noads stands in the
    // first and the third: the first puts it on sale as an in-app product, the third keeps it
    // owned after purchase. gold1 is only in the first, so it can be bought repeatedly.
    void Ini(JavaObject& plugin, bool autoConsume = false) {
        plugin.Call("IniSDK", Strings{"gold1", "noads"}, Strings{"vip"}, Strings{"noads"}, autoConsume, false,
                    std::string("configured-key"));
    }
    /// Steps until the router has nothing left, then clears what arrived.
    void Settle() {
        // With no message delay configured the set-up answers arrive in the first frame, so three
        // leave a margin. Clearing afterwards means that a test sees only the messages its own
        // calls cause.
        Frames(3);
        Received.clear();
    }
};

TEST_F(PurchasePluginTest, IniSdkArgumentsAreRecordedInTheirOrder) {
    JavaObject plugin = Plugin();
    ASSERT_FALSE(plugin.IsNull());
    EXPECT_EQ(Device->Purchase().Receiver(), "Purchaser");
    Ini(plugin);

    // The bridge records a call as it is made, so no frame has to be stepped before reading the
    // record.
    auto calls = Device->Bridge().RecordsOf("IniSDK");
    ASSERT_EQ(calls.size(), 1u);
    const JavaArgs& a = calls[0].Args;
    // ASSERT stops the test here on a wrong count, which keeps the indexing below within bounds.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(*a[0].AsStringArray(), (Strings{"gold1", "noads"}));
    EXPECT_EQ(*a[1].AsStringArray(), (Strings{"vip"}));
    EXPECT_EQ(*a[2].AsStringArray(), (Strings{"noads"}));
    EXPECT_FALSE(*a[3].AsBool());
    EXPECT_FALSE(*a[4].AsBool());
    EXPECT_EQ(*a[5].AsString(), "configured-key");
    EXPECT_EQ(calls[0].ClassName, kPurchaseClass);

    // The static lookup came first, with the receiver name.
    auto lookups = Device->Bridge().RecordsOf("getInstance");
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].Kind, JavaCallKind::Static);
    EXPECT_EQ(*lookups[0].Args[0].AsString(), "Purchaser");
}

TEST_F(PurchasePluginTest, AnswersArriveOnALaterFrameThroughTheRouter) {
    JavaObject plugin = Plugin();
    Frames(1);
    // Read just before the call, so that a message delivered in the same frame would fail the
    // strictly-greater check below.
    const std::int64_t callFrame = Time::FrameCount();
    Ini(plugin);
    EXPECT_TRUE(Received.empty()) << "nothing may be delivered inside the call";
    Frames(1);
    ASSERT_FALSE(Received.empty());
    for (const auto& m : Received)
        EXPECT_GT(m.Frame, callFrame);
    // One set-up message, then one query message for each product: in-app ids in list order first,
    // subscriptions after them. Three products therefore give four messages.
    EXPECT_EQ(Methods(), (Strings{"onSetupSuccess", "onQuerySuccess", "onQuerySuccess", "onQuerySuccess"}));
    // The fields are id, kind, price and name, separated by semicolons. An id that contained a
    // semicolon would shift the fields after it.
    EXPECT_EQ(Received[1].Text, "gold1;inapp;$0.99;Pile of gold");
    EXPECT_EQ(Received[2].Text, "noads;inapp;$0.99;noads");
    EXPECT_EQ(Received[3].Text, "vip;subs;$4.99;VIP pass");
    for (const auto& d : Device->Router().Delivered())
        EXPECT_TRUE(d.Answered);
}

TEST_F(PurchasePluginTest, EachScriptedPurchaseOutcomeAnswersWithItsMessages) {
    struct Case {
        PurchaseOutcome Outcome;
        Strings Methods;
        Strings Texts;
    };
    // Fail and Cancel both arrive as onPurchaseFail and differ only in their text.
    // DuplicateSuccess sends the same success twice for one purchase, and UnknownId reports
    // success for an id other than the one bought, so the method name alone does not tell a
    // receiver what to grant.
    const std::vector<Case> cases{
        {PurchaseOutcome::Success, {"onPurchaseSuccess"}, {"gold1"}},
        {PurchaseOutcome::Fail, {"onPurchaseFail"}, {"purchase failed"}},
        {PurchaseOutcome::Error, {"onPurchaseError"}, {"purchase error"}},
        {PurchaseOutcome::Cancel, {"onPurchaseFail"}, {"user cancelled"}},
        {PurchaseOutcome::DuplicateSuccess, {"onPurchaseSuccess", "onPurchaseSuccess"}, {"gold1", "gold1"}},
        {PurchaseOutcome::UnknownId, {"onPurchaseSuccess"}, {"standin.unknown"}},
    };
    JavaObject plugin = Plugin();
    Ini(plugin);
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Outcome));
        // The script applies to the next purchase, so it has to be set before BuyInApp. All rows
        // run on one plugin with the same product, which works because gold1 is not kept as owned.
        Device->Purchase().ScriptNextPurchase(c.Outcome);
        plugin.Call("BuyInApp", std::string("gold1"));
        EXPECT_TRUE(Received.empty());
        Frames(1);
        Strings texts;
        for (const auto& m : Received)
            texts.push_back(m.Text);
        EXPECT_EQ(Methods(), c.Methods);
        EXPECT_EQ(texts, c.Texts);
        // Without this the next row would find this row's messages and fail its empty check.
        Received.clear();
    }
    // A consumable never stays owned, so it could be bought again each time.
    EXPECT_TRUE(plugin.Call<Strings>("GetQueryPurchasesInApp").empty());
}

TEST_F(PurchasePluginTest, NonConsumablesAndSubscriptionsStayOwned) {
    JavaObject plugin = Plugin();
    Ini(plugin);
    Settle();
    // Buys one product of each lasting kind; after the answers are delivered, each must be listed
    // by the query for its own kind and by no other.
    plugin.Call("BuyInApp", std::string("noads"));
    plugin.Call("BuySubs", std::string("vip"));
    Frames(1);
    EXPECT_EQ(plugin.Call<Strings>("GetQueryPurchasesInApp"), (Strings{"noads"}));
    EXPECT_EQ(plugin.Call<Strings>("GetQueryPurchasesSubs"), (Strings{"vip"}));
    Received.clear();

    // Buying what is owned, something unknown, or a subscription as in-app is refused.
    plugin.Call("BuyInApp", std::string("noads"));
    plugin.Call("BuyInApp", std::string("gems9"));
    plugin.Call("BuyInApp", std::string("vip"));
    Frames(1);
    // Each refused call gets its own error, in call order. vip is in the catalogue, but as a
    // subscription, so BuyInApp turns it down as well.
    EXPECT_EQ(Methods(), (Strings{"onPurchaseError", "onPurchaseError", "onPurchaseError"}));
    EXPECT_EQ(Received[0].Text, "item already owned: noads");
    EXPECT_EQ(Received[1].Text, "item unavailable: gems9");
}

TEST_F(PurchasePluginTest, ValidSubscriptionAnswersTheExpiryInMilliseconds) {
    Clock::SetUtcOffsetMinutes(0);
    // This instant is 1,700,000,000 seconds after the Unix epoch, which makes the expected expiry
    // easy to work out. The clock must be fixed before the purchase, because the expiry counts
    // from the time of buying.
    ASSERT_TRUE(Clock::SetManual("2023-11-14T22:13:20Z"));
    JavaObject plugin = Plugin();
    Ini(plugin);
    Settle();
    plugin.Call("BuySubs", std::string("vip"));
    plugin.Call("ValidSubscription", std::string("vip"));
    // gold1 is not a subscription, so this asks for the failing answer, onQuerySubValidFail.
    plugin.Call("ValidSubscription", std::string("gold1"));
    Frames(1);
    // The clock is shared by the whole process. It is reset before the ASSERT below, since a
    // failed ASSERT returns at once and would leave the fixed time in place for later tests.
    Clock::Reset();
    ASSERT_EQ(Methods(), (Strings{"onPurchaseSuccess", "onQuerySubValidFinish", "onQuerySubValidFail"}));
    // Bought at 1700000000000 ms, 30 days long.
    EXPECT_EQ(Received[1].Text, "vip;" + std::to_string(1700000000000LL + 30LL * 86400000LL));
}

TEST_F(PurchasePluginTest, AutoConsumeReportsTheConsumeAfterTheSuccess) {
    JavaObject plugin = Plugin();
    Ini(plugin, /*autoConsume=*/true);
    Settle();
    plugin.Call("BuyInApp", std::string("gold1"));
    plugin.Call("BuyInApp", std::string("noads"));
    Frames(1);
    // Two purchases give three messages: gold1 is consumed right after its success, while noads is
    // a non-consumable and is left alone even with auto-consume on.
    EXPECT_EQ(Methods(), (Strings{"onPurchaseSuccess", "onConsumeSuccess", "onPurchaseSuccess"}));
}

TEST_F(PurchasePluginTest, BuyingBeforeSetUpIsAnErrorNotASilence) {
    JavaObject plugin = Plugin();
    // IniSDK has not been called. Both calls still queue an error, so a receiver waiting for an
    // answer is not left hanging.
    plugin.Call("BuyInApp", std::string("gold1"));
    plugin.Call("QueryInventoryInApp");
    Frames(2);
    EXPECT_EQ(Methods(), (Strings{"onPurchaseError", "onQueryError"}));
}

TEST_F(PurchasePluginTest, InventoryQueriesReportOnlyTheirKind) {
    JavaObject plugin = Plugin();
    Ini(plugin);
    Settle();
    plugin.Call("QueryInventorySubs");
    Frames(1);
    // Only vip is reported; gold1 and noads belong to the in-app query. There is also no second
    // set-up message.
    ASSERT_EQ(Received.size(), 1u);
    EXPECT_EQ(Received[0].Text, "vip;subs;$4.99;VIP pass");
    EXPECT_TRUE(plugin.Call<bool>("IsGooglePlayServicesAvailable"));
}

TEST_F(PurchasePluginTest, UnknownMethodsAndWrongArgumentTypesFailWithoutAnAnswer) {
    LogCapture log(LogLevel::Error);
    JavaObject plugin = Plugin();
    // An int where the product id string belongs. The lookup goes by name and argument types, so
    // the call fails as an unknown method, and the logged signature shows the types that were
    // passed.
    JavaResult r = plugin.TryInvoke("BuyInApp", {JavaValue(std::int32_t{5})});
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(plugin.TryInvoke("Refund", {}).Ok);
    // auto-consume passed as a string: the Java signature would not match either.
    EXPECT_FALSE(plugin.TryInvoke("IniSDK", {Strings{}, Strings{}, Strings{}, "false", false, "k"}).Ok);
    Frames(2);
    EXPECT_TRUE(Received.empty());
    EXPECT_TRUE(log.Contains("no method BuyInApp(int)"));
    // The rejected IniSDK call must leave no trace: had it run in part, later purchases would meet
    // a half-initialised plugin.
    EXPECT_FALSE(Device->Purchase().IsSetUp());
}

// ---- outcomes chosen by settings

struct SetupCase {
    // Becomes the suffix of the generated test name, so GoogleTest needs it to be unique and made
    // of letters, digits or underscores.
    const char* Name;
    PurchaseSetupOutcome Setup;
    // Has no effect when Setup fails: the first two rows ask for a successful query and still
    // expect no query message.
    PurchaseQueryOutcome Query;
    Strings Methods;
    Strings Texts; ///< of the messages after the first
};

class PurchaseSetupTest : public DeviceFixture, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(PurchaseSetupTest, SetUpAndQueryFollowTheSettings) {
    const SetupCase& c = GetParam();
    DeviceSettings s = ManualSettings();
    s.Purchase.Setup = c.Setup;
    s.Purchase.Query = c.Query;
    Start(s);
    AddReceiver();
    JavaObject plugin = JavaClass(kPurchaseClass).CallStatic<JavaObject>("getInstance", "Purchaser");
    plugin.Call("IniSDK", Strings{"gold1"}, Strings{}, Strings{}, false, false, std::string("k"));
    Frames(1);
    EXPECT_EQ(Methods(), c.Methods);
    Strings texts;
    // Starts at 1 because the text of the set-up message is not compared. Rows where set-up fails
    // therefore expect no texts at all.
    for (std::size_t i = 1; i < Received.size(); ++i)
        texts.push_back(Received[i].Text);
    EXPECT_EQ(texts, c.Texts);
}

// In the malformed row the method is still onQuerySuccess, but the text has three fields instead
// of four. A receiver that splits on semicolons has to check the count before it reads the name.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PurchaseSetupTest,
    ::testing::Values(
        SetupCase{"fail", PurchaseSetupOutcome::Fail, PurchaseQueryOutcome::Success, {"onSetupFail"}, {}},
        SetupCase{"error", PurchaseSetupOutcome::Error, PurchaseQueryOutcome::Success, {"onSetupError"}, {}},
        SetupCase{"queryFail",
                  PurchaseSetupOutcome::Success,
                  PurchaseQueryOutcome::Fail,
                  {"onSetupSuccess", "onQueryFail"},
                  {"inventory query failed"}},
        SetupCase{"queryError",
                  PurchaseSetupOutcome::Success,
                  PurchaseQueryOutcome::Error,
                  {"onSetupSuccess", "onQueryError"},
                  {"inventory query error"}},
        SetupCase{"malformed",
                  PurchaseSetupOutcome::Success,
                  PurchaseQueryOutcome::Malformed,
                  {"onSetupSuccess", "onQuerySuccess"},
                  {"gold1;inapp;$0.99"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DeviceFixture, PendingPurchaseIsDeliveredAfterSetUpUnasked) {
    DeviceSettings s = ManualSettings();
    // A pending product is announced with onPurchaseSuccess although nobody called BuyInApp. An
    // owned one, vip here, causes no purchase message and shows up only in the list of owned
    // purchases.
    s.Purchase.PendingAtStartup = {"noads"};
    s.Purchase.Owned = {"vip"};
    Start(s);
    AddReceiver();
    JavaObject plugin = JavaClass(kPurchaseClass).CallStatic<JavaObject>("getInstance", "Purchaser");
    plugin.Call("IniSDK", Strings{"noads"}, Strings{"vip"}, Strings{"noads"}, false, false, std::string("k"));
    Frames(1);
    // The two query messages are for noads and vip. The pending purchase comes last, when the
    // receiver already knows the catalogue.
    EXPECT_EQ(Methods(),
              (Strings{"onSetupSuccess", "onQuerySuccess", "onQuerySuccess", "onPurchaseSuccess"}));
    EXPECT_EQ(Received.back().Text, "noads");
    EXPECT_EQ(plugin.Call<Strings>("GetQueryPurchasesSubs"), (Strings{"vip"}));
    EXPECT_EQ(plugin.Call<Strings>("GetQueryPurchasesInApp"), (Strings{"noads"}));
}

TEST_F(DeviceFixture, MessageDelayHoldsAnswersForTheConfiguredFrames) {
    DeviceSettings s = ManualSettings();
    s.Purchase.MessageDelayFrames = 3;
    Start(s);
    AddReceiver();
    JavaObject plugin = JavaClass(kPurchaseClass).CallStatic<JavaObject>("getInstance", "Purchaser");
    // Empty lists keep the answer down to the set-up message, as there is no product to report.
    plugin.Call("IniSDK", Strings{}, Strings{}, Strings{}, false, false, std::string("k"));
    // With a delay of 3, two frames must deliver nothing and the third must deliver the message.
    Frames(2);
    EXPECT_TRUE(Received.empty());
    Frames(1);
    EXPECT_EQ(Methods(), (Strings{"onSetupSuccess"}));
}

TEST_F(DeviceFixture, InteractiveConfirmDecidesThePurchase) {
    HeadlessPresenter player;
    player.SetInteractive(true);
    DeviceSettings s = ManualSettings();
    Start(s, &player);
    AddReceiver();
    JavaObject plugin = JavaClass(kPurchaseClass).CallStatic<JavaObject>("getInstance", "Purchaser");
    plugin.Call("IniSDK", Strings{"gold1"}, Strings{}, Strings{}, false, false, std::string("k"));
    Frames(2);
    Received.clear();

    // The approval is switched between two calls with no frame in between, and the answers still
    // differ. The player is thus asked inside BuyInApp, not when the message is delivered.
    player.SetApprovePurchases(false);
    plugin.Call("BuyInApp", std::string("gold1"));
    player.SetApprovePurchases(true);
    plugin.Call("BuyInApp", std::string("gold1"));
    Frames(1);
    EXPECT_EQ(player.Confirmations(), 2);
    EXPECT_EQ(Methods(), (Strings{"onPurchaseFail", "onPurchaseSuccess"}));
    EXPECT_EQ(Received[0].Text, "user cancelled");
}

TEST_F(DeviceFixture, RefusesProductIdsThatWouldBreakTheMessageFormat) {
    Start(ManualSettings());
    AddReceiver();
    LogCapture log(LogLevel::Error);
    JavaObject plugin = JavaClass(kPurchaseClass).CallStatic<JavaObject>("getInstance", "Purchaser");
    // Of the four ids, one contains the field separator, one is empty and one is 200 characters
    // long. Each of these is dropped by itself; the call goes on and keeps ok.id.
    plugin.Call("IniSDK", Strings{"ok.id", "bad;id", "", std::string(200, 'a')}, Strings{}, Strings{}, false,
                false, std::string("k"));
    ASSERT_EQ(Device->Purchase().Catalogue().size(), 1u);
    EXPECT_EQ(Device->Purchase().Catalogue()[0].Id, "ok.id");
    EXPECT_TRUE(log.Contains("product id refused"));
}

} // namespace
} // namespace wh::test
