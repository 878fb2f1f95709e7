// The home shell drawn by the OpenGL renderer on a virtual display, as a
// player sees it after start-up: the resource bar at the top, the top
// buttons, and the bottom bar with its selected tab lit and the locked tabs
// dimmed. Without DISPLAY the test starts its own Xvfb; without Xvfb it is
// skipped with a message.
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "HomeScreenSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "support/GameHarness.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int W = 540, H = 960; ///< screen pixels

int Distance(glm::u8vec4 p, int r, int g, int b) {
    return std::abs(int(p.x) - r) + std::abs(int(p.y) - g) + std::abs(int(p.z) - b);
}

} // namespace

TEST(HomeRender, TheShellDrawsItsBarsButtonsAndTabs) {
    wh::test::GlScreen screen;
    if (!screen.Open(W, H)) GTEST_SKIP() << screen.Why;
    ASSERT_TRUE(screen.Ready()) << screen.Why;
    {
        GameHarness game;
        game.StepFrames(30);
        ASSERT_TRUE(game.IsShowing("BottomBarUI"));
        wh::Graphics::Render(game.World());
        const wh::Picture frame = wh::Graphics::ReadScreen();
        ASSERT_EQ(frame.Width(), W);
        ASSERT_EQ(frame.Height(), H);
        if (const char* keep = std::getenv("WARHOST_KEEP_RENDER")) {
            const auto png = frame.EncodePng();
            std::ofstream(keep, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
        // The pixel at the centre of a widget, `dx` screen pixels to its right.
        const auto at = [&](const char* path, int dx = 0) {
            wh::SceneObject* o = wh::UiTestDriver::Resolve(game.World(), path);
            glm::vec2 c{};
            EXPECT_TRUE(o && wh::UiTestDriver::ScreenCenter(*o, c)) << path;
            const int x = std::clamp(int(c.x) + dx, 0, W - 1), y = std::clamp(H - 1 - int(c.y), 0, H - 1);
            return frame.At(x, y);
        };
        const struct {
            const char* what;
            const char* path;
            int dx, r, g, b;
        } pixels[] = {
            {"gold icon", "/UIRoot/MiddleCanvas/ResourceUI/Gold/GoldIcon", 0, 0xFF, 0xC8, 0x3D},
            {"the selected tab's highlight", "/UIRoot/BottomCanvas/BottomBarUI/Bar/Pvp", -50, 0x3A, 0x5A, 0x85},
            {"the selected tab's icon", "/UIRoot/BottomCanvas/BottomBarUI/Bar/Pvp/Layout/ObjIcon/Icon/Inner", 0,
             0xE0, 0x86, 0x92},
            {"an open tab", "/UIRoot/BottomCanvas/BottomBarUI/Bar/Hero", -40, 0x1B, 0x26, 0x37},
            {"the sky behind the pages", "/UIRoot/BottomCanvas/BottomBarUI/BG/BG_Top", 0, 0x1D, 0x2B, 0x40},
            // Locked at the first rank: the waiting chest under its lock's shade.
        {"the treasure chest", "/UIRoot/MiddleCanvas/CommonBtnUI/Guide5_0/GiftBox/GiftClose", -25, 0x2C, 0x26,
         0x23},
        };
        for (const auto& p : pixels) {
            const glm::u8vec4 px = at(p.path, p.dx);
            EXPECT_LE(Distance(px, p.r, p.g, p.b), 40)
                << p.what << ": " << int(px.x) << "," << int(px.y) << "," << int(px.z);
        }
        // A locked tab is darker than an open one.
        const glm::u8vec4 locked = at("/UIRoot/BottomCanvas/BottomBarUI/Bar/Soldier/Layout/ObjIcon/Icon", -45);
        const glm::u8vec4 open = at("/UIRoot/BottomCanvas/BottomBarUI/Bar/Hero/Layout/ObjIcon/Icon", -45);
        EXPECT_LT(int(locked.x) + locked.y + locked.z, int(open.x) + open.y + open.z);
    }
}

#endif
