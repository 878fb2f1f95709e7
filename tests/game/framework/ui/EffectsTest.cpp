// The visual-effect components: sprite sequences, sprite sheets, gradients,
// the particle clip rectangle, the army ring, the desaturation fade, effect
// tints and spinning, on a plain World stepped at 60 frames a second.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "game/framework/ui/ColorCorrentionEffect.h"
#include "game/framework/ui/DrawCircleLine.h"
#include "game/framework/ui/EffectColor.h"
#include "game/framework/ui/EffectRotate.h"
#include "game/framework/ui/FrameAnimator.h"
#include "game/framework/ui/GradientEffect.h"
#include "game/framework/ui/ParticleUIMask.h"
#include "game/framework/ui/UvAnimator.h"

using namespace game;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Each test gets a fresh World, and time passes only through Step: Frames(60) is one second.
struct Effects : ::testing::Test {
    wh::World world;
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(Frame);
    }
};

} // namespace

TEST_F(Effects, FrameAnimatorPlaysItsLoopsThenStopsOnTheFirstFrame) {
    struct Case {
        int Loop;
        int Finishes; ///< FinishEvents within 2 s
        bool Playing; ///< still enabled after 2 s
    };
    // A loop of 0 plays once, just like 1, and -1 never stops.
    for (const Case& c : {Case{2, 2, false}, Case{1, 1, false}, Case{0, 1, false}, Case{-1, 5, true}}) {
        SCOPED_TRACE(c.Loop);
        wh::SceneObject& o = world.CreateObject("Anim");
        auto* image = o.AddComponent<wh::Image>();
        auto* anim = o.AddComponent<FrameAnimator>();
        anim->frames = {"f0", "f1", "f2", "f3"};
        anim->loop = c.Loop;
        int finishes = 0;
        std::vector<std::string> shown;
        anim->FinishEvent += wh::Delegate<void()>::Lambda([&finishes] { ++finishes; });
        // 120 steps are the 2 s that the case table speaks of.
        for (int i = 0; i < 120; ++i) {
            world.Step(Frame);
            // Records changes only. A sprite held over several steps is listed once, and the empty
            // name from before the first write is skipped.
            if (!image->Sprite().empty() && (shown.empty() || shown.back() != image->Sprite()))
                shown.push_back(image->Sprite());
        }
        if (c.Playing) {
            // Even at 0.27 s a play, 2 s hold seven ends, so at least 5 leaves room for frame
            // rounding.
            EXPECT_GE(finishes, c.Finishes); // 20 fps over 4 frames: an end every 0.2 to 0.27 s
            EXPECT_TRUE(anim->Enabled());
        } else {
            EXPECT_EQ(finishes, c.Finishes);
            EXPECT_FALSE(anim->Enabled());
            EXPECT_EQ(anim->CurrentFrameIndex(), 0);
            EXPECT_EQ(image->Sprite(), "f0");
            std::vector<std::string> want;
            // The list begins with f1, since the first sprite the animator writes is its second
            // frame, and each play ends by wrapping to f0. Two plays give f1 f2 f3 f0 f1 f2 f3 f0,
            // which leaves f0 on show with index 0.
            for (int play = 0; play < c.Finishes; ++play)
                for (const char* f : {"f1", "f2", "f3", "f0"})
                    want.push_back(f);
            EXPECT_EQ(shown, want);
        }
        // The handler holds a reference to this pass's counter, and with loop -1 the animator is
        // still running. It must be gone before the counter goes out of scope.
        world.Destroy(o);
        world.Step(Frame);
    }
}

TEST_F(Effects, FrameAnimatorHoldsWhileItsCurveIsZeroAndStopsWithoutFrames) {
    wh::SceneObject& o = world.CreateObject("Held");
    auto* image = o.AddComponent<wh::Image>();
    auto* anim = o.AddComponent<FrameAnimator>();
    anim->frames = {"a", "b", "c"};
    // The curve is 1 up to 0.3 and 0 from 0.32 on. The first frame therefore advances, while the
    // second, a third of the way along, meets the 0 and is held there.
    anim->curve.Keys = {{0.0f, 1.0f}, {0.3f, 1.0f}, {0.32f, 0.0f}, {1.0f, 0.0f}};
    Frames(60);
    EXPECT_EQ(image->Sprite(), "b") << "frame 1 of 3 sits where the curve is 0";
    // Held is not stopped: the component stays enabled for as long as the curve reads 0.
    EXPECT_TRUE(anim->Enabled());

    // An empty list does end the animation: the next step disables the component.
    anim->UpdateSprite({});
    Frames(1);
    EXPECT_FALSE(anim->Enabled());
}

