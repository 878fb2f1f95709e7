/*
 * Checks how device settings are layered: built-in defaults, then device.json from the data
 * folder, then section.key=value options. LoadFromFolder and ApplyJson return false with a reason
 * when they refuse a document, and a refused document changes nothing.
 * DeviceServices::LoadSettings runs the layers together and logs errors instead of returning them,
 * so a bad file or option does not stop the rest from applying.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceSettings.h"

namespace wh::test {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    // Binary mode keeps the byte count exact, which the size limit test relies on. The temporary
    // stream closes at the end of the statement, so the file is complete before anything loads it.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(DeviceSettings, TheDataFolderFileSetsTheOutcomes) {
    TempFolder data;
    Write(data.Path() / "device.json", R"({
        "purchase": {"outcome": "Cancel", "prices": {"gold1": "$1.99"}, "pending_at_startup": ["noads"]},
        "ads": {"mode": "manual", "fail_loads": 2, "show": "closed_early", "paid_micros": 1200},
        "analytics": {"check": "unavailable_updating", "check_delay_ms": 50},
        "attribution": {"network": "Organic", "deferred_deeplink": "warhost://x"},
        "classes": {"vibrator": "com.example.Buzz$Inner"},
        "keys": {"ad_unit_id": "unit/1", "purchase_app_key": "abc"},
        "interactive": true})");
    DeviceSettings s;
    std::string error;
    ASSERT_TRUE(s.LoadFromFolder(data.Path(), error)) << error;
    // Outcome names may be capitalised, as "Cancel" is here, or written in lower case with
    // underscores, as "closed_early" is for ClosedEarly.
    EXPECT_EQ(s.Purchase.Outcome, PurchaseOutcome::Cancel);
    EXPECT_EQ(s.Purchase.Prices.at("gold1"), "$1.99");
    EXPECT_EQ(s.Purchase.PendingAtStartup, std::vector<std::string>{"noads"});
    EXPECT_EQ(s.Ads.Mode, DeviceThreadMode::Manual);
    EXPECT_EQ(s.Ads.FailLoads, 2);
    EXPECT_EQ(s.Ads.Show, AdShowOutcome::ClosedEarly);
    EXPECT_EQ(s.Ads.PaidMicros, 1200);
    EXPECT_EQ(s.Analytics.Check, DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(s.Analytics.CheckDelayMs, 50);
    EXPECT_EQ(s.Attribution.DeferredDeeplink, "warhost://x");
    // The dollar sign separates an inner class in a Java class name, so validation has to let it
    // through while still refusing path-like text.
    EXPECT_EQ(s.Classes.Vibrator, "com.example.Buzz$Inner");
    EXPECT_EQ(s.Keys.AdUnitId, "unit/1");
    EXPECT_TRUE(s.Interactive);
}

TEST(DeviceSettings, NoFileMeansDefaults) {
    TempFolder data;
    DeviceSettings s;
    std::string error;
    // A missing file counts as success and not as an error, so callers need no existence check of
    // their own.
    EXPECT_TRUE(s.LoadFromFolder(data.Path(), error));
    EXPECT_EQ(s.Purchase.Outcome, PurchaseOutcome::Success);
    EXPECT_EQ(s.Classes.Purchase, "com.kestrane.googlepurchase.PurchaseActivity");
}

TEST(DeviceSettings, BadDocumentsAreRefusedWholeWithTheReason) {
    struct Case {
        const char* Json;
        const char* Reason;
    };
    // Reason is matched as a part of the error text, so the message may say more than what is
    // listed here.
    const std::vector<Case> cases{
        {R"({"purchase": {"outcome": "maybe"}})", "purchase.outcome: unknown value"},
        {R"({"purchase": {"colour": 1}})", "purchase.colour: unknown key"},
        {R"({"weather": {"rain": true}})", "unknown section"},
        {R"({"ads": {"fail_loads": -1}})", "ads.fail_loads: wants a number from 0 to 1000"},
        {R"({"ads": {"fail_loads": "2"}})", "wants a whole number"},
        {R"({"purchase": {"prices": {"gold1": "$1;99"}}})", "gold1: text"},
        {R"({"purchase": {"prices": {"../x": "$1"}}})", "is not a product id"},
        {R"({"purchase": {"owned": ["a;b"]}})", "purchase.owned"},
        {R"({"classes": {"purchase": "../../bin/sh"}})", "classes.purchase"},
        {R"({"attribution": {"deferred_deeplink": "has space"}})", "attribution.deferred_deeplink"},
        {R"([1, 2])", "wants a JSON object"},
    };
    for (const auto& c : cases) {
        DeviceSettings s;
        // A marker that differs from the 3 added below and from the values in the cases, so a
        // partly applied document is noticed.
        s.Ads.FailLoads = 7;
        std::string error;
        // Every case also carries a valid change first: it must not survive the refusal.
        nlohmann::json doc = nlohmann::json::parse(c.Json);
        // The first case becomes ads.fail_loads 3 next to the bad purchase.outcome. Cases with
        // their own fail_loads keep it, and the array case is skipped because an array has no keys
        // to add to. json sorts object keys, so "ads" stands ahead of the faulty sections.
        if (doc.is_object())
            doc["ads"]["fail_loads"] =
                doc["ads"].contains("fail_loads") ? doc["ads"]["fail_loads"] : nlohmann::json(3);
        EXPECT_FALSE(s.ApplyJson(doc, error)) << c.Json;
        EXPECT_NE(error.find(c.Reason), std::string::npos) << c.Json << " -> " << error;
        EXPECT_EQ(s.Ads.FailLoads, 7) << c.Json;
    }
}

TEST(DeviceSettings, OversizedOrBrokenFilesAreRefusedWithThePath) {
    TempFolder data;
    DeviceSettings s;
    std::string error;
    // One byte over the limit. Spaces alone are not valid JSON either, so the expected message
    // also shows that the size is checked before parsing.
    Write(data.Path() / "device.json", std::string(DeviceSettings::MaxFileBytes + 1, ' '));
    EXPECT_FALSE(s.LoadFromFolder(data.Path(), error));
    EXPECT_NE(error.find("device.json: larger than"), std::string::npos) << error;
    Write(data.Path() / "device.json", "{\"ads\": ");
    EXPECT_FALSE(s.LoadFromFolder(data.Path(), error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(DeviceSettings, CommandLineOptionsOverrideTheFile) {
    TempFolder data;
    Write(data.Path() / "device.json", R"({"purchase": {"outcome": "fail"}, "ads": {"fill": true}})");
    LogCapture log(LogLevel::Error);
    // Values are read as JSON where they can be, as with 4, false and ["vip"], while bare words
    // such as duplicate_success and unit-7 are taken as text. The last two options are wrong on
    // purpose: they are logged and the others still apply.
    DeviceSettings s = DeviceServices::LoadSettings(
        data.Path(),
        {"purchase.outcome=duplicate_success", "ads.fill=false", "ads.fail_loads=4",
         "purchase.owned=[\"vip\"]", "keys.ad_unit_id=unit-7", "interactive=true", "ads.bogus=1", "nodot"});
    EXPECT_EQ(s.Purchase.Outcome, PurchaseOutcome::DuplicateSuccess);
    EXPECT_FALSE(s.Ads.Fill);
    EXPECT_EQ(s.Ads.FailLoads, 4);
    EXPECT_EQ(s.Purchase.Owned, std::vector<std::string>{"vip"});
    EXPECT_EQ(s.Keys.AdUnitId, "unit-7");
    EXPECT_TRUE(s.Interactive);
    EXPECT_TRUE(log.Contains("ads.bogus: unknown key"));
    EXPECT_TRUE(log.Contains("wants section.key=value"));
}

TEST(DeviceSettings, ABadFileLeavesTheDefaultsInForce) {
    TempFolder data;
    // The outcome is valid and only "setup" is wrong, yet the outcome must remain Success because
    // the file is refused as a whole.
    Write(data.Path() / "device.json", R"({"purchase": {"outcome": "cancel", "setup": "sideways"}})");
    LogCapture log(LogLevel::Error);
    DeviceSettings s = DeviceServices::LoadSettings(data.Path(), {});
    EXPECT_EQ(s.Purchase.Outcome, PurchaseOutcome::Success);
    EXPECT_TRUE(log.Contains("defaults kept"));
}

} // namespace
} // namespace wh::test
