/*
 * Checks that calls made on the analytics and attribution SDK objects end up in the device event
 * log, and that callbacks report the configured outcome. The analytics tests build the SDK
 * directly over a DeviceEventLog and start the dependency check first, because calls are held
 * until that check passes. The attribution tests go through DeviceFixture and collect callback
 * results in fields guarded by a mutex. Flush is the meeting point in both halves: results
 * produced on an SDK thread may be read after it returns, not before.
 */
#include <gtest/gtest.h>

#include <thread>

#include "DeviceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/AttributionSdk.h"
#include "engine/device/DeviceEventLog.h"

namespace wh::test {
namespace {

using nlohmann::json;

/// The calls of the log as "call name" strings, leaving out the check lines.
std::vector<std::string> Calls(const std::vector<json>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        // On a const json, operator[] does not add a missing key, so a line handed to this helper
        // must carry "call".
        const std::string call = l["call"];
        if (call == "checkDependencies") continue;
        // A line with call "logEvent" and name "after" gives "logEvent after"; a line without a
        // name, such as checkComplete, gives the bare call.
        out.push_back(call + (l.contains("name") ? " " + l["name"].get<std::string>() : std::string()));
    }
    return out;
}

// Turns the log's in-memory lines into the type that ReadJsonLines returns, by printing and
// parsing them again. ordered_json and json are different types, and json sorts its keys, so the
// comparison no longer depends on the order in which keys were written.
std::vector<json> Plain(const std::vector<nlohmann::ordered_json>& lines) {
    std::vector<json> out;
    for (const auto& l : lines)
        out.push_back(json::parse(l.dump()));
    return out;
}

TEST(Analytics, CallsBeforeTheCheckAreHeldAndWrittenInOrderWhenItPasses) {
    TempFolder data;
    DeviceEventLog log(data.Path());
    AnalyticsSettings s;
    s.Mode = DeviceThreadMode::Threaded;
    // Keeps the check open until CompleteCheck is called, so the calls below are certain to arrive
    // while it is pending, even with a real worker thread.
    s.ManualCheck = true;
    AnalyticsSdk sdk(s, log);

    std::thread::id continuationThread;
    const AnalyticsSdk::App* appInContinuation = nullptr;
    // The continuation writes to locals captured by reference from another thread, so they must
    // not be read until Flush has returned.
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        continuationThread = std::this_thread::get_id();
        // Must already be set here: the instance exists by the time the continuation runs,
        // although it is still null before the check completes.
        appInContinuation = sdk.DefaultInstance();
        EXPECT_EQ(status, DependencyStatus::Available);
        // Expected after the three held calls in the list below, which fixes the order: held calls
        // are written out ahead of what the continuation logs.
        sdk.LogEvent("from_continuation");
    });
    sdk.LogEvent("FirstOpenApp");
    sdk.LogEvent("ads_RVbutton_click", {AnalyticsParameter::String("location", "main")});
    sdk.SetUserProperty("isPayUser", "False");
    EXPECT_EQ(sdk.DefaultInstance(), nullptr);
    // Two events and one user property wait here; user properties are held in the same queue order
    // as events.
    EXPECT_EQ(sdk.HeldCount(), 3u);
    // The log may already have the line for the start of the check. Calls leaves it out, so an
    // empty list means that no held call was written early.
    EXPECT_EQ(Calls(ReadJsonLines(log.FilePath())), std::vector<std::string>{});

    ASSERT_TRUE(sdk.CompleteCheck(DependencyStatus::Available));
    EXPECT_FALSE(sdk.CompleteCheck(DependencyStatus::Available)) << "one check, one result";
    sdk.Flush();
    // Comes after the Flush and is expected in the file without a second one, since nothing is
    // held once the check has passed.
    sdk.LogEvent("after");

    EXPECT_NE(continuationThread, std::this_thread::get_id());
    EXPECT_NE(appInContinuation, nullptr);
    EXPECT_EQ(sdk.HeldCount(), 0u);
    EXPECT_EQ(Calls(ReadJsonLines(log.FilePath())),
              (std::vector<std::string>{"checkComplete", "logEvent FirstOpenApp",
                                        "logEvent ads_RVbutton_click", "setUserProperty isPayUser",
                                        "logEvent from_continuation", "logEvent after"}));
}

