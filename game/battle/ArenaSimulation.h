#pragma once
// Whole arena matches without rendering, as fast as the machine allows: the
// game starts headless, the player's army goes into a PVP match through
// GameState and plays by its own AI, and the match runs to its result
// screen hand-over. Each match is a fresh game over the same data folder
// (so it starts from the same state as the first), and the battle's random
// streams restart from the match seed when the match begins.
//
// One line per match, key=value fields:
//   seed=7 placing=3 won=0 winner=5 seconds=150 units=143 kills=37 casts=21 buffs=160 digest=89ab...
// winner is the side (0 the player) placed first: the player when it won,
// else the living side with the greatest combat (ties: the lower side), -1
// with none. casts counts the group-skill casts that started (every side),
// buffs the buffs applied to units, both from the match's start. digest is 64 bits over every unit's id, side, position, HP and
// state in registry order when the result screen is handed the placing.
//
// Posing is presentation: a simulated match keeps every part in its pose
// (states, events and timing play as in the window), so the digest of a
// match is the same with posing on or off.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/host/HostConfig.h"

namespace wh {
class World;
}

namespace game {

class Main;
class PlayerData;

struct ArenaMatchReport {
    std::uint64_t Seed = 0;
    bool Finished = false; ///< the match reached its result screen hand-over
    int Placing = 0;
    bool Won = false;
    int Winner = -1;
    float MatchSeconds = 0;  ///< seconds of the match clock played
    std::uint64_t UnitsCreated = 0;
    std::uint64_t Kills = 0; ///< chiefs and soldiers that died
    std::uint64_t Casts = 0; ///< group-skill casts started
    std::uint64_t Buffs = 0; ///< buffs applied to units
    std::uint64_t Digest = 0;
    double GameSeconds = 0;  ///< seconds of game time from the match's start to the hand-over

    std::string Line() const;
};

class ArenaSimulation {
public:
    static constexpr double FrameTime = 1.0 / 60.0;
    static constexpr double MatchLimit = 400;   ///< seconds of game time before a match is given up
    static constexpr double StartUpLimit = 30;  ///< seconds of game time for the game to reach its menu

    /// Plays one match of `seed` in a fresh game with `host`'s data and asset
    /// folders. `onWorld` (optional) sees the match's World before the game
    /// starts in it (a benchmark's timing hooks).
    static ArenaMatchReport Play(const wh::HostConfig& host, std::uint64_t seed,
                                 const std::function<void(wh::World&)>& onWorld = {});
    /// Plays `matches` matches of seeds seed, seed + 1, ... and prints each line to
    /// `out`. 0 when every match reached its result, else 1.
    static int Run(const wh::HostConfig& host, std::uint64_t seed, int matches, std::FILE* out);

    /// Developer start: once the game has reached its menu in `world`, enters
    /// an arena match as the PVP page will (the window's --battle pvp).
    static void EnterWhenReady(wh::World& world);

    /// The digest of the battle as it stands (the unit registry, in order).
    static std::uint64_t Digest();

    // Shared with the chapter-level simulation.

    /// Brings a fresh headless game with `host`'s folders and `seed` up to
    /// its menu (the tutorial not started, nothing posed or drawn), hands
    /// `play` the world, Main and player data there, then shuts the game
    /// down and resets every manager. When the menu is not reached, `play`
    /// is not called and the error is logged. `onWorld` (optional) sees the
    /// World before the game starts in it.
    static void WithGameAtMenu(const wh::HostConfig& host, std::uint64_t seed,
                               const std::function<void(wh::World&)>& onWorld,
                               const std::function<void(wh::World&, Main&, PlayerData&)>& play);
    /// The battle's counts since the match began with `createdBefore` units
    /// made: units, kills, casts, buffs and the digest.
    static void CountMatch(ArenaMatchReport& report, std::uint64_t createdBefore);
    /// Prints the line of `play(seed)`, `play(seed + 1)`, ... for `matches`
    /// runs to `out`; 0 when every run reached its result, else 1.
    static int RunSeeds(std::uint64_t seed, int matches, std::FILE* out,
                        const std::function<ArenaMatchReport(std::uint64_t)>& play);
};

} // namespace game
