/*
 * Steers one unit through its navigation agent: callers give it a destination or teleport it, and
 * the fixed step then sets its speed and the character's move state. The agent has to be created
 * and enabled first, because a destination given earlier is dropped, not remembered.
 */
#include "game/battle/PlayerMove.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/battle/NavPoint.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitCharacter.h"
#include "game/framework/GlobalConst.h"

namespace game {

using wh::GlobalConst;

float PlayerMove::AgentSpeed(float s, float r, float dt, bool canFight, bool running) {
    if (!canFight && !running) {
        if (r > GlobalConst::MOVE_RUNDISTANCE) return s * GlobalConst::MOVE_PURSUE_ACCELERATION;
        // At speed 4 and a step of 0.02 s the limit is 0.16 units: 1 unit away gives 5.2.
        if (r > 2.0f * s * dt) return s * GlobalConst::MOVE_REVISE_ACCELERATION;
    }
    // Slows the unit over the last unit of distance: at speed 4, 0.5 left gives 2, while 3 left
    // gives 4.
    return std::min(s, s * r);
}

void PlayerMove::InitNavMeshAgent() {
    navMeshAgent = GetObject().GetOrAddComponent<wh::NavAgent>();
    navMeshAgent->SetRadius(_navRadius);
    navMeshAgent->SetAngularSpeed(InstantRate);
    navMeshAgent->SetAcceleration(InstantRate);
    navMeshAgent->SetAvoidanceQuality(AvoidanceQuality);
}

void PlayerMove::SetNavRadius(float radius) {
    // Kept even without an agent; InitNavMeshAgent applies it later.
    _navRadius = radius;
    if (navMeshAgent) navMeshAgent->SetRadius(radius);
}

void PlayerMove::EnableNavMeshAgent(bool on) {
    if (on && !navMeshAgent) InitNavMeshAgent();
    if (!navMeshAgent) return;
    navMeshAgent->SetEnabled(on);
    // Overwrites the distance set by UpdateTargetPath, so enabling comes before the destination.
    navMeshAgent->SetStoppingDistance(EnableStopDistance);
}

void PlayerMove::UpdateTargetPath(const glm::vec3& position, const glm::quat& /*rotation*/,
                                  float stopDistance) {
    if (!navMeshAgent || !navMeshAgent->Enabled()) return;
    navMeshAgent->SetDestination(NavPoint::Nearest(position));
    navMeshAgent->SetStoppingDistance(std::max(0.0f, stopDistance));
}

void PlayerMove::SetTargetPosImmedly(const glm::vec3& position, const glm::quat& rotation) {
    if (!navMeshAgent) return;
    navMeshAgent->Warp(NavPoint::Nearest(position));
    GetTransform().SetRotation(rotation);
}

void PlayerMove::EnableMove(bool move) {
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->SetStopped(!move);
}

void PlayerMove::FixedUpdate() {
    wh::NavAgent* agent = navMeshAgent;
    if (!_unitCharacter || !agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh() ||
        agent->IsStopped())
        return;
    const float r = agent->RemainingDistance();
    // While a path is still being computed the distance left is not yet reliable, so it must not
    // count as arrival.
    if (!agent->PathPending() && r <= agent->StoppingDistance()) {
        _unitCharacter->SetMoveState(EMoveState::Idle);
        return;
    }
    // Without a unit the model counts as fighting and gets no boost.
    const bool canFight = !_unit || _unit->_battleState == EBattleState::CanFight;
    const bool running = _unitCharacter->mMoveState() == EMoveState::Run;
    agent->SetSpeed(AgentSpeed(_unitCharacter->mSpeed(), r, wh::Time::DeltaTime(), canFight, running));
    if (_unitCharacter->mMoveState() == EMoveState::Idle) _unitCharacter->AutoMoveState();
}

} // namespace game
