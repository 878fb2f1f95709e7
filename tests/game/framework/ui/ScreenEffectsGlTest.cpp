// The pop-up blur and the lost-match desaturation on the OpenGL renderer, on
// a real (virtual) display: pixels read back must change as the effects say.
// Without DISPLAY the test starts its own Xvfb; without Xvfb it is skipped.
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/VirtualDisplay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/ui/ColorCorrentionEffect.h"
#include "game/framework/ui/UIScreenBlur.h"

using namespace wh;

namespace {

constexpr int W = 240, H = 320; ///< screen pixels

// One display serves the whole suite. It is opened once before the first test and deleted after
// the last, so the tests share it but nothing else from the fixture.
wh::test::VirtualDisplay* g_display = nullptr;

class ScreenEffectsGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        g_display = new wh::test::VirtualDisplay();
        g_display->Open(W, H);
    }
    static void TearDownTestSuite() {
        delete g_display;
        g_display = nullptr;
    }
    void SetUp() override {
        // Skips before any global is changed. GoogleTest still calls TearDown after a skip, so
        // TearDown has to cope with a world that was never made.
        if (!g_display || !g_display->Window) GTEST_SKIP() << "GL render test skipped: " << g_display->Why;
        std::string why;
        auto backend = GlRenderBackend::Create({W, H}, why);
        ASSERT_TRUE(backend) << why;
        // The renderer is installed before the World is made, so everything created in the World
        // finds the OpenGL backend and not the null one.
        Graphics::SetBackend(std::move(backend));
        Graphics::SetCanvasSource(&GlRenderBackend::CollectCanvases);
        Screen::SetSize(W, H);
        Input::Reset();
        world = std::make_unique<World>();
        // A bare World does not begin input frames by itself here, so the fixture hooks that into
        // the input phase of each step.
        world->AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
        UiSystem::Of(*world);
    }
    void TearDown() override {
        // The world goes first, while the backend is still installed, because its components can
        // hold textures that belong to that backend.
        world.reset();
        Graphics::SetBackend(nullptr);
        Graphics::SetCanvasSource(nullptr);
        Screen::Reset();
    }
    // Placed at z = -10, well in front of the box of the desaturation test, whose near face is at
    // z = -2.
    Camera& MainCamera(glm::vec4 background) {
        SceneObject& o = world->CreateObject("Main Camera");
        o.SetTag(Camera::MainTag);
        o.GetTransform().SetPosition({0, 0, -10});
        auto* c = o.AddComponent<Camera>();
        c->SetOrthographic(true);
        c->SetOrthographicSize(5);
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(background);
        return *c;
    }
    // With a zero size delta the rectangle fills its anchors exactly. Anchors (0, 0) to (0.5, 1)
    // therefore cover x 0 to 120 over the full height of 320.
    RectTransform& Rect(SceneObject& parent, const char* name, glm::vec2 min, glm::vec2 max) {
        SceneObject& o = world->CreateObject(name, &parent.GetTransform());
        auto* r = o.AddComponent<RectTransform>();
        r->SetAnchors(min, max);
        r->SetSizeDelta({0, 0});
        return *r;
    }
    // Constant pixel size keeps one canvas unit at one screen pixel, and the higher sort order
    // draws on top: the pop-up with 1 lies over the scene with 0.
    Canvas& MakeCanvas(const char* name, int order) {
        SceneObject& o = world->CreateObject(name);
        auto* c = o.AddComponent<Canvas>();
        c->ScaleMode = CanvasScaleMode::ConstantPixelSize;
        c->SortOrder = order;
        return *c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(1.0 / 60.0);
    }

    std::unique_ptr<World> world;
};

// The distance between the strongest and the weakest channel: 0 for grey, black or white, and 160
// for (200, 40, 40). The subtraction is done in int, so it cannot wrap.
int Chroma(glm::u8vec4 p) {
    return std::max({p.x, p.y, p.z}) - std::min({p.x, p.y, p.z});
}

} // namespace

