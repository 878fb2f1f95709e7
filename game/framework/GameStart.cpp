#include "game/framework/GameStart.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/FirstScene.h"
#include "game/framework/Main.h"

namespace game {

namespace {

template <class T> void RegisterOnce(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}

void RegisterFrameworkComponents() {
    RegisterOnce<Main>("Main");
}

} // namespace

void RegisterGameComponents() {
    // Each game folder adds its call here as it lands: its component types,
    // its StartupSequence entry points and its GameHooks entries.
    RegisterFrameworkComponents();
}

Main& LaunchGame(wh::World& world, const StartOptions& options) {
    Main& main = FirstScene::Build(world);
    main.ConsoleFilter = options.LogFilter;
    return main;
}

Main& StartGame(wh::World& world, const StartOptions& options) {
    RegisterGameComponents();
    return LaunchGame(world, options);
}

} // namespace game
