/*
 * Makes the battle screens and their item components known to the engine's and the UI's
 * registries, then installs the chapter level link the screens read. Item components are
 * registered by name and screens by type. The installed link is a static object that lives until
 * the program ends, as the link's installation demands.
 */
#include "game/ui/battle/BattleScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/battle/CardSelectUI.h"
#include "game/ui/battle/ChapterLevelLinkPVE.h"
#include "game/ui/battle/GameOverUI.h"
#include "game/ui/battle/GameSkillItems.h"
#include "game/ui/battle/GameUI.h"
#include "game/ui/battle/GroupStateItem.h"
#include "game/ui/battle/LoadPVPItem.h"
#include "game/ui/battle/LoadingPVPUI.h"
#include "game/ui/battle/LoadingUI.h"
#include "game/ui/battle/TargetItem.h"

namespace game {

namespace {

template <class T> void Component(const char* name) {
    // Registers a name only when it is absent, so a second call of Register keeps the component
    // entries already there.
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}

} // namespace

void BattleScreens::Register() {
    Component<GameGroupSkillItem>("GameGroupSkillItem");
    Component<GameHeroSkillItem>("GameHeroSkillItem");
    Component<TargetItem>("TargetItem");
    Component<GroupStateItem>("GroupStateItem");
    UIManager_GetUIClass::Register<GameUI>();

    Component<LoadPVPItem>("LoadPVPItem");
    UIManager_GetUIClass::Register<LoadingUI>();
    UIManager_GetUIClass::Register<LoadingPVPUI>();
    UIManager_GetUIClass::Register<GameOverUI>();

    Component<Cardtem>("Cardtem");
    UIManager_GetUIClass::Register<CardSelectUI>();

    // Chapter levels played from the chapter map reach the screens through the game's level controller.
    ChapterLevelLink::Install(&ChapterLevelLinkPVE::Shared());
}

} // namespace game
