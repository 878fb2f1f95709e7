// The analytics platform on the analytics and attribution stand-ins: what is
// queued before the start-up check and how it is flushed, a failed check,
// the bounded queue, and the attribution start and its conversion report.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/AttributionSdk.h"
#include "engine/device/DeviceEventLog.h"
#include "game/framework/Singletons.h"
#include "game/services/AnalyticsPlatform_Sdk.h"
#include "game/services/AttributionManager.h"
#include "game/services/ServiceKeys.h"

using game::AnalyticsPlatform_Sdk;

namespace {

class AnalyticsPlatformTest : public ::testing::Test {
protected:
    wh::LogCapture log{wh::LogLevel::Info};
    // Both SDKs are built on this record, so it is made before them and must outlive them.
    std::unique_ptr<wh::DeviceEventLog> record;
    std::unique_ptr<wh::AnalyticsSdk> sdk;
    std::unique_ptr<wh::AttributionSdk> attribution;
    std::shared_ptr<AnalyticsPlatform_Sdk> platform;

    // Switches the conversion report off, so tests that compare the full list of calls see only
    // what they sent themselves.
    static wh::AttributionSettings Quiet() {
        wh::AttributionSettings s;
        s.ReportAttribution = false;
        return s;
    }
    // Builds everything anew, in an order that matters: singletons are cleared first, then the
    // record, then the SDKs that write to it. The attribution manager gets its SDK before the
    // platform is initialized, because the platform's check is what later starts attribution. By
    // default nothing happens until a test completes the check and flushes.
    void Start(wh::DeviceThreadMode mode = wh::DeviceThreadMode::Manual, bool manualCheck = true,
               wh::AttributionSettings attributionSettings = Quiet()) {
        game::Singletons::ResetAll();
        game::ServiceKeys::Use(game::ServiceKeys{});
        record = std::make_unique<wh::DeviceEventLog>(std::filesystem::path{});
        wh::AnalyticsSettings settings;
        settings.Mode = mode;
        settings.ManualCheck = manualCheck;
        // A manual check needs no delay. Otherwise 3 ms keeps the check open long enough for
        // events to be queued before it ends.
        settings.CheckDelayMs = manualCheck ? 0 : 3;
        sdk = std::make_unique<wh::AnalyticsSdk>(settings, *record);
        attributionSettings.Mode = mode;
        attribution = std::make_unique<wh::AttributionSdk>(attributionSettings, *record);
        game::AttributionManager::Instance().SetSdk(attribution.get());
        platform = std::make_shared<AnalyticsPlatform_Sdk>(sdk.get());
        platform->Initialize();
    }
    void Check(wh::DependencyStatus status) {
        // CompleteCheck returning true means that a check was waiting, so this can follow Start
        // only once. The flush then runs the callbacks the result set off.
        ASSERT_TRUE(sdk->CompleteCheck(status));
        Flush();
    }
    // The first pass delivers the check's result, which starts attribution. The second runs
    // attribution's callbacks, and these may send its report to analytics. The third carries that
    // report into the record; without it those calls would be missing from Calls.
    void Flush() {
        sdk->Flush();
        attribution->Flush();
        sdk->Flush();
    }
    // The platform goes after both SDKs, so a callback still running while they shut down finds it
    // alive.
    void TearDown() override {
        attribution.reset(); // threads first
        sdk.reset();
        platform.reset();
        game::Singletons::ResetAll();
    }

    /// "name k=v k=#1" for events, "name=value" for user properties, in record order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        for (const auto& line : record->Lines()) {
            const std::string call = line.value("call", "");
            if (call == "setUserProperty") {
                out.push_back(line.value("name", "") + "=" + line.value("value", ""));
            } else if (call == "logEvent") {
                // Whole numbers are marked with "#", so the number -2 reads "#-2" and cannot be
                // mistaken for the text "-2". Keys that a line lacks read as empty text instead of
                // throwing.
                std::string text = line.value("name", "");
                if (line.contains("params"))
                    for (const auto& p : line["params"])
                        text += " " + p.value("name", "") + "=" +
                                (p.contains("int") ? "#" + std::to_string(p["int"].get<std::int64_t>())
                                                   : p.value("string", ""));
                out.push_back(text);
            }
        }
        return out;
    }
};

} // namespace

