#pragma once
// The animators of one World, advanced in the frame's animation phase in the
// order each was first enabled. A service of its World: made with the first
// animator, it ends with the World.
#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace wh {

class Animator;

class AnimationSystem : public WorldService {
public:
    explicit AnimationSystem(World& world);
    static AnimationSystem& Of(World& world);
    static AnimationSystem* Find(const World& world);

    /// Advances every enabled animator: `dt` scaled seconds, `unscaledDt`
    /// for animators in unscaled mode.
    void Update(float dt, float unscaledDt);
    std::size_t Count() const;

    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

private:
    friend class Animator;
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    std::vector<Animator*> Animators_; ///< first-enable order; null where one left during an update
    std::vector<Animator*> Joining_;   ///< enabled during an update, merged after it
    bool Updating_ = false;
    std::uint64_t NextSequence_ = 1;
    World* World_;
    int HookToken_ = 0;
};

} // namespace wh
