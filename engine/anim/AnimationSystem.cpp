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

AnimationSystem::~AnimationSystem() { World_->RemoveHook(HookToken_); }

AnimationSystem* AnimationSystem::Find(const World& world) { return world.FindService<AnimationSystem>(); }
AnimationSystem& AnimationSystem::Of(World& world) { return world.Service<AnimationSystem>(); }

std::size_t AnimationSystem::Count() const {
    return std::size_t(std::count_if(Animators_.begin(), Animators_.end(), [](Animator* a) { return a != nullptr; })) +
           Joining_.size();
}

void AnimationSystem::Register(Animator& a) {
    if (a.System_ == this) return;
    if (a.Sequence_ == 0) a.Sequence_ = NextSequence_++;
    a.System_ = this;
    if (Updating_) {
        Joining_.push_back(&a);
        return;
    }
    auto at = std::upper_bound(Animators_.begin(), Animators_.end(), &a,
                               [](const Animator* x, const Animator* y) { return x->Sequence_ < y->Sequence_; });
    Animators_.insert(at, &a);
}

void AnimationSystem::Unregister(Animator& a) {
    if (a.System_ != this) return;
    a.System_ = nullptr;
    Joining_.erase(std::remove(Joining_.begin(), Joining_.end(), &a), Joining_.end());
    auto it = std::find(Animators_.begin(), Animators_.end(), &a);
    if (it == Animators_.end()) return;
    if (Updating_) *it = nullptr;
    else Animators_.erase(it);
}

void AnimationSystem::Update(float dt, float unscaledDt) {
    Updating_ = true;
    for (std::size_t i = 0; i < Animators_.size(); ++i) {
        Animator* a = Animators_[i];
        if (!a) continue;
        a->Advance(a->UnscaledTime() ? unscaledDt : dt);
    }
    Updating_ = false;
    Animators_.erase(std::remove(Animators_.begin(), Animators_.end(), nullptr), Animators_.end());
    auto joining = std::move(Joining_);
    Joining_.clear();
    for (Animator* a : joining) {
        a->System_ = nullptr;
        Register(*a);
    }
}

} // namespace wh
