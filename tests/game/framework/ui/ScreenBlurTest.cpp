// The pop-up blur and the screenshot tool headless: the same steps run on
// the null renderer, so texture sizes, the capture's frames, what is
// released and the written picture can be checked without a display.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/framework/ui/ScreenShotTool.h"
#include "game/framework/ui/UIScreenBlur.h"
#include "support/GameHarness.h"

using game::ScreenShotTool;
using game::UIScreenBlur;

namespace {

constexpr double Frame = 1.0 / 60.0;

// A scene with a main camera and a canvas, holding a pop-up that is still inactive. Activating the
// pop-up is what starts a capture, so each test chooses the moment.
struct BlurFixture : ::testing::Test {
    wh::World world;
    wh::SceneObject* popup = nullptr;
    wh::RawImage* raw = nullptr;
    UIScreenBlur* blur = nullptr;

    void SetUp() override {
        // Fixes the sizes the tests expect: the capture is 1920 x 1080, the small step a quarter
        // of it at 480 x 270, and the result half of it at 960 x 540.
        wh::Screen::SetSize(1920, 1080);
        wh::SceneObject& cam = world.CreateObject("Main Camera");
        cam.SetTag(wh::Camera::MainTag);
        cam.AddComponent<wh::Camera>();
        wh::SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<wh::Canvas>();
        popup = &world.CreateObject("PopUp", &canvas.GetTransform());
        popup->AddComponent<wh::RectTransform>();
        // Inactive before the components are added, so the blur does not start capturing while its
        // tint is still unset.
        popup->SetActive(false);
        raw = popup->AddComponent<wh::RawImage>();
        blur = popup->AddComponent<UIScreenBlur>();
        blur->img_color = {0.5f, 0.5f, 0.5f, 1.0f};
    }
    // The screen size is global and would otherwise carry over into other tests.
    void TearDown() override { wh::Screen::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(Frame);
    }
};

} // namespace

TEST_F(BlurFixture, CaptureHidesItsImageForTwoFramesThenShowsTheTintedBlur) {
    popup->SetActive(true);
    // Checked before any step: activation itself allocates the copy and hides the image.
    EXPECT_TRUE(blur->IsCapturing());
    EXPECT_TRUE(raw->Culled) << "the pop-up's own image stays out of the capture";
    ASSERT_TRUE(blur->CaptureTexture());
    EXPECT_EQ(blur->CaptureTexture()->Width(), 1920);
    EXPECT_EQ(blur->CaptureTexture()->Height(), 1080);
    EXPECT_EQ(blur->CaptureTexture()->Filter(), wh::FilterMode::Trilinear);
    // The first of the two frames: the image is still hidden and has no texture yet.
    Frames(1);
    EXPECT_TRUE(raw->Culled);
    EXPECT_EQ(raw->GetRenderTexture().get(), nullptr);
    // The second frame does the rest in one go: it blurs the copy, hands over the result, shows
    // the image again and releases the copy.
    Frames(1);
    EXPECT_FALSE(blur->IsCapturing());
    EXPECT_FALSE(raw->Culled);
    EXPECT_EQ(blur->LastSmallSize(), glm::ivec2(480, 270));
    ASSERT_TRUE(blur->BlurTexture());
    EXPECT_EQ(blur->BlurTexture()->Width(), 960);
    EXPECT_EQ(blur->BlurTexture()->Height(), 540);
    EXPECT_EQ(raw->GetRenderTexture().get(), blur->BlurTexture().get());
    EXPECT_EQ(raw->Color, blur->img_color);
    EXPECT_FALSE(blur->CaptureTexture()) << "the full-size copy goes as soon as it is blurred";
    EXPECT_EQ(UIScreenBlur::BulrMat()->GetFloat("_BlurIntensity", -1), 0.64f);

    // Static afterwards, until Refersh captures again.
    Frames(5);
    // Five frames are enough for two more captures, so a blur that restarted by itself would have
    // dropped or replaced its picture by now.
    EXPECT_FALSE(blur->IsCapturing());
    blur->Refersh();
    EXPECT_TRUE(blur->IsCapturing());
    EXPECT_FALSE(blur->BlurTexture()) << "a new capture drops the old picture";
}

