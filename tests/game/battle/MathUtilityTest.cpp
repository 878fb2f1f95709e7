// The hit geometry: each shape as a table of touches and misses, with the
// exact-touch boundaries and turned shapes and units.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/MathUtility.h"

using game::MathUtility;

namespace {
// Radians per degree. The shape and unit yaws are passed in radians, while the fan's span limits
// are passed in degrees.
constexpr float Deg = 0.017453292f;

// One row of a table. The shape stays at the origin and only the unit changes from row to row.
struct ShapeCase {
    const char* What;
    glm::vec3 Position; // the tested unit
    float UnitYawDeg;
    glm::vec3 Bounds;
    bool Touch;
};
} // namespace

// The pair is (x, z) on the ground. Forward (0, 1) turned by 90 degrees becomes (1, 0) and right
// (1, 0) becomes (0, -1), the opposite sense to the usual mathematical rotation.
TEST(MathUtility, RotateTurnsLocalForwardClockwiseFromAbove) {
    const glm::vec2 forward = MathUtility::Rotate({0, 1}, 90 * Deg);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    const glm::vec2 right = MathUtility::Rotate({1, 0}, 90 * Deg);
    EXPECT_NEAR(right.x, 0.0f, 1e-5f);
    EXPECT_NEAR(right.y, -1.0f, 1e-5f);
}

