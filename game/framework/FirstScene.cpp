#include "game/framework/FirstScene.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "game/framework/Main.h"

namespace game {

Main& FirstScene::Build(wh::World& world) {
    // The UI root first: Main's Awake looks for it.
    wh::SceneObject& uiRoot = world.CreateObject(UIRoot);
    uiRoot.SetLayer(wh::Layers::UI);
    for (const char* name : Children)
        world.CreateObject(name, &uiRoot.GetTransform()).SetLayer(wh::Layers::UI);

    wh::SceneObject& main = world.CreateObject("Main");
    return *main.AddComponent<Main>();
}

} // namespace game
