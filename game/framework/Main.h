#pragma once
// The application object on the first scene's "Main". When the engine
// creates it, it keeps its own object and "/UIRoot" alive across scene loads;
// when the engine first runs it, it brings the game up in the fixed order of
// StartupSequence. Every frame it ticks the Scheduler, then the state
// machine, and answers the back key (preferences flushed, "ExitUI" shown).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/StateMachine.h"

namespace game {

class Main : public MonoSingleton<Main> {
public:
    static constexpr const char* VersionKey = "game_version";
    static constexpr const char* GameVersion = "1.1.2";
    static constexpr const char* VersionDefault = "0.0";
    static constexpr int TargetFrameRate = 60; ///< frames per second the hosts pace to

    /// Chapter screens use level TestLevelID and always offer Play while set.
    /// Set on the scene object only (scene field "TestLevel").
    bool TestLevel = false;
    std::uint32_t TestLevelID = 0; ///< scene field "TestLevelID"

    /// The console filter start-up sets: errors only, unless the command line
    /// asked for another level (developers reading the start-up log).
    std::optional<wh::LogLevel> ConsoleFilter;

    StateMachine& GetStateMachine() { return StateMachine_; }
    /// Changes the game state by name (see StateMachine::ChangeState).
    bool ChangeState(std::string_view name) { return StateMachine_.ChangeState(name); }

    /// Brings the game up (StartupSequence); runs once.
    void Initialize();
    bool IsInitialized() const { return Initialized_; }

    /// Registers InitState, GlobalState, MenuState and GameState, in this order.
    void InitGameState();
    /// Removes the four states in the same order.
    void UnInitGmaeState();
    /// When "game_version" is not exactly "1.1.2": deletes every preference,
    /// stores "game_version" = "1.1.2" and clears the player data. True when
    /// it did so (a first run or another version). No version recorded while
    /// save sections exist means the preferences file was lost or damaged:
    /// the save is kept, the version recorded and a warning logged (false).
    bool CheckVersion();
    /// Step 1 of start-up: the console filter, frame rate and screen sleep.
    void ApplyEngineSettings();

    void QuitGame() {}
    void Uninitialize() {}

    void LoadFields(wh::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    StateMachine StateMachine_;
    bool Initialized_ = false;
};

} // namespace game
