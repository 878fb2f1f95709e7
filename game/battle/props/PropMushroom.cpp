/*
 * Runs one blast on two deadlines. Arming through SetActivity starts the swelling and sets both
 * times; FixedUpdate turns the first into the explosion and the second into PlayClose, which
 * clears isActivity so that later steps return at once. No method here empties hurtUnit, and that
 * is what carries the once-per-unit limit across armings.
 */
#include "game/battle/props/PropMushroom.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"

namespace game {

void PropMushroom::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    OpemTime = fields.Float("OpemTime", OpemTime);
    CloseTime = fields.Float("CloseTime", CloseTime);
}

void PropMushroom::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropMushroom*>(&source)) {
        OpemTime = o->OpemTime;
        CloseTime = o->CloseTime;
    }
}

void PropMushroom::Start() {
    PropBase::Start();
    AnimMushroom = wh::Ref<wh::Animator>(ChildAnimator());
}

void PropMushroom::SetActivity(bool state) {
    PropBase::SetActivity(state);
    if (!state) return;
    if (OpemTime > 0) PlayAnim(AnimMushroom.Get(), PropOpen);
    const float now = Now();
    PlayCloseTime = now + OpemTime;
    CloseEndTime = now + OpemTime + CloseTime;
}

void PropMushroom::FixedUpdate() {
    if (!isActivity) return;
    const float now = Now();
    if (PlayCloseTime <= now && !canAttack) {
        canAttack = true; // the explosion: open without PlayOpen
        PlayAnim(AnimMushroom.Get(), PropClose);
        // Counted anew from the step that fired: armed at 10 with OpemTime 2 and CloseTime 1, an
        // explosion in the step at 12.02 ends at 13.02, not 13.
        CloseEndTime = now + CloseTime;
    }
    if (CloseEndTime <= now) PlayClose();
    if (canAttack) HurtOncePerOpening(hurtUnit);
}

void PropMushroom::PlayClose() {
    PropBase::PlayClose();
    isActivity = false;
}

} // namespace game
