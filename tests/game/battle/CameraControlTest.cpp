// The battle camera: the zoom easing, the bounded follow, the jump, the
// settings snapshot, and the slow motion that always returns to full speed.
#include <cmath>

#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/core/Time.h"
#include "game/battle/CameraControl.h"
#include "game/framework/Scheduler.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

// A battle world with a camera following an empty target. The scheduler and the time scale are
// global, so both are reset on entry and on exit; otherwise a timer or slow motion left by one
// test would run on in the next.
class CameraWorld : public BattleTestWorld {
public:
    CameraWorld() {
        Scheduler::Instance().Dispose();
        wh::Time::SetTimeScale(1);
        Camera = World.CreateObject("BattleCamera").AddComponent<CameraControl>();
        Target = &World.CreateObject("Target");
        Camera->SetTarget(&Target->GetTransform());
    }
    ~CameraWorld() {
        Scheduler::Instance().Dispose();
        wh::Time::SetTimeScale(1);
    }
    /// Frames with the scheduler ticked as Main does.
    void Frames(int n) {
        // Step alone does not tick the scheduler, so tests that wait for a timer must use Frames.
        for (int i = 0; i < n; ++i) {
            Scheduler::Instance().Update();
            Step();
        }
    }
    CameraControl* Camera = nullptr;
    wh::SceneObject* Target = nullptr;
};

} // namespace

// Each fixed step of 0.02 s moves the zoom by speed * 0.02. At speed 10 that is 0.2, so 30 becomes
// 29.8 after one step and reaches 25 after 25; 25.05 is within a tenth of its target and snaps,
// and speed 0 never moves.
TEST(CameraControl, ZoomEasesByItsSpeedAndSnapsWithinATenth) {
    CameraWorld w;
    const struct {
        float Zoom, Target, Speed;
        int Steps;
        float After;
    } cases[] = {{30, 25, 10, 1, 29.8f}, {30, 25, 10, 25, 25}, {25.05f, 25, 10, 1, 25}, {20, 25, 10, 1, 20.2f},
                 {30, 25, 0, 10, 30}};
    for (const auto& k : cases) {
        w.Camera->zoom = k.Zoom;
        w.Camera->SetTargetZoom(k.Target);
        w.Camera->zommSpeed = k.Speed;
        int steps = 0;
        // Count fixed steps, not frames: 1/60-s frames take 0 or 1 of them.
        while (steps < k.Steps) {
            const auto before = wh::Time::State().FixedTime;
            w.Step();
            // Rounded rather than cut, because the difference of two times may fall just short of
            // 0.02.
            steps += int(std::lround((wh::Time::State().FixedTime - before) / 0.02));
        }
        EXPECT_NEAR(w.Camera->zoom, k.After, 1e-4f) << k.Zoom << " -> " << k.Target << " x" << k.Steps;
    }
}

TEST(CameraControl, FollowsFromRestWithBoundedSpeedAndJumpsOnSkip) {
    CameraWorld w;
    CameraControl& c = *w.Camera;
    c.SetParamter({30, 0, -45, 10, 60, 120});
    // Starts exactly where the camera wants to be, so the first movement comes from the target
    // alone.
    c.GetTransform().SetPosition(c.DesiredPosition({0, 0, 0}));
    w.Target->GetTransform().SetPosition({50, 0, 0});
    const glm::vec3 before = c.GetTransform().Position();
    w.Step();
    const float dt = 1.0f / 60.0f;
    // One frame brings the speed to 10 * dt, about 0.167, and the distance to that times dt, about
    // 0.0028.
    EXPECT_NEAR(glm::distance(c.GetTransform().Position(), before), 10 * dt * dt, 1e-5f)
        << "at rest with acceleration 10 it moves at most 10 dt^2";
    c.SetAcceleration(100000);
    // Thirty frames at 60 per second cover at most 30 of the 50 units, so the camera is still
    // travelling at its limit when the speed is read.
    w.Step(30);
    EXPECT_NEAR(c.lastSpeed, 60, 1e-3f) << "never above its speed";
    w.Step(120);
    EXPECT_LT(glm::distance(c.GetTransform().Position(), c.DesiredPosition({50, 0, 0})), 1e-3f);
    EXPECT_LT(c.lastSpeed, 60) << "it slows to what it needed on arrival";

    c.SetTargetZoom(35);
    w.Target->GetTransform().SetPosition({-20, 0, 40});
    c.SkipAnimation();
    EXPECT_EQ(c.TargetZoom(), c.zoom) << "the easing is finished by a jump";
    EXPECT_LT(glm::distance(c.GetTransform().Position(), c.DesiredPosition({-20, 0, 40})), 1e-4f);
    const glm::vec3 f = c.GetTransform().Forward();
    const glm::vec3 d = CameraControl::ViewDirection(0, -45);
    EXPECT_GT(glm::dot(f, d), 0.9999f) << "looking along the view direction";
    // For a pitch of -45 the vertical part is -sin 45, about -0.707.
    EXPECT_NEAR(d.y, -std::sqrt(0.5f), 1e-5f) << "negative pitch looks down";
}

