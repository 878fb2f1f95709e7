// warhost: the game's executable. Parses the command line, picks the backend
// (window when built and a display exists, headless otherwise) and runs the
// world until the player or a signal quits.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Graphics.h"
#if WARHOST_WINDOWED
#include "engine/host/windowed/WindowHost.h"
#endif
#include "game/framework/GameStart.h"
#include "game/framework/ui/UIManager.h"

namespace {

// The runtime assets sit next to the executable (build/<config>/assets).
std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (...) {
        return false;
    }
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Warhost: command a hero and an army against eleven rivals."};
    wh::HostConfig config;
    bool headless = false;
    std::string logLevel = "error";
    std::string size = "540x960";
    std::uint64_t seed = 0;
    std::string dataDir, assetsDir, screenshot, showScreen;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--frames", config.Frames, "stop after N frames");
    app.add_option("--seconds", config.Seconds, "stop after S seconds of game time");
    auto* seedOpt = app.add_option("--seed", seed, "seed of the random generator");
    app.add_option("--data-dir", dataDir, "folder for saves and preferences");
    app.add_option("--assets", assetsDir, "folder of the runtime assets");
    app.add_option("--log-level", logLevel, "debug, info, warning, error or none");
    app.add_option("--language", config.Language, "device language tag, e.g. en_US or zh_TW");
    app.add_option("--size", size, "window size WxH");
    app.add_option("--screenshot", screenshot, "write a PNG of the last frame");
    app.add_option("--show-screen", showScreen,
                   "developer: show this screen once the game is up, e.g. TestUI");
    app.add_option("--device", config.DeviceOptions,
                   "outcome of a device stand-in, section.key=value (repeatable; see device.json)");
    CLI11_PARSE(app, argc, argv);

    if (!wh::ParseLogLevel(logLevel, config.Level)) {
        std::fprintf(stderr, "warhost: unknown log level '%s'\n", logLevel.c_str());
        return 2;
    }
    if (!ParseSize(size, config.Width, config.Height)) {
        std::fprintf(stderr, "warhost: --size wants WxH, e.g. 540x960\n");
        return 2;
    }
    if (*seedOpt) config.Seed = seed;
    config.DataDir = dataDir;
    config.AssetsDir = assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(assetsDir);
    config.Screenshot = screenshot;
    config.Headless = headless;

    wh::World world;
    const auto boot = [&](wh::World& w) {
        game::StartGame(w, {.LogFilter = config.Level});
        if (!showScreen.empty()) game::UIManager::ShowWhenReady(w, showScreen);
    };
#if WARHOST_WINDOWED
    if (!config.Headless) {
        if (wh::WindowHost::DisplayAvailable()) return wh::WindowHost::Run(world, config, boot);
        wh::Log::Warning("no display; running headless");
        config.Headless = true;
    }
#else
    if (!config.Headless) wh::Log::Warning("this build has no window backend; running headless");
    config.Headless = true;
#endif
    const int code = wh::HeadlessHost::Run(world, config, boot);
    if (!config.Screenshot.empty()) {
        // Headless frames draw nothing: the picture is blank, at the screen's size.
        std::string error;
        if (!wh::Graphics::CaptureScreenshot(config.Screenshot, error)) {
            std::fprintf(stderr, "warhost: %s\n", error.c_str());
            return 1;
        }
    }
    return code;
}
