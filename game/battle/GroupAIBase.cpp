#include "game/battle/GroupAIBase.h"

#include "game/battle/BattleHooks.h"
#include "game/battle/BubbleManager.h"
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
    if (state == GroupState) return;
    GroupState = state;
    if (!playerGroup) return;
    playerGroup->GroupState = state;
    if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->ShowBattle(int(state), *playerGroup);
}

} // namespace game
