/*
 * Dispatches an army's current state to its virtual work method and passes orders on to the army
 * and its movement strategy. Derived strategies override the work methods and change state through
 * ChangeGroupState, which keeps the AI's and the army's copies equal. The helpers tolerate a
 * missing owner or movement strategy by doing nothing or returning a neutral value.
 */
#include "game/battle/GroupAIBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/GroupMoveBase.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"

namespace game {

void GroupAIBase::CheckGroupState() {
    switch (GroupState) {
    case GroupStateEnum::Manual:
        DoManual();
        break;
    case GroupStateEnum::Idle:
        DoIdle();
        break;
    case GroupStateEnum::BattleGroup:
        DoBattleGroup();
        break;
    case GroupStateEnum::FindSoldier:
        DoTargetSoldier();
        break;
    case GroupStateEnum::Chase:
        DoChase();
        break;
    case GroupStateEnum::RunAwary:
        DoRunAwary();
        break;
    case GroupStateEnum::Dead:
        break;
    }
}

void GroupAIBase::ChangeGroupState(GroupStateEnum state) {
    // Re-entering the same state stops here, so the bubbles are told of real changes only.
    if (state == GroupState) return;
    GroupState = state;
    if (!playerGroup) return;
    playerGroup->GroupState = state;
    if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->ShowBattle(int(state), *playerGroup);
}

// The flag is stored for the local player's army too, but the result stays false for it, so
// callers that act on the result never pull the player out of a fight.
bool GroupAIBase::RunAwayFog() {
    if (!playerGroup) return false;
    const bool outside = ArenaZoneQuery::Current().IsOutsideTheCircle(playerGroup->GroupTrans().Position());
    playerGroup->SetNeedRunAwayFog(outside);
    return outside && !playerGroup->IsLocalPlayer();
}

bool GroupAIBase::InManual() const {
    return playerGroup && playerGroup->InManual();
}

bool GroupAIBase::IsPlayer() const {
    return playerGroup && playerGroup->IsLocalPlayer();
}

// The flag soldier may be gone, so the army's own transform is the fallback; with no owner the
// result is the origin.
glm::vec3 GroupAIBase::FlagPosition() const {
    if (!playerGroup) return glm::vec3(0.0f);
    if (const NPCUnit* flag = playerGroup->FlagSoldier()) return flag->GetTransform().Position();
    return playerGroup->GroupTrans().Position();
}

void GroupAIBase::SetMoveTarget(wh::Transform* target) {
    if (GroupMoveBase* move = playerGroup ? playerGroup->GroupMove() : nullptr) move->SetMoveTarget(target);
}

void GroupAIBase::SetMoveTarget(const glm::vec3& point) {
    if (GroupMoveBase* move = playerGroup ? playerGroup->GroupMove() : nullptr) move->SetMoveTarget(point);
}

void GroupAIBase::ClearMoveTarget() {
    if (GroupMoveBase* move = playerGroup ? playerGroup->GroupMove() : nullptr) move->ClearMoveTarget();
}

bool GroupAIBase::HasMoveTarget() const {
    const GroupMoveBase* move = playerGroup ? playerGroup->GroupMove() : nullptr;
    return move && move->HasMoveTarget();
}

void GroupAIBase::ChangeBattleState(EBattleState state) {
    if (playerGroup) playerGroup->ChangeBattleState(state);
}

float GroupAIBase::Now() {
    return float(wh::Time::GameTime());
}

} // namespace game
