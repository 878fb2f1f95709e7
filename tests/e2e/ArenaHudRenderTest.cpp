// The battle screen drawn by the OpenGL renderer over a running arena match
// on a virtual display: the pause button in its colour, the clock's digits
// lit, and the arena itself drawn behind the screen. Without DISPLAY the test
// starts its own Xvfb; without Xvfb it is skipped with a message. (One such
// test per executable: the video system keeps its first display.)
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "game/ui/BattleScreenSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int W = 540, H = 960; ///< screen pixels

int Distance(glm::u8vec4 p, int r, int g, int b) {
    return std::abs(int(p.x) - r) + std::abs(int(p.y) - g) + std::abs(int(p.z) - b);
}

} // namespace

TEST(GameUIRender, TheHudDrawsOverARunningArenaMatch) {
    wh::test::VirtualDisplay display;
    display.Open(W, H);
    if (!display.Window) GTEST_SKIP() << "GL render test skipped: " << display.Why;
    std::string why;
    auto backend = wh::GlRenderBackend::Create({W, H}, why);
    ASSERT_TRUE(backend) << why;
    wh::Graphics::SetBackend(std::move(backend));
    wh::Graphics::SetCanvasSource(&wh::GlRenderBackend::CollectCanvases);
    wh::Screen::SetSize(W, H);
    {
        game::test::ArenaMatch arena;
        ASSERT_TRUE(arena.Play());
        arena.Game.StepSeconds(2);
        ASSERT_EQ(arena.Level.PlayState(), game::EGamePlayState::OnPlay);
        wh::Graphics::Render(arena.Game.World());
        const wh::Picture frame = wh::Graphics::ReadScreen();
        ASSERT_EQ(frame.Width(), W);
        ASSERT_EQ(frame.Height(), H);
        if (const char* keep = std::getenv("WARHOST_KEEP_RENDER")) {
            const auto png = frame.EncodePng();
            std::ofstream(keep, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        const auto centre = [&](const char* path) {
            wh::SceneObject* o = wh::UiTestDriver::Resolve(arena.Game.World(), path);
            glm::vec2 c{};
            EXPECT_TRUE(o && wh::UiTestDriver::ScreenCenter(*o, c)) << path;
            return glm::ivec2(std::clamp(int(c.x), 0, W - 1), std::clamp(H - 1 - int(c.y), 0, H - 1));
        };
        const glm::ivec2 pause = centre("/UIRoot/BottomCanvas/GameUI/Top/BtnPause");
        const glm::u8vec4 px = frame.At(pause.x + 16, pause.y + 16); // beside the "II"
        EXPECT_LE(Distance(px, 0x22, 0x32, 0x4A), 40) << int(px.x) << "," << int(px.y) << "," << int(px.z);

        // The clock "02:28" in white: some bright pixels in its box.
        const glm::ivec2 clock = centre("/UIRoot/BottomCanvas/GameUI/Top/TextTime");
        int bright = 0;
        for (int y = clock.y - 12; y <= clock.y + 12; ++y)
            for (int x = clock.x - 60; x <= clock.x + 60; ++x) {
                const glm::u8vec4 p = frame.At(std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1));
                if (p.x > 200 && p.y > 200 && p.z > 200) ++bright;
            }
        EXPECT_GT(bright, 20) << "the clock's digits";

        // Behind the screen the arena is drawn: the middle band of the screen
        // holds more than a handful of colours.
        std::set<int> colours;
        for (int y = H / 3; y < 2 * H / 3; y += 7)
            for (int x = 0; x < W; x += 7) {
                const glm::u8vec4 p = frame.At(x, y);
                colours.insert((p.x >> 4) << 8 | (p.y >> 4) << 4 | (p.z >> 4));
            }
        EXPECT_GT(colours.size(), 8u) << "the arena behind the HUD";
    }
    wh::Graphics::SetCanvasSource(nullptr);
    wh::Graphics::SetBackend(nullptr);
    wh::Screen::Reset();
}

#endif
