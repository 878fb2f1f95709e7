#pragma once
// Small helpers for the effects units spawn: the army tint of a death
// effect (every particle system's start colour and every mesh's tint under
// the effect), and handing an effect back to its pool.
#include <glm/vec4.hpp>

namespace wh {
class SceneObject;
}

namespace game {

void TintEffect(wh::SceneObject& effect, const glm::vec4& color);
/// Back to its pool when a pool made it, else destroyed at the end of the frame.
void DespawnEffect(wh::SceneObject& effect);

} // namespace game