// Sizes are full widths: the box reaches 1 from its centre and the unit 0.5, so they part at 1.5,
// and an exact touch is a miss.
TEST(MathUtility, BoxTestSeparatesOnTheEdgesOfBothRectangles) {
    const glm::vec3 unit{1, 2, 1};
    // Vertically the limit lies between 2.9 and 3.1 both ways; half the box's height plus the
    // unit's full height makes 3. For the turned units, the box's corner is 1.414 out along the
    // diagonal. A unit at (1.4, 1.4) is 1.980 out and its near side 1.480, a miss; at (1.3, 1.3)
    // the side is at 1.338, a hit.
    const ShapeCase cases[] = {
        {"inside", {0, 0, 0}, 0, unit, true},
        {"overlaps the right edge", {1.49f, 0, 0}, 0, unit, true},
        {"exactly touches the right edge", {1.5f, 0, 0}, 0, unit, false},
        {"exactly touches the front edge", {0, 0, 1.5f}, 0, unit, false},
        {"overlaps the front edge", {0, 0, 1.4f}, 0, unit, true},
        {"far", {5, 0, 0}, 0, unit, false},
        {"above the box", {0, 2.1f + 1.0f, 0}, 0, unit, false},
        {"top overlaps", {0, 2.9f, 0}, 0, unit, true},
        {"below the box", {0, -3.1f, 0}, 0, unit, false},
        {"head reaches the box", {0, -2.9f, 0}, 0, unit, true},
        // A unit turned 45 degrees just past the box's corner: the box's own
        // edges do not separate them, the unit's edges do.
        {"turned unit beyond the corner", {1.6f, 0, 1.6f}, 45, unit, false},
        {"turned unit on the corner", {1.3f, 0, 1.3f}, 45, unit, true},
        {"turned unit with its side just off the corner", {1.4f, 0, 1.4f}, 45, unit, false},
        {"turned unit beside an edge", {1.6f, 0, 0}, 45, unit, true},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(MathUtility::RectangleHitDefineCollision({0, 0, 0}, 0, {2, 2, 2}, c.Position,
                                                           c.UnitYawDeg * Deg, c.Bounds),
                  c.Touch)
            << c.What;

    // A box turned 90 degrees lies along world x.
    const glm::vec3 small{0.2f, 2, 0.2f};
    // The box's length of 4 now reaches 2 along x, so a unit at 1.8 is inside.
    EXPECT_TRUE(
        MathUtility::RectangleHitDefineCollision({0, 0, 0}, 90 * Deg, {1, 2, 4}, {1.8f, 0, 0}, 0, small));
    // Along z only the width is left: 0.5 plus the unit's 0.1 is far short of 1.8.
    EXPECT_FALSE(
        MathUtility::RectangleHitDefineCollision({0, 0, 0}, 90 * Deg, {1, 2, 4}, {0, 0, 1.8f}, 0, small));
    // The same place is hit when the box is not turned, which shows that the yaw made the
    // difference.
    EXPECT_TRUE(MathUtility::RectangleHitDefineCollision({0, 0, 0}, 0, {1, 2, 4}, {0, 0, 1.8f}, 0, small));
}

TEST(MathUtility, CylinderUsesTheUnitsFullBoundsInItsOwnFrame) {
    // With radius 1 the limits are 0.5 + 1 = 1.5 sideways and 1 + 1 = 2 ahead. Unlike the box
    // test, an exact touch at 1.5 is a hit.
    const glm::vec3 b{1, 2, 0.5f}; // the depth bounds the sideways offset, the width the forward one
    // In the turned row, world +z is sideways to the unit, so 1.9 is held against 1.5 and misses,
    // though it hits when unturned.
    const ShapeCase cases[] = {
        {"sideways at depth + r", {1.5f, 0, 0}, 0, b, true},
        {"sideways beyond", {1.51f, 0, 0}, 0, b, false},
        {"ahead within width + r", {0, 0, 1.9f}, 0, b, true},
        {"ahead beyond", {0, 0, 2.01f}, 0, b, false},
        {"turned unit: the same offset is sideways", {0, 0, 1.9f}, 90, b, false},
        {"above", {0, 2.1f, 0}, 0, b, false},
        {"below", {0, -2.1f, 0}, 0, b, false},
        {"on the centre", {0, 0, 0}, 0, b, true},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(MathUtility::CylinderHitDefineCollision({0, 0, 0}, 0, 1.0f, 2.0f, c.Position,
                                                          c.UnitYawDeg * Deg, c.Bounds),
                  c.Touch)
            << c.What;
}

TEST(MathUtility, RingMissesUnitsWhollyInsideTheHole) {
    // The hole's radius is 2 and the outer one 4. At 1 the unit reaches 1.6 and stays in the hole;
    // at 1.5 it reaches 2.1 and is hit. Outside, 4 + 0.6 = 4.6 still touches.
    const glm::vec3 b{1, 2, 0.6f}; // extent m = 0.6
    const ShapeCase cases[] = {
        {"wholly in the hole", {1, 0, 0}, 0, b, false},
        {"reaches the inner edge", {1.5f, 0, 0}, 0, b, true},
        {"reaches the outer edge", {0, 0, 4.6f}, 0, b, true},
        {"beyond the outer edge", {0, 0, 4.61f}, 0, b, false},
        {"above", {3, 2.1f, 0}, 0, b, false},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(
            MathUtility::RingHitDefineCollision({0, 0, 0}, 0, 2.0f, 2.0f, 4.0f, c.Position, 0, c.Bounds),
            c.Touch)
            << c.What;
    // With no hole the ring is a disc of the outer radius plus the extent.
    EXPECT_TRUE(MathUtility::RingHitDefineCollision({0, 0, 0}, 0, 0.0f, 2.0f, 4.0f, {0, 0, 0}, 0, b));
    // Without a hole the outer limit is unchanged, and its exact touch still counts.
    EXPECT_TRUE(MathUtility::RingHitDefineCollision({0, 0, 0}, 0, 0.0f, 2.0f, 4.0f, {4.6f, 0, 0}, 0, b));
}

TEST(MathUtility, FanTouchesAheadWithinReachAndBehindOnlyWithinTheExtent) {
    const glm::vec3 b{1, 2, 1}; // extent e = 1
    // Has its own row type because here the fan turns and the unit does not.
    struct FanCase {
        const char* What;
        float YawDeg;
        glm::vec3 Position;
        bool Touch;
    };
    // With radius 5 and extent 1 the reach ahead is 6. The unit at (2, 0, 0) is about 1.41 from
    // the fan's 45-degree edge, more than its extent, so it misses. The one at (2.5, 0, 3) lies
    // about 40 degrees off forward, within the span.
    const FanCase cases[] = {
        {"ahead within R + e", 0, {0, 0, 5.9f}, true},
        {"ahead beyond", 0, {0, 0, 6.1f}, false},
        {"behind within e", 0, {0, 0, -0.9f}, true},
        {"behind beyond e", 0, {0, 0, -1.5f}, false},
        {"to the side, off the edges", 0, {0, 0, 0}, true},
        {"to the right beyond the edge", 0, {2, 0, 0}, false},
        {"within the span near its edge", 0, {2.5f, 0, 3.0f}, true},
        {"turned fan: ahead is +x", 90, {5.9f, 0, 0}, true},
        {"turned fan: +z is to its left", 90, {0, 0, 5.9f}, false},
    };
    for (const FanCase& c : cases)
        EXPECT_EQ(
            MathUtility::FanDefineCollision({0, 0, 0}, c.YawDeg * Deg, 5.0f, 2.0f, -45, 45, c.Position, 0, b),
            c.Touch)
            << c.What;
}

// Beside the segment the distance is perpendicular; past an end it is taken to that end, as in
// (-4, 4) to (-1, 0): 3 and 4 give 5.
TEST(MathUtility, PointToSegmentDistance) {
    EXPECT_FLOAT_EQ(MathUtility::PointToLineSegmentDistance({0, 1}, {-1, 0}, {1, 0}), 1.0f);
    EXPECT_FLOAT_EQ(MathUtility::PointToLineSegmentDistance({3, 0}, {-1, 0}, {1, 0}), 2.0f);
    EXPECT_FLOAT_EQ(MathUtility::PointToLineSegmentDistance({-4, 4}, {-1, 0}, {1, 0}), 5.0f);
    // A segment of no length gives 0, not the 5 to its single point.
    EXPECT_FLOAT_EQ(MathUtility::PointToLineSegmentDistance({3, 4}, {0, 0}, {0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(MathUtility::Distance(0, 0, 3, 4), 5.0f);
}
