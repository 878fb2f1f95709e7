/*
 * Keeps an agent's settings and destination on the component and mirrors them into its slot in a
 * Detour crowd. Crowd_ is null while the agent has no slot; the setters then only store their
 * values, and movement requests have nothing to steer. Tuning changes go through PushParams, while
 * destination, stop and resume end in a move request to Detour. HasDestination_, Stopped_ and
 * Arrived_ together decide what is requested, so they are updated before the request is made.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavSystem.h"

namespace wh {

namespace {
// Turns negative, infinite and NaN input into 0, so bad values never reach the crowd. NaN would
// slip through a plain clamp, as its comparisons are all false.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
} // namespace

void NavAgent::SetSpeed(float v) {
    Speed_ = NonNegative(v);
    PushParams();
}
void NavAgent::SetAcceleration(float v) {
    Acceleration_ = NonNegative(v);
    PushParams();
}
// Not pushed, since the turn rate is not among the parameters given to the crowd; the same holds
// for the stopping distance.
void NavAgent::SetAngularSpeed(float v) { AngularSpeed_ = NonNegative(v); }
void NavAgent::SetRadius(float v) {
    // The lower bound applies after the filter, so 0, -1 and NaN all end up as 0.01.
    Radius_ = std::clamp(NonNegative(v), 0.01f, NavCrowd::MaxAgentRadius);
    PushParams();
}
void NavAgent::SetHeight(float v) {
    Height_ = std::max(NonNegative(v), 0.01f);
    PushParams();
}
void NavAgent::SetStoppingDistance(float v) { StoppingDistance_ = NonNegative(v); }
void NavAgent::SetAvoidanceQuality(int level) {
    AvoidanceQuality_ = std::clamp(level, 0, NavCrowd::QualityLevels - 1);
    PushParams();
}

void NavAgent::PushParams() {
    if (!Crowd_) return;
    const auto p = NavCrowd::AgentParams(Radius_, Height_, Speed_, Acceleration_, EffectiveQuality(), IdleParams_);
    Crowd_->Detour().updateAgentParameters(Slot_, &p);
}

// IdleParams_ remembers the idle state last used for the crowd's parameters, so they are rebuilt
// only when that state flips.
void NavAgent::RefreshIdle() {
    if (!Crowd_ || Idle() == IdleParams_) return;
    IdleParams_ = Idle();
    PushParams();
}

// Brings the crowd's request in line with the stored state. It can be repeated at any time, and
// does nothing without a slot or a destination.
void NavAgent::RequestTarget() {
    if (!Crowd_ || !HasDestination_) return;
    if (Stopped_ || Arrived_) {
        const float zero[3] = {0, 0, 0};
        // Asking for zero velocity replaces the move target and brings the agent to a halt.
        // HasDestination_ stays set, so a later resume can request the path again.
        Crowd_->Detour().requestMoveVelocity(Slot_, zero);
        return;
    }
    // Snapped anew: a rebuilt mesh has new polygons, and a carved hole may
    // now cover the old point.
    NavMeshHit hit;
    if (!Crowd_->Mesh().SamplePosition(Destination_, DestinationSearch_, hit)) {
        // With no walkable point in range the destination is dropped, and Destination() then
        // reports the agent's own position.
        HasDestination_ = false;
        Crowd_->Detour().resetMoveTarget(Slot_);
        return;
    }
    Destination_ = hit.Position;
    const float pos[3] = {hit.Position.x, hit.Position.y, hit.Position.z};
    Crowd_->Detour().requestMoveTarget(Slot_, hit.Poly, pos);
}

bool NavAgent::SetDestination(const glm::vec3& target, float searchRange) {
    if (!Crowd_) return false;
    NavMeshHit hit;
    // A failed lookup returns before anything is changed, so the agent keeps its earlier
    // destination.
    if (!Crowd_->Mesh().SamplePosition(target, searchRange, hit)) return false;
    Destination_ = hit.Position;
    // The range is kept for later snaps and is never below PlacementRange; a search range of 0
    // that matched now could miss after a small change in the mesh.
    DestinationSearch_ = std::max(searchRange, PlacementRange);
    HasDestination_ = true;
    Arrived_ = false;
    // The straight-line distance serves as a first value, because the path has only just been
    // requested.
    Remaining_ = glm::distance(NextPosition(), Destination_);
    // While stopped, RequestTarget takes its zero-velocity branch; the new destination waits until
    // SetStopped(false).
    if (Stopped_) {
        RequestTarget();
    } else {
        // Just snapped: no need to look the point up again as RequestTarget would.
        const float pos[3] = {hit.Position.x, hit.Position.y, hit.Position.z};
        Crowd_->Detour().requestMoveTarget(Slot_, hit.Poly, pos);
    }
    RefreshIdle();
    return true;
}

glm::vec3 NavAgent::Destination() const { return HasDestination_ ? Destination_ : NextPosition(); }

// Forgets the destination but leaves Stopped_ alone, so a stopped agent stays stopped for its next
// destination.
void NavAgent::ResetPath() {
    HasDestination_ = false;
    Arrived_ = false;
    Remaining_ = 0.0f;
    if (Crowd_) {
        const float zero[3] = {0, 0, 0};
        Crowd_->Detour().requestMoveVelocity(Slot_, zero);
    }
    RefreshIdle();
}

void NavAgent::SetStopped(bool stopped) {
    if (Stopped_ == stopped) return;
    // Set before RequestTarget, which reads it to choose between halting and heading for the
    // destination.
    Stopped_ = stopped;
    if (!Crowd_) return;
    if (HasDestination_) {
        RequestTarget();
    } else if (stopped) {
        const float zero[3] = {0, 0, 0};
        Crowd_->Detour().requestMoveVelocity(Slot_, zero);
    }
    RefreshIdle();
}

bool NavAgent::Warp(const glm::vec3& position, float searchRange) {
    // Written as a negated comparison so that NaN is refused too; infinity needs the separate
    // test.
    if (!System_ || !(searchRange >= 0.0f) || !std::isfinite(searchRange)) return false;
    const glm::vec3 before = GetTransform().Position();
    const bool had = HasDestination_;
    HasDestination_ = false;
    Arrived_ = false;
    Remaining_ = 0.0f;
    GetTransform().SetPosition(position);
    if (System_->Place(*this, searchRange)) {
        if (!UpdatePosition_) LastWritten_ = position;
        return true;
    }
    // Nowhere to stand there: stay where it was, with its path.
    GetTransform().SetPosition(before);
    HasDestination_ = had;
    System_->Place(*this);
    return false;
}

bool NavAgent::IsOnNavMesh() const {
    const dtCrowdAgent* ag = Crowd_ ? Crowd_->Agent(Slot_) : nullptr;
    // Only the walking state counts, so an agent crossing an off-mesh connection reports false.
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavAgent::PathPending() const {
    // A stopped or arrived agent has a zero-velocity request instead of a path, so nothing is
    // pending for it.
    if (!HasDestination_ || Arrived_ || Stopped_) return false;
    const dtCrowdAgent* ag = Crowd_ ? Crowd_->Agent(Slot_) : nullptr;
    if (!ag) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// The crowd's position leads while the agent has a slot, and may differ from the transform;
// without a slot the transform is all there is.
glm::vec3 NavAgent::NextPosition() const {
    const dtCrowdAgent* ag = Crowd_ ? Crowd_->Agent(Slot_) : nullptr;
    if (!ag) return GetTransform().Position();
    return glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
}

void NavAgent::OnEnable() { NavSystem::Of(GetObject().GetWorld()).Register(*this); }

void NavAgent::OnDisable() {
    if (System_) System_->Unregister(*this);
    // Cleared so that a disabled agent does not go on reporting its last motion.
    Velocity_ = glm::vec3(0.0f);
}

void NavAgent::OnDestroy() {
    if (System_) System_->Unregister(*this);
}

// Goes through the setters so that loaded numbers get the same limits as those set from code. The
// current value is passed as the fallback for each field.
void NavAgent::LoadFields(FieldReader& f) {
    SetSpeed(f.Float("speed", Speed_));
    SetAcceleration(f.Float("acceleration", Acceleration_));
    SetAngularSpeed(f.Float("angularSpeed", AngularSpeed_));
    SetRadius(f.Float("radius", Radius_));
    SetHeight(f.Float("height", Height_));
    SetStoppingDistance(f.Float("stoppingDistance", StoppingDistance_));
    SetAvoidanceQuality(f.Int("avoidanceQuality", AvoidanceQuality_));
    UpdatePosition_ = f.Bool("updatePosition", UpdatePosition_);
    UpdateRotation_ = f.Bool("updateRotation", UpdateRotation_);
}

// Copies members directly, as the source's setters have already limited them, and pushes once at
// the end instead of once per field. Destination and stop state are not copied.
void NavAgent::CopyFieldsFrom(const Component& source) {
    const auto* o = dynamic_cast<const NavAgent*>(&source);
    if (!o) return;
    Speed_ = o->Speed_;
    Acceleration_ = o->Acceleration_;
    AngularSpeed_ = o->AngularSpeed_;
    Radius_ = o->Radius_;
    Height_ = o->Height_;
    StoppingDistance_ = o->StoppingDistance_;
    AvoidanceQuality_ = o->AvoidanceQuality_;
    UpdatePosition_ = o->UpdatePosition_;
    UpdateRotation_ = o->UpdateRotation_;
    PushParams();
}

} // namespace wh
