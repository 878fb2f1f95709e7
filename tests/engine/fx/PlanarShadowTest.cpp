#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/PlanarShadow.h"

using namespace wh;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

/// Moves its object by a fixed velocity in Update, as a unit's agent would.
class Mover : public Behaviour {
public:
    glm::vec3 Velocity{0.0f};
    void Update() override { GetTransform().Translate(Velocity * (1.0f / 60.0f)); }
};

struct ShadowFixture : ::testing::Test {
    World world;
    SceneObject& unit = world.CreateObject("Unit");
    SceneObject& blob = world.CreateObject("Shadow");
    PlanarShadow* shadow = nullptr;
    MeshRenderer* quad = nullptr;

    void SetUp() override {
        quad = blob.AddComponent<MeshRenderer>();
        quad->SetShape(MeshShape::Quad);
        shadow = blob.AddComponent<PlanarShadow>();
        shadow->SetTarget(&unit.GetTransform());
        shadow->GroundHeight = 0.5f;
        shadow->Lift = 0.01f;
        shadow->Size = 2.0f;
        shadow->FadeHeight = 4.0f;
        shadow->MinScale = 0.25f;
        shadow->Strength = 0.8f;
    }
};

TEST_F(ShadowFixture, LiesUnderTheTargetAndShrinksAndFadesWithHeight) {
    struct Case {
        float TargetY;
        float Height;
        float Scale;
    };
    // Ground at 0.5; linear from 1 at the ground to 0.25 at 4 above it, then held.
    const Case cases[] = {{0.5f, 0.0f, 1.0f},
                          {2.5f, 2.0f, 0.625f},
                          {4.5f, 4.0f, 0.25f},
                          {20.0f, 19.5f, 0.25f},
                          {-3.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TargetY);
        unit.GetTransform().SetPosition({3.0f, c.TargetY, -7.0f});
        shadow->Follow();
        EXPECT_TRUE(shadow->Visible());
        ExpectNear(blob.GetTransform().Position(), {3.0f, 0.51f, -7.0f});
        EXPECT_NEAR(shadow->Height(), c.Height, 1e-5f);
        EXPECT_NEAR(shadow->ScaleFactor(), c.Scale, 1e-5f);
        ExpectNear(blob.GetTransform().LossyScale(), {2.0f * c.Scale, 1.0f, 2.0f * c.Scale});
        EXPECT_NEAR(shadow->Opacity(), 0.8f * c.Scale, 1e-5f);
        EXPECT_NEAR(quad->PropertyOverrides().GetFloat(PlanarShadow::StrengthProperty), 0.8f * c.Scale,
                    1e-5f);
    }
}

TEST_F(ShadowFixture, ASlantedLightCastsAlongItsDirection) {
    shadow->GroundHeight = 0.0f;
    shadow->Lift = 0.0f;
    shadow->SetLightDirection({1.0f, -2.0f, 0.5f}); // 0.5 sideways and 0.25 forward per unit of drop
    unit.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    shadow->Follow();
    ExpectNear(blob.GetTransform().Position(), {2.0f, 0.0f, 1.0f});

    // A light that does not point down casts straight down instead.
    for (glm::vec3 bad : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0)}) {
        shadow->SetLightDirection(bad);
        shadow->Follow();
        ExpectNear(blob.GetTransform().Position(), {0.0f, 0.0f, 0.0f});
    }
    ExpectNear(PlanarShadow::ProjectToPlane({1, 3, 1}, {0, -1, 1}, 1.0f), {1, 1, 3});
}

TEST_F(ShadowFixture, TurnsWithTheTargetsYawOnlyAndStaysFlat) {
    // Yawed 90 degrees and pitched: the shadow takes the yaw and stays flat.
    unit.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) *
                                    glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
    shadow->Follow();
    const glm::vec3 f = blob.GetTransform().Forward();
    ExpectNear(f, {1.0f, 0.0f, 0.0f});
    ExpectNear(blob.GetTransform().Rotation() * glm::vec3(0, 1, 0), {0, 1, 0});

    shadow->FollowYaw = false;
    shadow->Follow();
    ExpectNear(blob.GetTransform().Forward(), {0.0f, 0.0f, 1.0f});
}

TEST_F(ShadowFixture, HidesItsRenderersWhileTheTargetIsGoneAndShowsThemAgain) {
    world.Step(1.0 / 60);
    EXPECT_TRUE(quad->Enabled());
    unit.SetActive(false);
    world.Step(1.0 / 60);
    EXPECT_FALSE(shadow->Visible());
    EXPECT_FALSE(quad->Enabled());
    unit.SetActive(true);
    world.Step(1.0 / 60);
    EXPECT_TRUE(quad->Enabled());

    world.Destroy(unit);
    world.Step(1.0 / 60); // destroyed at the end of this frame
    world.Step(1.0 / 60);
    EXPECT_EQ(shadow->Target(), nullptr);
    EXPECT_FALSE(quad->Enabled());

    // A renderer switched off by someone else stays off through a hide and show.
    auto& other = world.CreateObject("Other");
    shadow->SetTarget(&other.GetTransform());
    world.Step(1.0 / 60);
    EXPECT_TRUE(quad->Enabled());
    auto* second = blob.AddComponent<MeshRenderer>();
    second->SetEnabled(false);
    shadow->SetTarget(nullptr); // no parent either: hidden
    world.Step(1.0 / 60);
    EXPECT_FALSE(quad->Enabled());
    shadow->SetTarget(&other.GetTransform());
    world.Step(1.0 / 60);
    EXPECT_TRUE(quad->Enabled());
    EXPECT_FALSE(second->Enabled());

    shadow->SetTarget(nullptr);
    world.Step(1.0 / 60);
    EXPECT_FALSE(quad->Enabled());
    shadow->SetEnabled(false); // switching the shadow off hands its renderer back
    EXPECT_TRUE(quad->Enabled());
}

TEST(PlanarShadow, AsAChildItFollowsItsMovingScaledParentInTheSameFrame) {
    World world;
    auto& unit = world.CreateObject("Unit");
    unit.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    unit.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    auto* mover = unit.AddComponent<Mover>();
    mover->Velocity = {6.0f, 0.0f, 0.0f};
    auto& child = world.CreateObject("Shadow", &unit.GetTransform());
    auto* shadow = child.AddComponent<PlanarShadow>();
    shadow->Size = 1.5f;
    shadow->FadeHeight = 2.0f;
    shadow->MinScale = 0.5f;
    shadow->Lift = 0.0f;

    for (int frame = 1; frame <= 30; ++frame)
        world.Step(1.0 / 60);
    // The mover ran in Update, the shadow after it in LateUpdate of the same frame.
    ExpectNear(child.GetTransform().Position(), {unit.GetTransform().Position().x, 0.0f, 0.0f});
    EXPECT_NEAR(unit.GetTransform().Position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(shadow->ScaleFactor(), 0.75f, 1e-5f);
    // The parent's scale of 2 is undone: the shadow is 1.5 * 0.75 across in the world.
    ExpectNear(child.GetTransform().LossyScale(), {1.125f, 1.0f, 1.125f});
}

} // namespace
