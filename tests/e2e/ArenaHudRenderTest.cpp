// The battle screen drawn by the OpenGL renderer over a running arena match
// on a virtual display: the pause button in its colour, the clock's digits
// lit, and the arena itself drawn behind the screen; then over a chapter
// level, with the level's name and clock drawn. Without DISPLAY the test
// starts its own Xvfb; without Xvfb it is skipped with a message. (One such
// test per executable: the video system keeps its first display.)
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/EconomyTables.h"
#include "game/battle/PVELevel.h"
#include "game/battle/PastTheTutorial.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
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

void Keep(const wh::Picture& frame, const char* variable) {
    if (const char* keep = std::getenv(variable)) {
        const auto png = frame.EncodePng();
        std::ofstream(keep, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
}

glm::ivec2 Centre(GameHarness& harness, const char* path) {
    wh::SceneObject* o = wh::UiTestDriver::Resolve(harness.World(), path);
    glm::vec2 c{};
    EXPECT_TRUE(o && wh::UiTestDriver::ScreenCenter(*o, c)) << path;
    return glm::ivec2(std::clamp(int(c.x), 0, W - 1), std::clamp(H - 1 - int(c.y), 0, H - 1));
}

/// Pixels brighter than light grey in a box of half-size (hx, hy) around `at`.
int Bright(const wh::Picture& frame, glm::ivec2 at, int hx, int hy) {
    int bright = 0;
    for (int y = at.y - hy; y <= at.y + hy; ++y)
        for (int x = at.x - hx; x <= at.x + hx; ++x) {
            const glm::u8vec4 p = frame.At(std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1));
            if (p.x > 200 && p.y > 200 && p.z > 200) ++bright;
        }
    return bright;
}

} // namespace

TEST(GameUIRender, TheHudDrawsOverARunningArenaMatch) {
    wh::test::GlScreen screen;
    if (!screen.Open(W, H)) GTEST_SKIP() << screen.Why;
    ASSERT_TRUE(screen.Ready()) << screen.Why;
    {
        game::test::ArenaMatch arena;
        ASSERT_TRUE(arena.Play());
        arena.Game.StepSeconds(2);
        ASSERT_EQ(arena.Level.PlayState(), game::EGamePlayState::OnPlay);
        wh::Graphics::Render(arena.Game.World());
        const wh::Picture frame = wh::Graphics::ReadScreen();
        ASSERT_EQ(frame.Width(), W);
        ASSERT_EQ(frame.Height(), H);
        Keep(frame, "WARHOST_KEEP_RENDER");
        const auto centre = [&](const char* path) { return Centre(arena.Game, path); };
        const glm::ivec2 pause = centre("/UIRoot/BottomCanvas/GameUI/Top/BtnPause");
        const glm::u8vec4 px = frame.At(pause.x + 16, pause.y + 16); // beside the "II"
        EXPECT_LE(Distance(px, 0x22, 0x32, 0x4A), 40) << int(px.x) << "," << int(px.y) << "," << int(px.z);

        // The clock "02:28" in white: some bright pixels in its box.
        const glm::ivec2 clock = centre("/UIRoot/BottomCanvas/GameUI/Top/TextTime");
        EXPECT_GT(Bright(frame, clock, 60, 12), 20) << "the clock's digits";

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
    {
        // A chapter level entered as the level pop-up enters it: the HUD
        // shows the level's name and its targets over the level's scene.
        GameHarness harness{game::test::PastTheTutorial(3)};
        harness.StepFrames(3);
        game::PVELevel& level = game::PVELevel::Instance();
        level.Unattended = true;
        const wh::LevelData* row = wh::ConfigManager::Instance().LevelData->GetData(1001);
        ASSERT_TRUE(row);
        game::UIManager::Instance().CloseAllGameUI(); // the home's pages go, as the level pop-up's Play leaves them
        game::PlayerData::Existing()->GameType = game::EGameType::Level;
        level.SetLevelData(row);
        ASSERT_TRUE(harness.Main()->ChangeState("GameState"));
        for (double t = 0; t < 10 && !level.PlayStarted(); t += GameHarness::FrameTime) harness.StepFrames(1);
        ASSERT_TRUE(level.PlayStarted());
        harness.StepSeconds(2);
        ASSERT_EQ(level.PlayState(), game::EGamePlayState::OnPlay);
        wh::Graphics::Render(harness.World());
        const wh::Picture frame = wh::Graphics::ReadScreen();
        Keep(frame, "WARHOST_KEEP_RENDER_LEVEL");
        EXPECT_EQ(harness.Text("BottomCanvas/GameUI/Top/LevelTitle/TextTitle"), row->LevelNameText());
        EXPECT_GT(Bright(frame, Centre(harness, "/UIRoot/BottomCanvas/GameUI/Top/LevelTitle/TextTitle"), 80, 12), 20)
            << "the level's name is drawn";
        EXPECT_GT(Bright(frame, Centre(harness, "/UIRoot/BottomCanvas/GameUI/Top/TextTime"), 60, 12), 20)
            << "the level's clock";
        level.Unattended = false;
        ASSERT_TRUE(harness.Main()->ChangeState("MenuState"));
    }
}

#endif