TEST_F(AnalyticsPlatformTest, QueuedDataGoesOutGroupedAfterTheCheckThenEverythingGoesStraight) {
    Start();
    const game::StringParams strings{{"where", "store"}};
    const game::IntParams ints{{"count", -2}};
    // The three kinds are mixed on purpose. The queue lets them out by kind: plain events, then
    // map events, then user properties, and within the two event kinds in the order they were
    // sent. isPayUser is set twice and goes out once, with its last value, "True".
    platform->SendEvent("first");
    platform->SendMapEvent("map1", std::vector<std::string>{"k", "v"});
    platform->SetUsereProperty("isPayUser", "False");
    platform->SendEvent("second");
    platform->SendMapEvent("map2", &strings, &ints);
    platform->SetUsereProperty("source_network", "Organic");
    platform->SetUsereProperty("isPayUser", "True");
    EXPECT_TRUE(Calls().empty()) << "nothing reaches the SDK before the check";
    EXPECT_FALSE(platform->InitSuccess());

    Check(wh::DependencyStatus::Available);
    // Sent after the check with no flush following, so it must take the direct way, and it must
    // land behind everything that was queued.
    platform->SendEvent("third");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "second", "map1 k=v", "map2 where=store count=#-2",
                                                 "isPayUser=True", "source_network=Organic", "third"}));
    EXPECT_TRUE(platform->InitSuccess());
    EXPECT_EQ(platform->QueuedCount(), 0u);
}

TEST_F(AnalyticsPlatformTest, ParameterArraysAndMapsBuildTheirParameters) {
    Start();
    Check(wh::DependencyStatus::Available);
    // The keys are written against the alphabet, so the expected texts also show that parameters
    // keep the order they were given in and are not sorted. Strings go before numbers.
    const game::StringParams strings{{"b", "2"}, {"a", "1"}};
    const game::IntParams ints{{"z", 7}, {"y", -1}};
    struct Case {
        std::function<void()> send;
        const char* expected;
    };
    const Case cases[] = {
        {[&] {
             // The array is read in pairs of key and value. "lone" has no value, so it is left out
             // and the event still goes out with the pair before it.
             platform->SendMapEvent("odd", std::vector<std::string>{"a", "1", "lone"});
         },
         "odd a=1"},
        {[&] { platform->SendMapEvent("none", std::vector<std::string>{}); }, "none"},
        {[&] { platform->SendMapEvent("both", &strings, &ints); }, "both b=2 a=1 z=#7 y=#-1"},
        {[&] { platform->SendMapEvent("ints", nullptr, &ints); }, "ints z=#7 y=#-1"},
        {[&] { platform->SendMapEvent("empty", nullptr, nullptr); }, "empty"},
    };
    for (const Case& c : cases) {
        // Calls covers the whole record, so each case is judged by growth of exactly one line. The
        // size is asserted first because the next check reads the last element.
        const std::size_t before = Calls().size();
        c.send();
        ASSERT_EQ(Calls().size(), before + 1);
        EXPECT_EQ(Calls().back(), c.expected);
    }
}

TEST_F(AnalyticsPlatformTest, AFailedCheckIsLoggedKeepsQueueingAndStillStartsAttribution) {
    Start();
    platform->SendEvent("early");
    EXPECT_FALSE(attribution->Started()) << "attribution waits for the check";
    // A failed check must neither send nor discard. "early" from before it and the two events
    // after it make the 3 still queued. Attribution does not depend on the outcome and starts all
    // the same.
    Check(wh::DependencyStatus::UnavailableMissing);
    platform->SendEvent("late");
    platform->SendMapEvent("late_map", std::vector<std::string>{"a", "b"});
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(platform->QueuedCount(), 3u);
    EXPECT_TRUE(log.Contains("UnavailableMissing", wh::LogLevel::Error));
    EXPECT_TRUE(attribution->Started());
    EXPECT_FALSE(platform->SendDirect("ads_revenue", {})) << "nothing goes straight before the check passed";
}

