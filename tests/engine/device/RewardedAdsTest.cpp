/*
 * Checks which callbacks the rewarded-ads SDK raises, in which order and on which thread. In
 * manual mode LoadAd, Show and Initialize only queue their callbacks, and Pump runs them, so tests
 * can look at the state before and after. In threaded mode the callbacks run on the SDK's own
 * thread; the test uses Flush to let them finish and then steps a frame to run what they posted to
 * the main loop. AdJournal collects the events for comparison.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "DeviceTestSupport.h"
#include "engine/device/RewardedAdsSdk.h"

namespace wh::test {
namespace {

using Strings = std::vector<std::string>;

/// Attaches all seven handlers; each records its name (and argument).
struct AdJournal {
    // Guards both lists, because in threaded mode Add runs on the SDK's thread as well as on the
    // main one.
    std::mutex Mutex;
    Strings Events;
    // Entry i belongs to event i only until Take is called: Take empties Events but leaves this
    // list alone. The test that compares threads therefore reads the lists directly.
    std::vector<std::thread::id> Threads;
    void Add(std::string e) {
        std::lock_guard lock(Mutex);
        Events.push_back(std::move(e));
        Threads.push_back(std::this_thread::get_id());
    }
    Strings Take() {
        std::lock_guard lock(Mutex);
        Strings out;
        // Swapping hands over the whole batch and leaves Events empty, so the next Take returns
        // only what came later.
        out.swap(Events);
        return out;
    }
    // The handlers capture this journal by pointer, so it must stay alive as long as the ad can
    // still raise them.
    void Attach(RewardedAd& ad) {
        ad.OnAdLoaded.Add([this] { Add("loaded"); });
        ad.OnAdFailedToLoad.Add([this](const std::string& m) { Add("failedToLoad:" + m); });
        ad.OnAdOpening.Add([this] { Add("opening"); });
        ad.OnAdFailedToShow.Add([this](const std::string&) { Add("failedToShow"); });
        ad.OnAdClosed.Add([this] { Add("closed"); });
        ad.OnUserEarnedReward.Add([this](const AdReward&) { Add("earned"); });
        ad.OnPaidEvent.Add([this](const AdValue& v) { Add("paid:" + std::to_string(v.ValueMicros)); });
    }
};

AdsSettings Manual() {
    AdsSettings s;
    s.Mode = DeviceThreadMode::Manual;
    return s;
}

TEST(RewardedAds, InitializeReportsTheAdapters) {
    RewardedAdsSdk sdk(Manual());
    std::vector<AdapterStatus> got;
    sdk.Initialize([&](const std::vector<AdapterStatus>& a) { got = a; });
    EXPECT_TRUE(got.empty()) << "the completion comes from the SDK's thread, not inside the call";
    sdk.Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Name, "StandInAdapter");
    EXPECT_EQ(got[0].State, 1);
}

TEST(RewardedAds, EachShowOutcomeRaisesItsHandlersInOrder) {
    struct Case {
        AdShowOutcome Outcome;
        Strings Events;
    };
    // The reward may come before or after the close, so a close without a reward so far does not
    // prove that none will follow. The number after "paid:" is the 1500 set below.
    const std::vector<Case> cases{
        {AdShowOutcome::Earned, {"opening", "paid:1500", "earned", "closed"}},
        {AdShowOutcome::ClosedEarly, {"opening", "paid:1500", "closed"}},
        {AdShowOutcome::EarnedAfterClosed, {"opening", "paid:1500", "closed", "earned"}},
        {AdShowOutcome::FailedToShow, {"failedToShow"}},
    };
    RewardedAdsSdk sdk(Manual());
    sdk.SetPaidMicros(1500);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Outcome));
        AdJournal journal;
        // Each row needs a new ad, since showing one uses it up.
        auto ad = sdk.CreateRewardedAd("unit-1");
        journal.Attach(*ad);
        ad->LoadAd(AdRequest{});
        EXPECT_FALSE(ad->IsLoaded());
        sdk.Pump();
        ASSERT_EQ(journal.Take(), Strings{"loaded"});
        EXPECT_TRUE(ad->IsLoaded());
        EXPECT_EQ(ad->MediationAdapterClassName(), "com.kestrane.ads.StandInAdapter");
        sdk.ScriptNextShow(c.Outcome);
        ad->Show();
        // The loaded state ends inside Show itself, before any callback has run.
        EXPECT_FALSE(ad->IsLoaded()) << "an ad shows once";
        EXPECT_TRUE(journal.Take().empty());
        sdk.Pump();
        EXPECT_EQ(journal.Take(), c.Events);
    }
    // The show that failed is counted too.
    EXPECT_EQ(sdk.Shows(), 4);
}

TEST(RewardedAds, FailsTheNextLoadsThenFills) {
    AdsSettings s = Manual();
    // The count belongs to the SDK, not to an ad: each round creates a new ad, and the first two
    // loads still fail before the third fills.
    s.FailLoads = 2;
    RewardedAdsSdk sdk(s);
    AdJournal journal;
    for (int i = 0; i < 3; ++i) {
        auto ad = sdk.CreateRewardedAd("unit-1");
        journal.Attach(*ad);
        ad->LoadAd(AdRequest{});
        sdk.Pump();
    }
    EXPECT_EQ(journal.Take(), (Strings{"failedToLoad:No fill.", "failedToLoad:No fill.", "loaded"}));
    sdk.SetFill(false);
    auto ad = sdk.CreateRewardedAd("unit-1");
    journal.Attach(*ad);
    ad->LoadAd(AdRequest{});
    sdk.Pump();
    EXPECT_EQ(journal.Take(), (Strings{"failedToLoad:No fill."}));
    // Failed loads count as well: three in the loop and one after filling was switched off.
    EXPECT_EQ(sdk.Loads(), 4);
}

TEST(RewardedAds, ShowWithoutALoadedAdFailsToShowAndDetachedHandlersStaySilent) {
    RewardedAdsSdk sdk(Manual());
    AdJournal journal;
    auto ad = sdk.CreateRewardedAd("unit-1");
    journal.Attach(*ad);
    ad->Show();
    sdk.Pump();
    EXPECT_EQ(journal.Take(), (Strings{"failedToShow"}));
    ad->LoadAd(AdRequest{});
    // Detached between the request and its completion. The load still finishes, as IsLoaded shows,
    // but nobody is told.
    ad->ClearHandlers();
    sdk.Pump();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(ad->IsLoaded());
}

TEST(RewardedAds, AVideoClosedEarlyInTheWindowEarnsNothing) {
    HeadlessPresenter player;
    player.SetInteractive(true);
    player.SetWatchVideosToEnd(false);
    RewardedAdsSdk sdk(Manual(), &player);
    AdJournal journal;
    auto ad = sdk.CreateRewardedAd("unit-1");
    journal.Attach(*ad);
    ad->LoadAd(AdRequest{});
    sdk.Pump();
    journal.Take();
    ad->Show();
    sdk.Pump();
    // There is no "earned" because the video was not watched to the end, and no "paid" event
    // appears here, where no paid value was set.
    EXPECT_EQ(journal.Take(), (Strings{"opening", "closed"}));
    EXPECT_EQ(player.Videos(), 1);
}

// Threaded mode, as the game uses it: each handler hands itself to the main loop.
TEST_F(DeviceFixture, ThreadedCallbacksReachTheGameOnTheMainThreadOnly) {
    DeviceSettings s = ManualSettings();
    s.Ads.Mode = DeviceThreadMode::Threaded;
    Start(s);
    const std::thread::id mainThread = std::this_thread::get_id();
    AdJournal sdkSide;  // where the SDK called from
    AdJournal mainSide; // where the game's handlers ran
    RewardedAdsSdk& sdk = Device->Ads();
    auto ad = sdk.CreateRewardedAd(Device->Settings().Keys.AdUnitId);
    // Logs the event on the calling thread, then posts a second entry to the main loop. The posted
    // lambda copies the name, because the parameter is gone by the time the frame runs it.
    auto relay = [&](std::string name) {
        sdkSide.Add(name);
        world.Post([&mainSide, name] { mainSide.Add(name); });
    };
    ad->OnAdLoaded.Add([&] { relay("loaded"); });
    ad->OnAdOpening.Add([&] { relay("opening"); });
    ad->OnUserEarnedReward.Add([&](const AdReward&) { relay("earned"); });
    ad->OnAdClosed.Add([&] { relay("closed"); });

    ad->LoadAd(AdRequest{});
    // Flush has to come before the frame. Otherwise the frame could run before the SDK's thread
    // has posted, and the event would be missed.
    sdk.Flush();
    Frames(1);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    sdk.Flush();
    EXPECT_EQ(mainSide.Events, Strings{"loaded"}) << "nothing runs on the main loop between frames";
    Frames(1);

    EXPECT_EQ(mainSide.Events, (Strings{"loaded", "opening", "earned", "closed"}));
    for (auto id : mainSide.Threads)
        EXPECT_EQ(id, mainThread);
    ASSERT_EQ(sdkSide.Threads.size(), 4u);
    for (auto id : sdkSide.Threads)
        EXPECT_NE(id, mainThread);
}

} // namespace
} // namespace wh::test
