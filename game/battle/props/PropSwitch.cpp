/*
 * Watches the Attack volume and acts on the change from empty to occupied. FixedUpdate rebuilds
 * StepOn, compares it with Pressed_ from the step before, and sets the target's activity on a new
 * press. The look is handled apart from that: canAttack stands for the raised state, and PlayOpen
 * and PlayClose run only when it has to change.
 */
#include "game/battle/props/PropSwitch.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "game/battle/NPCUnit.h"

namespace game {

void PropSwitch::LoadFields(wh::FieldReader& fields) {
    PropBase::LoadFields(fields);
    TargetState = fields.Bool("TargetState", TargetState);
    IsOpposite = fields.Bool("IsOpposite", IsOpposite);
    IsOnlyOnce = fields.Bool("IsOnlyOnce", IsOnlyOnce);
    TargetPath_ = fields.String("TargetProp", TargetPath_);
}

void PropSwitch::CopyFieldsFrom(const wh::Component& source) {
    PropBase::CopyFieldsFrom(source);
    if (const auto* o = dynamic_cast<const PropSwitch*>(&source)) {
        TargetState = o->TargetState;
        IsOpposite = o->IsOpposite;
        IsOnlyOnce = o->IsOnlyOnce;
        TargetPath_ = o->TargetPath_;
    }
}

void PropSwitch::ResolveRefs() {
    if (!TargetPath_.empty())
        if (wh::SceneObject* o = FindRef(TargetPath_)) TargetProp_ = wh::Ref<PropBase>(o->GetComponent<PropBase>());
}

void PropSwitch::Start() {
    PropBase::Start();
    AnimSwitch = wh::Ref<wh::Animator>(ChildAnimator());
}

void PropSwitch::FixedUpdate() {
    PropBase* target = TargetProp_.Get();
    if (!isActivity || !target) return;
    StepOn.clear();
    for (NPCUnit* u : CalculateAttackedUnit(Attack)) StepOn.emplace_back(static_cast<Unit*>(u));
    const bool someone = !StepOn.empty();
    if (someone) {
        if (!Pressed_ && CanSet) {
            // With IsOpposite set, TargetState is ignored: an armed target is disarmed and a
            // disarmed one armed.
            target->SetActivity(IsOpposite ? !target->IsActivity() : TargetState);
            // Only the effect on the target is used up; the plate still sinks and rises
            // afterwards.
            if (IsOnlyOnce) CanSet = false;
        }
        if (canAttack) PlayClose();
    } else if (!canAttack) {
        PlayOpen();
    }
    // Stored last, so the test above sees the previous step. A second unit joining the first is no
    // new press; the volume must be empty for a step first.
    Pressed_ = someone;
}

void PropSwitch::PlayOpen() {
    PropBase::PlayOpen();
    PlayAnim(AnimSwitch.Get(), PropOpen);
}

void PropSwitch::PlayClose() {
    PropBase::PlayClose();
    PlayAnim(AnimSwitch.Get(), PropClose);
}

} // namespace game
