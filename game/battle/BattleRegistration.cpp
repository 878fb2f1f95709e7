/*
 * Ties type names to C++ types, so that objects can be created from the names found in data.
 * Components go into ComponentRegistry and the PlayEvent behaviour into StateBehaviour, and this
 * must happen before anything looks those names up. Names already present are skipped, so calling
 * again does not register these types twice.
 */
#include "game/battle/BattleRegistration.h"

#include "engine/anim/StateBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "game/battle/BubbleItem.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/EmbattlePoint.h"
#include "game/battle/GroupColor.h"
#include "game/battle/GroupMoveArena.h"
#include "game/battle/GroupMoveBase.h"
#include "game/battle/GroupMovePVE.h"
#include "game/battle/GroupStatePost.h"
#include "game/battle/HP.h"
#include "game/battle/HPItem.h"
#include "game/battle/HPProItem.h"
#include "game/battle/InputControl.h"
#include "game/battle/PlayEvent.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerMove.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/SkillUnit.h"
#include "game/battle/SkillUnitAIControler.h"
#include "game/battle/UnitAIControler.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnit.h"
#include "game/battle/WarExerciseUnitAI.h"
#include "game/battle/CameraControl.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/props/PropRegistration.h"

namespace game {

namespace {
// If the name is already taken, the earlier registration stays, whatever type it was made for.
// Nothing ties T to the string, so a mismatch between them still compiles.
template <class T> void RegisterOnce(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}
} // namespace

void RegisterBattleComponents() {
    // The strings are lookup keys used by data. Renaming a class must not change its string, and
    // spellings such as "UnitAIControler" are part of the key.
    RegisterOnce<NPCUnit>("NPCUnit");
    RegisterOnce<PlayerUnit>("PlayerUnit");
    RegisterOnce<UnitCharacter>("UnitCharacter");
    RegisterOnce<PlayerMove>("PlayerMove");
    RegisterOnce<PlayerGroup>("PlayerGroup");
    RegisterOnce<UnitAIControler>("UnitAIControler");
    RegisterOnce<SkillUnit>("SkillUnit");
    RegisterOnce<SkillUnitAIControler>("SkillUnitAIControler");
    RegisterOnce<GroupMoveBase>("GroupMoveBase");
    RegisterOnce<GroupMoveArena>("GroupMoveArena");
    RegisterOnce<GroupMovePVE>("GroupMovePVE");
    RegisterOnce<InputControl>("InputControl");
    RegisterOnce<GroupColor>("GroupColor");
    RegisterOnce<GroupStatePost>("GroupStatePost");
    RegisterOnce<EmbattlePoint>("EmbattlePoint");
    RegisterOnce<HP>("HP");
    RegisterOnce<HPItem>("HPItem");
    RegisterOnce<HPProItem>("HPProItem");
    RegisterOnce<BubbleManager>("BubbleManager");
    RegisterOnce<BubbleItem>("BubbleItem");
    RegisterOnce<WarExerciseUnit>("WarExerciseUnit");
    RegisterOnce<WarExerciseUnitAI>("WarExerciseUnitAI");
    RegisterOnce<WarExerciseGroup>("WarExerciseGroup");
    RegisterOnce<WarExerciseSystem>("WarExerciseSystem");
    RegisterOnce<CameraControl>("CameraControl");
    RegisterOnce<RoleSpawner>("RoleSpawner");
    // Runs on every call, with no Contains check on this side.
    RegisterLevelComponents();
    // State behaviours live in a registry of their own, which RegisterOnce does not reach, so the
    // same check is written out here.
    if (!wh::StateBehaviour::Contains(PlayEvent::TypeName))
        wh::StateBehaviour::Register<PlayEvent>(PlayEvent::TypeName);
}

} // namespace game
