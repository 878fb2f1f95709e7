// The army palette and the army labels: where a label goes on the screen,
// which armies have one, and when it hides.
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/GroupColor.h"
#include "game/battle/GroupStatePost.h"
#include "game/framework/GlobalConst.h"

using namespace game;
using game::test::BattleTestWorld;
using wh::GlobalConst;

TEST(GroupColor, TwelveSidesHaveTheirOwnColourAndNoIndexReadsPastTheEnd) {
    BattleTestWorld w;
    GroupColor* palette = GroupColor::Instance();
    ASSERT_TRUE(palette);
    ASSERT_GE(palette->GroupColor_Other.size(), 12u) << "the arena colours sides 0 to 11";
    // The inner loop stops below i, so each pair is compared once and no colour with itself.
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_NE(palette->Color(i), palette->Color(j)) << i << " and " << j;
    EXPECT_EQ(palette->Color(0), glm::vec4(89 / 255.0f, 50 / 255.0f, 123 / 255.0f, 1));
    EXPECT_EQ(palette->Color(10), glm::vec4(97 / 255.0f, 62 / 255.0f, 40 / 255.0f, 1));
    const int n = int(palette->GroupColor_Other.size());
    EXPECT_EQ(palette->Color(n), palette->Color(0)) << "past the end wraps round";
    // A plain remainder keeps the sign in C++, so -1 % n is -1 and would read before the first
    // entry; a negative index has to be brought back into range.
    EXPECT_EQ(palette->Color(-1), palette->Color(n - 1));
    // The friends' side gets the last palette entry, the same one that index -1 reaches.
    EXPECT_EQ(palette->LayerColor(GlobalConst::LAYER_FRIEND), palette->Color(n - 1));
    EXPECT_EQ(palette->FreedomColor, glm::vec4(1.0f));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(palette->ColorMsg(i), palette->Color(i)) << "messages default to the palette";
    // With one entry, index 3 lies past the message list. It takes the palette's colour 3 rather
    // than wrapping round to the single black entry.
    palette->GroupColor_Msg = {glm::vec4(0, 0, 0, 1)};
    EXPECT_EQ(palette->ColorMsg(3), palette->Color(3)) << "a shorter message list falls back to the palette";
    // Comes last because it empties the palette that the checks above read. With no entries there
    // is no size to wrap by, so this case needs an answer of its own.
    palette->GroupColor_Other.clear();
    EXPECT_EQ(palette->Color(4), glm::vec4(1.0f)) << "an empty palette gives white, not a bad read";
}

