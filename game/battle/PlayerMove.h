#pragma once
// Moves a unit model over the navigation mesh with a navigation agent made
// on first use: instant turning and acceleration, good avoidance, the radius
// of the unit's kind. Each fixed step it sets the agent's speed from the
// character's speed and the distance left, with the catch-up boosts of a
// unit that is not fighting, and marks the unit idle once it has arrived.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"

namespace wh {
class NavAgent;
}

namespace game {

class Unit;
class UnitCharacter;

class PlayerMove : public wh::Behaviour {
public:
    static constexpr float DefaultRadius = 0.2f;    ///< world units, until the kind sets one
    static constexpr float InstantRate = 800000.0f; ///< turning (deg/s) and acceleration (u/s^2)
    static constexpr int AvoidanceQuality = 3;      ///< "good" on the agent's 0-4 scale
    static constexpr float EnableStopDistance = 0.1f;

    /// The agent speed for character speed `s` and distance left `r`:
    /// outside a fight and not running, s * 1.6 beyond 3 units, else s * 1.3
    /// beyond 2 * s * dt; otherwise (and always in a fight or at a run) min(s, s * r).
    static float AgentSpeed(float s, float r, float dt, bool canFight, bool running);

    void SetCharacter(UnitCharacter* character) { _unitCharacter = character; }
    void SetUnit(Unit* unit) { _unit = unit; }
    wh::NavAgent* Agent() const { return navMeshAgent; }

    void InitNavMeshAgent();
    void SetNavRadius(float radius);
    float NavRadius() const { return _navRadius; }
    void EnableNavMeshAgent(bool on);
    /// Heads for the nearest mesh point within 100 of `position` (the point
    /// itself when none), stopping `stopDistance` short.
    void UpdateTargetPath(const glm::vec3& position, const glm::quat& rotation, float stopDistance);
    /// Teleports to the nearest mesh point within 100 and turns to `rotation`.
    void SetTargetPosImmedly(const glm::vec3& position, const glm::quat& rotation);
    /// Lets the agent move (true) or holds it still (false).
    void EnableMove(bool move);

protected:
    void FixedUpdate() override;

private:
    wh::NavAgent* navMeshAgent = nullptr;
    UnitCharacter* _unitCharacter = nullptr;
    Unit* _unit = nullptr;
    float _navRadius = DefaultRadius;
};

} // namespace game
