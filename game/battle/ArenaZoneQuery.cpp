/*
 * Answers zone questions from one process-wide pointer: Install stores it, and Current returns
 * that zone or, while it is null, the endless one. Both outside tests ask Centre and HalfSize
 * again on every call, so a zone that shrinks needs to send no notice here.
 */
#include "game/battle/ArenaZoneQuery.h"

#include <limits>

#include "game/framework/GlobalConst.h"

namespace game {

namespace {

/// The zone of a battle without a safe zone: the origin, never ending.
class EndlessZone final : public ArenaZoneQuery {
public:
    glm::vec3 Centre() const override { return glm::vec3(0.0f); }
    float HalfSize() const override { return std::numeric_limits<float>::infinity(); }
};

const EndlessZone& Endless() {
    static const EndlessZone zone;
    return zone;
}

const ArenaZoneQuery*& Installed() {
    static const ArenaZoneQuery* zone = nullptr;
    return zone;
}

} // namespace

bool ArenaZoneQuery::OutsideSquare(const glm::vec3& p, const glm::vec3& c, float h) {
    return p.x < c.x - h || p.x > c.x + h || p.z < c.z - h || p.z > c.z + h;
}

bool ArenaZoneQuery::IsOutsideTheCircle(const glm::vec3& position) const {
    return OutsideSquare(position, Centre(), HalfSize());
}

bool ArenaZoneQuery::IsOutsideTipCircle(const glm::vec3& position) const {
    // With a half-size of 30 the warning edge lies 20 from the centre. Below 10 the reduced
    // half-size is negative, and then every point counts as outside.
    return OutsideSquare(position, Centre(), HalfSize() - wh::GlobalConst::FOG_SAFETYDISTANCE);
}

const ArenaZoneQuery& ArenaZoneQuery::Current() {
    const ArenaZoneQuery* zone = Installed();
    return zone ? *zone : Endless();
}

void ArenaZoneQuery::Install(const ArenaZoneQuery* zone) {
    Installed() = zone;
}

} // namespace game