TEST(Analytics, TheJsonLinesKeepStringsAndIntegersApart) {
    TempFolder data;
    DeviceEventLog log(data.Path());
    AnalyticsSettings s;
    s.Mode = DeviceThreadMode::Manual;
    AnalyticsSdk sdk(s, log);
    sdk.CheckAndFixDependenciesAsync(nullptr);
    sdk.Flush();
    // The integer 5'000'000'000 does not fit in 32 bits, so narrowing anywhere on the way to the
    // file would change the value compared below.
    sdk.LogEvent("ads_revenue", {AnalyticsParameter::String("network", "com.kestrane.ads.StandInAdapter"),
                                 AnalyticsParameter::Int("valuemicros", 5'000'000'000LL),
                                 AnalyticsParameter::String("adUnitId", "unit")});
    auto lines = ReadJsonLines(log.FilePath());
    // The start of the check, its completion and the event make three lines. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["seq"], 1);
    EXPECT_EQ(lines[1]["status"], "Available");
    const json& e = lines[2];
    EXPECT_EQ(e["sdk"], "analytics");
    EXPECT_EQ(e["name"], "ads_revenue");
    ASSERT_EQ(e["params"].size(), 3u);
    // A parameter's type is carried by its key: text is stored under "string" and whole numbers
    // under "int", next to "name".
    EXPECT_EQ(e["params"][0], (json{{"name", "network"}, {"string", "com.kestrane.ads.StandInAdapter"}}));
    EXPECT_EQ(e["params"][1], (json{{"name", "valuemicros"}, {"int", 5'000'000'000LL}}));
    EXPECT_EQ(Plain(log.Lines()), lines) << "the file and the memory record agree";
}

TEST(Analytics, AFailedCheckKeepsCallsHeldAndReportsItsStatus) {
    DeviceEventLog log({});
    AnalyticsSettings s;
    // In manual mode the result waits for Flush, which is why the status is still empty right
    // after the check was requested.
    s.Mode = DeviceThreadMode::Manual;
    s.Check = DependencyStatus::UnavailableMissing;
    AnalyticsSdk sdk(s, log);
    std::optional<DependencyStatus> got;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus st) { got = st; });
    sdk.LogEvent("GiftOpen");
    EXPECT_FALSE(got.has_value());
    LogCapture capture(LogLevel::Warning);
    sdk.Flush();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(capture.Contains("UnavailableMissing"));
    sdk.LogEvent("GiftGet");
    EXPECT_EQ(sdk.DefaultInstance(), nullptr);
    // One call was made before the failure and one after it. Both stay held, because a failed
    // check neither writes nor drops them.
    EXPECT_EQ(sdk.HeldCount(), 2u);
    // A later caller gets the same answer.
    std::optional<DependencyStatus> second;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus st) { second = st; });
    sdk.Flush();
    EXPECT_EQ(second, DependencyStatus::UnavailableMissing);
}

TEST(Analytics, BadNamesAreRefusedAndLongValuesCut) {
    DeviceEventLog log({});
    AnalyticsSettings s;
    s.Mode = DeviceThreadMode::Manual;
    AnalyticsSdk sdk(s, log);
    // The check is passed first so that accepted calls are written at once. A refused name then
    // shows up as a missing line and cannot be mistaken for a held call.
    sdk.CheckAndFixDependenciesAsync(nullptr);
    sdk.Flush();
    LogCapture capture(LogLevel::Warning);
    sdk.LogEvent("");
    sdk.LogEvent("1starts_with_digit");
    // One of four refused names: empty, starting with a digit, 41 characters long, and containing
    // a space.
    sdk.LogEvent(std::string(41, 'a'));
    sdk.LogEvent("has space");
    sdk.SetUserProperty("source_campain", std::string(300, 'x'));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u); // check start, check end, the property
    // A value that is too long is treated differently from a bad name: the property is still
    // written, with its 300 characters cut to the limit.
    EXPECT_EQ(lines[2]["value"].get<std::string>().size(), AnalyticsSdk::MaxValueLength);
    EXPECT_TRUE(capture.Contains("event name refused", LogLevel::Error));
}

TEST(Analytics, CallsFromManyThreadsAreAllRecorded) {
    DeviceEventLog log({});
    AnalyticsSettings s;
    s.Mode = DeviceThreadMode::Threaded;
    AnalyticsSdk sdk(s, log);
    // The threads start without waiting for this check, so some of their events may be held and
    // others written directly. Both routes have to end up in the same record.
    sdk.CheckAndFixDependenciesAsync(nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&sdk, t] {
            for (int i = 0; i < 50; ++i)
                sdk.LogEvent("e", {AnalyticsParameter::Int("t", t), AnalyticsParameter::Int("i", i)});
        });
    for (auto& th : threads)
        th.join();
    sdk.Flush();
    auto lines = log.Lines();
    int events = 0;
    std::int64_t lastSeq = 0;
    for (const auto& l : lines) {
        // Sequence numbers must rise strictly from one line to the next, so a repeated or swapped
        // number fails here. The order of events between threads is left open.
        EXPECT_GT(l["seq"].get<std::int64_t>(), lastSeq);
        lastSeq = l["seq"];
        if (l["call"] == "logEvent") ++events;
    }
    // Four threads with 50 events each make 200; the check lines are not counted.
    EXPECT_EQ(events, 200);
}

// ---- attribution

