/*
 * Plays a single fall in which damage starts later than the animation. FixedUpdate opens the prop
 * when NextPlayTime is due, closes it at NextCloseTime and hurts units from AttackTime on.
 * PlayClose then sets NextPlayTime to a negative value, which FixedUpdate takes as already fallen.
 */
#include "game/battle/props/PropWitheredTree.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"

namespace game {

void PropWitheredTree::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    OpenTime = fields.Float("OpenTime", OpenTime);
    AttackTimeDelay = fields.Float("AttackTimeDelay", AttackTimeDelay);
    EndNavObstacleCenter = fields.Vec3("EndNavObstacleCenter", EndNavObstacleCenter);
    EndNavObstacleSize = fields.Vec3("EndNavObstacleSize", EndNavObstacleSize);
}

void PropWitheredTree::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropWitheredTree*>(&source)) {
        OpenTime = o->OpenTime;
        AttackTimeDelay = o->AttackTimeDelay;
        EndNavObstacleCenter = o->EndNavObstacleCenter;
        EndNavObstacleSize = o->EndNavObstacleSize;
    }
}

void PropWitheredTree::Start() {
    PropBase::Start();
    AnimPlay = wh::Ref<wh::Animator>(ChildAnimator());
}

void PropWitheredTree::FixedUpdate() {
    if (!isActivity) return;
    const float now = Now();
    if (!canAttack) {
        if (NextPlayTime >= 0 && NextPlayTime <= now) PlayOpen();
        // If the fall has just begun, the step carries on, so an AttackTimeDelay of 0 hurts at
        // once.
        if (!canAttack) return;
    }
    // Closing comes before the damage test: a fall begun at 10 with OpenTime 1 and AttackTimeDelay
    // 0.4 hurts from 10.4 until just before 11.
    if (NextCloseTime <= now) PlayClose();
    if (AttackTime <= now && canAttack) HurtOncePerOpening(hurtUnit);
}

void PropWitheredTree::PlayOpen() {
    PropBase::PlayOpen();
    const float now = Now();
    hurtUnit.clear();
    NextCloseTime = now + OpenTime;
    AttackTime = now + AttackTimeDelay;
    PlayAnim(AnimPlay.Get(), PropOpen);
}

void PropWitheredTree::PlayClose() {
    PropBase::PlayClose();
    NextPlayTime = -1;
    // The obstacle changes only when the fall ends, so during it navigation still sees the old
    // shape. A tree without an obstacle just skips this.
    if (auto* obstacle = GetObject().GetComponent<wh::NavObstacle>()) {
        obstacle->SetCenter(EndNavObstacleCenter);
        obstacle->SetSize(EndNavObstacleSize);
    }
}

} // namespace game