TEST(GroupStatePost, ALabelIsMirroredBehindTheCameraAndKeptOnScreen) {
    const struct {
        // The third component is the depth in front of the camera; a negative one means the point
        // lies behind it.
        glm::vec3 Screen;
        glm::vec2 Expected;
    } cases[] = {
        {{300, 400, 5}, {300, 400}},    // on screen
        {{-50, 400, 5}, {20, 400}},     // off the left edge
        {{300, 5000, 5}, {300, 1900}},  // off the top
        {{2000, -10, 5}, {1060, 30}},   // off a corner
        {{-300, -400, -2}, {300, 400}}, // behind the camera: mirrored
        {{300, 400, -2}, {20, 30}},     // behind, mirrored off screen, clamped
        {{20, 30, 0}, {20, 30}},        // on the edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupStatePost::LabelPosition(c.Screen, 20, 30, 1060, 1900), c.Expected)
            << c.Screen.x << ", " << c.Screen.y << ", " << c.Screen.z;
}

TEST(GroupStatePost, EveryArmyGetsOneLabelThatHidesWhenItsUnitsAreGone) {
    BattleTestWorld w;
    wh::SceneObject& cameraObject = w.World.CreateObject("RoleCamera");
    auto* camera = cameraObject.AddComponent<wh::Camera>();
    // Looks down on the origin from behind, so both armies near it are in view and neither label
    // is hidden for lack of sight.
    cameraObject.GetTransform().SetPosition({0, 30, -30});
    cameraObject.GetTransform().LookAt({0, 0, 0});
    wh::SceneObject& canvas = w.World.CreateObject("Labels");
    wh::SceneObject& tpl = w.World.CreateObject("GroupState", &canvas.GetTransform());
    // The children are looked up by name: Self marks the player's own label, Text_Name is switched
    // off on it.
    w.World.CreateObject("Self", &tpl.GetTransform());
    w.World.CreateObject("Text_Name", &tpl.GetTransform());
    // The template stays inactive so that it does not appear as a label itself.
    tpl.SetActive(false);

    PlayerGroup& mine = w.RegisteredGroup(GlobalConst::LAYER_PLAYER);
    PlayerGroup& theirs = w.RegisteredGroup(1);
    w.Group(2); // not an army of the match: no label
    for (PlayerGroup* g : {&mine, &theirs}) {
        // The label follows this anchor. It is a child of the group, so it moves whenever the
        // group's transform does.
        wh::SceneObject& anchor = w.World.CreateObject("Combat", &g->GetTransform());
        g->CombatPos = wh::Ref<wh::SceneObject>(&anchor);
    }
    // The only unit of this army, kept by pointer so that one death later empties it.
    NPCUnit* lone = w.Spawn(101, &theirs, {0, 0, 5});
    w.Spawn(101, &mine, {0, 0, -5});
    GroupStatePost* post = GroupStatePost::Instance();
    ASSERT_TRUE(post);
    post->Template = wh::Ref<wh::SceneObject>(&tpl);
    post->Init(nullptr, camera);
    ASSERT_EQ(post->LabelCount(), 2u);
    wh::SceneObject* own = post->Label(mine);
    wh::SceneObject* other = post->Label(theirs);
    ASSERT_TRUE(own && other);
    EXPECT_TRUE(own->GetTransform().Find("Self")->GetObject().ActiveSelf())
        << "the player's label shows the marker";
    EXPECT_FALSE(own->GetTransform().Find("Text_Name")->GetObject().ActiveSelf());
    EXPECT_FALSE(other->GetTransform().Find("Self")->GetObject().ActiveSelf());
    // Visibility is settled as frames run, so the world steps before each check of it.
    w.Step(2);
    EXPECT_TRUE(own->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());

    lone->Damage(1000000, GlobalConst::LAYER_FOG, nullptr, nullptr);
    w.Step(2);
    EXPECT_FALSE(other->ActiveSelf()) << "an army without units hides its label";
    // More frames pass to show that the label is not switched on again by a later update.
    w.Step(10);
    EXPECT_FALSE(other->ActiveSelf()) << "and it stays hidden";

    // Adds labels only for registered armies that have none: the first call leaves 2, and after a
    // third army joins the next one makes 3. That army needs neither a unit nor an anchor to get
    // its label.
    post->CreateAddGroupState();
    EXPECT_EQ(post->LabelCount(), 2u) << "no army gets a second label";
    PlayerGroup& late = w.RegisteredGroup(3);
    post->CreateAddGroupState();
    EXPECT_EQ(post->LabelCount(), 3u);
    EXPECT_TRUE(post->Label(late));
    // Drops the labels, so the pointers taken above must not be used after it.
    post->Destroy();
    EXPECT_EQ(post->LabelCount(), 0u);
    EXPECT_FALSE(post->Tracking());
}

TEST(GroupStatePost, ALabelSitsOverItsArmyOnAPixelCanvas) {
    BattleTestWorld w;
    wh::SceneObject& cameraObject = w.World.CreateObject("RoleCamera");
    auto* camera = cameraObject.AddComponent<wh::Camera>();
    cameraObject.GetTransform().SetPosition({0, 30, -30});
    cameraObject.GetTransform().LookAt({0, 0, 0});
    wh::SceneObject& canvas = w.World.CreateObject("BottomCanvas");
    canvas.AddComponent<wh::Canvas>();
    wh::SceneObject& labels = w.World.CreateObject("GroupState", &canvas.GetTransform());
    auto* area = labels.AddComponent<wh::RectTransform>();
    // Stretched anchors with a zero size delta make this area fill the canvas, so a label's offset
    // can be measured from the canvas centre.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    wh::SceneObject& tpl = w.World.CreateObject("GroupStateItem", &labels.GetTransform());
    auto* tplRect = tpl.AddComponent<wh::RectTransform>();
    tplRect->SetSizeDelta({200, 70});
    tpl.SetActive(false);
    // Lays out the canvas first, so the rectangles have their sizes before labels are placed in
    // them.
    wh::UiSystem::Of(w.World).Refresh();

    PlayerGroup& theirs = w.RegisteredGroup(1);
    wh::SceneObject& anchor = w.World.CreateObject("Combat", &theirs.GetTransform());
    theirs.CombatPos = wh::Ref<wh::SceneObject>(&anchor);
    w.Spawn(101, &theirs, {0, 0, 0});
    GroupStatePost* post = GroupStatePost::Instance();
    ASSERT_TRUE(post);
    post->Template = wh::Ref<wh::SceneObject>(&tpl);
    post->Init(nullptr, camera); // no screen camera: the canvas is in pixels

    // Two places on the screen, one off to the side: the label follows.
    for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(6, 0, 4)}) {
        theirs.GetTransform().SetPosition(at);
        w.Step(2);
        wh::SceneObject* label = post->Label(theirs);
        ASSERT_TRUE(label);
        // The anchor is read after the steps, so the expected place holds even if the army moved
        // during them.
        const glm::vec3 screen = camera->WorldToScreenPoint(anchor.GetTransform().Position());
        const glm::vec4 pixels = camera->PixelRect();
        // Screen points count from the lower left corner, anchored positions from the centre, so
        // half the size is taken off. On a 1080 by 1920 view the point (600, 900) becomes (60,
        // -60).
        const glm::vec2 expected = glm::vec2(screen) - glm::vec2(pixels.z, pixels.w) / 2.0f;
        const glm::vec2 placed = label->GetComponent<wh::RectTransform>()->AnchoredPosition();
        EXPECT_NEAR(placed.x, expected.x, 1.0f) << "army at x " << at.x;
        EXPECT_NEAR(placed.y, expected.y, 1.0f) << "army at x " << at.x;
    }
    post->Destroy();
}
