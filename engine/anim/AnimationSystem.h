#pragma once
// The animators of one World, advanced in the frame's animation phase in the
// order each was first enabled. A service of its World: made with the first
// animator, it ends with the World.
#include <cstdint>
#include <vector>

#include "engine/core/EnableOrderList.h"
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

    EnableOrderList<Animator> Animators_; ///< first-enable order
    World* World_;
    int HookToken_ = 0;
};

} // namespace wh
