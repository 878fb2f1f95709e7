#pragma once
// Runs the world without a window: frames of fixed virtual time, as fast as
// the CPU allows, for a number of frames or seconds or until something asks
// to quit (the game, SIGINT or SIGTERM). It ends as a real quit does: the
// quit notification runs (the game's full save) and preferences are flushed.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/host/HostConfig.h"

namespace wh {

class DeviceServices;

class HeadlessHost {
public:
    using Boot = std::function<void(World&)>;

    /// Makes every engine component type creatable by name from templates.
    static void RegisterEngineComponents();
    /// Applies the config to the engine services (log filter, random seed, asset root,
    /// data folder, preferences, device language) and hooks input into the
    /// frame. Window hosts share it.
    static void Prepare(World& world, const HostConfig& config);
    /// The device stand-ins of the run, over the prepared data folder. Keep
    /// it for the whole run and drop it before the World.
    static std::unique_ptr<DeviceServices> CreateDevices(World& world, const HostConfig& config);
    /// The quit path shared by every host: quit notification, then preferences saved.
    static void Shutdown(World& world);

    /// The line an announced run prints first: what runs, for how long,
    /// where its data folder is, and how to stop it.
    static std::string Banner(const HostConfig& config);

    /// Prepare, boot, run frames until done, Shutdown. Returns the exit code
    /// (0, or what the game asked for with World::RequestQuit).
    static int Run(World& world, const HostConfig& config, const Boot& boot);
};

/// SIGINT and SIGTERM become a quit request on the next frame.
void InstallQuitSignals();
bool QuitSignalled();
void ClearQuitSignal();

} // namespace wh
