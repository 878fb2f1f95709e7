#pragma once
// Tints an effect: sets the start colour of each of its particle systems
// (dying units colour their death effect this way). Particles already out
// keep their colour.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class ParticleSystem;
}

namespace game {

class EffectColor : public wh::Behaviour {
public:
    std::vector<wh::Ref<wh::ParticleSystem>> particleColor;

    void SetColor(const glm::vec4& color);

    /// Without a list set by code, every particle system of the effect.
    void Awake() override;

    static void Register();
};

} // namespace game
