/*
 * Decides for an arena army whom to fight, when to chase or flee and when to collect neutral
 * soldiers. The GroupState... methods enter a state by setting target, move order and battle state
 * together, and the Do... methods run per frame and leave the state when its reason ends. Armies
 * also call each other: AttackedTheGroup keeps attackerList in step with who targets whom, and may
 * make the receiver switch target, so groupTarget must be updated before another AI is told. While
 * the joystick is held, only the Manual state can be entered.
 */
#include "game/battle/GroupAIPVP.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/battle/CameraControl.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/GroupAIRandom.h"
#include "game/battle/GroupAISearch.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/ui/home/GuideManager.h"

namespace game {

namespace {

using wh::GlobalConst;

bool InFirstGuide() {
    return GuideManager::InFirstGuide();
}

bool InGuide() {
    return GuideManager::HasInstance() && GuideManager::Instance().InGuide;
}

GroupAIBase* AIOf(PlayerGroup* g) {
    return g ? g->GroupAI.get() : nullptr;
}

} // namespace

// ---- helpers ------------------------------------------------------------------

void GroupAIPVP::LeaveTarget() {
    // Forgotten before the old target hears of it, so its answer cannot reach back to it.
    PlayerGroup* target = GroupTarget();
    groupTarget.Reset();
    // The false flag takes this army out of the old target's attackerList. Without a target AIOf
    // returns null and nothing happens.
    if (GroupAIBase* ai = AIOf(target)) ai->AttackedTheGroup(playerGroup, false);
}

// A soldier that has joined an army, even this one, is no longer a goal.
bool GroupAIPVP::SoldierLost() const {
    const Unit* soldier = soldierTarget.Get();
    return !soldier || soldier->IsDead() || soldier->selfGroup.Get() != nullptr;
}

// Skips dead and vanished attackers without erasing them; FindMinCombatBattle does the pruning.
int GroupAIPVP::AttackerCount() const {
    if (!playerGroup) return 0;
    int n = 0;
    for (const GroupHandle& h : playerGroup->attackerList)
        if (const PlayerGroup* g = h.Get(); g && !g->IsDie()) ++n;
    return n;
}

void GroupAIPVP::SearchSoldier() {
    soldierTarget.Reset();
    if (!playerGroup) return;
    // An arena without a spawner has no neutral soldiers to go for.
    const RoleSpawner* spawner = RoleSpawner::Instance();
    if (!spawner) return;
    soldierTarget = UnitHandle(spawner->SearchNearSoldier(*playerGroup, playerGroup->SearchSoldierDistance));
}

// Has a side effect: a failed roll clears canRunAwary. The roll is made only when the army is
// clearly weaker. Were CombatBattleGroup 1.5 and the target's combat 100, an army of 150 or more
// would not roll at all.
bool GroupAIPVP::NeedRunAwary() {
    if (InFirstGuide() || IsPlayer() || !playerGroup) return false;
    const PlayerGroup* target = GroupTarget();
    if (!target) return false;
    if (playerGroup->Combat() >= target->Combat() * playerGroup->CombatBattleGroup) return false;
    if (GroupAIRandom::Range(0, 100) < GlobalConst::RANDOME_GROUP_RANAWARY) return true;
    canRunAwary = false; // stays in the fight until it next idles
    return false;
}

void GroupAIPVP::FindMinCombatBattle() {
    if (!playerGroup) return;
    auto& attackers = playerGroup->attackerList;
    PlayerGroup* weakest = nullptr;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (int i = int(attackers.size()) - 1; i >= 0; --i) {
        PlayerGroup* g = attackers[std::size_t(i)].Get();
        if (!g || g->IsDie()) {
            attackers.erase(attackers.begin() + i);
            continue;
        }
        if (!weakest || g->Combat() < weakest->Combat()) weakest = g;
    }
    // The weakest attacker is fought only if this army beats it by the CombatBattleGroup factor;
    // otherwise, or with no attacker left, the army goes idle.
    if (weakest && playerGroup->Combat() > weakest->Combat() * playerGroup->CombatBattleGroup) {
        groupTarget = GroupHandle(weakest);
        GroupStateBattleGroup(weakest);
    } else {
        GroupStateIdle();
    }
}

bool GroupAIPVP::GameOver() {
    return CommonFunction::GameOver();
}

// ---- entering states ---------------------------------------------------------------

void GroupAIPVP::ChangeGroupState(GroupStateEnum state) {
    // Placed before the joystick test, so the player's camera follows the requested state even
    // when the change itself is refused below.
    if (IsPlayer()) {
        const bool near = state == GroupStateEnum::Chase || state == GroupStateEnum::BattleGroup;
        if (CameraControl* camera = CameraControl::Instance())
            camera->SetTargetZoom(near ? GlobalConst::CAMEAR_ZOOM_NEAR : GlobalConst::CAMERA_ZOOM_FAR);
    }
    if (InManual() && state != GroupStateEnum::Manual) return;
    GroupAIBase::ChangeGroupState(state);
}

void GroupAIPVP::GroupStateIdle() {
    if (InManual()) return;
    // Going idle is what allows a new run-away after a failed roll or a finished flight.
    canRunAwary = true;
    ChangeBattleState(EBattleState::None);
    ChangeGroupState(GroupStateEnum::Idle);
}

void GroupAIPVP::GroupStateBattleGroup(PlayerGroup* group) {
    if (InManual() || !playerGroup) return;
    if (group) groupTarget = GroupHandle(group);
    PlayerGroup* target = GroupTarget();
    if (!target) return;
    SetMoveTarget(&target->GroupTrans());
    playerGroup->SetAttackTarget(target);
    // The target may strike back at once, which calls AttackedTheGroup on this army in turn. Since
    // groupTarget already names it, OnAttackedAdd compares its combat with itself and returns, so
    // the exchange ends.
    if (GroupAIBase* ai = AIOf(target)) ai->AttackedTheGroup(playerGroup, true);
    ChangeBattleState(EBattleState::CanFight);
    ChangeGroupState(GroupStateEnum::BattleGroup);
}

// Sends no AttackedTheGroup to the target, unlike entering a battle, and starts the clock that
// DoChase checks against timeChase.
void GroupAIPVP::GroupStateChase(PlayerGroup* group) {
    if (InManual() || !playerGroup || !group) return;
    timeStartChase = Now();
    groupTarget = GroupHandle(group);
    SetMoveTarget(&group->GroupTrans());
    playerGroup->SetAttackTarget(group);
    ChangeBattleState(EBattleState::CanFight);
    ChangeGroupState(GroupStateEnum::Chase);
}

// Sets no move target itself; DoBattleGroup orders the walk to a soldier before calling it.
void GroupAIPVP::GroupStateRunAway() {
    if (InManual()) return;
    timeStartRunAwary = Now();
    ChangeBattleState(EBattleState::Moving);
    ChangeGroupState(GroupStateEnum::RunAwary);
}

void GroupAIPVP::GroupStateTargetSoldier(NPCUnit* soldier) {
    if (InManual() || !soldier) return;
    soldierTarget = UnitHandle(soldier);
    SetMoveTarget(&soldier->GetTransform());
    ChangeBattleState(EBattleState::Moving);
    ChangeGroupState(GroupStateEnum::FindSoldier);
}

// ---- state work ---------------------------------------------------------------------

void GroupAIPVP::DoManual() {
    RunAwayFog();
    LeaveTarget();
}

void GroupAIPVP::DoIdle() {
    if (!playerGroup) return;
    canRunAwary = true;
    ClearMoveTarget();
    LeaveTarget();
    // LeaveTarget runs the old target's AI, so the state is tested after it; only an army still
    // idle makes a new choice.
    if (GroupState != GroupStateEnum::Idle) return;

    if (IsPlayer()) {
        RunAwayFog();
        PlayerGroup* found = GroupAISearch::SearchOtherGroup(*playerGroup, playerGroup->DistanceSearchNpc, true);
        if (found && glm::distance(FlagPosition(), found->GroupTrans().Position()) < playerGroup->ChaseDistance)
            GroupStateBattleGroup(found);
        else
            groupTarget.Reset();
        // Reached without a target when the first search found nobody within ChaseDistance or the
        // attack was refused. The second search uses its own range and is left out during the
        // guide.
        if (!GroupTarget() && !InGuide())
            if (PlayerGroup* weaker =
                    GroupAISearch::SearchOtherGroup(*playerGroup, playerGroup->IgnoreCombatDistance, false))
                GroupStateBattleGroup(weaker);
        return;
    }

    const ArenaZoneQuery& zone = ArenaZoneQuery::Current();
    // Staying within the zone comes before hunting. The inner square is used, so the army turns
    // back before it takes damage; it remains idle and decides again on the next call.
    if (zone.IsOutsideTipCircle(playerGroup->GroupTrans().Position())) {
        if (wh::Transform* marker = zone.CentreTransform())
            SetMoveTarget(marker);
        else
            SetMoveTarget(zone.Centre());
        ChangeBattleState(EBattleState::Moving);
        return;
    }

    const int roll = GroupAIRandom::Range(0, 10);
    const int n = playerGroup->UnitCount();
    // Larger armies hunt more readily. With 13 or more units only a roll of 0 or 1 holds them
    // back; 9 to 12 units need at least 5, so 10 units hunt on a 5 but not on a 4. Smaller armies
    // go straight to the soldier search.
    const bool hunt = n > 12 ? roll > 1 : (n >= 9 ? roll > 4 : false);
    if (hunt) {
        if (PlayerGroup* prey = GroupAISearch::SearchOtherGroup(*playerGroup, playerGroup->DistanceSearchNpc, false))
            GroupStateBattleGroup(prey);
        // A hunt that led to no new state must leave no target behind, or the test below would
        // skip the soldier search.
        if (GroupState == GroupStateEnum::Idle) groupTarget.Reset();
    }
    if (GroupTarget()) return;
    SearchSoldier();
    if (NPCUnit* soldier = static_cast<NPCUnit*>(soldierTarget.Get())) {
        GroupStateTargetSoldier(soldier);
        return;
    }
    // Last resort when no neutral soldier is in reach.
    if (PlayerGroup* nearest = GroupAISearch::SearchOtherGroup(*playerGroup)) GroupStateBattleGroup(nearest);
}

void GroupAIPVP::DoBattleGroup() {
    PlayerGroup* target = GroupTarget();
    // RunAwayFog comes last because it needs no answer once the target is gone; it ends the fight
    // only for computer armies.
    if (!target || target->IsDie() || RunAwayFog()) {
        GroupStateIdle();
        return;
    }
    if (canRunAwary && NeedRunAwary()) {
        SearchSoldier();
        if (Unit* soldier = soldierTarget.Get()) {
            SetMoveTarget(&soldier->GetTransform());
            GroupStateRunAway();
            // The change can be refused while the joystick is held, so the state is checked before
            // leaving; otherwise the fight goes on.
            if (GroupState == GroupStateEnum::RunAwary) return;
        }
    }
    const GroupAIBase* theirs = AIOf(target);
    const bool running = theirs && theirs->GroupState == GroupStateEnum::RunAwary;
    const bool steered = target->InManual() && theirs && theirs->GroupState == GroupStateEnum::Manual;
    // A target that flees or is steered by its player is chased under a time limit instead of
    // fought without one.
    if (running || steered) GroupStateChase(target);
}

void GroupAIPVP::DoRunAwary() {
    if (!playerGroup) return;
    // Called on its own line so that the army's zone flag is updated even when the soldier is
    // already lost.
    const bool outside = RunAwayFog();
    if (SoldierLost() || outside) {
        soldierTarget.Reset();
        ClearMoveTarget();
    }
    const int attackers = AttackerCount();
    // Fleeing ends when time is up, when a second attacker joins or when the zone is left behind.
    // The army then turns on its weakest attacker or goes idle.
    if (Now() - timeStartRunAwary > playerGroup->timeRunAwary || attackers > 1 || outside) {
        FindMinCombatBattle();
        // Having chosen to stand, it may not flee again until it next goes idle.
        if (GroupState == GroupStateEnum::BattleGroup) canRunAwary = false;
        return;
    }
    if (attackers >= 1) {
        // With exactly one attacker the run continues as long as there is somewhere to go.
        if (HasMoveTarget()) return;
        SearchSoldier();
        if (Unit* soldier = soldierTarget.Get()) {
            SetMoveTarget(&soldier->GetTransform());
            return;
        }
        // Nowhere to run to: standing still under attack helps no one.
    }
    GroupStateIdle();
}

void GroupAIPVP::DoChase() {
    if (NeedRunAwary()) {
        GroupStateRunAway();
        return;
    }
    const PlayerGroup* target = GroupTarget();
    // The null tests must stay ahead of the time test, which reads playerGroup.
    const bool keep = target && !target->IsDie() && playerGroup &&
                      Now() - timeStartChase < playerGroup->timeChase && !RunAwayFog();
    if (!keep) GroupStateIdle();
}

void GroupAIPVP::DoTargetSoldier() {
    if (SoldierLost() || RunAwayFog()) {
        soldierTarget.Reset();
        ClearMoveTarget();
        GroupStateIdle();
        return;
    }
    // Renews the order if the movement strategy no longer holds one while the soldier is still
    // free.
    if (!HasMoveTarget())
        if (Unit* soldier = soldierTarget.Get()) SetMoveTarget(&soldier->GetTransform());
}

// ---- the joystick and the attack bookkeeping ----------------------------------------------

void GroupAIPVP::OnInManualChange() {
    // Covers the release of the joystick, where GroupStateIdle takes effect. If the finger is
    // still down in Manual, that call returns at once and nothing changes.
    if (!InManual() || GroupState == GroupStateEnum::Manual) {
        GroupStateIdle();
        return;
    }
    ChangeBattleState(EBattleState::Moving);
    ChangeGroupState(GroupStateEnum::Manual);
    ClearMoveTarget();
}

void GroupAIPVP::AttackedTheGroup(PlayerGroup* other, bool isAttacker) {
    if (!playerGroup || !other) return;
    auto& attackers = playerGroup->attackerList;
    const auto at = std::find_if(attackers.begin(), attackers.end(),
                                 [other](const GroupHandle& h) { return h.Get() == other; });
    if (isAttacker) {
        // An army is listed once however often it attacks, so AttackerCount counts armies and not
        // attacks.
        if (at == attackers.end()) attackers.emplace_back(other);
        OnAttackedAdd(other);
        // An attack from an army already dead: the player's army turns on
        // whoever else attacks it.
        if (other->IsDie() && IsPlayer() && GroupState != GroupStateEnum::Manual) FindMinCombatBattle();
        return;
    }
    if (at != attackers.end()) attackers.erase(at);
    // Once is enough: this also covers the player's army.
    if (other->IsDie()) FindMinCombatBattle();
}

void GroupAIPVP::OnAttackedAdd(PlayerGroup* other) {
    if (!other) return;
    if (canRunAwary && NeedRunAwary()) {
        GroupStateRunAway();
        return;
    }
    PlayerGroup* target = GroupTarget();
    // Equal strength keeps the present target. Against a target of 80, a newcomer of 60 or 80 is
    // ignored, while one of 100 takes its place.
    if (target && target->Combat() >= other->Combat()) return;
    // The abandoned target must hear of the switch, or it would go on counting this army as an
    // attacker.
    if (target && target != other)
        if (GroupAIBase* ai = AIOf(target)) ai->AttackedTheGroup(playerGroup, false);
    groupTarget = GroupHandle(other);
    GroupStateBattleGroup(other);
}

} // namespace game
