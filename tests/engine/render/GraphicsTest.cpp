/*
 * Drives cameras, canvases, image effects, blits and screenshots through a backend that records
 * what reaches it, then checks those records. A test fills the fixture's World and steps it;
 * Graphics collects what is to be drawn and passes it to the backend, which Out reads back.
 * Graphics, Screen and the texture pool are shared by the whole process, so the fixture sets them
 * up and resets them around its tests. The tests without the fixture cover texture pooling,
 * Picture and RawImage, and need no backend.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stb_image.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"

using namespace wh;

namespace {
// A desaturation-like effect: one blit through its material each rendered frame.
class TestEffect : public ImageEffect {
public:
    Material Mat{"Hidden/Saturation"};
    int Calls = 0;
    // The destination is passed on untouched, so the caller running the chain decides whether the
    // blit lands in a texture or on the screen.
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        ++Calls;
        Mat.SetFloat("_Saturation", 0.5f);
        Graphics::Blit(&source, destination, &Mat, 0);
    }
};

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() {
        Screen::SetSize(540, 960);
        auto null = std::make_unique<NullRenderBackend>();
        // The raw pointer is taken before the move, because null is empty afterwards. Graphics
        // owns the backend and Out only borrows it.
        Out = null.get();
        Graphics::SetBackend(std::move(null));
        // The pool outlives a single test; textures left in it would upset the PooledCount checks.
        RenderTexture::ClearPool();
    }
    // The body runs before the members are destroyed, so world is still alive while Graphics lets
    // go of the backend. A canvas source may hold references to a test's locals and must not
    // outlast it. Drawing is switched on again in case a test stopped on a failed assertion while
    // it was off.
    ~GraphicsTest() override {
        Graphics::SetBackend(nullptr);
        Graphics::SetCanvasSource(nullptr);
        Graphics::SetDrawing(true);
        Screen::Reset();
    }
    NullRenderBackend* Out;
    World world;
    // The default mask has all 32 bits set, so such a camera sees every layer. The reference
    // belongs to world.
    Camera& MakeCamera(const char* name, float depth, std::uint32_t mask = 0xFFFFFFFFu) {
        auto* c = world.CreateObject(name).AddComponent<Camera>();
        c->SetDepth(depth);
        c->SetCullingMask(mask);
        return *c;
    }
    MeshRenderer& MakeRenderer(const char* name, int layer) {
        auto& o = world.CreateObject(name);
        o.SetLayer(layer);
        return *o.AddComponent<MeshRenderer>();
    }
};
} // namespace

// UICamera is created first but drawn last, since 10 is greater than -1. Main Camera's mask leaves
// out the UI bit and counts only Unit; UICamera has only that bit and counts Hud but not the
// disabled Hidden. Preview has mask 0 and is still listed, with no renderers.
TEST_F(GraphicsTest, CamerasDrawInDepthOrderWithTheLayersTheySee) {
    MakeRenderer("Unit", Layers::Default);
    MakeRenderer("Hud", Layers::UI);
    MakeRenderer("Hidden", Layers::UI).SetEnabled(false);
    MakeCamera("UICamera", 10, 1u << Layers::UI);
    MakeCamera("Main Camera", -1, ~(1u << Layers::UI));
    MakeCamera("Preview", -1, 0);
    world.Step(1.0 / 60);
    ASSERT_EQ(Out->LastCameras().size(), 3u);
    EXPECT_EQ(Out->LastCameras()[0].Camera, "Main Camera"); // equal depths keep enable order
    EXPECT_EQ(Out->LastCameras()[0].Renderers, 1);
    EXPECT_EQ(Out->LastCameras()[1].Camera, "Preview");
    EXPECT_EQ(Out->LastCameras()[1].Renderers, 0);
    EXPECT_EQ(Out->LastCameras()[2].Camera, "UICamera");
    EXPECT_EQ(Out->LastCameras()[2].Renderers, 1);
    EXPECT_EQ(Out->FramesDrawn(), 1);
}

// Three steps give one frame: the first has no camera, the second has one, and in the third the
// camera's object is inactive.
TEST_F(GraphicsTest, NoCameraNoFrame) {
    world.Step(1.0 / 60);
    EXPECT_EQ(Out->FramesDrawn(), 0);
    Camera& c = MakeCamera("C", 0);
    world.Step(1.0 / 60);
    c.GetObject().SetActive(false);
    world.Step(1.0 / 60);
    EXPECT_EQ(Out->FramesDrawn(), 1);
}

TEST_F(GraphicsTest, CanvasesFollowTheCamerasInSortOrder) {
    MakeCamera("C", 0);
    auto& bottom = world.CreateObject("BottomCanvas");
    auto& top = world.CreateObject("TopCanvas");
    std::vector<SceneObject*> seen;
    // The canvases are handed over in the wrong order, 2 before 0, so the checks pass only if the
    // frame sorts them.
    Graphics::SetCanvasSource([&](const World&, std::vector<CanvasView>& out) {
        out.push_back({&top, 2});
        out.push_back({&bottom, 0});
    });
    // The frame is built here without a world step, so its contents can be inspected directly; the
    // step further down takes the same canvases to the backend.
    const RenderFrame frame = Graphics::BuildFrame(world);
    ASSERT_EQ(frame.Canvases.size(), 2u);
    EXPECT_EQ(frame.Canvases[0].Root, &bottom);
    EXPECT_EQ(frame.Canvases[1].Root, &top);
    EXPECT_EQ(frame.Width, 540);
    world.Step(1.0 / 60);
    EXPECT_EQ(Out->LastCanvasCount(), 2);
}

// With two effects the camera draws into one temporary, the first effect blits from it into
// another, and the second blits that to the screen. Hence two blits, of which only the last goes
// to the screen, and two textures in the pool once both are returned.
TEST_F(GraphicsTest, ImageEffectsChainThroughTemporaryTexturesToTheTarget) {
    Camera& cam = MakeCamera("Main Camera", 0);
    auto* first = cam.GetObject().AddComponent<TestEffect>();
    auto* second = cam.GetObject().AddComponent<TestEffect>();
    world.Step(1.0 / 60);
    EXPECT_EQ(first->Calls, 1);
    EXPECT_EQ(second->Calls, 1);
    ASSERT_EQ(Out->Blits().size(), 2u);
    EXPECT_FALSE(Out->Blits()[0].ToScreen);
    EXPECT_TRUE(Out->Blits()[1].ToScreen);
    EXPECT_EQ(Out->Blits()[1].Shader, "Hidden/Saturation");
    EXPECT_EQ(Out->Blits()[1].SourceWidth, 540);
    EXPECT_FALSE(Out->LastCameras()[0].ToScreen); // drawn into the effect's source
    EXPECT_EQ(RenderTexture::PooledCount(), 2u);  // temporaries returned
    // A shorter chain is served by the two textures already pooled. A higher count would mean that
    // frames allocate new ones instead of reusing them.
    second->SetEnabled(false);
    world.Step(1.0 / 60);
    EXPECT_EQ(second->Calls, 1);
    EXPECT_EQ(RenderTexture::PooledCount(), 2u); // reused, not grown
}

// Passes count from zero, so a material with two has 0 and 1. Pass 2 is logged as an error and
// never reaches the backend, while pass 1 gets through.
TEST_F(GraphicsTest, BlitRefusesAPassTheMaterialLacks) {
    Material m("Hidden/Blur");
    m.SetPassCount(2);
    LogCapture log;
    Graphics::Blit(nullptr, nullptr, &m, 2);
    EXPECT_TRUE(Out->Blits().empty());
    EXPECT_TRUE(log.Contains("pass 2", LogLevel::Error));
    Graphics::Blit(nullptr, nullptr, &m, 1);
    EXPECT_EQ(Out->Blits().size(), 1u);
}

TEST_F(GraphicsTest, ScreenshotIsABlankPngOfTheScreenSize) {
    const auto path = std::filesystem::temp_directory_path() / "warhost_render_test_shot.png";
    std::string error;
    ASSERT_TRUE(Graphics::CaptureScreenshot(path, error)) << error;
    int w = 0, h = 0, n = 0;
    // The final 0 asks for the file's own channel count, so n shows what was really written: three
    // channels, without alpha.
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &n, 0);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(pixels[0], 0);
    stbi_image_free(pixels);
    std::filesystem::remove(path);
    // A failed write returns false and names the path in the error text instead of throwing.
    EXPECT_FALSE(Graphics::CaptureScreenshot("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

TEST(RenderTexture, TemporariesArePooledBySizeAndFormat) {
    RenderTexture::ClearPool();
    auto a = RenderTexture::GetTemporary(128, 64);
    RenderTexture* raw = a.get();
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a); // twice is harmless
    EXPECT_EQ(RenderTexture::PooledCount(), 1u);
    // The size differs from the pooled texture's, so another one is handed out and the 128 by 64
    // one stays for the next request.
    EXPECT_NE(RenderTexture::GetTemporary(64, 64).get(), raw);
    EXPECT_EQ(RenderTexture::GetTemporary(128, 64).get(), raw);
    // Sides are clamped to the range 1 to MaxSide, so 0 becomes 1 and 99999 becomes the maximum.
    RenderTexture t(0, 99999);
    EXPECT_EQ(t.Width(), 1);
    EXPECT_EQ(t.Height(), RenderTexture::MaxSide);
    const auto v = t.Version();
    t.SetSize(10, 10);
    EXPECT_NE(t.Version(), v);
    RenderTexture::ClearPool();
}

// Writes outside the picture are dropped and reads outside it give zeros.
TEST(Picture, PixelsAreBoundsCheckedAndEncodeToPng) {
    Picture p(4, 2, 4);
    p.Set(3, 1, {10, 20, 30, 40});
    p.Set(9, 9, {1, 1, 1, 1});
    EXPECT_EQ(p.At(3, 1), glm::u8vec4(10, 20, 30, 40));
    EXPECT_EQ(p.At(-1, 0), glm::u8vec4(0, 0, 0, 0));
    const auto png = p.EncodePng();
    int w = 0, h = 0, n = 0;
    unsigned char* back = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(w, 4);
    // Row 1, column 3 of a picture 4 wide is pixel 7, and its third channel is byte 7 * 4 + 2 =
    // 30. The value stored there is also 30, from the colour set above. Finding it in row 1 shows
    // that encoding does not flip the rows.
    EXPECT_EQ(back[(1 * 4 + 3) * 4 + 2], 30);
    stbi_image_free(back);
    EXPECT_TRUE(Picture().EncodePng().empty());
}

TEST(RawImageTexture, ReadsNoneOnceItsRenderTextureIsDestroyed) {
    World world;
    auto* raw = world.CreateObject("Preview").AddComponent<RawImage>();
    EXPECT_EQ(raw->GetRenderTexture(), nullptr);
    auto target = std::make_shared<RenderTexture>(64, 32);
    raw->SetRenderTexture(target);
    ASSERT_EQ(raw->GetRenderTexture(), target);
    EXPECT_EQ(target.use_count(), 1); // the image does not keep it alive
    // A new texture of the same size made after the old one is gone is not read as it.
    target.reset();
    // The allocator may place this texture at the old one's address, so comparing raw addresses
    // could mistake it for the destroyed one.
    auto other = std::make_shared<RenderTexture>(64, 32);
    EXPECT_EQ(raw->GetRenderTexture(), nullptr);
    raw->SetRenderTexture(other);
    EXPECT_EQ(raw->GetRenderTexture(), other);
    raw->SetRenderTexture(nullptr);
    EXPECT_EQ(raw->GetRenderTexture(), nullptr);
}

TEST_F(GraphicsTest, WithDrawingOffTheRenderPhaseDrawsNothingUntilItIsOnAgain) {
    MakeRenderer("Unit", Layers::Default);
    auto& camera = MakeCamera("Main Camera", 0);
    auto* effect = camera.GetObject().AddComponent<TestEffect>();
    world.Step(1.0 / 60);
    ASSERT_EQ(Out->FramesDrawn(), 1);
    // This count is kept by Graphics across tests, so it is compared with a starting value,
    // whereas the backend is new for each test and counts from zero.
    const std::int64_t rendered = Graphics::FramesRendered();
    const int calls = effect->Calls;

    // The world still steps with drawing off, but no frame reaches the backend, the rendered count
    // stands still and effects are not called.
    Graphics::SetDrawing(false);
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(Out->FramesDrawn(), 1);
    EXPECT_EQ(Graphics::FramesRendered(), rendered);
    EXPECT_EQ(effect->Calls, calls);

    Graphics::SetDrawing(true);
    world.Step(1.0 / 60);
    EXPECT_EQ(Out->FramesDrawn(), 2);
    EXPECT_EQ(Graphics::FramesRendered(), rendered + 1);
    ASSERT_EQ(Out->LastCameras().size(), 1u);
    EXPECT_EQ(Out->LastCameras()[0].Renderers, 1);
}