class AttributionTest : public DeviceFixture {
protected:
    // The callbacks capture this, and the fields of this class are destroyed before the base's
    // Device. DeviceFixture::TearDown resets Device ahead of that, so an override in this class
    // would have to call it.
    AttributionConfig Config() {
        AttributionConfig c;
        // A recognisable marker that the first test searches for in the written log.
        c.AppToken = "secret-app-token";
        c.Environment = AttributionEnvironment::Production;
        c.LogLevel = AttributionLogLevel::Verbose;
        c.SendInBackground = true;
        // Asks for the link to be launched, so the test shows that it stays unopened even when the
        // configuration wants the opposite.
        c.LaunchDeferredDeeplink = true;
        c.AttributionChanged = [this](const AttributionReport& r) {
            std::lock_guard lock(Mutex);
            Network = r.Network;
            Campaign = r.Campaign;
            CallbackThread = std::this_thread::get_id();
        };
        c.SessionSuccess = [this](const AttributionSessionSuccess&) {
            std::lock_guard lock(Mutex);
            Sessions++;
        };
        c.EventSuccess = [this](const AttributionEventSuccess& e) {
            std::lock_guard lock(Mutex);
            Tracked.push_back(e.EventToken);
        };
        c.DeferredDeeplink = [this](const std::string& url) {
            std::lock_guard lock(Mutex);
            Deeplink = url;
        };
        return c;
    }
    // Guards the fields below, which callbacks may write from the SDK's own thread while the test
    // thread reads them.
    std::mutex Mutex;
    std::string Network, Campaign, Deeplink;
    std::vector<std::string> Tracked;
    int Sessions = 0;
    std::thread::id CallbackThread;
};

TEST_F(AttributionTest, ReportsFromItsOwnThreadAndNeverOpensTheDeepLink) {
    DeviceSettings s = ManualSettings();
    // Replaces the fixture's manual mode, since the test compares the callback's thread with its
    // own.
    s.Attribution.Mode = DeviceThreadMode::Threaded;
    s.Attribution.Network = "Unattributed";
    s.Attribution.Campaign = "spring";
    s.Attribution.DeferredDeeplink = "warhost://reward?id=1";
    Start(s);
    AttributionSdk& sdk = Device->Attribution();
    ASSERT_TRUE(sdk.Start(Config()));
    EXPECT_FALSE(sdk.Start(Config()));
    EXPECT_TRUE(sdk.TrackEvent("abc123"));
    // Refused for its form, so it must be absent from both the callback's list and the SDK's list
    // below.
    EXPECT_FALSE(sdk.TrackEvent("bad token!"));
    sdk.Flush();

    std::lock_guard lock(Mutex);
    EXPECT_EQ(Network, "Unattributed");
    EXPECT_EQ(Campaign, "spring");
    EXPECT_EQ(Sessions, 1);
    EXPECT_NE(CallbackThread, std::this_thread::get_id());
    EXPECT_EQ(Tracked, std::vector<std::string>{"abc123"});
    EXPECT_EQ(sdk.TrackedTokens(), std::vector<std::string>{"abc123"});
    EXPECT_EQ(Deeplink, "warhost://reward?id=1");
    EXPECT_EQ(sdk.ReportedDeeplinks().size(), 1u);
    EXPECT_TRUE(Device->Activity().Links().empty()) << "a deep link must never be opened";

    // The record has the start, the token and the link marked unopened, and no app token.
    std::ifstream in(Device->EventLog().FilePath());
    // Reads the file as raw text instead of parsed fields, so the app token would be found under
    // whatever key or message it appeared.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("secret-app-token"), std::string::npos);
    // Without this flag the loop would pass when no deep link line was written at all.
    bool sawLink = false;
    for (const auto& l : ReadJsonLines(Device->EventLog().FilePath()))
        if (l["call"] == "deferredDeeplink") {
            sawLink = true;
            EXPECT_EQ(l["opened"], false);
        }
    EXPECT_TRUE(sawLink);
}

TEST_F(AttributionTest, TrackingBeforeStartIsRefusedAndAFailedSessionIsReported) {
    DeviceSettings s = ManualSettings();
    s.Attribution.SessionSuccess = false;
    s.Attribution.ReportAttribution = false;
    Start(s);
    AttributionSdk& sdk = Device->Attribution();
    LogCapture capture(LogLevel::Error);
    // Attribution has not been started yet, so even a well-formed token is refused.
    EXPECT_FALSE(sdk.TrackEvent("abc123"));
    int failures = 0;
    AttributionConfig c = Config();
    c.SessionFailure = [&](const AttributionSessionFailure& f) {
        ++failures;
        EXPECT_TRUE(f.WillRetry);
    };
    sdk.Start(c);
    sdk.Flush();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Sessions, 0);
    // With ReportAttribution off the attribution callback does not run, so the field keeps its
    // initial empty value.
    EXPECT_TRUE(Network.empty());
}

} // namespace
} // namespace wh::test