TEST_F(ScreenEffectsGl, PopUpShowsABlurredPictureOfTheSceneWithoutItself) {
    MainCamera({0, 0, 0, 1});
    Canvas& scene = MakeCanvas("Scene", 0);
    // Left half red, right half black: a sharp edge at x = 120.
    Rect(scene.GetObject(), "Left", {0, 0}, {0.5f, 1}).GetObject().AddComponent<Image>()->Color = {1, 0, 0,
                                                                                                   1};
    Canvas& popup = MakeCanvas("PopUp", 1);
    RectTransform& back = Rect(popup.GetObject(), "Blur", {0, 0}, {1, 1});
    // Switched off before the blur is added, so that the capture starts only after the scene has
    // been drawn.
    back.GetObject().SetActive(false);
    auto* raw = back.GetObject().AddComponent<RawImage>();
    raw->Color = {0, 1, 0, 1}; // green until the blur lands: it must not be captured
    auto* blur = back.GetObject().AddComponent<game::UIScreenBlur>();
    Frames(2);

    back.GetObject().SetActive(true);
    // The capture takes two frames; the others let the finished picture reach the screen.
    Frames(4);
    ASSERT_FALSE(blur->IsCapturing());
    ASSERT_TRUE(blur->BlurTexture());
    EXPECT_EQ(raw->GetRenderTexture().get(), blur->BlurTexture().get());
    EXPECT_EQ(blur->LastSmallSize(), glm::ivec2(W / 4, H / 4));
    const Picture b = Graphics::Backend().ReadPixels(blur->BlurTexture().get());
    ASSERT_EQ(b.Width(), W / 2);
    ASSERT_EQ(b.Height(), H / 2);
    // The picture is half the screen's size, so the edge at screen x = 120 lies at 60 here. The
    // other two samples are 50 pixels to either side of it, beyond the reach of the blur.
    const glm::u8vec4 far = b.At(10, 80), edge = b.At(60, 80), right = b.At(110, 80);
    EXPECT_GT(far.x, 200) << "far from the edge the scene's red stays";
    EXPECT_LT(far.y, 30) << "the pop-up's own green is not in its background";
    // Together the two limits rule out a sharp edge, which would read as full red or as black.
    EXPECT_GT(edge.x, 40) << "the edge is blurred";
    EXPECT_LT(edge.x, 220) << "the edge is blurred";
    EXPECT_LT(right.x, 30);

    // The pop-up now draws the picture over the screen.
    const Picture screen = Graphics::ReadScreen();
    // Red with little green also shows that the image no longer has its green tint: the blur put
    // its own colour in place when it landed.
    EXPECT_GT(screen.At(10, 160).x, 200);
    EXPECT_LT(screen.At(10, 160).y, 30);
}

TEST_F(ScreenEffectsGl, LostMatchDesaturationDrainsTheColourOfTheCameraPicture) {
    Camera& cam = MainCamera({0, 0, 0, 1});
    SceneObject& box = world->CreateObject("Box");
    auto* mesh = box.AddComponent<MeshRenderer>();
    mesh->SetShape(MeshShape::Box);
    mesh->SetSize({4, 4, 4});
    // Strong red with a little green and blue, so there is plenty of colour to lose.
    mesh->GetMaterial().SetColor({1, 0.1f, 0.1f, 1});
    Frames(2);
    const glm::u8vec4 before = Graphics::ReadScreen().At(W / 2, H / 2);
    // An assertion and not an expectation: without a coloured box to begin with, the comparison
    // with a third of its chroma would mean nothing.
    ASSERT_GT(Chroma(before), 60) << "the box is plainly red first";

    auto* fx = cam.GetObject().AddComponent<game::ColorCorrentionEffect>();
    // The fade needs nine frames at this rate, so 20 leave it finished with frames to spare.
    Frames(20);
    ASSERT_TRUE(fx->Stopped());
    const glm::u8vec4 after = Graphics::ReadScreen().At(W / 2, H / 2);
    // At saturation 0.2 about a fifth of the chroma remains. From 200 that is about 40, clearly
    // under the limit of 66.
    EXPECT_LT(Chroma(after), Chroma(before) / 3) << "at saturation 0.2 little colour is left";
    // A black picture would pass the chroma check too, so the brightness has to be checked as
    // well.
    EXPECT_GT(int(after.x) + after.y + after.z, 30) << "the picture is still there, only grey";

    fx->SetEnabled(false);
    // The screen has to be drawn again without the effect before it is read.
    Frames(2);
    EXPECT_GT(Chroma(Graphics::ReadScreen().At(W / 2, H / 2)), 60) << "the result screen turns it off again";
}

#endif