TEST(UvAnimator, SheetFrameFollowsGameTime) {
    struct Case {
        float TileX, TileY, Fps, T;
        glm::vec2 Offset;
    };
    // The frame is floor(T * Fps) wrapped by the number of tiles. For 4 x 2 at 8 fps, 1.3 s gives
    // 10, wrapped to 2: column 2, row 0, offset (0.5, 0). At 0.75 s it is frame 6: column 2, row
    // 1, offset (0.5, 0.5). For 24 x 1 at 10 fps, 2.45 s gives 24, which wraps to 0.
    for (const Case& c :
         {Case{4, 2, 8, 1.3f, {0.5f, 0.0f}}, Case{4, 2, 8, 0.75f, {0.5f, 0.5f}},
          Case{24, 1, 10, 2.45f, {0.0f, 0.0f}}, Case{24, 1, 10, 0.35f, {3.0f / 24.0f, 0.0f}}}) {
        UvAnimator uv;
        uv.tileX = c.TileX;
        uv.tileY = c.TileY;
        uv.fps = c.Fps;
        glm::vec2 scale, offset;
        ASSERT_TRUE(uv.FrameAt(c.T, scale, offset));
        EXPECT_NEAR(scale.x, 1.0f / c.TileX, 1e-6f);
        EXPECT_NEAR(scale.y, 1.0f / c.TileY, 1e-6f);
        EXPECT_NEAR(offset.x, c.Offset.x, 1e-5f) << c.T;
        EXPECT_NEAR(offset.y, c.Offset.y, 1e-5f) << c.T;
    }
    UvAnimator empty;
    // Less than one whole column leaves no tile to count, so FrameAt reports false and its scale
    // and offset are not to be used.
    empty.tileX = 0.5f;
    glm::vec2 s, o;
    EXPECT_FALSE(empty.FrameAt(1.0f, s, o)) << "no frames: nothing to show, no division by zero";
}

TEST_F(Effects, UvAnimatorWritesOnlyItsOwnMaterial) {
    auto shared = std::make_shared<wh::Material>("Sheet");
    wh::SceneObject& a = world.CreateObject("A");
    auto* ra = a.AddComponent<wh::MeshRenderer>();
    ra->SetSharedMaterial(shared);
    auto* uv = a.AddComponent<UvAnimator>();
    uv->tileX = 4;
    uv->tileY = 2;
    uv->fps = 8;
    Frames(79); // 1.3 s of game time at the end of frame 78 of 0-based steps
    // Still the time of the last step, the one the component used, so the offsets can be compared
    // exactly. Frame 10 wraps to tile 2 and gives (0.5, 0): not zero, or the check on the shared
    // material would prove nothing.
    const float t = wh::Time::GameTime();
    glm::vec2 scale, offset;
    ASSERT_TRUE(uv->FrameAt(t, scale, offset));
    // GetMaterial gives the renderer's own instance, separate from the shared material set above.
    EXPECT_EQ(ra->GetMaterial().MainTextureOffset(), offset);
    EXPECT_EQ(shared->MainTextureOffset(), glm::vec2(0.0f)) << "the shared sheet stays as authored";
}

