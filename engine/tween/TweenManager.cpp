#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <map>

#include "engine/core/World.h"

namespace wh {

namespace {

// One manager per World, keyed by address. The World's hook list owns a
// guard that drops the entry when the World is torn down, so a later World
// at the same address starts with a fresh manager.
std::map<const World*, std::unique_ptr<TweenManager>>& Managers() {
    static std::map<const World*, std::unique_ptr<TweenManager>> managers;
    return managers;
}

struct ManagerGuard {
    explicit ManagerGuard(const World* owner) : Owner(owner) {}
    ManagerGuard(const ManagerGuard&) = delete;
    ManagerGuard& operator=(const ManagerGuard&) = delete;
    ~ManagerGuard() { Managers().erase(Owner); }
    const World* Owner;
};

} // namespace

TweenManager& TweenManager::Current() {
    return Of(World::Current());
}

TweenManager* TweenManager::Find(const World& world) {
    auto it = Managers().find(&world);
    return it == Managers().end() ? nullptr : it->second.get();
}

TweenManager& TweenManager::Of(World& world) {
    if (TweenManager* m = Find(world)) return *m;
    auto owned = std::make_unique<TweenManager>(world);
    TweenManager& m = *owned;
    Managers()[&world] = std::move(owned);
    auto guard = std::make_shared<ManagerGuard>(&world);
    m.HookToken_ = world.AddHook(FramePhase::Animation, [guard, w = &world] {
        if (TweenManager* found = TweenManager::Find(*w)) {
            const TimeState& t = w->GetTime();
            found->Update(t.DeltaTime, t.UnscaledDeltaTime, t.FrameCount);
        }
    });
    return m;
}

TweenManager::TweenManager(World& world) : World_(&world) {}

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->Nested()) return;
    tween->CreatedFrame = World_->GetTime().FrameCount;
    Tweens_.push_back(std::move(tween));
}

void TweenManager::Update(double scaledDelta, double unscaledDelta, std::int64_t frame) {
    Updating_ = true;
    // Tweens created by callbacks during this walk wait for the next frame.
    const std::size_t count = Tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> t = Tweens_[i];
        if (!t || t->Nested() || t->Killed() || t->Completed()) continue;
        if (t->CreatedFrame >= frame) continue;
        t->Advance(t->IgnoreTimeScale ? unscaledDelta : scaledDelta);
        if (t->Completed()) t->Kill(false);
    }
    Updating_ = false;
    Compact();
}

void TweenManager::Compact() {
    // Completed tweens whose completion came from outside the walk (Complete())
    // are finished here too, so OnKill runs for every ended tween.
    for (auto& t : Tweens_)
        if (t && t->Completed() && !t->Killed()) t->Kill(false);
    std::erase_if(Tweens_,
                  [](const std::shared_ptr<TweenCore>& t) { return !t || t->Killed() || t->Nested(); });
}

template <class F> int TweenManager::ForEachLive(F&& fn) {
    int n = 0;
    const std::size_t count = Tweens_.size();
    for (std::size_t i = 0; i < count && i < Tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = Tweens_[i];
        if (!t || t->Killed() || t->Nested()) continue;
        if (fn(*t)) ++n;
    }
    if (!Updating_) Compact();
    return n;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.Id != id) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](TweenCore& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenManager::Complete(const void* target) {
    if (!target) return 0;
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.Kill(true);
        return true;
    });
}

int TweenManager::Pause(const void* target) {
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.SetPaused(true);
        return true;
    });
}

int TweenManager::Play(const void* target) {
    return ForEachLive([&](TweenCore& t) {
        if (t.TargetKey != target) return false;
        t.SetPaused(false);
        return true;
    });
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(Tweens_.begin(), Tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
        return t && !t->Killed() && !t->Completed() && !t->Nested() && t->TargetKey == target;
    });
}

std::size_t TweenManager::ActiveCount() const {
    return std::size_t(std::count_if(Tweens_.begin(), Tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return t && !t->Killed() && !t->Completed() && !t->Nested();
    }));
}

} // namespace wh
