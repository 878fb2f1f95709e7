#pragma once
// A navigation obstacle: a box or an upright cylinder on its object.
//
// Carving obstacles cut a hole into the navigation mesh of their scene. A
// change (an obstacle enabled, disabled, resized, or moved by more than
// MoveThreshold) rebuilds the mesh tiles the old and the new shape touch at
// the next navigation phase; agents keep their places and destinations and
// the crowd steers them round the new hole.
//
// Non-carving obstacles leave the mesh alone: other agents steer round them
// as round a standing agent (a row of stand-in crowd agents along the
// shape), so paths still cross them and a wall of them can hold agents up.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavBuildInput.h"

namespace wh {

class NavCrowd;
class NavSystem;

class NavObstacle : public Behaviour {
public:
    enum class Shape : std::uint8_t { Box, Cylinder };

    Shape GetShape() const { return Shape_; }
    void SetShape(Shape shape);
    /// Middle of the shape in the object's local space.
    glm::vec3 Center() const { return Center_; }
    void SetCenter(const glm::vec3& local);
    /// Box extents in local units (x width, y height, z depth), each > 0.
    glm::vec3 Size() const { return Size_; }
    void SetSize(const glm::vec3& local);
    float Radius() const { return Radius_; }   ///< cylinder, local units, > 0
    void SetRadius(float radius);
    float Height() const { return Height_; }   ///< cylinder, local units, > 0
    void SetHeight(float height);
    bool Carving() const { return Carving_; }
    void SetCarving(bool carve);
    /// World units a carving obstacle must move before the mesh is rebuilt.
    float MoveThreshold() const { return MoveThreshold_; }
    void SetMoveThreshold(float worldUnits) { MoveThreshold_ = worldUnits < 0.0f ? 0.0f : worldUnits; }

    /// The shape in world space (base centre, scaled size, yaw of the object).
    NavShape WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    friend class NavSystem;
    void Changed();

    Shape Shape_ = Shape::Box;
    glm::vec3 Center_{0.0f};
    glm::vec3 Size_{1.0f};
    float Radius_ = 0.5f;
    float Height_ = 2.0f;
    bool Carving_ = false;
    float MoveThreshold_ = 0.1f;

    NavSystem* System_ = nullptr;
    std::uint64_t Sequence_ = 0;
    struct StandIn {
        int Slot = -1;
        glm::vec3 Home{0.0f};    ///< where it is held, on the mesh
        std::uint32_t Poly = 0;  ///< mesh polygon under Home
    };
    // non-carving: stand-in agents in Crowd_
    NavCrowd* Crowd_ = nullptr;
    std::vector<StandIn> StandIns_;
    // carving: the shape cut into the mesh of scene SceneId_
    bool Carved_ = false;
    std::uint32_t CarveId_ = 0; ///< the mesh's obstacle id, 0 when none
    NavShape Placed_{}; ///< shape the stand-ins or the hole were made for
    std::uint32_t SceneId_ = 0;
};

} // namespace wh
