#pragma once
// On each story layout: the story's animation calls OnAnimEnd at its end
// (an animation event of that name), which runs OnAnimEndFunc when set.
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class ScenarioItem : public wh::Behaviour {
public:
    static constexpr const char* AnimEndEvent = "OnAnimEnd";
    std::function<void()> OnAnimEndFunc;

    void OnAnimEnd();
    void Awake() override;
    static void Register();
};

} // namespace game
