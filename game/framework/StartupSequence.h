#pragma once
// The fixed order in which Main.Initialize brings the game up: sixteen
// steps, some of which call two managers. The framework runs its own steps
// itself (engine settings, the version check, the message bus, the game
// states, the global state); every other step calls the entry point that its
// manager's folder binds here from its registration function. A step whose
// manager is not bound yet is skipped with a note in the log, so the order
// stays fixed while the managers arrive one by one.
//
//  1 engine settings                      (Main)
//  2 GameAnalyticManager.Initialize
//  3 MLocalizationManager.Initialize
//  4 ConfigManager.LoadConfig
//  5 Main.CheckVersion                    (Main)
//  6 PlayerData.Initialize
//  7 SoundManager.Initialize
//  8 MessageCenter.Initialize             (Main)
//  9 UIManager.Initialize
// 10 MySceneManager.Initialize
// 11 Purchaser.Initialize, then GameADManager.Initialize
// 12 TaskManager.Initialize, then RedPointManager.Initialize
// 13 PlayerDataWelfare.CheckLastPray
// 14 Main.InitGameState, then ChangeState("InitState")   (Main)
// 15 SetGlobalStateState("GlobalState")   (Main)
// 16 GuideManager.Initialize
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class Main;

/// One entry point of start-up, in running order.
enum class StartupEntry : std::uint8_t {
    EngineSettings = 0,
    GameAnalyticManager,
    MLocalizationManager,
    ConfigManager,
    CheckVersion,
    PlayerData,
    SoundManager,
    MessageCenter,
    UIManager,
    MySceneManager,
    Purchaser,
    GameADManager,
    TaskManager,
    RedPointManager,
    CheckLastPray,
    GameStates,
    GlobalState,
    GuideManager,
    Count
};

class StartupSequence {
public:
    static constexpr int StepCount = 16;
    static constexpr std::size_t EntryCount = std::size_t(StartupEntry::Count);

    /// The call the entry stands for, e.g. "ConfigManager.LoadConfig".
    static std::string_view NameOf(StartupEntry entry);
    /// Its step number, 1..16.
    static int StepOf(StartupEntry entry);
    /// True for the steps Main runs itself; those cannot be bound.
    static bool IsBuiltIn(StartupEntry entry);

    /// Sets the entry point a manager provides; returns the one it replaces.
    /// Binding a built-in step is refused with an error (returns empty).
    static std::function<void()> Bind(StartupEntry entry, std::function<void()> call);
    static bool IsBound(StartupEntry entry);
    /// Forgets every binding (a new session in the same process).
    static void Clear();

    /// Runs the sixteen steps in order on `main`, or up to a step that aborts
    /// or throws (which stops start-up as Abort does, with the exception's text).
    static void Run(Main& main);
    /// Called by a step whose failure leaves the game unable to run (its
    /// design data cannot be read, the first scene has no UI root): the steps
    /// after it do not run and the application quits with exit status 1.
    static void Abort(const std::string& reason);
    static bool Aborted();

private:
    static std::array<std::function<void()>, EntryCount>& Bound();
    static std::string& AbortReason();
    static void RunBuiltIn(StartupEntry entry, Main& main);
};

} // namespace game
