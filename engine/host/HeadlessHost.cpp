/*
 * Sets up the engine services from a config and drives the world through fixed-length frames until
 * a limit, a quit request or a signal ends the run. Run goes through Prepare, signal handlers,
 * devices, boot, the frame loop and Shutdown, in that order. Later steps depend on earlier ones:
 * CreateDevices and Banner read the data folder that Prepare chose. Signals reach the loop through
 * one process-wide atomic flag, which it checks between frames.
 */
#include "engine/host/HeadlessHost.h"

#include <atomic>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <map>
#include <thread>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimatorResolver.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/fx/FxComponents.h"
#include "engine/fx/MaterialAsset.h"
#include "engine/ui/SpriteAssets.h"
#include "engine/nav/NavComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"

namespace wh {

namespace {
std::atomic<bool> g_quitSignal{false};
// A signal handler may do very little, so it just stores the flag; the real shutdown work happens
// in Run.
extern "C" void OnQuitSignal(int) { g_quitSignal.store(true); }
} // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}
// The flag stays set until ClearQuitSignal, so a further Run in the same process would step no
// frames before then.
bool QuitSignalled() { return g_quitSignal.load(); }
void ClearQuitSignal() { g_quitSignal.store(false); }

void HeadlessHost::RegisterEngineComponents() {
    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterNavComponents();
    RegisterFxComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
}

namespace {
// Animator controllers are JSON assets; each is parsed once and shared by
// every animator that names it.
void InstallControllerResolver() {
    SetAnimatorControllerResolver([](const std::string& path) -> std::shared_ptr<const AnimatorController> {
        static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
        // The root is part of the key, so the same path under another asset root gets its own
        // entry, as in "assets|a.json" and "other|a.json".
        const std::string key = AssetDatabase::Global().Root().string() + "|" + path;
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        auto json = AssetDatabase::Global().Load<JsonAsset>(path);
        if (!json) return nullptr;
        auto controller = LoadController(nlohmann::json(json->Json), path);
        // Failures are not cached, so a missing or unreadable controller is tried again on the
        // next request. Cached ones are held for the life of the process.
        if (controller) cache[key] = controller;
        return controller;
    });
}
} // namespace

void HeadlessHost::Prepare(World& world, const HostConfig& config) {
    // Set first, so the messages of the later steps already obey the chosen level.
    Log::SetFilter(config.Level);
    RegisterEngineComponents();
    InstallControllerResolver();
    AudioSystem::ChooseBackend(!config.Headless);
    std::uint64_t seed = 0;
    if (config.Seed) {
        seed = *config.Seed;
    } else {
        // Only an unseeded run reads the machine's clock, once, for variety.
        seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    Random::SeedStreams(seed);
    if (!config.AssetsDir.empty()) AssetDatabase::Global().SetRoot(config.AssetsDir);
    InstallAudioClipAssets();
    InstallMaterialAssets();
    InstallSpriteAssets();
    // The folder must be chosen before Ensure and before preferences open, since both work on the
    // current one.
    if (!config.DataDir.empty()) DataFolder::Set(config.DataDir);
    DataFolder::Ensure();
    Preferences::Open(DataFolder::Path());
    if (!config.Language.empty()) DeviceLanguage::Set(config.Language);
    world.AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
    std::string clock = "system clock";
    if (!config.ClockStart.empty()) {
        if (Clock::SetManual(config.ClockStart)) {
            // The calendar is the start plus the run's unscaled time (paused or
            // slowed play still passes days), set from the total each frame so
            // a long run gathers no rounding drift.
            const DateTime start = Clock::UtcNow();
            world.AddHook(FramePhase::Input,
                          [&world, start] { Clock::SetManualUtc(start.AddSeconds(world.GetTime().UnscaledTime)); });
            clock = "clock from " + config.ClockStart;
        } else {
            // Text that does not parse does not stop the run; the clock is left alone and the
            // summary line says so.
            clock = "system clock (--clock did not parse)";
        }
    }
    std::string line = config.Headless ? "host: headless" : "host: window";
    // The seed is logged even when it came from the clock, so the same random streams can be asked
    // for again through config.Seed.
    line += ", seed " + std::to_string(seed);
    if (!config.Seed) line += " (from the clock)";
    line += ", " + clock + ", assets " + AssetDatabase::Global().Root().string();
    line += ", data folder " + DataFolder::Path().string() + ", language \"" + DeviceLanguage::Tag() + "\"";
    Log::Debug(line);
}

// Negative limits mean unbounded and are left out. Frames 600 with Seconds 10 gives "for 600
// frames or 10 s of game time", and the ending becomes "to stop sooner".
std::string HeadlessHost::Banner(const HostConfig& config) {
    std::string bound;
    if (config.Frames >= 0) {
        bound = " for ";
        bound += std::to_string(config.Frames);
        bound += " frames";
    }
    if (config.Seconds >= 0) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", config.Seconds);
        bound += bound.empty() ? " for " : " or ";
        bound += seconds;
        bound += " s of game time";
    }
    std::error_code ec;
    // The error_code form reports a failure instead of throwing a filesystem error; the path is
    // then shown as configured.
    std::filesystem::path folder = std::filesystem::absolute(DataFolder::Path(), ec);
    if (ec) folder = DataFolder::Path();
    return "warhost: the game runs headless (no window)" + bound + "; data folder " + folder.string() +
           "; press Ctrl-C to stop" + (bound.empty() ? "" : " sooner");
}

std::unique_ptr<DeviceServices> HeadlessHost::CreateDevices(World& world, const HostConfig& config) {
    DeviceServices::Options options;
    options.DataFolder = DataFolder::Path();
    options.SoundFolder = AssetDatabase::Global().Root() / "Sound";
    return std::make_unique<DeviceServices>(world, DeviceServices::LoadSettings(DataFolder::Path(), config.DeviceOptions),
                                            std::move(options));
}

void HeadlessHost::Shutdown(World& world) {
    // Comes before the close so that preferences changed by quit handlers are still saved.
    world.SendApplicationQuit();
    Preferences::Close();
}

int HeadlessHost::Run(World& world, const HostConfig& config, const Boot& boot) {
    Prepare(world, config);
    // Installed before boot, so Ctrl-C during start-up ends the run at the loop's first check and
    // still goes through Shutdown.
    InstallQuitSignals();
    auto devices = CreateDevices(world, config);
    // First, so it leads whatever start-up reports.
    if (config.Announce) std::fprintf(stderr, "%s\n", Banner(config).c_str());
    if (boot) boot(world);

    // A zero or negative frame time falls back to 60 frames per second.
    const double frameTime = config.FrameTime > 0 ? config.FrameTime : 1.0 / 60.0;
    const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(frameTime));
    auto due = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    double elapsed = 0;
    while (!world.QuitRequested() && !QuitSignalled()) {
        // Both limits are tested before stepping, so a limit of 0 runs no frame. With both set,
        // the first one reached ends the run.
        if (config.Frames >= 0 && frames >= config.Frames) break;
        // The small tolerance absorbs rounding. Ten frames of 0.1 s add up to 0.9999999999999999,
        // and without it a 1 s run would step an eleventh frame.
        if (config.Seconds >= 0 && elapsed + 1e-9 >= config.Seconds) break;
        world.Step(frameTime);
        ++frames;
        elapsed += frameTime;
        if (config.RealTimePace) {
            // Only the waiting follows the wall clock; every frame is still
            // frameTime of virtual time. After a stall the pace restarts
            // rather than racing to catch up.
            due += pace;
            const auto now = std::chrono::steady_clock::now();
            if (due > now)
                std::this_thread::sleep_until(due);
            else
                due = now;
        }
    }
    if (QuitSignalled()) Log::Info("quit signal received");
    // Runs before the devices are dropped, so quit handlers still find them alive.
    Shutdown(world);
    devices.reset(); // stops the SDK threads while the world still stands
    return world.ExitCode();
}

} // namespace wh