TEST(CameraControl, AStoppedClockFreezesTheCamera) {
    CameraWorld w;
    CameraControl& c = *w.Camera;
    // The target stands well away, so a running clock would have moved the camera.
    w.Target->GetTransform().SetPosition({20, 0, 0});
    wh::Time::SetTimeScale(0);
    const glm::vec3 before = c.GetTransform().Position();
    w.Step(10);
    EXPECT_EQ(c.GetTransform().Position(), before);
}

TEST(CameraControl, ParamterSnapshotRoundTripsWithoutMoving) {
    CameraWorld w;
    CameraControl& c = *w.Camera;
    const CameraParamter fresh;
    EXPECT_EQ(fresh.zoom, 30);
    EXPECT_EQ(fresh.pitch, -45);
    EXPECT_EQ(fresh.acceleration, 100000);
    // The order is zoom, yaw, pitch, acceleration, speed, angle speed, as the reads below confirm.
    c.SetParamter({200, 10, -90, 5, 7, 9});
    const glm::vec3 at = c.GetTransform().Position();
    const CameraParamter p = c.GetParamter();
    EXPECT_EQ(p.zoom, 200);
    EXPECT_EQ(p.yaw, 10);
    EXPECT_EQ(p.pitch, -90);
    EXPECT_EQ(p.acceleration, 5);
    EXPECT_EQ(p.speed, 7);
    EXPECT_EQ(p.angleSpeed, 9);
    // New settings take effect on a later step; setting them does not shift the camera.
    EXPECT_EQ(c.GetTransform().Position(), at);
    EXPECT_EQ(CameraControl::Instance(), &c);
    auto* second = w.World.CreateObject("Second").AddComponent<CameraControl>();
    EXPECT_EQ(CameraControl::Instance(), &c) << "a later camera does not replace the instance";
    (void)second;
}

TEST(CameraControl, SetGameSpeedSlowsForOneAndAHalfSecondsThenReturnsToOne) {
    CameraWorld w;
    // A factor of 0.01 is raised to 0.1, a negative one gives full speed without a timer, and 1
    // starts a timer although nothing slows down.
    const struct {
        float Factor, Scale;
        bool Timer;
    } cases[] = {{0.5f, 0.5f, true}, {0.01f, 0.1f, true}, {-1, 1, false}, {1, 1, true}};
    for (const auto& k : cases) {
        CameraControl::SetGameSpeed(k.Factor);
        EXPECT_FLOAT_EQ(wh::Time::TimeScale(), k.Scale) << k.Factor;
        EXPECT_EQ(Scheduler::Instance().TimerCount(), k.Timer ? 1u : 0u) << k.Factor;
        // The timer counts game time, so the slower the clock the more frames are needed: at scale
        // 0.5, 1.6 s take 192 frames, plus 2 to spare.
        w.Frames(int(1.6 * 60 / k.Scale) + 2);
        EXPECT_EQ(wh::Time::TimeScale(), 1.0f) << "back to 1 after 1.5 s of game time, factor " << k.Factor;
        EXPECT_EQ(Scheduler::Instance().TimerCount(), 0u);
    }
}

TEST(CameraControl, ASecondSlowMotionRestartsTheWait) {
    CameraWorld w;
    CameraControl::SetGameSpeed(0.5f);
    w.Frames(120); // 1 s of game time at half speed
    ASSERT_EQ(wh::Time::TimeScale(), 0.5f);
    // A factor of 1 does not lift the slow motion already running. It replaces the pending timer,
    // so there is still one and the 1.5 s start again.
    CameraControl::SetGameSpeed(1);
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 1u);
    w.Frames(160); // 1.33 s more: past the first call's 1.5 s
    EXPECT_EQ(wh::Time::TimeScale(), 0.5f);
    // With these the second wait reaches 200 frames at half speed, about 1.67 s, which is past its
    // end.
    w.Frames(40);
    EXPECT_EQ(wh::Time::TimeScale(), 1.0f);
}

TEST(CameraControl, CloseupPauseStopsTimeAndUnknownKindsDoNothing) {
    CameraWorld w;
    CameraControl::PlayCloseupEffect(2);
    EXPECT_EQ(wh::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 0u);
    // Kind 1 leaves the clock at full speed for now and only starts a timer.
    CameraControl::PlayCloseupEffect(1);
    EXPECT_EQ(wh::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 1u);
    // The clock stays stopped when the test ends; the destructor of CameraWorld sets it going
    // again.
    CameraControl::PlayCloseupEffect(0);
    EXPECT_EQ(wh::Time::TimeScale(), 0.0f);
}
