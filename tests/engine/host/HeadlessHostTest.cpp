#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimatorResolver.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Preferences.h"

using namespace wh;

namespace {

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
        Preferences::SetInt("quit_seen", Quits);
    }
};

struct HostFixture : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("warhost-host-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        ClearQuitSignal();
    }
    void TearDown() override {
        ClearQuitSignal();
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
        EXPECT_DOUBLE_EQ(world.GetTime().UnscaledTime, 12.0 / 60.0);
    }
    EXPECT_EQ(code, 0);
    // The quit path saved what the quit notification wrote.
    Preferences::Open(dir);
    EXPECT_EQ(Preferences::GetInt("quit_seen", 0), 1);
}

TEST_F(HostFixture, SecondsLimitCountsVirtualTime) {
    World world;
    HostConfig config = Config();
    config.Seconds = 0.5;
    QuitProbe* probe = nullptr;
    HeadlessHost::Run(world, config, [&](World& w) { probe = w.CreateObject("P").AddComponent<QuitProbe>(); });
    EXPECT_EQ(probe->Updates, 30);
}

TEST_F(HostFixture, TerminationSignalAndQuitRequestBothEndTheRunCleanly) {
    struct Case {
        int RaiseAt, RequestAt, RequestCode, ExpectedUpdates;
    };
    for (const Case c : {Case{5, -1, 0, 5}, Case{-1, 7, 0, 7}, Case{-1, 3, 1, 3}}) {
        ClearQuitSignal();
        World world;
        HostConfig config = Config();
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
    std::ofstream(assets / "Animator" / "Unit.json")
        << R"({"layers": [{"name": "Base", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}]}]})";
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
