#pragma once
// Developer test scene for animation state machines: "LoadAnimator" takes
// the target's state machine and sets its parameters Freeze off and
// OnGround on; "PlayAnimation" plays the state AnimationName on it.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class FieldReader;
}

namespace game {

class AnimationTest : public wh::Behaviour {
public:
    static constexpr float ButtonSide = 100.0f; ///< pixels

    wh::Ref<wh::SceneObject> mTarget;
    std::string AnimationName;

    void LoadAnimator();
    /// False when no state machine was loaded or the state is unknown.
    bool PlayAnimation();
    wh::Animator* Machine() const { return Animator_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    /// Fields: "mTarget" (an object reference), "AnimationName".
    void LoadFields(wh::FieldReader& fields) override;

private:
    wh::Ref<wh::Animator> Animator_;
    int Buttons_ = 0;
};

} // namespace game
