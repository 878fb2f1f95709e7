// The battle's joystick: drags on the battle area through the engine's input
// queue (the window's mouse arrives the same way), its dead zone, the camera's
// turn of screen directions onto the ground, and the player's army steered by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GroupAITestArena.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/battle/InputControl.h"

using namespace game;
using namespace game::test;
using S = GroupStateEnum;

namespace {

/// A full-screen battle area carrying the joystick, and what it reported.
struct Joystick {
    // The order matters. Input and screen state is cleared first, the scene is built from the
    // canvas down to the battle area, and the listeners go on last.
    explicit Joystick(wh::World& world) : World(world) {
        // Input and screen are reached through static calls, so what an earlier test left there
        // would otherwise carry into this one.
        wh::Input::Reset();
        wh::Screen::Reset();
        // Starts an input frame in the Input phase of each world step. The drags are queued input,
        // so they take effect as the world steps.
        world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
        wh::SceneObject& root = world.CreateObject("UIRoot");
        wh::SceneObject& canvas = world.CreateObject("MiddleCanvas", &root.GetTransform());
        canvas.AddComponent<wh::Canvas>()->SortOrder = 1;
        canvas.AddComponent<wh::GraphicRaycaster>();
        wh::SceneObject& area = world.CreateObject("BattleArea", &canvas.GetTransform());
        auto* rect = area.AddComponent<wh::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the area over its whole parent,
        // so a press in the middle of the screen lands on it.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        // Gives the raycaster a graphic to hit; the picture itself does not matter here.
        area.AddComponent<wh::Image>();
        Control = area.AddComponent<InputControl>();
        wh::UiSystem::Of(world).Refresh();
        // The listeners capture this, so a Joystick must stay where it was built and no event may
        // be raised once it is gone.
        Control->OnDown += wh::Delegate<void()>::Lambda([this] { ++Downs; });
        Control->OnBegin += wh::Delegate<void()>::Lambda([this] { ++Begins; });
        Control->OnEnd += wh::Delegate<void()>::Lambda([this] { ++Ends; });
        Control->OnInput += wh::Delegate<void(glm::vec3)>::Lambda([this](glm::vec3 d) { Inputs.push_back(d); });
    }
    // Leaves no held pointer or queued event behind for the next test.
    ~Joystick() { wh::Input::Reset(); }

    // One whole touch: press at the middle of the screen, move by the given pixels in so many
    // steps, let go. Positive y is up the screen.
    void Drag(glm::vec2 by, int steps = 10) {
        const glm::vec2 from = wh::Screen::Size() * 0.5f;
        wh::UiTestDriver::Drag(World, from, from + by, steps);
    }

    // Held by reference, so the world must be declared before the Joystick and outlive it.
    wh::World& World;
    InputControl* Control = nullptr;
    // Downs counts touches, Begins and Ends only those that became drags. They are never reset, so
    // a test compares them as running totals.
    int Downs = 0, Begins = 0, Ends = 0;
    std::vector<glm::vec3> Inputs;
};

// Compares with a small tolerance, since normalized directions carry rounding errors.
bool Same(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b) < 1e-4f;
}

} // namespace

TEST(InputControl, AMouseDragOnTheBattleAreaSteersOnlyBeyondTenPixels) {
    wh::World world;
    Joystick j(world);
    ASSERT_EQ(InputControl::Instance(), j.Control);

    // The touch itself is reported, but nothing else follows from it.
    j.Drag({9, 0}, 9);
    EXPECT_EQ(j.Downs, 1);
    EXPECT_TRUE(j.Inputs.empty()) << "a 9-pixel drag steers nothing";
    EXPECT_FALSE(j.Control->Inputting);

    j.Drag({0, 300});
    EXPECT_EQ(j.Downs, 2);
    // The total covers both drags, so a count of 1 also proves that the 9-pixel one never began.
    EXPECT_EQ(j.Begins, 1);
    EXPECT_EQ(j.Ends, 1);
    ASSERT_FALSE(j.Inputs.empty());
    EXPECT_TRUE(Same(j.Inputs.front(), {0, 0, 1})) << "steering starts with the first 10 pixels";
    EXPECT_TRUE(Same(j.Inputs.back(), {0, 0, 1})) << "without a camera, screen up is ahead (+z)";
    EXPECT_FALSE(j.Control->Inputting);

    // Drops the earlier drag's directions, so that the checks below see only the next one.
    j.Inputs.clear();
    j.Drag({-2000, -2000}, 4); // far beyond the area's edge: there is no outer limit
    ASSERT_FALSE(j.Inputs.empty());
    // Equal parts left and down give about (-0.707, 0, -0.707): the direction has length 1 however
    // long the drag is.
    EXPECT_TRUE(Same(j.Inputs.back(), glm::normalize(glm::vec3(-1, 0, -1))));
}

