/*
 * Drives a burn cycle from three times set at each opening: when to close, when to hide the flame
 * and when to open next. Each fixed step checks them against the game time and hurts units only
 * while open.
 */
#include "game/battle/props/PropFire.h"

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"

namespace game {

void PropFire::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    OpenTime = fields.Float("OpenTime", OpenTime);
    EffOpenTime = fields.Float("EffOpenTime", EffOpenTime);
    EffectPath_ = fields.String("ObjEffect", EffectPath_);
}

void PropFire::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropFire*>(&source)) {
        OpenTime = o->OpenTime;
        EffOpenTime = o->EffOpenTime;
        EffectPath_ = o->EffectPath_;
    }
}

void PropFire::ResolveRefs() {
    if (!EffectPath_.empty()) ObjEffect = wh::Ref<wh::SceneObject>(FindRef(EffectPath_));
}

void PropFire::FixedUpdate() {
    if (!isActivity) return;
    const float now = Now();
    if (wh::SceneObject* effect = ObjEffect.Get(); effect && effect->ActiveSelf() && NextCloseEffectTime <= now)
        Show(effect, false);
    if (canAttack) {
        if (now >= NextCloseTime) PlayClose();
        // Checked again because PlayClose may just have run; the closing step hurts nobody.
        if (canAttack) HurtOncePerOpening(hurtUnit);
    } else if (NextPlayTime <= now) {
        PlayOpen();
    }
}

void PropFire::PlayOpen() {
    PropBase::PlayOpen();
    const float now = Now();
    Show(ObjEffect.Get(), true);
    hurtUnit.clear();
    // An interval shorter than the burn does not cut it: opened at 10 s with OpenTime 3 and
    // IntervalTime 2, it closes at 13 s and reopens a step later.
    NextPlayTime = now + IntervalTime;
    NextCloseTime = now + OpenTime;
    NextCloseEffectTime = now + EffOpenTime;
}

void PropFire::PlayClose() {
    PropBase::PlayClose();
    hurtUnit.clear();
}

} // namespace game
