/*
 * Drives a level army between two states, Idle and BattleGroup. Idle searches for a target every
 * time it runs and either starts the fight or walks closer; the fight itself only watches whether
 * the target still lives. Losing it leads back to Idle, where the next search finds another target
 * or has the registry check for the end.
 */
#include "game/battle/GroupAIPVE.h"

#include <glm/geometric.hpp>

#include "game/battle/BattleLog.h"
#include "game/battle/GroupControl.h"
#include "game/battle/GroupAISearch.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/CommonFunction.h"

namespace game {

void GroupAIPVE::DoIdle() {
    if (!playerGroup) return;
    ClearMoveTarget();
    groupTarget.Reset();
    // The old orders are dropped in any state, but only an idle army searches.
    if (GroupState != GroupStateEnum::Idle) return;
    PlayerGroup* target = GroupAISearch::SearchBattleGroupPVE(*playerGroup);
    if (!target || target->IsDie() || !target->HasAtLeast(1)) {
        if (GroupControl* registry = GroupControl::Instance())
            registry->CheckGameOver();
        else
            BattleLog::ReportOnce("no battle registry: a level army without a target ends no level");
        return;
    }
    groupTarget = GroupHandle(target);
    if (glm::distance(FlagPosition(), target->GroupTrans().Position()) < playerGroup->ChaseDistance) {
        GroupStateBattleGroup(target);
        return;
    }
    // The army stays in Idle while it walks, so the next call searches again and measures the
    // distance afresh.
    SetMoveTarget(&target->GroupTrans());
    ChangeBattleState(EBattleState::Moving);
}

void GroupAIPVE::DoBattleGroup() {
    const PlayerGroup* target = GroupTarget();
    if (!target || target->IsDie()) GroupStateIdle();
}

bool GroupAIPVE::GameOver() {
    return CommonFunction::GameOver();
}

void GroupAIPVE::GroupStateIdle() {
    ChangeBattleState(EBattleState::None);
    ChangeGroupState(GroupStateEnum::Idle);
}

void GroupAIPVE::GroupStateBattleGroup(PlayerGroup* group) {
    if (!playerGroup) return;
    // A null group means "keep the present target"; with neither, nothing changes.
    if (group) groupTarget = GroupHandle(group);
    PlayerGroup* target = GroupTarget();
    if (!target) return;
    SetMoveTarget(&target->GroupTrans());
    playerGroup->SetAttackTarget(target);
    ChangeBattleState(EBattleState::CanFight);
    ChangeGroupState(GroupStateEnum::BattleGroup);
}

} // namespace game