TEST(InputControl, TheDeadZoneIsMeasuredFromWhereTheFingerFirstTouched) {
    wh::World world;
    Joystick j(world);
    // The handlers are called directly with a hand-made event, so the dead zone is tested without
    // the UI system deciding when a drag begins.
    wh::PointerEventData e;
    e.PressPosition = {500, 800};
    // Already about 9.4 pixels from the press when the drag begins. Measuring from here instead of
    // from the press would shift every row below.
    e.Position = {505, 808};
    j.Control->OnBeginDrag(e);
    EXPECT_TRUE(j.Control->Inputting);
    EXPECT_EQ(j.Control->bPos, glm::vec2(500, 800));
    struct Row {
        glm::vec2 Delta;
        bool Steers;
        glm::vec3 Direction;
    };
    // The zone is a circle and its edge steers: (6, 7.9) is about 9.92 pixels long and does
    // nothing, while (6, 8) is exactly 10 and gives (0.6, 0, 0.8).
    for (const Row& r : {Row{{9.99f, 0}, false, {}}, Row{{0, -9}, false, {}}, Row{{6, 7.9f}, false, {}},
                         Row{{10, 0}, true, {1, 0, 0}}, Row{{0, -10}, true, {0, 0, -1}},
                         Row{{6, 8}, true, {0.6f, 0, 0.8f}}, Row{{-400, 0}, true, {-1, 0, 0}}}) {
        j.Inputs.clear();
        e.Position = e.PressPosition + r.Delta;
        j.Control->OnDrag(e);
        // Fatal on a mismatch, so that Inputs[0] below is read only when it exists.
        ASSERT_EQ(j.Inputs.size(), r.Steers ? 1u : 0u) << r.Delta.x << ", " << r.Delta.y;
        if (r.Steers) {
            EXPECT_TRUE(Same(j.Inputs[0], r.Direction)) << r.Delta.x << ", " << r.Delta.y;
        }
    }
    j.Control->OnEndDrag(e);
    EXPECT_FALSE(j.Control->Inputting);
    EXPECT_EQ(j.Ends, 1);
}

TEST(InputControl, TheCameraTurnsScreenDirectionsOntoTheGround) {
    wh::World world;
    Joystick j(world);
    wh::SceneObject& camera = world.CreateObject("BattleCamera");
    // Looking down at 45 degrees, turned to face +x.
    camera.GetTransform().SetEulerAngles({45, 90, 0});
    j.Control->CameraProxy = wh::Ref<wh::Transform>(&camera.GetTransform());
    // Normalized before comparing, because only the direction is under test and not the length.
    EXPECT_TRUE(Same(glm::normalize(j.Control->DragDirection({0, 50})), {1, 0, 0})) << "screen up: where it looks";
    EXPECT_TRUE(Same(glm::normalize(j.Control->DragDirection({50, 0})), {0, 0, -1})) << "screen right: its right";
    // (5, 5) is about 7.07 pixels long. The result is exactly zero, so it is compared as it is;
    // normalizing it would divide by zero.
    EXPECT_EQ(j.Control->DragDirection({5, 5}), glm::vec3(0)) << "inside the dead zone";
}

TEST(InputControl, DraggingSteersThePlayersArmyAndLettingGoHandsItBackToItsAI) {
    AIArena a;
    CameraControl& camera = *a.Camera;
    camera.SetYawAngle(0); // looking along +z, down at the ground: a drag right steers toward +x
    camera.SetPitchAngle(-45);
    PlayerGroup& me = a.Army(0, 1, {0, 0, 0});
    EXPECT_EQ(camera.target.Get(), &me.GroupTrans()) << "the camera follows the player's army";
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), camera.DesiredPosition(me.GroupTrans().Position())),
              1e-3f)
        << "jumping there at once";
    // The army's state is read only after its AI has had a frame.
    a.w.Step();
    ASSERT_EQ(me.GroupAI->GroupState, S::Idle);
    // The battle screen comes after the army's set-up, as it does in a match.
    Joystick j(a.w.World);
    std::vector<S> steering; // the army's state whenever the drag steers
    // Samples the state inside the event. Reading it after the drag would show Idle again, because
    // letting go has already handed the army back.
    j.Control->OnInput += wh::Delegate<void(glm::vec3)>::Lambda(
        [&](glm::vec3) { steering.push_back(me.GroupAI->GroupState); });
    const glm::vec3 start = me.GroupTrans().Position();

    j.Drag({400, 0}, 30);
    ASSERT_FALSE(steering.empty());
    EXPECT_TRUE(std::all_of(steering.begin(), steering.end(), [](S s) { return s == S::Manual; }))
        << "the finger took over";
    EXPECT_EQ(me.GroupAI->GroupState, S::Idle) << "letting go hands it back";
    EXPECT_FALSE(me.InManual());
    // Compared with the start position, so the check does not depend on where the army was placed
    // or on its exact speed.
    EXPECT_GT(me.GroupTrans().Position().x - start.x, 0.5f) << "it went right";
    EXPECT_NEAR(me.GroupTrans().Forward().x, 1.0f, 1e-3f);
    EXPECT_NEAR(me.GroupTrans().Position().z, start.z, 0.5f) << "only while it turned from +z";
    // The test never sets the proxy itself; it is found already pointing at the battle camera.
    EXPECT_EQ(j.Control->CameraProxy.Get(), &camera.GetTransform()) << "drags are turned by the battle camera";

    // A short touch does not take it over.
    const int begins = j.Begins;
    j.Drag({6, 0}, 6);
    // Begins is compared with its value before the touch, as the long drag has already raised it.
    EXPECT_EQ(j.Begins, begins);
    EXPECT_FALSE(me.InManual());
    EXPECT_EQ(me.GroupAI->GroupState, S::Idle);

    // Once the army is cleared from the match the joystick no longer reaches it.
    const std::size_t begin = j.Control->OnBegin.Count(), input = j.Control->OnInput.Count(),
                      end = j.Control->OnEnd.Count();
    // Takes one listener off each of the three drag events. OnInput keeps one more than the
    // others, the state sampler added above.
    me.ClearGroup();
    EXPECT_EQ(j.Control->OnBegin.Count(), begin - 1) << "only the test's own listeners are left";
    EXPECT_EQ(j.Control->OnInput.Count(), input - 1);
    EXPECT_EQ(j.Control->OnEnd.Count(), end - 1);
    // The one listener is the Joystick's own counter: the army does not listen for plain touches.
    EXPECT_EQ(j.Control->OnDown.Count(), 1u);
}
