#pragma once
// A navigation agent: moves its object over the navigation mesh of its scene
// toward a destination, steering round other agents on the same Detour
// crowd, and turns the object toward its velocity. Agents advance in the
// navigation phase of the frame by the frame's scaled delta.
//
// Placement: an enabled agent is put on the mesh point nearest its object
// (within PlacementRange); until that succeeds IsOnNavMesh is false and it
// retries each frame. Moving the object's transform from code warps the
// agent to the new place at the next navigation phase.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace wh {

class NavCrowd;
class NavSystem;

class NavAgent : public Behaviour {
public:
    static constexpr float InstantTurn = 800000.0f;   ///< degrees per second at or above which turning is immediate
    static constexpr float PlacementRange = 2.0f;     ///< world units searched to put an agent on the mesh (default warp search)
    static constexpr float DestinationRange = 20.0f;  ///< world units searched by default to snap a destination to the mesh
    static constexpr float ArriveDistance = 0.01f;    ///< world units at which a stopping distance of 0 counts as arrived

    // ---- settings (take effect at once)
    float Speed() const { return Speed_; }
    void SetSpeed(float unitsPerSecond); ///< >= 0
    float Acceleration() const { return Acceleration_; }
    void SetAcceleration(float unitsPerSecondSquared); ///< >= 0; 800000 and more is instant
    float AngularSpeed() const { return AngularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond); ///< >= 0; InstantTurn and more turns at once
    float Radius() const { return Radius_; }
    void SetRadius(float worldUnits); ///< 0.01..3
    float Height() const { return Height_; }
    void SetHeight(float worldUnits); ///< > 0
    float StoppingDistance() const { return StoppingDistance_; }
    void SetStoppingDistance(float worldUnits); ///< >= 0
    /// 0 none, 1 low, 2 medium, 3 good, 4 high. With 0 the agent neither
    /// steers round others nor keeps apart from them.
    int AvoidanceQuality() const { return AvoidanceQuality_; }
    void SetAvoidanceQuality(int level);
    bool UpdatePosition() const { return UpdatePosition_; }
    void SetUpdatePosition(bool on) { UpdatePosition_ = on; }
    bool UpdateRotation() const { return UpdateRotation_; }
    void SetUpdateRotation(bool on) { UpdateRotation_ = on; }

    // ---- movement
    /// Heads for the mesh point nearest `target` within `searchRange` world
    /// units (a sphere). False, and the agent keeps its previous orders, when
    /// it is not on the mesh or the target has no mesh point that near: so
    /// SetDestination(p, 100) is "the nearest mesh point within 100 of p, else
    /// p itself", p itself being off the mesh and refused.
    bool SetDestination(const glm::vec3& target, float searchRange = DestinationRange);
    /// The snapped destination (the agent's position when it has none).
    glm::vec3 Destination() const;
    bool HasPath() const { return HasDestination_; }
    /// Forgets the destination; the agent brakes to a stop.
    void ResetPath();
    /// A stopped agent brakes and holds still but keeps its destination.
    bool IsStopped() const { return Stopped_; }
    void SetStopped(bool stopped);
    /// Moves the agent and its object to the mesh point nearest `position`
    /// within `searchRange` world units and drops its path. False, and the
    /// agent stays where it was with its path, when there is none.
    bool Warp(const glm::vec3& position, float searchRange = PlacementRange);

    // ---- state
    bool IsOnNavMesh() const;
    /// A destination was set and its path is still being searched.
    bool PathPending() const;
    /// World units left along the path (the straight line once arrived).
    float RemainingDistance() const { return Remaining_; }
    /// World units per second, as last moved.
    glm::vec3 Velocity() const { return Velocity_; }
    /// Where the agent stands on the mesh (its object's position when off it).
    glm::vec3 NextPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    friend class NavSystem;
    void PushParams();
    void RequestTarget();
    /// Avoidance is planned only while the agent heads somewhere: one that
    /// stands (no destination, stopped or arrived) is steered by nobody, and
    /// the crowd still pushes it aside when another walks into it.
    bool Idle() const { return !HasDestination_ || Stopped_ || Arrived_; }
    int EffectiveQuality() const { return IdleParams_ ? 0 : AvoidanceQuality_; }
    /// Pushes the parameters again when the agent started or stopped heading somewhere.
    void RefreshIdle();

    float Speed_ = 3.5f;
    float Acceleration_ = 8.0f;
    float AngularSpeed_ = 120.0f;
    float Radius_ = 0.5f;
    float Height_ = 2.0f;
    float StoppingDistance_ = 0.0f;
    int AvoidanceQuality_ = 4;
    bool UpdatePosition_ = true;
    bool UpdateRotation_ = true;

    // run-time state, kept by the NavSystem
    NavSystem* System_ = nullptr; ///< set while registered
    NavCrowd* Crowd_ = nullptr;   ///< crowd the agent stands in, null when off the mesh
    int Slot_ = -1;               ///< slot in Crowd_
    std::uint32_t SceneId_ = 0;   ///< scene whose mesh Crowd_ belongs to
    std::uint64_t Sequence_ = 0;  ///< order of first enable
    bool HasDestination_ = false;
    glm::vec3 Destination_{0.0f};
    float DestinationSearch_ = DestinationRange; ///< world units the destination was snapped within
    bool Stopped_ = false;
    bool Arrived_ = false;
    bool IdleParams_ = false; ///< the crowd has this agent's standing parameters
    glm::vec3 Velocity_{0.0f};
    float Remaining_ = 0.0f;
    glm::vec3 LastWritten_{0.0f}; ///< position the agent last gave its transform
};

} // namespace wh
