#pragma once
// The battle's one question to the navigation mesh: the nearest mesh point
// within a distance of a target, else the target itself. Every destination
// and warp of a unit goes through here.
#include <glm/glm.hpp>

namespace game {

struct NavPoint {
    static constexpr float SearchDistance = 100.0f; ///< world units searched round a target

    /// The nearest point of the active navigation mesh within `distance` of
    /// `target`; `target` unchanged when there is none (or no mesh).
    static glm::vec3 Nearest(const glm::vec3& target, float distance = SearchDistance);
};

} // namespace game
