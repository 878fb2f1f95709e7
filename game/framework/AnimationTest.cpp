/*
 * Registers two developer buttons while the component is enabled: one finds the target's Animator,
 * the other plays a named state on it. LoadAnimator has to run first, since PlayAnimation does no
 * lookup of its own and returns false without a loaded Animator.
 */
#include "game/framework/AnimationTest.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "game/framework/DeveloperButtons.h"

namespace game {

void AnimationTest::LoadAnimator() {
    wh::SceneObject* target = mTarget.Get();
    Animator_ = target ? target->GetComponent<wh::Animator>() : nullptr;
    if (!Animator_) {
        wh::Log::Error("AnimationTest: the target has no animation state machine");
        return;
    }
    Animator_->SetBool("Freeze", false);
    Animator_->SetBool("OnGround", true);
}

bool AnimationTest::PlayAnimation() {
    return Animator_ && Animator_->Play(AnimationName);
}

void AnimationTest::OnEnable() {
    const glm::vec2 side(ButtonSide);
    Buttons_ = DeveloperButtons::Add("AnimationTest",
                                     {{"LoadAnimator", {100, 100}, side, [this] { LoadAnimator(); }},
                                      {"PlayAnimation", {100, 200}, side, [this] { PlayAnimation(); }}});
}

void AnimationTest::OnDisable() {
    // The button callbacks capture this, so the group must not outlast the component's enabled
    // time.
    DeveloperButtons::Remove(Buttons_);
    Buttons_ = 0;
}

void AnimationTest::LoadFields(wh::FieldReader& fields) {
    mTarget = fields.ObjectRef("mTarget");
    AnimationName = fields.String("AnimationName", AnimationName);
}

} // namespace game
