/*
 * Plays one chapter level headless, from the menu to its result, and turns what happened into a
 * report. Play does the work inside the game that ArenaSimulation::WithGameAtMenu provides,
 * stepping the world until the level raises ResultShown or a limit is reached, and Run repeats it
 * over a series of seeds. The PVELevel singleton carries the state between the two sides: the
 * level has to be chosen before GameState is entered, and its result is read before the run
 * returns to the menu.
 */
#include "game/battle/PVELevelSimulation.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/PVELevel.h"
#include "game/battle/UnitManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/Main.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/StateMachine.h"

namespace game {

PVELevelReport PVELevelSimulation::Play(const wh::HostConfig& host, std::uint32_t levelId, std::uint64_t seed) {
    PVELevelReport report;
    report.Level = levelId;
    report.Match.Seed = seed;
    ArenaSimulation::WithGameAtMenu(host, seed, {}, [&](wh::World& world, Main& main, PlayerData& player) {
        const wh::ConfigManager& tables = wh::ConfigManager::Instance();
        const wh::LevelData* row = tables.LevelData ? tables.LevelData->GetData(levelId) : nullptr;
        // An unknown id leaves before any state change, so the report holds just the level and the
        // seed.
        if (!row) {
            wh::Log::Error("simulation: no level " + std::to_string(levelId));
            return;
        }
        PVELevel& level = PVELevel::Instance();
        level.Unattended = true;
        bool shown = false;
        struct Listener {
            std::function<void(bool, std::uint32_t)> Fn;
            void Call(bool won, std::uint32_t drop) { Fn(won, drop); }
        } listener{[&](bool won, std::uint32_t) {
            shown = true;
            report.Match.Won = won;
        }};
        // The delegate points at a listener on this stack frame, so the same pair has to be
        // removed once the loop ends.
        level.ResultShown += wh::Delegate(&listener, &Listener::Call);
        BattleRandom::Seed(seed);
        const std::uint64_t createdBefore = UnitManager::Instance().CreatedCount();
        const double start = wh::Time::State().GameTime;
        player.GameType = EGameType::Level;
        level.SetLevelData(row);
        main.ChangeState("GameState");
        // The limit counts game time from the state change, loading included; leaving by the limit
        // or a quit request keeps shown false.
        while (!shown && wh::Time::State().GameTime - start < LevelLimit && !world.QuitRequested())
            world.Step(ArenaSimulation::FrameTime);
        level.ResultShown -= wh::Delegate(&listener, &Listener::Call);
        ArenaMatchReport& m = report.Match;
        m.Finished = shown;
        m.Placing = m.Won ? 1 : 2;
        // A win gives placing 1 and winner 0, a loss 2 and 1; a run without a result gets winner
        // -1.
        m.Winner = shown ? (m.Won ? 0 : 1) : -1;
        m.GameSeconds = wh::Time::State().GameTime - start;
        m.MatchSeconds = level.Clock().UseTime();
        ArenaSimulation::CountMatch(m, createdBefore);
        report.FirstClear = level.Result().FirstClear;
        report.GameTime = level.GameTime;
        if (!shown) wh::Log::Error("simulation: level " + std::to_string(levelId) + " reached no result");
        main.ChangeState("MenuState");
        world.Step(ArenaSimulation::FrameTime);
    });
    return report;
}

int PVELevelSimulation::Run(const wh::HostConfig& host, std::uint32_t levelId, std::uint64_t seed, int matches,
                            std::FILE* out) {
    return ArenaSimulation::RunSeeds(seed, matches, out,
                                     [&](std::uint64_t s) { return Play(host, levelId, s).Match; });
}

} // namespace game
