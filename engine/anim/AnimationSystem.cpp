#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace wh {

namespace {

struct SystemEntry {
    const World* Owner;
    std::unique_ptr<AnimationSystem> System;
};

std::vector<SystemEntry>& Systems() {
    static std::vector<SystemEntry> systems;
    return systems;
}

/// Held by the world's animation hook; the system ends when the hook does.
struct Lifetime {
    explicit Lifetime(const World* owner) : Owner(owner) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() {
        auto& all = Systems();
        auto it = std::find_if(all.begin(), all.end(), [this](const SystemEntry& e) { return e.Owner == Owner; });
        if (it == all.end()) return;
        auto doomed = std::move(it->System);
        all.erase(it);
    }
    const World* Owner;
};

} // namespace

AnimationSystem::~AnimationSystem() = default;

AnimationSystem* AnimationSystem::Find(const World& world) {
    for (auto& e : Systems())
        if (e.Owner == &world) return e.System.get();
    return nullptr;
}

AnimationSystem& AnimationSystem::Of(World& world) {
    if (AnimationSystem* s = Find(world)) return *s;
    std::unique_ptr<AnimationSystem> made(new AnimationSystem());
    AnimationSystem* raw = made.get();
    Systems().push_back({&world, std::move(made)});
    auto life = std::make_shared<Lifetime>(&world);
    World* w = &world;
    world.AddHook(FramePhase::Animation, [raw, life, w] {
        raw->Update(float(w->GetTime().DeltaTime), float(w->GetTime().UnscaledDeltaTime));
    });
    return *raw;
}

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
