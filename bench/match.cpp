// Whole arena matches headless: the player and eleven computer armies, the
// spawner's waves, group skills and the crowd's avoidance, 150 s of match
// clock at most, from the game's start to the result hand-over. Reports the
// ratio of game time to wall time (target: at least 100) and the cost per
// frame split into the crowd (the navigation phase), the battle's logic
// (fixed steps, updates, routines, animation events, hits) and the rest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/ArenaSimulation.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Split {
    Clock::time_point FrameStart, NavStart, AnimStart, EndStart;
    double Crowd = 0, Logic = 0, Rest = 0; ///< seconds
    std::int64_t Frames = 0;
    Clock::time_point LastEnd;
    bool Open = false;
};

void Match(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "warhost-bench-match";
    std::filesystem::create_directories(data);
    wh::HostConfig host;
    host.AssetsDir = WARHOST_BENCH_ASSETS;
    host.DataDir = data;
    host.Level = wh::LogLevel::Error;
    host.ClockStart = "2026-01-01T10:00:00";
    std::uint64_t seed = 1;
    double gameSeconds = 0, wallSeconds = 0;
    double crowd = 0, logic = 0, rest = 0; ///< seconds, every match
    std::int64_t frames = 0;
    Split split;
    for (auto _ : state) {
        split = {};
        const auto hooks = [&split](wh::World& world) {
            auto now = [] { return Clock::now(); };
            world.AddHook(wh::FramePhase::Input, [&split, now] {
                const auto t = now();
                if (split.Open) split.Rest += std::chrono::duration<double>(t - split.EndStart).count();
                split.FrameStart = t;
                split.Open = true;
                ++split.Frames;
            });
            world.AddHook(wh::FramePhase::Navigation, [&split, now] { split.NavStart = now(); });
            world.AddHook(wh::FramePhase::Animation, [&split, now] {
                split.AnimStart = now();
                split.Crowd += std::chrono::duration<double>(split.AnimStart - split.NavStart).count();
                split.Logic += std::chrono::duration<double>(split.NavStart - split.FrameStart).count();
            });
            world.AddHook(wh::FramePhase::EndOfFrame, [&split, now] {
                split.EndStart = now();
                split.Logic += std::chrono::duration<double>(split.EndStart - split.AnimStart).count();
            });
        };
        const auto t0 = Clock::now();
        const game::ArenaMatchReport report = game::ArenaSimulation::Play(host, seed++, hooks);
        const auto t1 = Clock::now();
        if (!report.Finished) state.SkipWithError(("no result: " + report.Line()).c_str());
        gameSeconds += report.GameSeconds;
        wallSeconds += std::chrono::duration<double>(t1 - t0).count();
        crowd += split.Crowd;
        logic += split.Logic;
        rest += split.Rest;
        frames += split.Frames;
        std::fprintf(stderr, "%s frames=%lld match_frames=%.0f wall=%.3f frame_ms=%.3f\n", report.Line().c_str(),
                     static_cast<long long>(split.Frames), report.GameSeconds * 60.0,
                     std::chrono::duration<double>(t1 - t0).count(),
                     (split.Crowd + split.Logic + split.Rest) * 1000.0 / double(split.Frames > 0 ? split.Frames : 1));
    }
    state.counters["match_over_wall"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    // The split over every match played, not only the last.
    const double perFrame = 1000.0 / double(frames > 0 ? frames : 1);
    state.counters["crowd_ms_per_frame"] = crowd * perFrame;
    state.counters["logic_ms_per_frame"] = logic * perFrame;
    state.counters["rest_ms_per_frame"] = rest * perFrame;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

} // namespace

BENCHMARK(Match)->Unit(benchmark::kMillisecond)->Iterations(3);
