/*
 * Flies the stone once per PlayOpen and has no timetable of its own. PlayOpen queues Launch for a
 * frame later, Launch restarts the path, and the path's OnComplete leads to PlayClose, which runs
 * the landing as a routine. FixedUpdate looks only at canAttack, so isActivity plays no part in
 * the damage.
 */
#include "game/battle/props/PropStoneFly.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "game/battle/props/PropPathAnimation.h"
#include "game/framework/Scheduler.h"

namespace game {

void PropStoneFly::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    AnimCloseTime = fields.Float("AnimCloseTime", AnimCloseTime);
    SpherePath_ = fields.String("AnimSphere", SpherePath_);
}

void PropStoneFly::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropStoneFly*>(&source)) {
        AnimCloseTime = o->AnimCloseTime;
        SpherePath_ = o->SpherePath_;
    }
}

void PropStoneFly::Start() {
    PropBase::Start();
    if (auto* path = GetObject().GetComponent<PropPathAnimation>()) {
        AnimPath = wh::Ref<PropPathAnimation>(path);
        path->OnComplete = [this] { PlayClose(); };
    }
    if (!SpherePath_.empty())
        if (wh::SceneObject* o = FindRef(SpherePath_)) AnimSphere = wh::Ref<wh::Animator>(o->GetComponent<wh::Animator>());
}

void PropStoneFly::OnDestroy() {
    // Removes a Launch still waiting for its frame, which would otherwise be called on a destroyed
    // object.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveFrame(OnScheduler(this, &PropStoneFly::Launch));
}

void PropStoneFly::FixedUpdate() {
    if (canAttack) HurtOncePerOpening(hurtUnit);
}

void PropStoneFly::PlayOpen() {
    PropBase::PlayOpen();
    Scheduler::Instance().AddFrame(1, false, OnScheduler(this, &PropStoneFly::Launch));
}

void PropStoneFly::Launch() {
    PlayAnim(AnimSphere.Get(), PropOpen);
    // Emptied at launch, so units hit by the previous flight can be hit again.
    hurtUnit.clear();
    if (PropPathAnimation* path = AnimPath.Get()) path->Restart();
}

void PropStoneFly::PlayClose() {
    PropBase::PlayClose();
    StartRoutine(AnimClose());
}

wh::Routine PropStoneFly::AnimClose() {
    if (wh::Animator* sphere = AnimSphere.Get()) {
        if (PropPathAnimation* path = AnimPath.Get()) path->Pause();
        sphere->Play(PropClose);
        co_await wh::WaitForSeconds(AnimCloseTime);
        // The reference is fetched again because the path may have gone during the wait. Rewinding
        // comes before hiding, so the stone is already at its first point when it is next shown.
        if (PropPathAnimation* path = AnimPath.Get()) path->Rewind();
        hurtUnit.clear();
        GetObject().SetActive(false);
        co_return;
    }
    hurtUnit.clear();
}

} // namespace game
