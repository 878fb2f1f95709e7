/*
 * Ties each level component class to the name string under which the component registry knows it.
 * RegisterLevelComponents goes through the list, and RegisterOnce adds a name only when the
 * registry doesn't hold it yet, so calling it again changes nothing.
 */
#include "game/battle/props/PropRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/LevelGroup.h"
#include "game/battle/props/PropCatapult.h"
#include "game/battle/props/PropDoor.h"
#include "game/battle/props/PropFire.h"
#include "game/battle/props/PropKnifeRest.h"
#include "game/battle/props/PropLoopRock.h"
#include "game/battle/props/PropMagic.h"
#include "game/battle/props/PropMarshSoil.h"
#include "game/battle/props/PropMarshVenom.h"
#include "game/battle/props/PropMushroom.h"
#include "game/battle/props/PropPathAnimation.h"
#include "game/battle/props/PropRock.h"
#include "game/battle/props/PropStoneFly.h"
#include "game/battle/props/PropSwitch.h"
#include "game/battle/props/PropThorn.h"
#include "game/battle/props/PropWitheredTree.h"

namespace game {

namespace {
// The check is by name, not by type: if another class already holds the name, that earlier
// registration stays and T is not registered.
template <class T> void RegisterOnce(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}
} // namespace

// A new prop kind needs its include and a line here before it can be created by name. The string
// is the key that scene data uses, so renaming a class must leave its string alone unless the
// level scenes change too.
void RegisterLevelComponents() {
    RegisterOnce<LevelGroup>("LevelGroup");
    RegisterOnce<LevelGroupItem>("LevelGroupItem");
    RegisterOnce<LevelSoldierItem>("LevelSoldierItem");
    RegisterOnce<LongLevelData>("LongLevelData");
    RegisterOnce<PropPathAnimation>("PropPathAnimation");
    RegisterOnce<PropFire>("PropFire");
    RegisterOnce<PropThorn>("PropThorn");
    RegisterOnce<PropKnifeRest>("PropKnifeRest");
    RegisterOnce<PropMarshVenom>("PropMarshVenom");
    RegisterOnce<PropLoopRock>("PropLoopRock");
    RegisterOnce<PropMagic>("PropMagic");
    RegisterOnce<PropMushroom>("PropMushroom");
    RegisterOnce<PropRock>("PropRock");
    RegisterOnce<PropStoneFly>("PropStoneFly");
    RegisterOnce<PropCatapult>("PropCatapult");
    RegisterOnce<PropSwitch>("PropSwitch");
    RegisterOnce<PropWitheredTree>("PropWitheredTree");
    RegisterOnce<PropDoor>("PropDoor");
    RegisterOnce<PropMarshSoil>("PropMarshSoil");
}

} // namespace game
