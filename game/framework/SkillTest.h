#pragma once
// Developer test scene placeholder for skills: three buttons ("Attack",
// "LookAT", "Distence") that do nothing yet.
#include "engine/core/Behaviour.h"

namespace game {

class SkillTest : public wh::Behaviour {
public:
    static constexpr float ButtonSide = 100.0f; ///< pixels

    void OnEnable() override;
    void OnDisable() override;

private:
    int Buttons_ = 0;
};

} // namespace game
