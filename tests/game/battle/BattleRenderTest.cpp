// The unit models drawn by the OpenGL renderer on a virtual display: one
// unit of every kind in each of two army tints on flat ground, every body
// showing its army's colour where it stands. Without DISPLAY the test starts
// its own Xvfb; without Xvfb it is skipped with a message.
#ifdef WARHOST_WINDOWED

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BattleTestWorld.h"
#include "support/VirtualDisplay.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Screen.h"

using namespace game;
using game::test::BattleTestWorld;

namespace {

// The probe positions below are computed from these sizes, so the picture read back must match
// them; its width is asserted before a pixel is sampled.
constexpr int W = 480, H = 360; ///< screen pixels

// The tint decides which channel dominates, also on dark armour in shade,
// so the tests compare ratios rather than fixed gaps.
bool Reddish(glm::u8vec4 p) {
    // The floor of 40 keeps near-black pixels such as (10, 0, 0) from passing on ratio alone.
    // (120, 40, 30) passes, while (120, 110, 30) fails because red is only 10 above green.
    return int(p.x) >= 40 && int(p.x) >= 2 * int(p.z) && int(p.x) > int(p.y) + 15;
}
bool Bluish(glm::u8vec4 p) {
    // The mirror of Reddish with a smaller margin over green, as the blue tint below carries 0.3
    // green and the red one only 0.15.
    return int(p.z) >= 40 && int(p.z) >= 2 * int(p.x) && int(p.z) > int(p.y) + 10;
}

} // namespace

TEST(BattleRender, EveryUnitKindDrawsInBothArmyTintsOnFlatGround) {
    wh::test::GlScreen screen;
    // Only a display that cannot be opened skips the test; one that opens but is not ready fails
    // it.
    if (!screen.Open(W, H, false)) GTEST_SKIP() << screen.Why;
    ASSERT_TRUE(screen.Ready()) << screen.Why;
    {
        // The world lives in an inner block, so it and its components are destroyed while the
        // screen is still open.
        BattleTestWorld w;
        wh::SceneObject& ground = w.World.CreateObject("Ground");
        auto* plane = ground.AddComponent<wh::MeshRenderer>();
        plane->SetShape(wh::MeshShape::Plane);
        // This mesh is only for the picture; the walkable ground was laid by the BattleTestWorld
        // constructor.
        plane->SetSize({60, 0, 30});
        plane->GetMaterial().SetColor({0.35f, 0.5f, 0.3f, 1});

        wh::SceneObject& eye = w.World.CreateObject("Camera");
        eye.SetTag(wh::Camera::MainTag);
        eye.GetTransform().SetPosition({0, 20, -24});
        eye.GetTransform().LookAt({0, 0, 1});
        auto* camera = eye.AddComponent<wh::Camera>();
        camera->SetFieldOfView(50);
        camera->SetClearFlags(wh::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.1f, 0.1f, 0.12f, 1});

        const glm::vec4 red{1.0f, 0.15f, 0.15f, 1}, blue{0.15f, 0.3f, 1.0f, 1};
        auto redData = std::make_shared<wh::GroupData>();
        redData->GroupColor = red;
        auto blueData = std::make_shared<wh::GroupData>();
        blueData->GroupColor = blue;
        PlayerGroup& reds = w.Group(1);
        reds.mGroupData = redData;
        PlayerGroup& blues = w.Group(2);
        blues.mGroupData = blueData;

        struct Placed {
            NPCUnit* Unit;
            bool Red;
        };
        std::vector<Placed> placed;
        const auto& kinds = wh::ConfigManager::Instance().NPCData->GetDataList();
        // Centres the line of kinds on x = 0 at a spacing of 2.5: five kinds would stand from -5
        // to 5.
        float x = -float(kinds.size() - 1) * 1.25f;
        for (const wh::NPCData* kind : kinds) {
            // Kinds of type 100 take the chief path of Spawn, which creates them with AddPlayer
            // instead of AddNpc.
            const bool hero = kind->NPCType == 100;
            placed.push_back({w.Spawn(kind->ID, &reds, {x, 0, 3}, 180, 1, hero), true});
            placed.push_back({w.Spawn(kind->ID, &blues, {x, 0, -3}, 180, 1, hero), false});
            // Spawn returns null for a unit it cannot make, so both new entries are checked before
            // the loops below dereference them.
            ASSERT_TRUE(placed.back().Unit && placed[placed.size() - 2].Unit) << kind->Model;
            x += 2.5f;
        }
        w.Step(3);
        wh::Graphics::Render(w.World);
        const wh::Picture frame = wh::Graphics::ReadScreen();
        ASSERT_EQ(frame.Width(), W);
        // Written before the colour checks, so the picture is there to look at when one of them
        // fails.
        if (const char* keep = std::getenv("WARHOST_KEEP_RENDER")) {
            const auto png = frame.EncodePng();
            std::ofstream(keep, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }

        for (const Placed& p : placed) {
            // Read after the steps, so a unit that has moved is probed where it was drawn; the
            // probe aims one unit above its origin.
            const glm::vec3 body = p.Unit->GetTransform().Position() + glm::vec3(0, 1.0f, 0);
            const glm::vec3 s = camera->WorldToScreenPoint(body);
            // Screen y grows upwards and picture rows grow downwards, so y = 100 becomes row 259.
            const int px = int(s.x), py = H - 1 - int(s.y);
            // The margin of 2 keeps the 5 by 5 window below inside the picture.
            ASSERT_TRUE(px >= 2 && px < W - 2 && py >= 2 && py < H - 2)
                << p.Unit->GetObject().Name() << " off the screen at " << px << "," << py;
            int hits = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    hits += (p.Red ? Reddish : Bluish)(frame.At(px + dx, py + dy)) ? 1 : 0;
            // Ten of the 25 probed pixels are enough, which leaves room for untinted parts and
            // gaps in the model.
            EXPECT_GE(hits, 10) << p.Unit->GetObject().Name() << (p.Red ? " red" : " blue") << " at " << px
                                << "," << py;
        }
        // Between the rows lies the ground.
        const glm::vec3 g = camera->WorldToScreenPoint({0, 0, 0});
        const glm::u8vec4 gp = frame.At(int(g.x), H - 1 - int(g.y));
        EXPECT_GT(int(gp.y), int(gp.x)) << "ground";
    }
}

#endif