TEST(GradientEffect, VerticesTakeTheBlendAtTheirHeight) {
    wh::VertexHelper mesh;
    wh::UIVertex v;
    // The heights span 0 to 10, so the blend factors are 0, 1, 0.5 and 0: both ends and the middle
    // are covered.
    for (float y : {0.0f, 10.0f, 5.0f, 0.0f}) {
        v.Position = {0, y, 0};
        mesh.AddVertex(v);
    }
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
    wh::World world;
    wh::SceneObject& o = world.CreateObject("G");
    auto* g = o.AddComponent<GradientEffect>();
    g->topColor = {255, 255, 255, 255};
    g->bottomColor = {0, 0, 100, 255};
    g->ModifyMesh(mesh);
    for (const wh::UIVertex& out : mesh.TriangleStream()) {
        const float t = out.Position.y / 10.0f;
        // The expected colour is cut to whole 255ths, and the tolerance of one step allows for
        // either rounding. At height 5, red is floor(127.5) = 127 and blue is floor(177.5) = 177.
        EXPECT_NEAR(out.Color.x, std::floor(255.0f * t) / 255.0f, 1.0f / 255.0f) << out.Position.y;
        EXPECT_NEAR(out.Color.z, std::floor(100.0f + 155.0f * t) / 255.0f, 1.0f / 255.0f) << out.Position.y;
    }

    // All vertices share one height, so there is no span to divide by. The mesh then takes the
    // bottom colour throughout.
    wh::VertexHelper flat;
    v.Position = {0, 3, 0};
    for (int i = 0; i < 3; ++i)
        flat.AddVertex(v);
    flat.AddTriangle(0, 1, 2);
    g->ModifyMesh(flat);
    for (const wh::UIVertex& out : flat.TriangleStream())
        EXPECT_EQ(out.Color, glm::vec4(0, 0, 100 / 255.0f, 1));
}

