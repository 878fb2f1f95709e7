/*
 * Drives one game session for a test. The constructor settles the data folder, the log capture and
 * the world, and Boot configures the global engine services before it launches the game into that
 * world. Everything after that advances by stepping the world in fixed frames, so input and
 * screens move only when a test steps. Quit closes the session but keeps the world and the log
 * readable, and the destructor then undoes the global state in order.
 */
#include "GameHarness.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostConfig.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "game/framework/GameStart.h"
#include "game/framework/Main.h"
#include "game/framework/Singletons.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/GuideManager.h"

namespace {

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "warhost-test-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the X characters in place, so it needs a writable
    // buffer and leaves the real path in pattern.
    if (!mkdtemp(pattern.data())) {
        wh::Log::Error("GameHarness: cannot create a temporary data folder");
        std::abort(); // a test without its own folder could touch real data
    }
    return pattern;
}

} // namespace

GameHarness::GameHarness(GameHarnessOptions options) : Options_(std::move(options)) {
    if (Options_.dataDir.empty()) {
        DataDir_ = MakeTempFolder();
        OwnsDataDir_ = true;
    } else {
        DataDir_ = Options_.dataDir;
    }
    // The capture exists before the world, so messages from building the world and from booting
    // are caught as well.
    Log_ = std::make_unique<wh::LogCapture>(Options_.logLevel);
    World_ = std::make_unique<wh::World>();
    if (Options_.boot) Boot();
}

GameHarness::~GameHarness() {
    // Shutdown needs a live world, so it runs before the world is destroyed. A harness that never
    // booted has nothing to quit.
    if (Booted_ && !Quitted_) Quit();
    World_.reset();
    // A new session starts from fresh managers and an empty entry table.
    game::Singletons::ResetAll();
    game::CoinFlyUI::AllFlyData().clear();
    game::StartupSequence::Clear();
    wh::Input::Reset();
    wh::Clock::Reset();
    wh::DeviceLanguage::Reset();
    wh::DataFolder::Reset();
    // Only Boot saves the previous root. Without this check an unbooted harness would set the
    // global root to an empty path.
    if (Booted_) wh::AssetDatabase::Global().SetRoot(PreviousAssetRoot_);
    // The capture goes after the other resets, so messages they log still land in it.
    Log_.reset();
    if (OwnsDataDir_) {
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(DataDir_, ec);
    }
}

void GameHarness::Boot() {
    if (Booted_) return;
    Booted_ = true;
    wh::HostConfig config;
    config.Seed = Options_.seed;
    config.DataDir = DataDir_;
    config.Level = Options_.logLevel;
    config.Language = Options_.language;
    config.FrameTime = FrameTime;
    wh::HeadlessHost::Prepare(*World_, config);
    PreviousAssetRoot_ = wh::AssetDatabase::Global().Root();
    wh::AssetDatabase::Global().SetRoot(
        Options_.assetsDir.empty() ? std::filesystem::path(WARHOST_TEST_ASSETS) : Options_.assetsDir);
    wh::Clock::SetUtcOffsetMinutes(Options_.utcOffsetMinutes);
    if (!wh::Clock::SetManual(Options_.clock))
        wh::Log::Error("GameHarness: bad clock text '" + Options_.clock + "'");

    game::RegisterGameComponents();
    if (!Options_.homeOffersSignIn) game::BottomBarUI::CanOpenSign = false;
    game::GuideManager::FirstBattleAtStart = Options_.firstBattle;
    // The hook runs after the flags above are set, so it can override them, and before the launch,
    // so the game starts with whatever it put in place.
    if (Options_.setup) Options_.setup();
    game::LaunchGame(*World_, {.LogFilter = Options_.logLevel});
}

game::Main* GameHarness::Main() const {
    return Booted_ ? game::Main::Existing() : nullptr;
}

void GameHarness::StepFrames(int frames) {
    // This is tested once per call, so a quit during the loop does not cut short the frames
    // already asked for.
    if (Quitted_) {
        wh::Log::Error("GameHarness: the game has quit; no more frames");
        return;
    }
    for (int i = 0; i < frames; ++i)
        World_->Step(FrameTime);
}

void GameHarness::Show(const std::string& screen, wh::Args args) {
    game::UIManager::Instance().ShowGameUI(screen, args);
    StepFrames(1);
}

bool GameHarness::IsShowing(const std::string& screen) const {
    return game::UIManager::Instance().IsTheUIShowing(screen);
}

wh::TapResult GameHarness::Tap(std::string_view path) {
    if (Quitted_) return {false, "the game has quit", nullptr};
    return wh::UiTestDriver::Tap(*World_, path);
}

std::string GameHarness::Text(std::string_view path) {
    wh::SceneObject* o = wh::UiTestDriver::Resolve(*World_, path);
    const wh::Text* text = o ? o->GetComponent<wh::Text>() : nullptr;
    if (!text) {
        wh::Log::Error("GameHarness: no active Text at '" + std::string(path) + "'");
        return {};
    }
    return text->GetText();
}

void GameHarness::StepSeconds(double seconds) {
    double elapsed = 0;
    // The small slack absorbs rounding in the summed frame times, which could otherwise add a
    // frame. A request for 0.02 seconds takes two frames, since one covers only about 0.0167; zero
    // or less takes none.
    while (elapsed + 1e-9 < seconds && !Quitted_) {
        StepFrames(1);
        elapsed += FrameTime;
    }
}

void GameHarness::PressBack() {
    wh::Input::InjectKeyDown(wh::KeyCode::Back);
    wh::Input::InjectKeyUp(wh::KeyCode::Back);
}

void GameHarness::Pause() {
    World_->SendApplicationPause(true);
}
void GameHarness::Resume() {
    World_->SendApplicationPause(false);
}

void GameHarness::Quit() {
    if (Quitted_ || !Booted_) return;
    // The flag is set before the shutdown, so a nested call returns at once.
    Quitted_ = true;
    wh::HeadlessHost::Shutdown(*World_);
}

bool GameHarness::LogContains(std::string_view fragment, wh::LogLevel level) const {
    return Log_->Contains(fragment, level);
}

std::vector<wh::LogCapture::Message> GameHarness::LogMessages() const {
    return Log_->Messages();
}

std::vector<std::string> GameHarness::LogTexts(wh::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& m : Log_->Messages())
        if (m.Level >= level) out.push_back(m.Text);
    return out;
}
