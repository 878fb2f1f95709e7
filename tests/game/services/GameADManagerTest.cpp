// The rewarded-video service on the ads stand-in: the reward's timing and
// placement, the reload schedule, the order races between the close and the
// earned report, a failed show, and callbacks from the SDK's own thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ServicesGame.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameADManagerSdk.h"

using game::GameADManager;
using game::GameADManagerSdk;

namespace {

/// Records the placements one reward event delivers while it is subscribed.
struct RewardListener {
    std::vector<std::string> paid;
    std::vector<std::thread::id> threads;
    // The handler is kept as a member so that the destructor can remove the very delegate the
    // constructor added. It captures this, so a listener must stay where it was made.
    wh::Delegate<void(std::string)> handler = wh::Delegate<void(std::string)>::Lambda([this](std::string p) {
        paid.push_back(p);
        threads.push_back(std::this_thread::get_id());
    });
    wh::Event<std::string>& event;
    explicit RewardListener(wh::Event<std::string>& e) : event(e) { event += handler; }
    // The events are static and outlive any one game. A handler left behind would be called in a
    // later test through a listener that is gone.
    ~RewardListener() { event -= handler; }
};

int WatchAdCount() {
    game::PlayerData* data = game::PlayerData::Existing();
    // Without player data the result is -1 both before and after, so a test that expects one more
    // than before fails instead of passing on nothing.
    return data && data->taskData ? int(data->taskData->Progress(10005, 2, 27).first) : -1;
}

// The change comes as a plain function pointer, so the lambdas passed in cannot capture anything.
wh::DeviceSettings WithAds(void (*change)(wh::AdsSettings&)) {
    wh::DeviceSettings s = ServicesGame::ManualSettings();
    change(s.Ads);
    return s;
}

} // namespace

TEST(GameADManager, WatchedVideoPaysOnceOneFrameAfterTheCloseAndCountsTheTask) {
    ServicesGame game;
    game.Settle();
    // Playing needs a loaded video, so the test stops here if settling did not bring one.
    ASSERT_TRUE(GameADManager::HasAwardVideoAD("supply"));
    RewardListener reward(GameADManager::eventAwardVideoCallBack);
    RewardListener failed(GameADManager::eventAwardVideoFailed);
    const int tasksBefore = WatchAdCount();

    GameADManager::instance()->PlayAwardVideo("supply");
    // The SDK is pumped and the frames are stepped one by one here, because Settle would run past
    // the very frame in which nothing may be paid yet.
    game.Devices->Ads().Pump(); // opening, earned, closed
    game.Game.StepFrames(1);    // the main loop handles them: the close starts the one-frame wait
    EXPECT_TRUE(reward.paid.empty()) << "not in the frame of the close";
    game.Game.StepFrames(1);
    EXPECT_EQ(reward.paid, std::vector<std::string>{"supply"});
    game.Settle();
    EXPECT_EQ(reward.paid.size(), 1u) << "once";
    EXPECT_TRUE(failed.paid.empty());
    // The reward also counts one watched video for the task, and the analytics below show one
    // click, one show and one completion, each with the placement.
    EXPECT_EQ(WatchAdCount(), tasksBefore + 1);
    EXPECT_TRUE(GameADManager::HasAwardVideoAD("supply")) << "the next ad loaded after the close";
    const auto shows = game.Events("ads_RV_show"), completes = game.Events("ads_RV_complete");
    EXPECT_EQ(shows, std::vector<std::string>{"ads_RV_show location=supply"});
    EXPECT_EQ(completes, std::vector<std::string>{"ads_RV_complete location=supply"});
    EXPECT_EQ(game.Events("ads_RVbutton_click"),
              std::vector<std::string>{"ads_RVbutton_click location=supply"});
}

TEST(GameADManager, OnlyTheScreenOfThePlacementGrants) {
    ServicesGame game;
    game.Settle();
    // Two screens over each other: the store and the refill offer.
    int storeGrants = 0, refillGrants = 0;
    // The reward event reaches every subscriber, whichever screen asked for the video. Each
    // handler compares the placement itself, and the comparison adds 1 or 0, so only "replenish"
    // may count.
    auto store = wh::Delegate<void(std::string)>::Lambda([&](std::string p) { storeGrants += p == "free"; });
    auto refill =
        wh::Delegate<void(std::string)>::Lambda([&](std::string p) { refillGrants += p == "replenish"; });
    GameADManager::eventAwardVideoCallBack += store;
    GameADManager::eventAwardVideoCallBack += refill;
    GameADManager::instance()->PlayAwardVideo("replenish");
    game.Settle();
    EXPECT_EQ(refillGrants, 1);
    EXPECT_EQ(storeGrants, 0);
    // These handlers write to local counters, so they are taken off the static event before the
    // counters go out of scope.
    GameADManager::eventAwardVideoCallBack -= store;
    GameADManager::eventAwardVideoCallBack -= refill;
}

