#pragma once
// Boots the whole game headless for a test: a fresh temporary data folder,
// a seeded random, a manual clock, the game's real start-up from its first
// scene, and a capture of the log. Steps frames or seconds of virtual time,
// taps the back key, pauses and resumes, and quits as the host does (quit
// notification, preferences flushed). Everything global the game touched is
// reset when the harness goes, so tests do not leak into each other.
//
//     GameHarness game{{.seed = 7, .clock = "2026-01-01T10:00:00"}};
//     game.StepFrames(1);                       // Main runs its start-up
//     EXPECT_TRUE(game.LogContains("enter MenuState"));
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiTestDriver.h"

namespace game {
class Main;
}

struct GameHarnessOptions {
    std::uint64_t seed = 1;
    std::string clock = "2026-01-01T10:00:00";  ///< local date-time of the manual clock
    int utcOffsetMinutes = 0;                   ///< the local time zone, fixed
    std::string language = "en_US";             ///< the device language tag
    wh::LogLevel logLevel = wh::LogLevel::Info; ///< captured from this level up
    /// Empty: a new temporary folder, removed afterwards. Otherwise used as
    /// it is and kept (a second harness on it is a restart).
    std::filesystem::path dataDir;
    /// Empty: the built runtime asset tree.
    std::filesystem::path assetsDir;
    bool boot = true; ///< false: call Boot() yourself
    /// Whether the first home offers the day's sign-in by itself. Off by
    /// default, so a test that opens screens over the home starts from its
    /// own state; the home shell's tests turn it on.
    bool homeOffersSignIn = false;
    /// Whether a fresh save starts the tutorial's first battle by itself.
    /// Off by default, so a test starts at the home with the first battle
    /// still ahead (guide id 0), as before the battle screen existed; the
    /// first-run flow's tests turn it on.
    bool firstBattle = false;
    /// Runs after the game registered its entry points and before the first
    /// scene is built: bind fakes for managers here.
    std::function<void()> setup;
};

class GameHarness {
public:
    static constexpr double FrameTime = 1.0 / 60.0; ///< seconds of virtual time per frame

    explicit GameHarness(GameHarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Prepares the engine services as the host does and builds the first
    /// scene; the game's start-up runs in the first stepped frame.
    void Boot();
    bool Booted() const { return Booted_; }

    wh::World& World() { return *World_; }
    /// The running Main, or null before Boot.
    game::Main* Main() const;

    void StepFrames(int frames = 1);
    /// Steps whole frames until at least `seconds` of virtual time have passed.
    void StepSeconds(double seconds);
    /// Steps frames until `done()` holds or `seconds` of virtual time have
    /// passed; answers whether it held.
    template <class F> bool StepUntil(F done, double seconds) {
        for (double t = 0; t < seconds; t += FrameTime) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }

    /// A tap of the device's back key, seen by the next stepped frame.
    void PressBack();
    void Pause();
    void Resume();
    /// Quits as the host does; later steps are refused. Runs at the end when not called.
    void Quit();
    bool Quitted() const { return Quitted_; }

    // Screens, as a player meets them. Paths are relative to "/UIRoot"
    // ("BottomCanvas/StoreUI/Content/Weal0/BtnGold") unless they start with '/'.
    /// Shows a screen by name through the screen manager, then steps a frame.
    void Show(const std::string& screen, wh::Args args = {});
    bool IsShowing(const std::string& screen) const;
    /// A press and release at the widget's centre through the input queue (two frames).
    wh::TapResult Tap(std::string_view path);
    /// The text of the Text widget at `path`; empty, with an error logged, when there is none.
    std::string Text(std::string_view path);

    bool LogContains(std::string_view fragment, wh::LogLevel level = wh::LogLevel::Debug) const;
    std::vector<wh::LogCapture::Message> LogMessages() const;
    /// Captured messages at `level` or above, text only, in order.
    std::vector<std::string> LogTexts(wh::LogLevel level = wh::LogLevel::Debug) const;

    const std::filesystem::path& DataDir() const { return DataDir_; }

private:
    GameHarnessOptions Options_;
    std::filesystem::path DataDir_;
    std::filesystem::path PreviousAssetRoot_;
    bool OwnsDataDir_ = false;
    bool Booted_ = false;
    bool Quitted_ = false;
    std::unique_ptr<wh::LogCapture> Log_;
    std::unique_ptr<wh::World> World_;
};
