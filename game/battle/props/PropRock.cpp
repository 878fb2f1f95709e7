/*
 * Drives a boulder by handing the motion to a PropPathAnimation on the same object. FixedUpdate
 * starts a roll when NextPlayTime is due, the path's OnComplete calls PlayClose at the last point,
 * and a scheduler timer then calls BackToStart. Damage is dealt from FixedUpdate while canAttack
 * is set.
 */
#include "game/battle/props/PropRock.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "game/battle/props/PropPathAnimation.h"
#include "game/framework/Scheduler.h"

namespace game {

void PropRock::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    AnimCloseTime = fields.Float("AnimCloseTime", AnimCloseTime);
}

void PropRock::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropRock*>(&source)) AnimCloseTime = o->AnimCloseTime;
}

void PropRock::Start() {
    PropBase::Start();
    if (auto* path = GetObject().GetComponent<PropPathAnimation>()) {
        AnimPath = wh::Ref<PropPathAnimation>(path);
        path->OnComplete = [this] { PlayClose(); };
    }
    AnimSphere = wh::Ref<wh::Animator>(ChildAnimator());
}

// The timer is bound to this object, so it must go before the object does. HasInstance covers
// teardown in which the scheduler is already gone.
void PropRock::OnDestroy() {
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(OnScheduler(this, &PropRock::BackToStart));
}

void PropRock::FixedUpdate() {
    if (!isActivity) return;
    if (NextPlayTime <= Now() && !canAttack) PlayOpen();
    if (canAttack) HurtOncePerOpening(hurtUnit);
}

void PropRock::PlayOpen() {
    PropBase::PlayOpen();
    hurtUnit.clear();
    // Measured from the start of the roll, not its end: a roll started at 20 with IntervalTime 10
    // makes the next one due at 30, however long the path takes.
    NextPlayTime = Now() + IntervalTime;
    if (PropPathAnimation* path = AnimPath.Get()) path->Restart();
    PlayAnim(AnimSphere.Get(), PropRotate);
}

void PropRock::PlayClose() {
    PropBase::PlayClose();
    if (wh::Animator* sphere = AnimSphere.Get()) {
        if (PropPathAnimation* path = AnimPath.Get()) path->Pause();
        sphere->Play(PropClose);
        Scheduler::Instance().AddTimer(AnimCloseTime, false, OnScheduler(this, &PropRock::BackToStart));
    }
    hurtUnit.clear();
}

void PropRock::BackToStart() {
    if (PropPathAnimation* path = AnimPath.Get()) path->Rewind();
    PlayAnim(AnimSphere.Get(), PropOpen);
}

} // namespace game
