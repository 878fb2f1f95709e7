#include "game/data/PlayerData.h"
#include "game/framework/Main.h"

#include <filesystem>
#include <system_error>

#include "engine/core/FieldReader.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "game/framework/FileUtils.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalState.h"
#include "game/framework/InitState.h"
#include "game/framework/MenuState.h"
#include "game/framework/Scheduler.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/economy/GotoMarketUI.h"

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

namespace {

// True when at least one save section file is in the save folder.
bool SavedSectionsExist() {
    std::error_code ec;
    std::filesystem::directory_iterator it(FileUtils::SavePath(), ec);
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() == ".dat" && it->is_regular_file(ec)) return true;
    }
    return false;
}

} // namespace

bool Main::CheckVersion() {
    const std::string recorded = wh::Preferences::GetString(VersionKey, "");
    if (recorded == GameVersion) return false;
    if (recorded.empty() && SavedSectionsExist()) {
        // No version but a save: the preferences file was lost or damaged, not
        // replaced by another version's. Clearing here would wipe the player's
        // progress for a settings file.
        wh::Log::Warning(std::string("Main: the preferences hold no game version but a save exists in ") +
                         FileUtils::SavePath() + "; the save is kept and version " + GameVersion +
                         " recorded");
        wh::Preferences::SetString(VersionKey, GameVersion);
        return false;
    }
    wh::Log::Info(std::string("Main: ") +
                  (recorded.empty() ? "first start" : "version " + recorded + " replaced") + ": version " +
                  GameVersion + ", preferences and player data cleared");
    wh::Preferences::DeleteAll();
    wh::Preferences::SetString(VersionKey, GameVersion);
    if (PlayerData* data = PlayerData::Instance()) data->ClearData();
    return true;
}

void Main::Update() {
    Scheduler::Instance().Update();
    StateMachine_.Update();
    if (wh::Input::GetKeyDown(wh::KeyCode::Back)) {
        wh::Preferences::Save();
        UIManager::ShowIfUp("ExitUI");
    }
}

void Main::OnApplicationPause(bool paused) {
    if (paused) return; // saving on pause belongs to the player data
    if (GotoMarketUI::IsGotoMarket) GotoMarketUI::SetGotoMarket();
}

} // namespace game
