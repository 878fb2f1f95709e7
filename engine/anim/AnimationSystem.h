#pragma once
// The animators of one World, advanced in the frame's animation phase in the
// order each was first enabled. Created with the first animator of a world;
// it lives as long as its frame hook, so it ends with its World.
#include <cstdint>
#include <vector>

namespace wh {

class Animator;
class World;

class AnimationSystem {
public:
    static AnimationSystem& Of(World& world);
    static AnimationSystem* Find(const World& world);

    /// Advances every enabled animator: `dt` scaled seconds, `unscaledDt`
    /// for animators in unscaled mode.
    void Update(float dt, float unscaledDt);
    std::size_t Count() const;

    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

private:
    friend class Animator;
    AnimationSystem() = default;
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    std::vector<Animator*> Animators_; ///< first-enable order; null where one left during an update
    std::vector<Animator*> Joining_;   ///< enabled during an update, merged after it
    bool Updating_ = false;
    std::uint64_t NextSequence_ = 1;
};

} // namespace wh