TEST(GameADManager, FailedLoadsRetryAfter30And60And90SecondsThenWithdrawTheButtons) {
    // Four failures cover the first load and all three retries, so no video ever arrives.
    ServicesGame game(WithAds([](wh::AdsSettings& a) { a.FailLoads = 4; }));
    game.Settle();
    auto& ads = game.Devices->Ads();
    struct Step {
        double seconds;
        int loads;
    };
    // The first load fails at start; each retry waits its delay in game time.
    for (const Step& step : {Step{0, 1}, Step{29, 1}, Step{1.2, 2}, Step{58, 2}, Step{2, 3}, Step{88, 3},
                             Step{2, 4}, Step{300, 4}}) {
        // Each wait is tested just before and just after it ends. 29 s is too early for the first
        // retry and 30.2 s brings load 2; 58 s more is too early and 60 s brings load 3; 88 s is
        // too early and 90 s brings load 4. Another 300 s brings no fifth.
        game.Advance(step.seconds);
        EXPECT_EQ(ads.Loads(), step.loads) << "after " << step.seconds << " s more";
        // While a retry is still to come the button stays on offer, although no video is loaded.
        // It is withdrawn only after the fourth failure.
        if (step.loads < 4) {
            EXPECT_TRUE(GameADManager::AwardVideoBtnState()) << "retries left";
        }
    }
    EXPECT_FALSE(GameADManager::AwardVideoBtnState()) << "no ad after every retry failed";
    EXPECT_FALSE(GameADManager::AwardVideoBtnState("free"));

    GameADManager::instance()->PlayAwardVideo("free");
    game.Settle();
    EXPECT_EQ(ads.Loads(), 4) << "a click starts no load";
    EXPECT_TRUE(game.Game.LogContains("No video is available right now")) << "the toast of text 120";
    EXPECT_EQ(game.Events("ads_RV_request").size(), 4u);
    EXPECT_TRUE(game.Events("ads_RV_loaded").empty());
}

TEST(GameADManager, EarnedReportedAfterTheCloseInTheSameFrameStillPays) {
    ServicesGame game;
    game.Settle();
    // The outcome applies to the next show only, so it is set before the play. Payment is decided
    // a frame after the close, which leaves room for a report that arrives behind the close in the
    // same frame.
    game.Devices->Ads().ScriptNextShow(wh::AdShowOutcome::EarnedAfterClosed);
    RewardListener reward(GameADManager::eventAwardVideoCallBack);
    GameADManager::instance()->PlayAwardVideo("offline");
    game.Settle();
    EXPECT_EQ(reward.paid, std::vector<std::string>{"offline"});
}

TEST(GameADManager, ClosedEarlyRaisesTheFailedEventAndCountsNothing) {
    ServicesGame game;
    game.Settle();
    game.Devices->Ads().ScriptNextShow(wh::AdShowOutcome::ClosedEarly);
    RewardListener reward(GameADManager::eventAwardVideoCallBack);
    RewardListener failed(GameADManager::eventAwardVideoFailed);
    const int tasksBefore = WatchAdCount();
    GameADManager::instance()->PlayAwardVideo("heroLvUp");
    game.Settle();
    EXPECT_TRUE(reward.paid.empty());
    EXPECT_EQ(failed.paid, std::vector<std::string>{"heroLvUp"});
    EXPECT_EQ(WatchAdCount(), tasksBefore);
    // The video did start, so its show is reported, but a completion is not. The player gets the
    // failed event with the placement instead of the reward.
    EXPECT_EQ(game.Events("ads_RV_show").size(), 1u);
    EXPECT_TRUE(game.Events("ads_RV_complete").empty());
}

TEST(GameADManager, AnEarnedReportTooLateForItsAdNeverPaysTheNextOne) {
    ServicesGame game;
    game.Settle();
    auto& ads = game.Devices->Ads();
    GameADManagerSdk* sdk = GameADManagerSdk::Existing();
    ASSERT_NE(sdk, nullptr);
    RewardListener reward(GameADManager::eventAwardVideoCallBack);

    ads.ScriptNextShow(wh::AdShowOutcome::ClosedEarly);
    // The number is read before the show, so it belongs to the ad about to be played and can be
    // handed back later as a late report.
    const int first = sdk->Generation();
    GameADManager::instance()->PlayAwardVideo("gift");
    game.Settle();                          // closed, and the reward frame passed as failed
    sdk->RewardedOnUserEarnedReward(first); // its earned report handled only now
    game.Settle();

    // This is where a leftover would show. If the late report had been remembered as earned, this
    // video, also closed early, would pay for the one before it.
    ads.ScriptNextShow(wh::AdShowOutcome::ClosedEarly); // the next video is not watched to the end
    GameADManager::instance()->PlayAwardVideo("gift");
    game.Settle();
    EXPECT_TRUE(reward.paid.empty());
}

