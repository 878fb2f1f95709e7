// warhost: the game's executable. Parses the command line, picks the backend
// (window when built and a display exists, headless otherwise) and runs the
// world until the player or a signal quits.
//
// Exit status: 0 when the run ended normally, 1 when it failed (start-up
// stopped, a screenshot could not be written), 2 for a usage error (one line
// on stderr says which).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/DeviceSettings.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#if WARHOST_WINDOWED
#include "engine/host/windowed/WindowHost.h"
#endif
#include "game/battle/ArenaSimulation.h"
#include "game/battle/PVELevelSimulation.h"
#include "game/framework/GameStart.h"
#include "game/framework/Main.h"
#include "game/framework/Singletons.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIManager_GetUIClass.h"

namespace {

constexpr int ExitUsage = 2;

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
        std::size_t used = 0;
        w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        h = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (...) {
        return false;
    }
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "warhost: %s\n", message.c_str());
    return ExitUsage;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Warhost: command a hero and an army against eleven rivals."};
    app.set_version_flag("--version", std::string("warhost ") + game::Main::GameVersion);
    wh::HostConfig config;
    bool headless = false;
    std::string logLevel = "error";
    std::string size = "540x960";
    std::uint64_t seed = 0;
    std::string dataDir, assetsDir, screenshot, showScreen, simulate, battle;
    int matches = 1;
    std::uint32_t level = 0;
    app.add_flag("--headless", headless, "run without a window (the default when there is no display)");
    app.add_option("--frames", config.Frames, "stop after N frames (default: no limit)");
    app.add_option("--seconds", config.Seconds, "stop after S seconds of game time (default: no limit)");
    auto* seedOpt = app.add_option("--seed", seed, "seed of the random generator (default: from the clock)");
    app.add_option("--clock", config.ClockStart,
                   "start the calendar clock at this local time, e.g. 2026-01-01T10:00:00; it then advances "
                   "with game time (default: the system clock)");
    app.add_option("--data-dir", dataDir, "folder for saves and preferences")
        ->default_str(wh::DataFolder::DefaultPath().string());
    app.add_option("--assets", assetsDir, "folder of the runtime assets")
        ->default_str(DefaultAssetsDir().string());
    app.add_option("--log-level", logLevel, "debug, info, warning, error or none")->capture_default_str();
    app.add_option("--language", config.Language,
                   "device language tag, e.g. en_US or zh_TW (default: from LANG)");
    app.add_option("--size", size, "window size WxH")->capture_default_str();
    app.add_option("--screenshot", screenshot, "write a PNG of the last frame (window only)");
    app.add_option("--show-screen", showScreen,
                   "developer: show this screen once the game is up, e.g. TestUI");
    app.add_option("--simulate", simulate,
                   "play whole matches headless as fast as possible and print one result line each: pvp, "
                   "or pve with --level");
    app.add_option("--matches", matches, "with --simulate: how many matches, seeds S, S+1, ... (default 1)");
    app.add_option("--level", level, "with --simulate pve: the chapter level to play, e.g. 1001");
    app.add_option("--battle", battle, "developer: enter a battle once the game is up: pvp");
    app.add_option("--device", config.DeviceOptions,
                   "outcome of a device stand-in, section.key=value (repeatable; see device.json)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end here with status 0; every real error is one line.
        if (e.get_exit_code() == 0) return app.exit(e);
        return UsageError(std::string(e.what()) + " (see --help)");
    }

    if (!wh::ParseLogLevel(logLevel, config.Level))
        return UsageError("unknown log level '" + logLevel + "'; use debug, info, warning, error or none");
    // Every later line, the host's own included, follows the chosen level.
    wh::Log::SetFilter(config.Level);
    if (!ParseSize(size, config.Width, config.Height))
        return UsageError("--size wants WxH between 64x64 and 8192x8192, e.g. 540x960");
    if (!config.ClockStart.empty() && !wh::DateTime::ParseRoundTrip(config.ClockStart))
        return UsageError("--clock wants a date-time such as 2026-01-01T10:00:00, not '" + config.ClockStart +
                          "'");
    for (const std::string& option : config.DeviceOptions) {
        // The run applies them to its own settings; this only checks that each one names a real setting.
        wh::DeviceSettings probe;
        std::string error;
        if (!probe.ApplyOption(option, error)) return UsageError(error);
    }
    if (!simulate.empty() && simulate != "pvp" && simulate != "pve")
        return UsageError("--simulate wants pvp or pve, not '" + simulate + "'");
    if (simulate == "pve" && level == 0) return UsageError("--simulate pve needs --level, e.g. --level 1001");
    if (level != 0 && simulate != "pve") return UsageError("--level needs --simulate pve");
    if (!battle.empty() && battle != "pvp") return UsageError("--battle wants pvp, not '" + battle + "'");
    if (simulate.empty() && matches != 1) return UsageError("--matches needs --simulate pvp or pve");
    if (matches < 1) return UsageError("--matches wants a count of at least 1");
    game::RegisterGameComponents();
    if (!showScreen.empty() && !game::UIManager_GetUIClass::IsRegistered(showScreen))
        return UsageError("--show-screen: no screen named '" + showScreen +
                          "'; screens: " + Join(game::UIManager_GetUIClass::RegisteredNames()));

    if (*seedOpt) config.Seed = seed;
    config.DataDir = dataDir;
    config.AssetsDir = assetsDir.empty() ? DefaultAssetsDir() : std::filesystem::path(assetsDir);
    config.Screenshot = screenshot;
    config.Headless = headless;

    const auto boot = [&](wh::World& w) {
        game::StartGame(w, {.LogFilter = config.Level});
        if (!showScreen.empty()) game::UIManager::ShowWhenReady(w, showScreen);
        if (!battle.empty()) game::ArenaSimulation::EnterWhenReady(w);
    };
    if (!simulate.empty()) config.Headless = true; // a simulation draws nothing
#if WARHOST_WINDOWED
    if (!config.Headless && !wh::WindowHost::DisplayAvailable()) {
        wh::Log::Warning("no display; running headless");
        config.Headless = true;
    }
#else
    if (!config.Headless) wh::Log::Warning("this build has no window backend; running headless");
    config.Headless = true;
#endif
    if (config.Headless && !config.Screenshot.empty())
        return UsageError("--screenshot needs a window: a headless run draws nothing (start it on a display, "
                          "or under xvfb-run)");

    int status = 0;
    {
        wh::World world;
#if WARHOST_WINDOWED
        if (!config.Headless) {
            status = wh::WindowHost::Run(world, config, boot);
        } else
#endif
        {
            // A person watching an open-ended run sees what runs and how to stop it,
            // and the run keeps the game's own pace instead of spinning a core.
            config.Announce = true;
            config.RealTimePace = config.Frames < 0 && config.Seconds < 0;
            if (!simulate.empty()) {
                // Each match is a fresh game of its own; without --seed the seeds start at 1.
                status = simulate == "pve"
                             ? game::PVELevelSimulation::Run(config, level, config.Seed.value_or(1), matches, stdout)
                             : game::ArenaSimulation::Run(config, config.Seed.value_or(1), matches, stdout);
            } else {
                status = wh::HeadlessHost::Run(world, config, boot);
            }
        }
    }
    // The managers (and the screens the screen manager keeps) go before the
    // process's static objects do: a screen leaves static events when it goes,
    // and at exit those events may already be gone.
    game::Singletons::ResetAll();
    return status;
}
