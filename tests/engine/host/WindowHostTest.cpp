// The window host's pieces that need no display: key and pointer mapping,
// and the device screens the window presenter builds from UI objects.
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "engine/core/World.h"
#include "engine/host/windowed/WindowHost.h"
#include "engine/host/windowed/WindowPresenter.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

using namespace wh;

namespace {

TEST(WindowHostInput, KeysMapToTheEngineCodes) {
    // Caps Lock is the row for a key without an engine code, which has to give None.
    struct Case {
        SDL_Keycode Sdl;
        KeyCode Engine;
    } cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Back}, {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},     {SDLK_RETURN, KeyCode::Return},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_F1, KeyCode::F1},        {SDLK_F12, KeyCode::F12},
        {SDLK_UP, KeyCode::UpArrow},    {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_CAPSLOCK, KeyCode::None},
    };
    // The enums are compared as int so that a failure prints numbers; the SDL key name tells which
    // row it was.
    for (const Case& c : cases)
        EXPECT_EQ(int(WindowHost::MapKey(c.Sdl)), int(c.Engine)) << SDL_GetKeyName(c.Sdl);
}

// The half pixel is added in window units, before scaling: with a drawable of twice the size, x =
// 10 gives (10 + 0.5) * 2 = 21, not 20.5.
TEST(WindowHostInput, WindowPointsBecomeBottomLeftPixels) {
    // Same size: only the flip. Pixel centres, so the top-left pixel is (0.5, h - 0.5).
    EXPECT_EQ(WindowHost::ToScreen(0, 0, {540, 960}, {540, 960}), glm::vec2(0.5f, 959.5f));
    // Bottom-right pixel: 960 - (959 + 0.5) = 0.5 above the bottom edge.
    EXPECT_EQ(WindowHost::ToScreen(539, 959, {540, 960}, {540, 960}), glm::vec2(539.5f, 0.5f));
    // A high-DPI drawable of twice the window's size scales the point.
    EXPECT_EQ(WindowHost::ToScreen(10, 20, {540, 960}, {1080, 1920}), glm::vec2(21.0f, 1920.0f - 41.0f));
}

// Stands in for the window host: the test steps the world itself, a fixed 540 x 960 screen gives
// the UI a size, and UiTestDriver does the tapping. Input and Screen are process-wide, so they are
// reset before and after.
class WindowPresenterTest : public ::testing::Test {
protected:
    WindowPresenterTest() {
        Input::Reset();
        Screen::SetSize(540, 960);
        // No host runs here, so the world's own Input phase has to begin each input frame.
        world.AddHook(FramePhase::Input, [] { Input::BeginFrame(); });
        UiSystem::Of(world);
    }
    ~WindowPresenterTest() override {
        // The body runs before the members are destroyed, so the world is still alive during these
        // resets.
        Input::Reset();
        Screen::Reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0 / 60.0);
    }
    std::vector<std::string> answers; // before the World: callbacks write here during teardown
    World world;
};

TEST_F(WindowPresenterTest, PurchaseSheetAnswersByItsButtonsOneAtATime) {
    WindowPresenter p(world);
    p.ConfirmPurchase("Gold pack", "$0.99", [&](bool ok) { answers.push_back(ok ? "buy1" : "cancel1"); });
    p.ConfirmPurchase("Gem pack", "$4.99", [&](bool ok) { answers.push_back(ok ? "buy2" : "cancel2"); });
    Step();
    EXPECT_EQ(p.Showing(), "purchase");
    // Two requests were made and one is on show; Waiting counts only those behind it.
    EXPECT_EQ(p.Waiting(), 1u);
    auto* message = world.Find("/DevicePresenterCanvas/Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<Text>()->GetText(), "Buy Gold pack for $0.99?");

    // BtnSecond declines and BtnFirst accepts. The tap's result only says that the button was
    // reached; the answer is checked after the next step.
    EXPECT_TRUE(UiTestDriver::Tap(world, "/DevicePresenterCanvas/Panel/BtnSecond").Reached);
    Step();
    // Exactly one answer: the next sheet uses the same paths, so a tap handled twice would decline
    // it as well.
    EXPECT_EQ(answers, std::vector<std::string>{"cancel1"});
    EXPECT_EQ(p.Showing(), "purchase") << "the second request shows next";
    EXPECT_TRUE(UiTestDriver::Tap(world, "/DevicePresenterCanvas/Panel/BtnFirst").Reached);
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel1", "buy2"}));
    EXPECT_EQ(p.Showing(), "");
    // The canvas goes away once nothing is left to show.
    EXPECT_EQ(world.Find("/DevicePresenterCanvas"), nullptr);
}

TEST_F(WindowPresenterTest, VideoRunsOutOrClosesEarly) {
    WindowPresenter p(world);
    p.PlayRewardedVideo(0.5f, [&](bool full) { answers.push_back(full ? "watched" : "closed"); });
    // Ten steps are about 0.17 s, so about 0.33 s is left and the countdown rounds it up to 1.
    Step(10);
    auto* countdown = world.Find("/DevicePresenterCanvas/Panel/Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Text>()->GetText(), "1");
    // 40 steps in all are about 0.67 s, past the 0.5 s length, so the video ends without a tap.
    Step(30);
    EXPECT_EQ(answers, std::vector<std::string>{"watched"});

    // 30 s cannot run out in the few steps below, so "closed" can only come from the button.
    p.PlayRewardedVideo(30.0f, [&](bool full) { answers.push_back(full ? "watched" : "closed"); });
    Step();
    EXPECT_TRUE(UiTestDriver::Tap(world, "/DevicePresenterCanvas/Panel/BtnFirst").Reached);
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"watched", "closed"}));
}

TEST_F(WindowPresenterTest, CancelAllDeclinesEveryOpenRequestOnce) {
    WindowPresenter p(world);
    // The alert takes the screen first, which leaves the two requests with callbacks waiting
    // behind it.
    p.ShowAlert("Note", "Saved", "");
    p.ConfirmPurchase("Gold pack", "$0.99", [&](bool ok) { answers.push_back(ok ? "buy" : "cancel"); });
    p.PlayRewardedVideo(5, [&](bool full) { answers.push_back(full ? "watched" : "closed"); });
    Step();
    EXPECT_EQ(p.Showing(), "alert");
    p.CancelAll();
    // The second call must not answer again.
    p.CancelAll();
    // The alert was given no callback, so three open requests give two answers, in the order they
    // were made.
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "closed"}));
    EXPECT_EQ(p.Showing(), "");
    EXPECT_EQ(p.Waiting(), 0u);
    p.Answer(true); // nothing open: no answer, no crash
    EXPECT_EQ(answers.size(), 2u);
}

} // namespace

#endif // WARHOST_WINDOWED
