/*
 * Hooks into the World's animation phase and advances each registered animator by the scaled or
 * the unscaled frame delta. An animator's back pointer to its system doubles as the membership
 * flag, so registering or unregistering twice changes nothing.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace wh {

AnimationSystem::AnimationSystem(World& world) : World_(&world) {
    HookToken_ = world.AddHook(FramePhase::Animation, [this] {
        Update(float(World_->GetTime().DeltaTime), float(World_->GetTime().UnscaledDeltaTime));
    });
}

// The hook's lambda captures this object, so it has to be removed before the system goes away.
AnimationSystem::~AnimationSystem() { World_->RemoveHook(HookToken_); }

AnimationSystem* AnimationSystem::Find(const World& world) { return world.FindService<AnimationSystem>(); }
AnimationSystem& AnimationSystem::Of(World& world) { return world.Service<AnimationSystem>(); }

std::size_t AnimationSystem::Count() const { return Animators_.Size(); }

void AnimationSystem::Register(Animator& a) {
    if (a.System_ == this) return;
    a.System_ = this;
    Animators_.Add(a, a.Sequence_);
}

void AnimationSystem::Unregister(Animator& a) {
    if (a.System_ != this) return;
    a.System_ = nullptr;
    Animators_.Remove(a);
}

void AnimationSystem::Update(float dt, float unscaledDt) {
    Animators_.ForEach([&](Animator& a) { a.Advance(a.UnscaledTime() ? unscaledDt : dt); });
}

} // namespace wh
