#pragma once
// Runs the tweens of one World. It advances every live tween once per frame
// in the World's animation phase (after Update, routines and navigation,
// before LateUpdate), in the order the tweens were created, by the frame's
// game delta or, for tweens that ignore the time scale, its unscaled delta.
// A tween is first advanced on the frame after the one it was created in,
// so it ends `duration` seconds of game time after its creation frame.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace wh {

class TweenManager : public WorldService {
public:
    /// The manager of World::Current(), created on first use.
    static TweenManager& Current();
    /// The manager of `world`, created (and hooked into its frame) on first use.
    static TweenManager& Of(World& world);
    /// Null when `world` has none yet.
    static TweenManager* Find(const World& world);

    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Schedules a tween; it starts advancing on the next frame.
    void Add(std::shared_ptr<TweenCore> tween);
    /// One frame. The World's hook calls it; tests may call it directly.
    void Update(double scaledDelta, double unscaledDelta, std::int64_t frame);

    /// Kills every tween whose target is `target`; returns how many.
    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    /// Jumps the target's tweens to their ends (OnComplete runs).
    int Complete(const void* target);
    int Pause(const void* target);
    int Play(const void* target);
    bool IsTweening(const void* target) const;

    /// Tweens scheduled and not yet removed (killed ones leave at the end of the update).
    std::size_t ActiveCount() const;

private:
    template <class F> int ForEachLive(F&& fn);
    void Compact();

    World* World_;
    int HookToken_ = 0;
    bool Updating_ = false;
    std::vector<std::shared_ptr<TweenCore>> Tweens_;
};

} // namespace wh