TEST_F(AnalyticsPlatformTest, TheQueueIsBoundedAndCountsWhatOverflows) {
    Start();
    // Five more events than fit. The queue keeps the oldest and drops the newcomers, so the last
    // one to reach the SDK is number MaxQueued - 1. The overflow is reported twice: while it
    // happens, and as a total when the queue is let out.
    for (std::size_t i = 0; i < AnalyticsPlatform_Sdk::MaxQueued + 5; ++i)
        platform->SendEvent("e" + std::to_string(i));
    EXPECT_EQ(platform->DroppedCount(), 5u);
    EXPECT_TRUE(log.Contains("dropped so far", wh::LogLevel::Warning));
    Check(wh::DependencyStatus::Available);
    EXPECT_EQ(Calls().size(), AnalyticsPlatform_Sdk::MaxQueued);
    EXPECT_EQ(Calls().back(), "e" + std::to_string(AnalyticsPlatform_Sdk::MaxQueued - 1));
    EXPECT_TRUE(log.Contains("5 events overflowed", wh::LogLevel::Warning));
}

TEST_F(AnalyticsPlatformTest, AttributionForwardsTheConversionOnlyOnceAnalyticsIsReady) {
    // These settings leave the conversion report at its default, where Quiet would turn it off.
    wh::AttributionSettings report;
    report.Network = "Meadow Ads";
    report.Campaign = "spring";
    report.Adgroup = "g1";
    report.Creative = "c7";
    for (const auto status : {wh::DependencyStatus::Available, wh::DependencyStatus::UnavailableOther}) {
        Start(wh::DeviceThreadMode::Manual, true, report);
        Check(status);
        const bool ready = status == wh::DependencyStatus::Available;
        // One conversion gives three calls: an event with all four values, then user properties
        // for network and campaign only. If analytics is not ready, none of them goes out, though
        // the attribution session itself is still tracked.
        const std::vector<std::string> expected =
            ready
                ? std::vector<std::string>{"install_conversion network=Meadow Ads campaign=spring adgroup=g1 "
                                           "creative=c7",
                                           "source_network=Meadow Ads", "source_campain=spring"}
                : std::vector<std::string>{};
        EXPECT_EQ(Calls(), expected) << wh::DependencyStatusName(status);
        EXPECT_TRUE(log.Contains("Session tracked successfully!"));
        for (const auto& m : log.Messages())
            EXPECT_EQ(m.Text.find("00000000000000000000000000000000"), std::string::npos)
                << "no device id logged";
        // Called by hand so that the next Start does not replace the record while the SDKs built
        // on it still exist. The fixture calls it once more at the end, when the pointers are
        // already empty and resetting them does nothing.
        TearDown();
    }
}

TEST_F(AnalyticsPlatformTest, ThreadedCheckNeverLetsALaterEventOvertakeAQueuedOne) {
    Start(wh::DeviceThreadMode::Threaded, false);
    // The check ends on the SDK thread while the main thread keeps sending.
    std::vector<std::string> sent;
    // 400 sleeps of at least 20 microseconds take 8 ms or more, and the check ends after about 3
    // ms, so the early events are queued and the later ones go straight.
    for (int i = 0; i < 400; ++i) {
        sent.push_back("n" + std::to_string(i));
        platform->SendEvent(sent.back());
        std::this_thread::sleep_for(std::chrono::microseconds(20)); // let the check end mid-way
    }
    Flush();
    // Comparing the full list catches a lost event, a doubled one and one out of order at the
    // moment the queue is let out.
    EXPECT_EQ(Calls(), sent);
    EXPECT_TRUE(attribution->Started());
}
