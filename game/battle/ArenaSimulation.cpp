/*
 * Boots a headless game up to its menu, enters a battle from there, steps frames until the result
 * event fires or a limit is hit, and condenses the battle into one report. Run goes through
 * RunSeeds to Play, and Play does its work inside WithGameAtMenu, which owns the world and clears
 * the process-wide singletons afterwards, so runs must follow one another and not overlap. The
 * counts, digest and winner are read from live registries, so they have to be taken before the
 * battle is left. EnterWhenReady stands apart: it uses a world that someone else is stepping.
 */
#include "game/battle/ArenaSimulation.h"

#include <cstring>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceServices.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/Graphics.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/GroupControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PVPLevel.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameStart.h"
#include "game/framework/Main.h"
#include "game/framework/MenuState.h"
#include "game/framework/Singletons.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/StateMachine.h"
#include "game/framework/ui/UIManager.h"
#include "game/skills/SkillMatchCounters.h"

namespace game {

namespace {

// A running 64-bit hash in which each byte is mixed in by xor and then a wrapping multiply, so the
// order of the bytes matters as well as their values.
struct Fnv64 {
    std::uint64_t H = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            H ^= p[i];
            H *= 1099511628211ull;
        }
    }
    // Hashes the value's raw bytes, so its width counts too: a 1 added as 8 bits and a 1 added as
    // 32 bits give different results. Callers cast to fixed-width types for that reason.
    template <class T> void Add(T v) { Bytes(&v, sizeof v); }
    void Add(float v) {
        std::uint32_t bits = 0;
        if (v == 0.0f) v = 0.0f; // -0 and +0 are the same place
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
};

std::string Hex16(std::uint64_t v) {
    // Sixteen hex digits and the terminator; small values are padded with zeros.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

int WinnerOf(bool won) {
    if (won) return 0;
    GroupControl* registry = GroupControl::Existing();
    if (!registry) return -1;
    int best = -1;
    // Starts below zero so that a living side with a combat of 0 can still be chosen.
    float bestCombat = -1;
    for (PlayerGroup* g : registry->GetAllGroup()) {
        if (!g || g->IsDie()) continue;
        float combat = 0;
        // Combat is summed over the groups of the side, not taken from one group. A side with
        // several living groups is summed again for each, with the same total. With sides 5 and 2
        // both at 300, side 2 is kept whichever comes first.
        for (PlayerGroup* same : registry->Groups(g->mGroupLayer)) combat += same->Combat();
        if (combat > bestCombat || (combat == bestCombat && g->mGroupLayer < best)) {
            best = g->mGroupLayer;
            bestCombat = combat;
        }
    }
    return best;
}

std::uint64_t LivingUnits() {
    std::uint64_t n = 0;
    // Only NPCUnit objects count; an empty handle or another kind of unit fails the cast and is
    // passed over.
    for (const UnitHandle& h : UnitManager::Instance().mUnits())
        if (auto* u = dynamic_cast<NPCUnit*>(h.Get()); u && !u->IsDead()) ++n;
    return n;
}

} // namespace

std::string ArenaMatchReport::Line() const {
    char seconds[32];
    // "%g" prints 150 as "150", where std::to_string would print "150.000000".
    std::snprintf(seconds, sizeof seconds, "%g", double(MatchSeconds));
    return "seed=" + std::to_string(Seed) + " placing=" + std::to_string(Placing) + " won=" + (Won ? "1" : "0") +
           " winner=" + std::to_string(Winner) + " seconds=" + seconds + " units=" + std::to_string(UnitsCreated) +
           " kills=" + std::to_string(Kills) + " casts=" + std::to_string(Casts) +
           " buffs=" + std::to_string(Buffs) + " digest=" + Hex16(Digest) + (Finished ? "" : " finished=0");
}

// The order and width of the added fields are part of the result, so changing either makes new
// digests incomparable with stored ones.
std::uint64_t ArenaSimulation::Digest() {
    Fnv64 h;
    std::uint32_t index = 0;
    for (const UnitHandle& handle : UnitManager::Instance().mUnits()) {
        const Unit* unit = handle.Get();
        if (!unit) continue;
        const auto* npc = dynamic_cast<const NPCUnit*>(unit);
        // The index advances only for units that still exist, so an emptied handle leaves no gap
        // in the numbering.
        h.Add(index++);
        h.Add(npc ? npc->NPCID() : 0u);
        const PlayerGroup* group = unit->selfGroup.Get();
        // A unit without a group gets a number made from its camp, far below zero: camp 2 gives
        // -1002.
        h.Add(std::int32_t(group ? group->mGroupLayer : -1000 - int(unit->UnitCamp)));
        const glm::vec3 p = unit->GetTransform().Position();
        h.Add(p.x);
        h.Add(p.y);
        h.Add(p.z);
        h.Add(std::int32_t(unit->BattleData ? unit->BattleData->NowHP : 0));
        h.Add(std::uint8_t(unit->IsDead()));
        h.Add(std::int32_t(unit->_battleState));
    }
    return h.H;
}

void ArenaSimulation::WithGameAtMenu(const wh::HostConfig& host, std::uint64_t seed,
                                     const std::function<void(wh::World&)>& onWorld,
                                     const std::function<void(wh::World&, Main&, PlayerData&)>& play) {
    wh::HostConfig config = host;
    config.Headless = true;
    config.Seed = seed;
    config.Announce = false;
    config.RealTimePace = false;
    // Nothing looks at the parts' poses or the pictures here; the match plays
    // the same without them.
    const bool posing = wh::Animator::Posing();
    // Both switches are process-wide, so the values found here are put back at the end.
    const bool drawing = wh::Graphics::Drawing();
    wh::Animator::SetPosing(false);
    wh::Graphics::SetDrawing(false);
    {
        // The inner scope destroys the world before the singletons are reset below.
        wh::World world;
        if (onWorld) onWorld(world);
        wh::HeadlessHost::Prepare(world, config);
        auto devices = wh::HeadlessHost::CreateDevices(world, config);
        StartGame(world, {.LogFilter = config.Level});
        // A simulated run plays its battle as the save stands: the tutorial's
        // first battle (a fresh save) is not started, and its progress stays as saved.
        StartupSequence::Bind(StartupEntry::GuideManager, [] {
            wh::Log::Info("simulation: the tutorial does not start in a simulated run");
        });

        // The game comes up to its menu first, as a player's does.
        Main* main = nullptr;
        // At 60 steps per second of game time, the 30-second limit allows about 1800 steps. Main
        // is looked up again after each one because it may not exist at first.
        for (double t = 0; t < StartUpLimit; t += FrameTime) {
            world.Step(FrameTime);
            main = Main::Existing();
            if (main && main->IsInitialized() && dynamic_cast<MenuState*>(main->GetStateMachine().CurrentState()))
                break;
        }
        PlayerData* player = PlayerData::Instance();
        // The loop also ends by running out of time, so the state is checked again before `play`
        // may run.
        if (!main || !player || !dynamic_cast<MenuState*>(main->GetStateMachine().CurrentState()))
            wh::Log::Error("simulation: the game did not reach its menu; nothing is played");
        else
            play(world, *main, *player);
        // This is reached on failure too, so a game that never got to its menu is shut down the
        // same way. The devices are released after the shutdown and before the world goes.
        wh::HeadlessHost::Shutdown(world);
        devices.reset();
    }
    // The next run starts from a fresh game, as the first did.
    Singletons::ResetAll();
    wh::Animator::SetPosing(posing);
    wh::Graphics::SetDrawing(drawing);
}

void ArenaSimulation::CountMatch(ArenaMatchReport& report, std::uint64_t createdBefore) {
    // CreatedCount is a running total, hence the subtraction. With 57 units before the match and
    // 200 now, 143 were created; if 106 of the units are living, 37 count as kills.
    report.UnitsCreated = UnitManager::Instance().CreatedCount() - createdBefore;
    const std::uint64_t living = LivingUnits();
    // The values are unsigned, so without the comparison more living units than created ones would
    // wrap to a huge count.
    report.Kills = report.UnitsCreated > living ? report.UnitsCreated - living : 0;
    report.Casts = SkillMatchCounters::CastsStarted();
    report.Buffs = SkillMatchCounters::BuffsApplied();
    report.Digest = Digest();
}

// A run without a result does not stop the series; it only fixes the return value at 1. Each line
// is flushed so that it can be read while later matches are still playing.
int ArenaSimulation::RunSeeds(std::uint64_t seed, int matches, std::FILE* out,
                              const std::function<ArenaMatchReport(std::uint64_t)>& play) {
    int status = 0;
    for (int i = 0; i < matches; ++i) {
        const ArenaMatchReport report = play(seed + std::uint64_t(i));
        std::fprintf(out, "%s\n", report.Line().c_str());
        std::fflush(out);
        if (!report.Finished) status = 1;
    }
    return status;
}

ArenaMatchReport ArenaSimulation::Play(const wh::HostConfig& host, std::uint64_t seed,
                                       const std::function<void(wh::World&)>& onWorld) {
    // When the menu is not reached the callback never runs, and the report goes back with only its
    // seed set and Finished false.
    ArenaMatchReport report;
    report.Seed = seed;
    WithGameAtMenu(host, seed, onWorld, [&](wh::World& world, Main& main, PlayerData& player) {
        PVPLevel& level = PVPLevel::Instance();
        bool shown = false;
        auto onResult = [&](bool won, int rank) {
            shown = true;
            report.Won = won;
            report.Placing = rank;
        };
        // Gives the delegate an object and a method to bind to. It lives on this callback's stack,
        // so it must be unsubscribed before the callback returns.
        struct Listener {
            std::function<void(bool, int)> Fn;
            void Call(bool won, int rank) { Fn(won, rank); }
        } listener{onResult};
        level.ResultShown += wh::Delegate(&listener, &Listener::Call);
        // The match's draws start from the seed, whatever the start-up drew.
        BattleRandom::Seed(seed);
        // Taken before the state change, so that units made while entering the battle are counted.
        const std::uint64_t createdBefore = UnitManager::Instance().CreatedCount();
        const double start = wh::Time::State().GameTime;
        player.GameType = EGameType::PVP;
        main.ChangeState("GameState");
        // MatchLimit is measured in game time, not real time, so a slow machine does not cut a
        // match short. A quit request also ends the loop and leaves the match unfinished.
        while (!shown && wh::Time::State().GameTime - start < MatchLimit && !world.QuitRequested())
            world.Step(FrameTime);
        level.ResultShown -= wh::Delegate(&listener, &Listener::Call);
        report.Finished = shown;
        report.GameSeconds = wh::Time::State().GameTime - start;
        report.MatchSeconds = level.Clock().UseTime();
        CountMatch(report, createdBefore);
        report.Winner = WinnerOf(report.Won);
        if (!shown) wh::Log::Error("simulation: seed " + std::to_string(seed) + " reached no result");
        // Back to the menu: the match is torn down as a player's is.
        main.ChangeState("MenuState");
        world.Step(FrameTime);
    });
    return report;
}

void ArenaSimulation::EnterWhenReady(wh::World& world) {
    // The hook must know its own id to remove itself, but the id exists only once AddHook has
    // returned; the shared integer lets it be filled in afterwards.
    auto token = std::make_shared<int>(0);
    *token = world.AddHook(wh::FramePhase::EndOfFrame, [&world, token] {
        Main* main = Main::Existing();
        PlayerData* player = PlayerData::Existing();
        // Not ready yet: the hook stays and tries again at the end of the next frame.
        if (!main || !player || !main->IsInitialized() || !main->GetStateMachine().CurrentState()) return;
        // From here on the attempt is final, whether or not a match is entered.
        world.RemoveHook(*token);
        if (!dynamic_cast<MenuState*>(main->GetStateMachine().CurrentState())) {
            // A fresh save plays the tutorial's first battle, an arena match of its own.
            wh::Log::Info("--battle pvp: the game started in " +
                          std::string(main->GetStateMachine().CurrentState()->Name()) + "; no match entered");
            return;
        }
        // A player reaches the PVP page with the home's pop-ups (the daily
        // sign-in, offers) closed; they would stay over the battle otherwise.
        UIManager::Instance().CloseAllGameUI();
        player->GameType = EGameType::PVP;
        main->ChangeState("GameState");
    });
}

int ArenaSimulation::Run(const wh::HostConfig& host, std::uint64_t seed, int matches, std::FILE* out) {
    return RunSeeds(seed, matches, out, [&](std::uint64_t s) { return Play(host, s); });
}

} // namespace game
