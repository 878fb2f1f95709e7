/*
 * Registers component types and start-up entry points, then gets a Main into the world, from the
 * scene file or, failing that, from code. StartGame runs the two steps in that order because the
 * scene refers to components by their registered names. A host that calls LaunchGame by itself
 * must have registered them first.
 */
#include "game/framework/GameStart.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/ConfigScripts/ConfigStartup.h"
#include "game/framework/DespawnGameObject.h"
#include "game/framework/FirstScene.h"
#include "game/framework/Main.h"
#include "game/framework/MySceneManager.h"
#include "game/framework/PoolMember.h"
#include "game/framework/SoundManager.h"
#include "game/LocalizationTool/MLocalizationManager.h"
#include "game/framework/ResourceAssets.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/FrameworkWidgets.h"
#include "game/framework/ui/UIManager.h"
#include "game/data/PlayerData.h"
#include "game/battle/BattleRegistration.h"
#include "game/services/ServiceEntryPoints.h"
#include "game/ui/battle/BattleScreens.h"
#include "game/ui/daily/DailyScreens.h"
#include "game/ui/economy/EconomyScreens.h"
#include "game/ui/chapter/ChapterScreens.h"
#include "game/ui/hud/HudScreens.h"
#include "game/ui/pvp/PVPScreens.h"
#include "game/ui/store/StoreScreens.h"
#include "game/ui/home/HomeScreens.h"
#include "game/ui/progression/ProgressionScreens.h"

namespace game {

namespace {

// Skips a name that is already present, so a repeated call keeps the first registration.
template <class T> void RegisterOnce(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}

void RegisterFrameworkComponents() {
    RegisterOnce<Main>("Main");
    RegisterOnce<PoolMember>("PoolMember");
    RegisterOnce<DespawnGameObject>("DespawnGameObject");
    RegisterFrameworkWidgets();
}

void RegisterResources() {
    // This is the same global database that LaunchGame loads the first scene from, so the resource
    // kinds have to be in place before it runs.
    RegisterResourceKinds(wh::AssetDatabase::Global());
    UIManager::RegisterEntryPoints();
    // The instance is looked up when the entry point runs, not when it is bound, as the manager
    // need not exist yet. If there is still none, the step is skipped.
    StartupSequence::Bind(StartupEntry::MySceneManager, [] {
        if (MySceneManager* scenes = MySceneManager::Instance()) scenes->Initialize();
    });
}

void RegisterDataComponents() {
    RegisterOnce<PlayerData>("PlayerData");
    // Binds the entry points on every call, unlike the component type above, which is registered
    // once.
    PlayerData::RegisterEntryPoints();
}

} // namespace

void RegisterGameComponents() {
    // Each game folder adds its call here as it lands: its component types,
    // its StartupSequence entry points.
    RegisterFrameworkComponents();
    wh::RegisterConfigEntryPoints();
    RegisterResources();
    RegisterDataComponents();
    ServiceEntryPoints::Register();
    RegisterBattleComponents();
    MLocalizationManager::RegisterEntryPoints();
    SoundManager::RegisterEntryPoints();
    HomeScreens::Register();
    EconomyScreens::Register();
    DailyScreens::Register();
    ProgressionScreens::Register();
    StoreScreens::Register();
    PVPScreens::Register();
    ChapterScreens::Register();
    HudScreens::Register();
    BattleScreens::Register();
}

Main& LaunchGame(wh::World& world, const StartOptions& options) {
    // Stays null both when the scene fails to load and when it loads without a usable Main, so one
    // test below covers both cases.
    Main* main = nullptr;
    {
        // The inner block ends the loader's life before the scene is built in code.
        wh::SceneLoader loader(world, wh::AssetDatabase::Global());
        if (loader.LoadScene(FirstScene::SceneName)) {
            wh::SceneObject* object = world.Find("Main");
            main = object ? object->GetComponent<Main>() : nullptr;
            // Names the particular cause when the file loaded but held no Main; the general
            // message below follows it in the log.
            if (!main)
                wh::Log::Error(std::string("Scenes/") + FirstScene::SceneName +
                               ": no \"Main\" with a Main component");
        }
    }
    if (!main) {
        // A damaged install still starts: the same scene, built in code.
        wh::Log::Error("the first scene could not be loaded; building it in code");
        // Build returns a reference, so main cannot be null from here on.
        main = &FirstScene::Build(world);
    }
    // Set on both paths, and before the host runs a frame, so Main finds the host's choice when it
    // starts the game. An unset option is copied as unset.
    main->ConsoleFilter = options.LogFilter;
    return *main;
}

Main& StartGame(wh::World& world, const StartOptions& options) {
    RegisterGameComponents();
    return LaunchGame(world, options);
}

} // namespace game