TEST(DrawCircleLine, RingStartsLeftAndClosesOnItself) {
    wh::World world;
    wh::SceneObject& o = world.CreateObject("Ring");
    auto* line = o.AddComponent<wh::LineRenderer>();
    auto* ring = o.AddComponent<DrawCircleLine>();
    // SetRadius writes the points to the LineRenderer itself, so no frame has to be stepped before
    // they are read.
    ring->SetRadius(5);
    ASSERT_EQ(line->PositionCount(), 50);
    const auto& p = line->Positions();
    EXPECT_NEAR(glm::distance(p[0], glm::vec3(-5, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(p[49], glm::vec3(-5, 0, 0)), 0.0f, 1e-4f);
    // 50 points have 49 gaps between them. Dividing the circle by 49, about 7.35 degrees each,
    // makes the last point land on the first.
    EXPECT_NEAR(ring->angle, 360.0f / 49.0f, 1e-5f);
    for (std::size_t k = 1; k < p.size(); ++k) {
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos
        // returns NaN; the clamp prevents that.
        const float turn = glm::degrees(
            std::acos(glm::clamp(glm::dot(glm::normalize(p[k - 1]), glm::normalize(p[k])), -1.0f, 1.0f)));
        EXPECT_NEAR(turn, 360.0f / 49.0f, 1e-2f) << k;
        EXPECT_NEAR(glm::length(p[k]), 5.0f, 1e-4f);
        EXPECT_EQ(p[k].y, 0.0f);
    }
    // Twelve turns are about 88 degrees, so z is 5 * sin(88) or nearly 5. A ring turning the other
    // way would have nearly -5 here.
    EXPECT_GT(p[12].z, 4.9f) << "the ring turns from the left towards +z";

    // The turn is divided by the count less one, so a count of 1 has to be raised to the minimum
    // before the division.
    ring->positionCount = 1;
    ring->SetRadius(2);
    EXPECT_EQ(line->PositionCount(), DrawCircleLine::MinPoints) << "one point would divide the turn by zero";
    EXPECT_TRUE(std::isfinite(ring->angle));
}

// One step at 60 frames a second takes a sixth off the saturation, so it runs 1, 0.833, 0.694 and
// so on. After eight steps it is 0.233, and the ninth would give 0.194, below the target of 0.2,
// so it settles there.
TEST_F(Effects, DesaturationDecaysBySixthsAndSettlesExactlyOnItsTarget) {
    wh::SceneObject& cam = world.CreateObject("Camera");
    auto* fx = cam.AddComponent<ColorCorrentionEffect>();
    EXPECT_FALSE(fx->Stopped());
    EXPECT_EQ(fx->saturation, 1.0f);
    int frames = 0;
    float previous = fx->saturation;
    // The limit of 100 ends the loop if the fade never stops.
    while (!fx->Stopped() && frames < 100) {
        fx->Step(float(Frame));
        ++frames;
        // The last step is left out of the ratio check, because it lands on the target instead of
        // on five sixths of the previous value.
        if (!fx->Stopped()) {
            EXPECT_NEAR(fx->saturation, previous * (5.0f / 6.0f), 1e-5f) << frames;
            previous = fx->saturation;
        }
    }
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(fx->saturation, 0.2f);

    // Reset sets the stopped fade running again. The exact comparison then shows that the
    // overshoot is replaced by the target and not kept.
    fx->Reset();
    fx->Step(0.5f); // a long frame overshoots below the target
    EXPECT_EQ(fx->saturation, 0.2f);
    EXPECT_TRUE(fx->Stopped());

    wh::RenderTexture src(64, 64), dst(64, 64);
    fx->OnRenderImage(src, &dst);
    ASSERT_NE(fx->CurrentMaterial(), nullptr);
    // The fallback of -1 would show if the value had never been handed to the material.
    EXPECT_EQ(fx->CurrentMaterial()->GetFloat("_Saturation", -1), 0.2f);
    fx->SetEnabled(false);
    EXPECT_EQ(fx->CurrentMaterial(), nullptr) << "the material goes with the disabled effect";
}

TEST_F(Effects, ParticleMaskHandsItsWorldRectangleToTheRenderersBelow) {
    wh::SceneObject& maskObj = world.CreateObject("Mask");
    auto* rect = maskObj.AddComponent<wh::RectTransform>();
    rect->SetSizeDelta({200, 100});
    // With its centre at (500, 300) and a size of 200 x 100, the rectangle spans x 400 to 600 and
    // y 250 to 350.
    maskObj.GetTransform().SetPosition({500, 300, 0});
    wh::SceneObject& fxObj = world.CreateObject("Fx", &maskObj.GetTransform());
    auto* particles = fxObj.AddComponent<wh::ParticleSystem>();
    fxObj.SetActive(false); // inactive renderers are clipped too
    auto* mask = maskObj.AddComponent<ParticleUIMask>();
    Frames(1);
    // Held as a reference, so the check after the resize reads the live material and not a copy of
    // the old values.
    const wh::Material& m = particles->GetMaterial();
    EXPECT_EQ(m.GetFloat("_MinX", -1), 400.0f);
    EXPECT_EQ(m.GetFloat("_MinY", -1), 250.0f);
    EXPECT_EQ(m.GetFloat("_MaxX", -1), 600.0f);
    EXPECT_EQ(m.GetFloat("_MaxY", -1), 350.0f);

    // No frame is stepped after this: the resize itself updates the corners and the material. Half
    // of 400 on either side of 500 gives 300 to 700.
    rect->SetSizeDelta({400, 100});
    EXPECT_EQ(mask->corners[0], 300.0f);
    EXPECT_EQ(m.GetFloat("_MaxX", -1), 700.0f) << "a resize hands the rectangle again";
}

TEST_F(Effects, EffectColorTintsItsParticleSystemsAndRotateSpinsInUnscaledTime) {
    wh::SceneObject& fx = world.CreateObject("Death");
    wh::SceneObject& a = world.CreateObject("A", &fx.GetTransform());
    wh::SceneObject& b = world.CreateObject("B", &fx.GetTransform());
    auto* pa = a.AddComponent<wh::ParticleSystem>();
    auto* pb = b.AddComponent<wh::ParticleSystem>();
    // The tint sits on the parent and reaches the particle systems of both children. SetColor
    // applies it at once, with no step in between.
    auto* tint = fx.AddComponent<EffectColor>();
    tint->SetColor({1, 0, 0, 1});
    for (wh::ParticleSystem* p : {pa, pb}) {
        EXPECT_TRUE(p->Main.StartColor.IsConstant());
        EXPECT_EQ(p->Main.StartColor.Min, glm::vec4(1, 0, 0, 1));
    }

    auto* spin = fx.AddComponent<EffectRotate>();
    spin->SpeedY = 90;
    // The time scale is global. It goes back to 1 before the check so that later tests do not run
    // paused.
    wh::Time::SetTimeScale(0);
    Frames(60);
    wh::Time::SetTimeScale(1);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 1 means equal. 60 frames at 90 degrees a second make the 90 degrees compared with.
    EXPECT_NEAR(std::fabs(glm::dot(fx.GetTransform().LocalRotation(), wh::Transform::FromEuler({0, 90, 0}))),
                1.0f, 1e-3f)
        << "a quarter turn in one second, game paused";
}
