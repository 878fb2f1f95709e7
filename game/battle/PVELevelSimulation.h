#pragma once
// Whole chapter levels without rendering, as fast as the machine allows: the
// game starts headless, the level is chosen as the chapter map chooses it,
// GameState plays it with the armies on their own AI (the story and the
// dialogues passed over), and the run ends at the result screen's
// hand-over. Each run is a fresh game, and the battle's random streams
// restart from the seed when the level begins.
//
// One line per run, in the arena simulation's format (ArenaMatchReport):
// placing is 1 for a win and 2 for a loss, winner the side placed first (0
// the player, 1 the level's armies), seconds the level clock played.
#include <cstdint>
#include <cstdio>

#include "engine/host/HostConfig.h"
#include "game/battle/ArenaSimulation.h"

namespace game {

struct PVELevelReport {
    ArenaMatchReport Match;     ///< the shared result line's fields
    std::uint32_t Level = 0;
    bool FirstClear = false;
    float GameTime = 0;         ///< the level's clock length, seconds
    std::string Line() const { return Match.Line(); }
};

class PVELevelSimulation {
public:
    static constexpr double LevelLimit = 300; ///< seconds of game time before a run is given up

    /// Plays level `levelId` with `seed` in a fresh game with `host`'s folders.
    static PVELevelReport Play(const wh::HostConfig& host, std::uint32_t levelId, std::uint64_t seed);
    /// Plays `matches` runs of seeds seed, seed + 1, ... and prints each line.
    /// 0 when every run reached its result, else 1 (an unknown level reaches none).
    static int Run(const wh::HostConfig& host, std::uint32_t levelId, std::uint64_t seed, int matches,
                   std::FILE* out);
};

} // namespace game
