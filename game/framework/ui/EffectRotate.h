#pragma once
// Spins its object at a constant rate about its own axes, in unscaled time,
// so an effect keeps turning while the game is paused.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class EffectRotate : public wh::Behaviour {
public:
    float SpeedX = 0, SpeedY = 0, SpeedZ = 0; ///< degrees per second of unscaled time

    void Awake() override;
    /// Turns about its own axes; keeps turning while the game is paused.
    void Update() override;
    /// Fields: "SpeedX", "SpeedY", "SpeedZ".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    wh::Transform* mTransform = nullptr;
};

} // namespace game