TEST(GameADManager, AFailedShowFreesTheSlotAndLoadsAgain) {
    ServicesGame game;
    game.Settle();
    auto& ads = game.Devices->Ads();
    ads.ScriptNextShow(wh::AdShowOutcome::FailedToShow);
    RewardListener failed(GameADManager::eventAwardVideoFailed);
    // Counted before the play, so the one load that follows a failed show can be told from those
    // made at start.
    const int loads = ads.Loads();
    GameADManager::instance()->PlayAwardVideo("territory");
    game.Settle();
    EXPECT_EQ(failed.paid, std::vector<std::string>{"territory"});
    // The placement must be cleared after the failure. The second play below then shows that the
    // slot is free and that the reward goes to its own request.
    EXPECT_EQ(GameADManagerSdk::Existing()->RewardType, "");
    EXPECT_EQ(ads.Loads(), loads + 1);
    EXPECT_TRUE(GameADManager::HasAwardVideoAD());

    RewardListener reward(GameADManager::eventAwardVideoCallBack);
    GameADManager::instance()->PlayAwardVideo("territory");
    game.Settle();
    EXPECT_EQ(reward.paid, std::vector<std::string>{"territory"}) << "the new ad plays";
}

TEST(GameADManager, PaidReportGoesToAnalyticsOnlyOnceItsStartUpPassed) {
    struct Case {
        bool analyticsReady;
        std::size_t revenueLines;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        wh::DeviceSettings s = ServicesGame::ManualSettings();
        s.Ads.PaidMicros = 1500;
        // With a manual check, analytics stays unready while the video plays.
        s.Analytics.ManualCheck = !c.analyticsReady;
        ServicesGame game(s);
        game.Settle();
        GameADManager::instance()->PlayAwardVideo("main");
        game.Settle();
        // The check is completed only after the video has paid. The revenue line must still be
        // missing, so a paid report that comes too early is dropped and not queued like ordinary
        // events.
        game.Devices->Analytics().CompleteCheck(wh::DependencyStatus::Available);
        game.Settle();
        const auto revenue = game.Events("ads_revenue");
        ASSERT_EQ(revenue.size(), c.revenueLines) << "analytics ready: " << c.analyticsReady;
        if (c.revenueLines) {
            EXPECT_EQ(revenue[0], "ads_revenue network=com.kestrane.ads.StandInAdapter valuemicros=#1500 "
                                  "adUnitId=standin-app-pub-0000000000000000/0000000000");
        }
    }
}

TEST(GameADManagerThreaded, CallbacksFromTheSdkThreadAreHandledOnTheMainLoop) {
    wh::DeviceSettings s = ServicesGame::ManualSettings();
    s.Ads.Mode = wh::DeviceThreadMode::Threaded;
    s.Analytics.Mode = wh::DeviceThreadMode::Threaded;
    s.Attribution.Mode = wh::DeviceThreadMode::Threaded;
    s.Ads.LoadDelayMs = 2;
    s.Ads.VideoMs = 2;
    ServicesGame game(s);
    game.Settle();
    ASSERT_TRUE(GameADManager::HasAwardVideoAD());
    RewardListener reward(GameADManager::eventAwardVideoCallBack);
    // Each video is settled before the next is played, because the next one needs a newly loaded
    // ad. The order of the rewards must match the order of the plays.
    for (const char* placement : {"chapter", "arena", "prayFree"}) {
        GameADManager::instance()->PlayAwardVideo(placement);
        game.Settle();
    }
    EXPECT_EQ(reward.paid, (std::vector<std::string>{"chapter", "arena", "prayFree"}));
    const auto main = std::this_thread::get_id();
    // all_of is also true for an empty list, so this check counts only together with the one
    // above, which shows that three rewards were delivered.
    EXPECT_TRUE(
        std::all_of(reward.threads.begin(), reward.threads.end(), [&](auto id) { return id == main; }));
}

TEST(GameADManager, TheRefillOfferOpensOnlyWhileAVideoIsReady) {
    ServicesGame game(WithAds([](wh::AdsSettings& a) { a.LoadDelayMs = 0; }));
    game::UIManager& screens = game::UIManager::Instance();
    // Reads whether the offer is open and then closes it, so each case starts without the screen
    // left by the one before.
    const auto offered = [&] {
        const bool shown = screens.IsTheUIShowing("ReplenishUI");
        screens.CloseGameUI("ReplenishUI");
        return shown;
    };
    game::CommonFunction::ShowReplenishUI(wh::PropType::Gold);
    EXPECT_FALSE(offered()) << "no video loaded yet";
    game.Settle();
    // A video is ready from here on, so a refusal can only come from the kind that was asked for.
    game::CommonFunction::ShowReplenishUI(wh::PropType::Prop);
    EXPECT_FALSE(offered()) << "currencies only";
    game::CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Gem);
    EXPECT_TRUE(offered());
    // Stamina as a price kind (the level and arena screens) offers its refill too.
    game::CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Vit);
    EXPECT_TRUE(offered());
    game::CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Free);
    EXPECT_FALSE(offered());
}
