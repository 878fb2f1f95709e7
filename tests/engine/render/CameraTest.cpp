/*
 * Checks the Camera conversions between world, screen and viewport space, along with camera
 * lookup, value limits and loading from JSON. Expected pixels follow from the 540 by 960 screen
 * that the fixture sets, with the screen origin at the bottom left and z carrying the depth in
 * front of the camera. Tests place a camera through its transform, convert points and compare the
 * result with hand-computed values, a ground-plane hit or the camera's own matrices.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/fx/JsonFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/ui/Screen.h"

using namespace wh;

namespace {
class CameraTest : public ::testing::Test {
protected:
    // The screen size is global, so it is set before each test creates a camera and reset
    // afterwards.
    CameraTest() { Screen::SetSize(540, 960); }
    ~CameraTest() override { Screen::Reset(); }
    World world;
    Camera& Make(const char* name = "Main Camera") {
        auto& o = world.CreateObject(name);
        return *o.AddComponent<Camera>();
    }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST_F(CameraTest, WorldScreenAndViewportRoundTrip) {
    Camera& cam = Make();
    cam.GetTransform().SetPosition({3, 20, -15});
    cam.GetTransform().SetEulerAngles({45, 150, 0});
    const glm::vec3 points[] = {{0, 0, 0}, {5, 1, -3}, {-20, 0, 10}, {3, 18, -10}};
    for (bool ortho : {false, true}) {
        cam.SetOrthographic(ortho);
        for (const auto& p : points) {
            // The z of the screen point is the depth, which makes the conversion reversible; with
            // x and y alone the point would be lost along the view ray.
            const glm::vec3 s = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(s), p);
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p);
        }
    }
}

TEST_F(CameraTest, CentreOfViewIsTheMiddleOfThePixelRect) {
    Camera& cam = Make();
    cam.GetTransform().SetPosition({0, 0, -10});
    // 540 / 2 = 270 and 960 / 2 = 480; the depth is the distance from z = -10 to 0.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
    cam.SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    // The rect is given in fractions with y counted from the bottom: x = 0.5 * 540 = 270, width
    // 270, height 480. Its centre is then 270 + 135 = 405 across and 240 up.
    EXPECT_EQ(cam.PixelRect(), glm::vec4(270, 0, 270, 480));
    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {405, 240, 10});
    // Right of the camera is +X on screen, up is +Y.
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}).x, 405.0f);
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 0}).y, 240.0f);
    // A point behind the camera has a negative depth.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -20}).z, 0.0f);
}

TEST_F(CameraTest, FieldOfViewSetsTheVisibleHeight) {
    Camera& cam = Make();
    // The angle spans the vertical view. Half of 90 degrees has a tangent of 1, so at depth 5 the
    // upper edge lies at y = 5.
    cam.SetFieldOfView(90);
    // At depth d the view is 2d high: the top edge of the screen is y = d.
    ExpectNear(cam.ScreenToWorldPoint({270, 960, 5}), {0, 5, 5});
    cam.SetOrthographic(true);
    // The orthographic size is half the view height and does not depend on depth. Half the width
    // follows from the aspect: 3 * 540 / 960 = 1.6875.
    cam.SetOrthographicSize(3);
    ExpectNear(cam.ScreenToWorldPoint({270, 960, 5}), {0, 3, 5});
    ExpectNear(cam.ScreenToWorldPoint({540, 480, 5}), {3 * 540.0f / 960.0f, 0, 5});
}

TEST_F(CameraTest, ScreenRayHitsTheGroundUnderThePoint) {
    Camera& cam = Make();
    cam.GetTransform().SetPosition({0, 10, -10});
    cam.GetTransform().LookAt({2, 0, 3});
    const glm::vec3 screen = cam.WorldToScreenPoint({2, 0, 3});
    const Ray ray = cam.ScreenPointToRay(glm::vec2(screen));
    // Receives the distance along the ray, in units of its direction.
    float enter = 0;
    ASSERT_TRUE(Plane::Ground().Raycast(ray, enter));
    ExpectNear(ray.Origin + ray.Direction * enter, {2, 0, 3});
    // Looking up, the ground is behind the ray.
    cam.GetTransform().LookAt({0, 20, 0});
    EXPECT_FALSE(Plane::Ground().Raycast(cam.ScreenPointToRay({270, 480}), enter));
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
    Camera& cam = Make();
    cam.GetTransform().SetPosition({1, 2, 3});
    cam.GetTransform().SetEulerAngles({30, -40, 0});
    const glm::vec3 p(4, -1, 12);
    // Column-vector order: the world-to-camera matrix applies first, then the projection.
    const glm::vec4 clip = cam.ProjectionMatrix() * cam.WorldToCameraMatrix() * glm::vec4(p, 1);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 v = cam.WorldToViewportPoint(p);
    // Normalised device coordinates run from -1 to 1 and viewport coordinates from 0 to 1, hence
    // the shift and the halving.
    EXPECT_NEAR((ndc.x + 1) / 2, v.x, 1e-4);
    EXPECT_NEAR((ndc.y + 1) / 2, v.y, 1e-4);
    // For a perspective projection clip.w is the depth in front of the camera, the same value the
    // viewport point has in z.
    EXPECT_NEAR(clip.w, v.z, 1e-4);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    Camera& ui = Make("UICamera");
    // An enabled camera without the tag does not serve as a fallback.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& a = Make("A");
    Camera& b = Make("B");
    a.GetObject().SetTag("MainCamera");
    b.GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &a);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &b);
    // The list ignores tags but leaves out the disabled camera, and keeps creation order.
    EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&ui, &b}));
}

TEST_F(CameraTest, TargetTextureSetsThePixelRect) {
    Camera& cam = Make();
    // The target's size replaces the screen's: 256 / 128 gives an aspect of 2.
    cam.SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(cam.PixelWidth(), 256);
    EXPECT_EQ(cam.PixelHeight(), 128);
    EXPECT_FLOAT_EQ(cam.Aspect(), 2.0f);
}

TEST_F(CameraTest, SettersKeepValuesUsable) {
    Camera& cam = Make();
    // Both planes are negative and in the wrong order, so the setter has to correct the range and
    // the order.
    cam.SetClipPlanes(-1, -5);
    EXPECT_GT(cam.NearClipPlane(), 0.0f);
    EXPECT_GT(cam.FarClipPlane(), cam.NearClipPlane());
    cam.SetFieldOfView(500);
    EXPECT_LT(cam.FieldOfView(), 180.0f);
    // 0.8 + 0.5 would pass the right edge, so the rect must end at 1. Vertically, -1 with height 2
    // is cut to the full range from 0 to 1.
    cam.SetRect({0.8f, -1, 0.5f, 2});
    EXPECT_FLOAT_EQ(cam.Rect().X + cam.Rect().Width, 1.0f);
    EXPECT_FLOAT_EQ(cam.Rect().Y, 0.0f);
    EXPECT_FLOAT_EQ(cam.Rect().Height, 1.0f);
}

TEST_F(CameraTest, LoadFieldsReadsLayersByName) {
    Camera& cam = Make();
    auto node = nlohmann::ordered_json::parse(
        R"({"orthographic": true, "orthographicSize": 7, "depth": 2, "cullingMask": ["UI"], "clearFlags": "Depth",
            "rect": [0, 0, 0.5, 1]})");
    JsonFields f(node, "Scene/Battle#UICamera/Camera");
    cam.LoadFields(f);
    EXPECT_TRUE(cam.Orthographic());
    EXPECT_EQ(cam.OrthographicSize(), 7.0f);
    EXPECT_EQ(cam.Depth(), 2.0f);
    // The listed names make up the whole mask: the UI bit alone is set, and the default layer is
    // not kept.
    EXPECT_EQ(cam.CullingMask(), 1u << Layers::UI);
    EXPECT_TRUE(cam.SeesLayer(Layers::UI));
    EXPECT_FALSE(cam.SeesLayer(Layers::Default));
    EXPECT_EQ(cam.ClearFlags(), CameraClearFlags::Depth);
    // The loaded rect takes effect at once: 0.5 * 540 = 270.
    EXPECT_EQ(cam.PixelWidth(), 270);
}

TEST_F(CameraTest, ServesTheUiAsItsScreenProjection) {
    Camera& cam = Make();
    cam.GetTransform().SetPosition({0, 0, -10});
    // The calls go through the base reference, so the interface must give the same numbers as the
    // camera itself.
    const ScreenProjection& projection = cam;
    ExpectNear(projection.WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
    ExpectNear(projection.ScreenToWorldPoint({270, 480, 10}), {0, 0, 0});
}
