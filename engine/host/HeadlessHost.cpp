#include "engine/host/HeadlessHost.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <map>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimatorResolver.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/fx/FxComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"

namespace wh {

namespace {
std::atomic<bool> g_quitSignal{false};
extern "C" void OnQuitSignal(int) { g_quitSignal.store(true); }
} // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}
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
        const std::string key = AssetDatabase::Global().Root().string() + "|" + path;
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        auto json = AssetDatabase::Global().Load<JsonAsset>(path);
        if (!json) return nullptr;
        auto controller = LoadController(nlohmann::json(json->Json), path);
        if (controller) cache[key] = controller;
        return controller;
    });
}
} // namespace

void HeadlessHost::Prepare(World& world, const HostConfig& config) {
    Log::SetFilter(config.Level);
    RegisterEngineComponents();
    InstallControllerResolver();
    AudioSystem::ChooseBackend(!config.Headless);
    if (config.Seed) {
        Random::SeedStreams(*config.Seed);
    } else {
        // Only an unseeded run reads the machine's clock, once, for variety.
        Random::SeedStreams(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
    if (!config.AssetsDir.empty()) AssetDatabase::Global().SetRoot(config.AssetsDir);
    InstallAudioClipAssets();
    if (!config.DataDir.empty()) DataFolder::Set(config.DataDir);
    DataFolder::Ensure();
    Preferences::Open(DataFolder::Path());
    if (!config.Language.empty()) DeviceLanguage::Set(config.Language);
    world.AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
}

std::unique_ptr<DeviceServices> HeadlessHost::CreateDevices(World& world, const HostConfig& config) {
    DeviceServices::Options options;
    options.DataFolder = DataFolder::Path();
    options.SoundFolder = AssetDatabase::Global().Root() / "Sound";
    return std::make_unique<DeviceServices>(world, DeviceServices::LoadSettings(DataFolder::Path(), config.DeviceOptions),
                                            std::move(options));
}

void HeadlessHost::Shutdown(World& world) {
    world.SendApplicationQuit();
    Preferences::Close();
}

int HeadlessHost::Run(World& world, const HostConfig& config, const Boot& boot) {
    Prepare(world, config);
    InstallQuitSignals();
    auto devices = CreateDevices(world, config);
    if (boot) boot(world);

    const double frameTime = config.FrameTime > 0 ? config.FrameTime : 1.0 / 60.0;
    std::int64_t frames = 0;
    double elapsed = 0;
    while (!world.QuitRequested() && !QuitSignalled()) {
        if (config.Frames >= 0 && frames >= config.Frames) break;
        if (config.Seconds >= 0 && elapsed + 1e-9 >= config.Seconds) break;
        world.Step(frameTime);
        ++frames;
        elapsed += frameTime;
    }
    if (QuitSignalled()) Log::Info("quit signal received");
    Shutdown(world);
    devices.reset(); // stops the SDK threads while the world still stands
    return world.ExitCode();
}

} // namespace wh
