#include "game/battle/PVELevelSimulation.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/host/HeadlessHost.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PVELevel.h"
#include "game/battle/UnitManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameStart.h"
#include "game/framework/Main.h"
#include "game/framework/MenuState.h"
#include "game/framework/Singletons.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/StateMachine.h"

namespace game {

namespace {

std::uint64_t LivingUnits() {
    std::uint64_t n = 0;
    for (const UnitHandle& h : UnitManager::Instance().mUnits())
        if (auto* u = dynamic_cast<NPCUnit*>(h.Get()); u && !u->IsDead()) ++n;
    return n;
}

} // namespace

PVELevelReport PVELevelSimulation::Play(const wh::HostConfig& host, std::uint32_t levelId, std::uint64_t seed) {
    PVELevelReport report;
    report.Level = levelId;
    report.Match.Seed = seed;
    wh::HostConfig config = host;
    config.Headless = true;
    config.Seed = seed;
    config.Announce = false;
    config.RealTimePace = false;
    {
        wh::World world;
        wh::HeadlessHost::Prepare(world, config);
        auto devices = wh::HeadlessHost::CreateDevices(world, config);
        StartGame(world, {.LogFilter = config.Level});
        StartupSequence::Bind(StartupEntry::GuideManager, [] {
            wh::Log::Info("simulation: the tutorial does not start in a simulated run");
        });
        const auto step = [&] { world.Step(ArenaSimulation::FrameTime); };
        Main* main = nullptr;
        for (double t = 0; t < ArenaSimulation::StartUpLimit; t += ArenaSimulation::FrameTime) {
            step();
            main = Main::Existing();
            if (main && main->IsInitialized() && dynamic_cast<MenuState*>(main->GetStateMachine().CurrentState()))
                break;
        }
        PlayerData* player = PlayerData::Instance();
        const wh::ConfigManager& tables = wh::ConfigManager::Instance();
        const wh::LevelData* row = tables.LevelData ? tables.LevelData->GetData(levelId) : nullptr;
        if (!main || !player || !dynamic_cast<MenuState*>(main->GetStateMachine().CurrentState())) {
            wh::Log::Error("simulation: the game did not reach its menu; no level is played");
        } else if (!row) {
            wh::Log::Error("simulation: no level " + std::to_string(levelId));
        } else {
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
            level.ResultShown += wh::Delegate(&listener, &Listener::Call);
            BattleRandom::Seed(seed);
            const std::uint64_t createdBefore = UnitManager::Instance().CreatedCount();
            const double start = wh::Time::State().GameTime;
            player->GameType = EGameType::Level;
            level.SetLevelData(row);
            main->ChangeState("GameState");
            while (!shown && wh::Time::State().GameTime - start < LevelLimit && !world.QuitRequested()) step();
            level.ResultShown -= wh::Delegate(&listener, &Listener::Call);
            ArenaMatchReport& m = report.Match;
            m.Finished = shown;
            m.Placing = m.Won ? 1 : 2;
            m.Winner = shown ? (m.Won ? 0 : 1) : -1;
            m.GameSeconds = wh::Time::State().GameTime - start;
            m.MatchSeconds = level.Clock().UseTime();
            m.UnitsCreated = UnitManager::Instance().CreatedCount() - createdBefore;
            const std::uint64_t living = LivingUnits();
            m.Kills = m.UnitsCreated > living ? m.UnitsCreated - living : 0;
            m.Digest = ArenaSimulation::Digest();
            report.FirstClear = level.Result().FirstClear;
            report.GameTime = level.GameTime;
            if (!shown) wh::Log::Error("simulation: level " + std::to_string(levelId) + " reached no result");
            main->ChangeState("MenuState");
            step();
        }
        wh::HeadlessHost::Shutdown(world);
        devices.reset();
    }
    Singletons::ResetAll();
    return report;
}

int PVELevelSimulation::Run(const wh::HostConfig& host, std::uint32_t levelId, std::uint64_t seed, int matches,
                            std::FILE* out) {
    int status = 0;
    for (int i = 0; i < matches; ++i) {
        const PVELevelReport report = Play(host, levelId, seed + std::uint64_t(i));
        std::fprintf(out, "%s\n", report.Line().c_str());
        std::fflush(out);
        if (!report.Match.Finished) status = 1;
    }
    return status;
}

} // namespace game
