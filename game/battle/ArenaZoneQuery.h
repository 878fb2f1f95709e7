#pragma once
// What the armies ask of the arena's safe zone: where its centre is, how big
// it is, and whether a point stands outside it or outside its inner warning
// square. The zone itself (its shrinking, its damage) answers through this
// interface; until one is installed the default answers for a zone centred
// on the world origin that never ends, so nothing is ever outside.
//
// The zone is a square on the ground plane: a point is outside when its x or
// z lies strictly beyond the square's edges, so a point on the border is
// inside. The warning square is FOG_SAFETYDISTANCE (10) smaller in half-size.
//
// Whoever owns the zone installs it for as long as it lives:
//     ArenaZoneQuery::Install(&zone);   // from then on every army asks it
//     ArenaZoneQuery::Install(nullptr); // back to the endless default
#include <glm/vec3.hpp>

namespace wh {
class Transform;
}

namespace game {

class ArenaZoneQuery {
public:
    virtual ~ArenaZoneQuery() = default;

    /// The zone's centre in world space (its height is the ground's).
    virtual glm::vec3 Centre() const = 0;
    /// The scene object that marks the centre, when the scene has one. An
    /// army walking back into the zone heads for it; without it the army
    /// heads for Centre().
    virtual wh::Transform* CentreTransform() const { return nullptr; }
    /// Current half-size of the square, world units; +infinity for a zone that never ends.
    virtual float HalfSize() const = 0;

    /// Outside the zone square (x or z strictly beyond its edges).
    virtual bool IsOutsideTheCircle(const glm::vec3& position) const;
    /// Outside the inner warning square, FOG_SAFETYDISTANCE inside the edges.
    virtual bool IsOutsideTipCircle(const glm::vec3& position) const;

    /// Whether `position` lies strictly outside the square of `halfSize` around `centre` (x and z only).
    static bool OutsideSquare(const glm::vec3& position, const glm::vec3& centre, float halfSize);

    /// The installed zone, else the endless default.
    static const ArenaZoneQuery& Current();
    /// Installs `zone` (null: the default again). The zone must outlive its
    /// installation or install null before it goes.
    static void Install(const ArenaZoneQuery* zone);
};

} // namespace game