TEST_F(BlurFixture, DisablingDuringTheCaptureReleasesEverythingAndReenablingStartsAgain) {
    popup->SetActive(true);
    Frames(1);
    // The release happens inside the call, so the checks follow without a step.
    blur->SetEnabled(false);
    EXPECT_FALSE(blur->IsCapturing());
    EXPECT_FALSE(blur->CaptureTexture());
    EXPECT_FALSE(blur->BlurTexture());
    EXPECT_FALSE(raw->Culled) << "a capture cut short does not leave the image hidden";
    // Longer than a whole capture, so one that was still running would have delivered its picture
    // by now.
    Frames(3);
    EXPECT_FALSE(blur->BlurTexture());

    blur->SetEnabled(true);
    EXPECT_TRUE(blur->IsCapturing());
    Frames(2);
    EXPECT_TRUE(blur->BlurTexture());
    // Deactivating the object releases the picture just as disabling the component does.
    popup->SetActive(false);
    EXPECT_FALSE(blur->BlurTexture()) << "hiding the pop-up releases the picture";
}

TEST_F(BlurFixture, WithoutAMainCameraTheImageIsLeftAsItWas) {
    // The camera is looked up when the pop-up is activated, so it has to be gone before that.
    world.Destroy(*world.Find("Main Camera"));
    Frames(1);
    // Must exist before SetActive, because the error is logged during that call.
    wh::LogCapture log;
    popup->SetActive(true);
    EXPECT_TRUE(log.Contains("UIScreenBlur ExcuteTask : don`t find camera PopUp", wh::LogLevel::Error));
    EXPECT_FALSE(raw->Culled);
    EXPECT_FALSE(blur->IsCapturing());
    // More than the two frames of a capture, to show that none was started behind the error.
    Frames(3);
    EXPECT_EQ(raw->GetRenderTexture().get(), nullptr);
}

TEST(ScreenShotTool, ScreenshotStepsThroughItsStatesAndWritesAPng) {
    GameHarness game;
    game.StepFrames(2);
    ScreenShotTool* tool = ScreenShotTool::Instance();
    ASSERT_NE(tool, nullptr);
    int calls = 0;
    int width = 0;
    // The callback runs in a later StepFrames and writes through references, so the counter and
    // the width must outlive those steps.
    tool->TakeScreenShot([&](const wh::Picture& p) {
        ++calls;
        width = p.Width();
    });
    EXPECT_TRUE(tool->Initialized());
    EXPECT_EQ(tool->TexPath, (game.DataDir() / "screenShot.png").string());
    EXPECT_EQ(tool->State, ScreenShotTool::EScreenShotState::CreateTex);
    game.StepFrames(1);
    EXPECT_EQ(tool->State, ScreenShotTool::EScreenShotState::ShowTex);
    EXPECT_EQ(calls, 0) << "the picture is handed over a frame later";
    game.StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tool->State, ScreenShotTool::EScreenShotState::None);
    // Three channels: the picture is kept without alpha.
    EXPECT_EQ(tool->ScreenShotPic.Channels(), 3);
    EXPECT_EQ(width, tool->ScreenShotPic.Width());
    EXPECT_TRUE(tool->LastError().empty()) << tool->LastError();
    // The PNG signature alone takes 8 bytes, so a larger file holds more than the bare header.
    EXPECT_GT(std::filesystem::file_size(tool->TexPath), 8u);

    // A render texture: nothing without one; its own size with one.
    tool->TakeRT(nullptr, [&](const wh::Picture&) { ++calls; });
    // The refused request must not run its callback later either. The final count of 2 covers
    // that: one call from the screenshot and one from the real texture.
    EXPECT_EQ(tool->State, ScreenShotTool::EScreenShotState::None);
    auto rt = std::make_shared<wh::RenderTexture>(64, 32);
    tool->TakeRT(rt, [&](const wh::Picture& p) {
        ++calls;
        width = p.Width();
    });
    game.StepFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(tool->ScreenShotPic.Height(), 32);
    // This path rests in WriteToLocal after its two frames, whereas the screenshot above was back
    // at None.
    EXPECT_EQ(tool->State, ScreenShotTool::EScreenShotState::WriteToLocal);
}
