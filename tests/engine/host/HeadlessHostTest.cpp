/*
 * Runs a real World through HeadlessHost with small probe behaviours added in the setup callback,
 * then checks what the probes counted and the exit status. The fixture gives each test its own
 * data folder under the system's temporary directory and resets process-wide state (clock, data
 * folder, quit signal, signal handlers) afterwards, because a run changes all of these. One test
 * calls Prepare and Shutdown without running frames, and one only builds banner texts. Frames
 * advance time by a fixed 1/60 s, so expected times are counted, not measured.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimatorResolver.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

using namespace wh;

namespace {

// Counts updates and quit notifications, and can end the run from inside an update by either
// route. The count goes up before it is compared, so RaiseAt = 5 fires during the fifth update,
// and -1 never matches.
struct QuitProbe : Behaviour {
    int Updates = 0;
    int Quits = 0;
    int RaiseAt = -1; ///< raise SIGTERM on this update
    int RequestAt = -1;
    int RequestCode = 0; ///< exit status the quit request asks for
    void Update() override {
        ++Updates;
        if (Updates == RaiseAt) std::raise(SIGTERM);
        if (Updates == RequestAt) GetObject().GetWorld().RequestQuit(RequestCode);
    }
    void OnApplicationQuit() override {
        ++Quits;
        // Stored from inside the notification, so a test that reopens the preferences can tell
        // whether saving comes after this callback.
        Preferences::SetInt("quit_seen", Quits);
    }
};

struct HostFixture : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("warhost-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // An earlier run that was cut short may have left preferences under the same name.
        std::filesystem::remove_all(dir);
        ClearQuitSignal();
    }
    void TearDown() override {
        Clock::Reset();
        DataFolder::Reset();
        ClearQuitSignal();
        // The run replaces the default actions; with them back, Ctrl-C ends the test program as
        // usual.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::filesystem::remove_all(dir);
    }
    HostConfig Config() {
        HostConfig c;
        c.DataDir = dir;
        c.Seed = 1;
        c.Level = LogLevel::Error;
        return c;
    }
};

} // namespace

TEST_F(HostFixture, RunsTheFramesAskedForAndEndsWithTheQuitNotification) {
    QuitProbe* probe = nullptr;
    int code = 0;
    {
        World world;
        HostConfig config = Config();
        config.Frames = 12;
        code = HeadlessHost::Run(world, config, [&](World& w) { probe = w.CreateObject("P").AddComponent<QuitProbe>(); });
        EXPECT_EQ(probe->Updates, 12);
        EXPECT_EQ(probe->Quits, 1);
        // 12 frames of 1/60 s are 0.2 s, however long the test really takes.
        EXPECT_DOUBLE_EQ(world.GetTime().UnscaledTime, 12.0 / 60.0);
    }
    EXPECT_EQ(code, 0);
    // The quit path saved what the quit notification wrote.
    Preferences::Open(dir);
    // The fallback of 0 differs from the stored 1, so a value that never reached the folder fails
    // here.
    EXPECT_EQ(Preferences::GetInt("quit_seen", 0), 1);
}

TEST_F(HostFixture, SecondsLimitCountsVirtualTime) {
    World world;
    HostConfig config = Config();
    // Half a second at 1/60 s per frame is 30 updates.
    config.Seconds = 0.5;
    QuitProbe* probe = nullptr;
    HeadlessHost::Run(world, config, [&](World& w) { probe = w.CreateObject("P").AddComponent<QuitProbe>(); });
    EXPECT_EQ(probe->Updates, 30);
}

TEST_F(HostFixture, TerminationSignalAndQuitRequestBothEndTheRunCleanly) {
    struct Case {
        int RaiseAt, RequestAt, RequestCode, ExpectedUpdates;
    };
    // The rows are a signal on update 5, a request on update 7 with status 0 and a request on
    // update 3 with status 1. The update that asks for the end is also the last one, and ending by
    // signal gives status 0.
    for (const Case c : {Case{5, -1, 0, 5}, Case{-1, 7, 0, 7}, Case{-1, 3, 1, 3}}) {
        // The signal raised in the first row would otherwise end the next row's run too.
        ClearQuitSignal();
        World world;
        HostConfig config = Config();
        // Far above each trigger, so an ignored request shows as 1000 updates and not as a test
        // that hangs.
        config.Frames = 1000;
        QuitProbe* probe = nullptr;
        const int code = HeadlessHost::Run(world, config, [&](World& w) {
            probe = w.CreateObject("P").AddComponent<QuitProbe>();
            probe->RaiseAt = c.RaiseAt;
            probe->RequestAt = c.RequestAt;
            probe->RequestCode = c.RequestCode;
        });
        EXPECT_EQ(code, c.RequestCode); // the run ends with the status the game asked for
        EXPECT_EQ(probe->Updates, c.ExpectedUpdates);
        EXPECT_EQ(probe->Quits, 1);
    }
}

TEST_F(HostFixture, AnimatorControllersResolveFromJsonAssetsOnce) {
    const auto assets = dir / "assets";
    std::filesystem::create_directories(assets / "Animator");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(assets / "Animator" / "Unit.json")
        << R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}]}]})";
    // This asset exists but is not valid JSON; it has to resolve to null just as a missing one
    // does.
    std::ofstream(assets / "Animator" / "Broken.json") << "{";
    World world;
    HostConfig config = Config();
    config.AssetsDir = assets;
    HeadlessHost::Prepare(world, config);
    auto first = ResolveAnimatorController("Animator/Unit");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ResolveAnimatorController("Animator/Unit"), first); // parsed once, shared
    EXPECT_EQ(ResolveAnimatorController("Animator/Broken"), nullptr);
    EXPECT_EQ(ResolveAnimatorController("Animator/Missing"), nullptr);
    HeadlessHost::Shutdown(world);
}

namespace {
struct ClockProbe : Behaviour {
    std::vector<std::string> Seen; ///< the local clock at each update, as text
    void Update() override { Seen.push_back(Clock::Now().ToString("yyyy-MM-ddTHH:mm:ss.fff")); }
};
} // namespace

TEST_F(HostFixture, AStartClockAdvancesWithTheRunsUnscaledTime) {
    Clock::SetUtcOffsetMinutes(120); // the local face must not depend on the machine
    World world;
    HostConfig config = Config();
    config.Frames = 90;
    config.ClockStart = "2026-03-01T23:59:59";
    ClockProbe* probe = nullptr;
    HeadlessHost::Run(world, config, [&](World& w) {
        probe = w.CreateObject("P").AddComponent<ClockProbe>();
        // At this scale 90 frames are only 0.75 s of scaled time, which would stop short of
        // midnight.
        w.GetTime().TimeScale = 0.5; // slowed play still passes calendar time
    });
    // An assertion, because the indexed reads below need all 90 entries.
    ASSERT_EQ(probe->Seen.size(), 90u);
    // Frame n shows the start plus n/60 s (to the millisecond): the first frame 17 ms on, and
    // midnight passed after one second.
    EXPECT_EQ(probe->Seen[0], "2026-03-01T23:59:59.017");
    EXPECT_EQ(probe->Seen[59], "2026-03-02T00:00:00.000");
    // Index 89 is frame 90: 90/60 = 1.5 s after the start.
    EXPECT_EQ(probe->Seen[89], "2026-03-02T00:00:00.500");
    // Manual mode outlasts the run, so TearDown has to reset the clock for the tests that follow.
    EXPECT_EQ(Clock::Mode(), ClockMode::Manual);
}

TEST_F(HostFixture, BannerSaysWhatRunsForHowLongAndHowToStop) {
    DataFolder::Set(dir);
    // A value of -1 means no limit of that kind. Without a limit the text ends in "to stop"; with
    // one or both it ends in "to stop sooner".
    struct Case {
        std::int64_t Frames;
        double Seconds;
        std::string Expected;
    } cases[] = {
        {-1, -1, "warhost: the game runs headless (no window); data folder " + dir.string() + "; press Ctrl-C to stop"},
        {600, -1,
         "warhost: the game runs headless (no window) for 600 frames; data folder " + dir.string() +
             "; press Ctrl-C to stop sooner"},
        {-1, 2.5,
         "warhost: the game runs headless (no window) for 2.5 s of game time; data folder " + dir.string() +
             "; press Ctrl-C to stop sooner"},
        {10, 1,
         "warhost: the game runs headless (no window) for 10 frames or 1 s of game time; data folder " +
             dir.string() + "; press Ctrl-C to stop sooner"},
    };
    for (const Case& c : cases) {
        HostConfig config = Config();
        config.Frames = c.Frames;
        config.Seconds = c.Seconds;
        EXPECT_EQ(HeadlessHost::Banner(config), c.Expected);
    }
}
