/*
 * Alternates between risen and sunk on two times that PlayOpen sets together. FixedUpdate closes
 * or hurts while canAttack is set and otherwise waits for NextPlayTime, so the first damage comes
 * in the step after the rise.
 */
#include "game/battle/props/PropThorn.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"

namespace game {

void PropThorn::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    OpenTime = fields.Float("OpenTime", OpenTime);
}

void PropThorn::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropThorn*>(&source)) OpenTime = o->OpenTime;
}

void PropThorn::Start() {
    PropBase::Start();
    AnimThorn = wh::Ref<wh::Animator>(ChildAnimator());
}

void PropThorn::FixedUpdate() {
    if (!isActivity) return;
    const float now = Now();
    if (canAttack) {
        if (now >= NextCloseTime) PlayClose();
        // Tested again because the spikes may just have sunk; the closing step hurts nobody.
        if (canAttack) HurtOncePerOpening(hurtUnit);
    } else if (NextPlayTime <= now) {
        PlayOpen();
    }
}

void PropThorn::PlayOpen() {
    PropBase::PlayOpen();
    PlayAnim(AnimThorn.Get(), PropOpen);
    hurtUnit.clear();
    // Both times count from the rise: at 10, with IntervalTime 5 and OpenTime 3, the spikes sink
    // at 13 and are due again at 15.
    NextPlayTime = Now() + IntervalTime;
    NextCloseTime = Now() + OpenTime;
}

void PropThorn::PlayClose() {
    PropBase::PlayClose();
    PlayAnim(AnimThorn.Get(), PropClose);
    hurtUnit.clear();
}

} // namespace game
