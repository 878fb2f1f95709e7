#pragma once
// What the command line (or a test) tells the host.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace wh {

struct HostConfig {
    bool Headless = true;
    std::int64_t Frames = -1;          ///< stop after this many frames; < 0: no limit
    double Seconds = -1;               ///< stop after this much virtual time; < 0: no limit
    double FrameTime = 1.0 / 60.0;     ///< seconds of virtual time per headless frame, > 0
    std::optional<std::uint64_t> Seed; ///< seeds the engine's random; unset: seeded from the clock at start
    std::filesystem::path DataDir;     ///< empty: the default data folder
    std::filesystem::path AssetsDir;   ///< empty: build/assets next to the executable
    LogLevel Level = LogLevel::Info;
    std::string Language; ///< empty: from the environment
    int Width = 540;      ///< window size in pixels (portrait)
    int Height = 960;
    std::filesystem::path Screenshot;       ///< written after the last frame when set
    std::vector<std::string> DeviceOptions; ///< "section.key=value" outcomes for the device stand-ins
    /// Local date-time the calendar clock starts at ("2026-01-01T10:00:00"),
    /// then advancing with the run's unscaled game time, so two runs with
    /// the same seed and clock write the same saves. Empty: the system clock.
    std::string ClockStart;
    bool Announce = false; ///< headless: one line on stderr says what runs, where the data is, how to stop
    bool RealTimePace = false; ///< headless: sleep out each frame to FrameTime of real time
};

} // namespace wh
