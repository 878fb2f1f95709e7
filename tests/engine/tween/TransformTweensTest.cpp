/*
 * Checks the tweens that move, scale, turn and lead a Transform along a path. Each helper takes a
 * transform and a goal and returns a tween that can be eased, given callbacks or put in a
 * sequence; stepping the world then writes the new pose into the transform. The last two tests
 * cover tweens that end early, because their target is destroyed or because they are killed
 * through its address.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

using namespace wh;

// These tests step tweens in frames of up to a second; let one frame advance that far.
constexpr float LongFrame = 1.0f;

namespace {

// Compares each axis with a tolerance, since positions and directions pass through float
// arithmetic on their way through parents and rotations.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(TransformTweens, LocalMoveOnOneAxisKeepsTheOthers) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& o = world.CreateObject("Btn");
    o.GetTransform().SetLocalPosition({5, 7, 9});
    bool done = false;
    TransformTweens::DoLocalMoveY(o.GetTransform(), -95.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    // Halfway from 7 to -95 is -44, while x and z keep the values set above.
    world.Step(0.5);
    ExpectNear(o.GetTransform().LocalPosition(), {5, (7.0f - 95.0f) / 2.0f, 9});
    world.Step(0.5);
    ExpectNear(o.GetTransform().LocalPosition(), {5, -95, 9});
    EXPECT_TRUE(done);
}

// The parent stands at x = 100, so the child starts there in world space and only y has to change.
// If the goal were taken as a local position, the child would end at x = 200.
TEST(TransformTweens, MoveAndScaleInWorldSpace) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& parent = world.CreateObject("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});
    SceneObject& child = world.CreateObject("Child", &parent.GetTransform());
    TransformTweens::DoMove(child.GetTransform(), {100, 50, 0}, 0.5f).SetEase(Ease::Linear);
    // In-back first pulls away from its goal, so the scale rises above 1 before it shrinks. Only
    // the end value is checked.
    TransformTweens::DoScale(child.GetTransform(), 0.0f, 0.5f).SetEase(Ease::InBack);
    world.Step(0.25);
    ExpectNear(child.GetTransform().Position(), {100, 25, 0});
    world.Step(0.25);
    ExpectNear(child.GetTransform().Position(), {100, 50, 0});
    ExpectNear(child.GetTransform().LocalScale(), {0, 0, 0});
}

TEST(TransformTweens, RotationTakesTheShortestWay) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& plate = world.CreateObject("Plate");
    plate.GetTransform().SetLocalEulerAngles({0, 350, 0});
    TransformTweens::DoLocalRotate(plate.GetTransform(), {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    // The forward vector is compared instead of the angle, because a yaw of 0 may also read as
    // 360. Blending the plain angles would give 180 and point forward to -z.
    world.Step(0.5);
    // Halfway between 350 and 10 the short way is 0, not 180.
    const glm::vec3 forward = plate.GetTransform().Forward();
    ExpectNear(forward, {0, 0, 1});
    world.Step(0.5);
    EXPECT_NEAR(plate.GetTransform().LocalEulerAngles().y, 10.0f, 1e-3f);
}

// The second turn starts when the first has ended, so it runs from 90 back to 0. No ease is set,
// which is why only the ends of the turns are checked.
TEST(TransformTweens, CardFlipToNinetyAndBack) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& plate = world.CreateObject("Plate");
    Transform& t = plate.GetTransform();
    int phase = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(TransformTweens::DoLocalRotate(t, {0, 90, 0}, 0.25f).OnComplete([&] {
         phase = 1;
     })).Append(TransformTweens::DoLocalRotate(t, {0, 0, 0}, 0.25f));
    world.Step(0.25);
    EXPECT_EQ(phase, 1);
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.0f, 1e-3f);
    world.Step(0.25);
    // A dot product of 1 with the identity quaternion means no rotation is left.
    EXPECT_NEAR(glm::dot(t.LocalRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
}

// Progress follows distance, not the number of points. With equal time for each segment, the
// corner would be reached only at half time.
TEST(TransformTweens, PathVisitsEveryPointAtConstantSpeed) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& icon = world.CreateObject("Icon");
    // Start (0,0,0) -> (10,0,0) -> (10,30,0): 40 units, so a quarter of the
    // time covers 10 units and ends on the corner.
    TransformTweens::DoPath(icon.GetTransform(), {{10, 0, 0}, {10, 30, 0}}, 1.0f).SetEase(Ease::Linear);
    world.Step(0.25);
    ExpectNear(icon.GetTransform().Position(), {10, 0, 0});
    // Half the time covers 20 units: 10 along x, then 10 up the second segment.
    world.Step(0.25);
    ExpectNear(icon.GetTransform().Position(), {10, 10, 0});
    world.Step(0.5);
    ExpectNear(icon.GetTransform().Position(), {10, 30, 0});
}

TEST(TransformTweens, CurvedPathPassesThroughItsPoints) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& icon = world.CreateObject("Icon");
    bool done = false;
    TransformTweens::DoPath(icon.GetTransform(), {{10, 10, 0}, {20, 0, 0}}, 1.0f, PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnComplete([&] { done = true; });
    float highest = -1;
    // 1/64 is exact in binary, so 64 steps add up to exactly one second and the tween completes on
    // the last one.
    for (int i = 0; i < 64; ++i) {
        world.Step(1.0 / 64);
        highest = std::max(highest, icon.GetTransform().Position().y);
    }
    EXPECT_TRUE(done);
    ExpectNear(icon.GetTransform().Position(), {20, 0, 0});
    // The steps may fall on either side of the middle point, so the highest sample can miss 10
    // slightly. The tolerance also limits how far the curve may rise above that point.
    EXPECT_NEAR(highest, 10.0f, 0.2f);
}

TEST(TransformTweens, DestroyedTargetEndsTweenQuietly) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& o = world.CreateObject("Gone");
    int completes = 0;
    TransformTweens::DoLocalMoveX(o.GetTransform(), 10.0f, 1.0f).OnComplete([&] { ++completes; });
    world.Step(0.25);
    world.DestroyImmediate(o);
    // This step would carry the tween past its end if it were still running. It must be dropped
    // without calling OnComplete or touching the destroyed transform.
    world.Step(1.0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(TweenManager::Of(world).ActiveCount(), 0u);
}

TEST(TransformTweens, KillByTransformStopsItsTweens) {
    World world;
    Time::SetMaximumDeltaTime(LongFrame);
    SceneObject& o = world.CreateObject("O");
    TransformTweens::DoLocalMoveX(o.GetTransform(), 10.0f, 1.0f);
    TransformTweens::DoScale(o.GetTransform(), 2.0f, 1.0f);
    // The helpers register their tweens under the transform's address, so one call finds both the
    // move and the scale. Neither has been stepped yet, so the position stays at 0.
    EXPECT_EQ(Tweens::Kill(&o.GetTransform()), 2);
    world.Step(0.5);
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 0.0f);
}
