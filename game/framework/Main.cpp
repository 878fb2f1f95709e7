#include "game/framework/Main.h"

#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "game/framework/GameHooks.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalState.h"
#include "game/framework/InitState.h"
#include "game/framework/MenuState.h"
#include "game/framework/Scheduler.h"
#include "game/framework/StartupSequence.h"

namespace game {

void Main::LoadFields(wh::FieldReader& fields) {
    TestLevel = fields.Bool("TestLevel", false);
    const int id = fields.Int("TestLevelID", 0);
    if (id < 0) fields.Error("TestLevelID must not be negative; 0 is used");
    TestLevelID = id < 0 ? 0u : std::uint32_t(id);
}

void Main::Awake() {
    // No base Awake: Main is taken as the singleton through Instance().
    wh::World& world = GetObject().GetWorld();
    world.DontDestroyOnLoad(GetObject());
    if (wh::SceneObject* uiRoot = world.Find("/UIRoot"))
        world.DontDestroyOnLoad(*uiRoot);
    else
        wh::Log::Error("Main: the first scene has no \"/UIRoot\"");
}

void Main::Start() {
    Initialize();
}

void Main::Initialize() {
    if (Initialized_) return;
    Initialized_ = true;
    StartupSequence::Run(*this);
}

void Main::ApplyEngineSettings() {
    wh::Log::SetFilter(ConsoleFilter.value_or(wh::LogLevel::Error));
    // The hosts pace frames to TargetFrameRate and never let the screen
    // sleep while the game runs; nothing to switch here.
}

void Main::InitGameState() {
    StateMachine_.AddState<InitState>();
    StateMachine_.AddState<GlobalState>();
    StateMachine_.AddState<MenuState>();
    StateMachine_.AddState<GameState>();
}

void Main::UnInitGmaeState() {
    StateMachine_.RemoveState<InitState>();
    StateMachine_.RemoveState<GlobalState>();
    StateMachine_.RemoveState<MenuState>();
    StateMachine_.RemoveState<GameState>();
}

bool Main::CheckVersion() {
    if (wh::Preferences::GetString(VersionKey, VersionDefault) == GameVersion) return false;
    wh::Log::Info(std::string("Main: new version ") + GameVersion + ", preferences and player data cleared");
    wh::Preferences::DeleteAll();
    wh::Preferences::SetString(VersionKey, GameVersion);
    GameHooks& hooks = GameHooks::Get();
    if (hooks.ClearData) hooks.ClearData();
    return true;
}

void Main::Update() {
    Scheduler::Instance().Update();
    StateMachine_.Update();
    if (wh::Input::GetKeyDown(wh::KeyCode::Back)) {
        wh::Preferences::Save();
        GameHooks& hooks = GameHooks::Get();
        if (hooks.ShowUI) hooks.ShowUI("ExitUI", {});
    }
}

void Main::OnApplicationPause(bool paused) {
    if (paused) return; // saving on pause belongs to the player data
    GameHooks& hooks = GameHooks::Get();
    if (hooks.IsGotoMarket && hooks.IsGotoMarket() && hooks.SetGotoMarket) hooks.SetGotoMarket();
}

} // namespace game
