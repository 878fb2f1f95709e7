/*
 * Walks a constant table of entries in enum order, running some through a switch on Main and the
 * rest through functions bound beforehand. The bindings and the abort reason live in
 * function-local statics, so they are shared by the whole process and outlast a single Run. A
 * bound call reports failure by throwing or by calling Abort. Run checks the reason after such a
 * call and, once it is set, logs it, asks the world to quit and returns. An entry must be bound
 * before Run reaches it, or it is skipped.
 */
#include "game/framework/StartupSequence.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/framework/GlobalState.h"
#include "game/framework/InitState.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"

namespace game {

namespace {

struct EntryInfo {
    std::string_view Name;
    int Step;
    bool BuiltIn;
};

// Indexed by the numeric value of StartupEntry, so the rows must keep the enum's order. Two
// managers can share a step number: Purchaser and GameADManager both carry 11, TaskManager and
// RedPointManager both 12, which is how 18 entries make 16 steps.
constexpr std::array<EntryInfo, StartupSequence::EntryCount> kEntries{{
    {"engine settings", 1, true},
    {"GameAnalyticManager.Initialize", 2, false},
    {"MLocalizationManager.Initialize", 3, false},
    {"ConfigManager.LoadConfig", 4, false},
    {"Main.CheckVersion", 5, true},
    {"PlayerData.Initialize", 6, false},
    {"SoundManager.Initialize", 7, false},
    {"MessageCenter.Initialize", 8, true},
    {"UIManager.Initialize", 9, false},
    {"MySceneManager.Initialize", 10, false},
    {"Purchaser.Initialize", 11, false},
    {"GameADManager.Initialize", 11, false},
    {"TaskManager.Initialize", 12, false},
    {"RedPointManager.Initialize", 12, false},
    {"PlayerDataWelfare.CheckLastPray", 13, false},
    {"Main.InitGameState", 14, true},
    {"StateMachine.SetGlobalStateState", 15, true},
    {"GuideManager.Initialize", 16, false},
}};

const EntryInfo& Info(StartupEntry entry) {
    const auto i = std::size_t(entry);
    // A value outside the table, such as Count (18), falls back to row 0 instead of reading past
    // the end.
    return kEntries[i < kEntries.size() ? i : 0];
}

} // namespace

std::string_view StartupSequence::NameOf(StartupEntry entry) {
    return Info(entry).Name;
}
int StartupSequence::StepOf(StartupEntry entry) {
    return Info(entry).Step;
}
bool StartupSequence::IsBuiltIn(StartupEntry entry) {
    return Info(entry).BuiltIn;
}

std::array<std::function<void()>, StartupSequence::EntryCount>& StartupSequence::Bound() {
    // Built on first use, so code that binds during static initialisation still finds a
    // constructed array.
    static std::array<std::function<void()>, EntryCount> bound;
    return bound;
}

std::function<void()> StartupSequence::Bind(StartupEntry entry, std::function<void()> call) {
    // Tested before IsBuiltIn, which would map an out-of-range value to row 0 and take it for a
    // built-in step.
    if (std::size_t(entry) >= EntryCount) return {};
    if (IsBuiltIn(entry)) {
        wh::Log::Error("StartupSequence: '" + std::string(NameOf(entry)) +
                       "' is run by Main and cannot be bound");
        return {};
    }
    // Taken out before the slot is overwritten, so the caller can restore or chain it. Binding an
    // empty function unbinds the entry.
    std::function<void()> previous = std::move(Bound()[std::size_t(entry)]);
    Bound()[std::size_t(entry)] = std::move(call);
    return previous;
}

bool StartupSequence::IsBound(StartupEntry entry) {
    return std::size_t(entry) < EntryCount && static_cast<bool>(Bound()[std::size_t(entry)]);
}

void StartupSequence::Clear() {
    for (auto& call : Bound())
        call = nullptr;
}

void StartupSequence::RunBuiltIn(StartupEntry entry, Main& main) {
    switch (entry) {
    case StartupEntry::EngineSettings:
        main.ApplyEngineSettings();
        break;
    case StartupEntry::CheckVersion:
        main.CheckVersion();
        break;
    case StartupEntry::MessageCenter:
        MessageCenter::Instance().Initialize();
        break;
    case StartupEntry::GameStates:
        main.InitGameState();
        // The state is looked up by name, so InitState has to be registered by now; otherwise
        // ChangeState logs an error and enters nothing.
        main.GetStateMachine().ChangeState(InitState::StateName());
        break;
    case StartupEntry::GlobalState:
        main.GetStateMachine().SetGlobalStateState(GlobalState::StateName());
        break;
    default:
        break;
    }
}

std::string& StartupSequence::AbortReason() {
    static std::string reason;
    return reason;
}

// Aborted tests whether the text is empty, so an empty reason is replaced or the abort would go
// unnoticed.
void StartupSequence::Abort(const std::string& reason) { AbortReason() = reason.empty() ? "unknown reason" : reason; }
bool StartupSequence::Aborted() { return !AbortReason().empty(); }

void StartupSequence::Run(Main& main) {
    // Drops the reason left by an earlier run, which would otherwise stop this one after its first
    // bound call.
    AbortReason().clear();
    for (std::size_t i = 0; i < EntryCount; ++i) {
        const auto entry = StartupEntry(i);
        const std::string label = "start-up " + std::to_string(StepOf(entry)) + "/" +
                                  std::to_string(StepCount) + ": " + std::string(NameOf(entry));
        if (IsBuiltIn(entry)) {
            wh::Log::Info(label);
            RunBuiltIn(entry, main);
            continue;
        }
        // Copy: an entry point may rebind entries while it runs.
        const std::function<void()> call = Bound()[i];
        if (!call) {
            wh::Log::Info(label + " (not built yet, skipped)");
            continue;
        }
        wh::Log::Info(label);
        // A manager that throws is half set up: running the game on it would
        // fail later and far from the cause, so start-up stops here instead.
        try {
            call();
        } catch (const std::exception& e) {
            Abort(std::string("it threw: ") + e.what());
        } catch (...) {
            Abort("it threw an unknown exception");
        }
        if (Aborted()) {
            wh::Log::Error("start-up stopped at " + label + ": " + AbortReason());
            if (wh::World* world = wh::World::TryCurrent()) world->RequestQuit(1);
            return;
        }
    }
}

} // namespace game
