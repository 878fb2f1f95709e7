#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"
#include "support/GameHarness.h"

using game::CircleShaderController;
using game::GuideManager;
using game::GuideRaycastType;
using game::GuideUI;

namespace {

GuideUI* Overlay() {
    return game::UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME);
}

/// A button of 300 x 200 units in the middle of the screen, on the layer
/// under the overlay, named `name` so a guide step can find it.
struct Control {
    wh::SceneObject* Object = nullptr;
    int Clicks = 0;
    void Count() { ++Clicks; }
};

void MakeControl(GameHarness& game, Control& c, const std::string& name) {
    wh::SceneObject* layer = game.World().Find("/UIRoot/MiddleCanvas");
    ASSERT_NE(layer, nullptr);
    wh::SceneObject& o = game.World().CreateObject(name, &layer->GetTransform());
    auto* rect = o.AddComponent<wh::RectTransform>();
    rect->SetSizeDelta({300, 200});
    o.AddComponent<wh::Image>();
    o.AddComponent<wh::Button>()->OnClick += wh::Delegate(&c, &Control::Count);
    c.Object = &o;
}

glm::vec2 CentreOf(wh::SceneObject& o) {
    glm::vec2 at{};
    wh::UiTestDriver::ScreenCenter(o, at);
    return at;
}

} // namespace

// Inside the hole a touch reaches the control for LightValid and AllValid;
// OnlyBG and a mask without a target take every touch; only OnlyBG hides the finger.
TEST(CircleShaderController, RaycastTypeTable) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(GuideUI::NAME);
    Control control;
    MakeControl(game, control, "Target");
    game.StepFrames(1);
    CircleShaderController* mask = Overlay()->circleShader();
    ASSERT_NE(mask, nullptr);
    const glm::vec2 inside = CentreOf(*control.Object), outside{5.0f, 5.0f};
    EXPECT_TRUE(mask->IsRaycastLocationValid(inside, nullptr)) << "no target: the overlay takes it";
    wh::SceneObject* finger = game::test::ViewObject(GuideUI::NAME, "Finger");
    ASSERT_NE(finger, nullptr);
    const struct {
        GuideRaycastType type;
        bool takesInside, takesOutside, finger;
    } cases[] = {{GuideRaycastType::LightValid, false, true, true},
                 {GuideRaycastType::OnlyBG, true, true, false},
                 {GuideRaycastType::AllValid, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        finger->SetActive(false);
        mask->SetShowGuide(control.Object->GetComponent<wh::RectTransform>(), game::GuideHoleType::ROUND, finger,
                           c.type, 0.0f);
        game.StepFrames(2);
        EXPECT_EQ(mask->IsRaycastLocationValid(inside, nullptr), c.takesInside);
        EXPECT_EQ(mask->IsRaycastLocationValid(outside, nullptr), c.takesOutside);
        EXPECT_EQ(finger->ActiveSelf(), c.finger);
        EXPECT_FLOAT_EQ(mask->CurrentMaterial()->GetFloat("_Radius"), 150.0f) << "half the longer side";
    }
    mask->SetShowGuide(control.Object->GetComponent<wh::RectTransform>(), game::GuideHoleType::RECTANGLE, finger,
                       GuideRaycastType::LightValid, 0.0f);
    game.StepFrames(2);
    EXPECT_EQ(mask->CurrentMaterial(), mask->RectangleMaterial());
    EXPECT_EQ(mask->CurrentMaterial()->GetVector("_RectangleSize"), glm::vec4(150, 100, 0, 0));
    mask->ClearCircle();
    EXPECT_FALSE(mask->HasTarget());
    EXPECT_FLOAT_EQ(mask->CircleMaterial()->GetFloat("_Radius"), CircleShaderController::ClearRadius);
    mask->FullCircle();
    EXPECT_FLOAT_EQ(mask->CircleMaterial()->GetFloat("_Radius"), 0.0f);
}

// Guide 0's overlay step (7) highlights the speed button: a tap on it works
// the button and leaves the step; a tap on the dimmed part ends the step.
TEST(GuideUI, TapsThroughTheHoleReachTheControl) {
    GameHarness game;
    game.StepFrames(2);
    Control control;
    MakeControl(game, control, "Guide0_7");
    GuideManager::Instance().OpenGuide(0);
    for (int i = 0; i < 7; ++i)
        GuideManager::Instance().NextGuideIdx(0);
    game.StepFrames(2);
    ASSERT_EQ(GuideUI::curidx, 7);
    ASSERT_TRUE(Overlay()->OverlayShown());
    EXPECT_TRUE(game::test::Shown(GuideUI::NAME, "Finger"));
    EXPECT_TRUE(game::test::Shown(GuideUI::NAME, "Dialogue"));

    ASSERT_TRUE(wh::UiTestDriver::TapAt(game.World(), CentreOf(*control.Object)).Reached);
    EXPECT_EQ(control.Clicks, 1);
    EXPECT_EQ(GuideUI::curidx, 7);
    EXPECT_FALSE(Overlay()->StepDone());

    wh::UiTestDriver::TapAt(game.World(), {5.0f, 5.0f});
    EXPECT_EQ(control.Clicks, 1);
    EXPECT_EQ(GuideUI::curidx, 8) << "AllValid: the dimmed part ends the step";
}

// An opener while the step is up shows the same step again; the next-step
// call moves on; a done step moves on with the next opener; no call passes
// the last step, and a guide without laid-out steps leaves no overlay that
// swallows touches.
TEST(GuideUI, StepAdvanceVersusTheSameStepAgain) {
    GameHarness game;
    game.StepFrames(2);
    GuideManager& guides = GuideManager::Instance();
    ASSERT_EQ(GuideManager::curGuideID(), 0);
    guides.OpenGuide(0);
    game.StepFrames(1);
    EXPECT_TRUE(guides.InGuide);
    EXPECT_EQ(Overlay()->GuideID, 0);
    EXPECT_EQ(GuideUI::curidx, 0);
    guides.OpenGuide(0);
    guides.OpenGuide();
    EXPECT_EQ(GuideUI::curidx, 0) << "an opener twice shows the same step";
    guides.NextGuideIdx(0);
    EXPECT_EQ(GuideUI::curidx, 1);
    guides.OpenGuide(0);
    EXPECT_EQ(GuideUI::curidx, 1);
    guides.CloseGuide(0); // step 1 done: guide 0 shows its step 2
    EXPECT_EQ(GuideUI::curidx, 2);
    Overlay()->CloseGuide();
    Overlay()->CloseGuide(); // a step is done once
    EXPECT_EQ(GuideUI::curidx, 3);
    for (int i = 0; i < 12; ++i)
        guides.NextGuideIdx(0);
    EXPECT_EQ(GuideUI::curidx, Overlay()->StepCount(0) - 1) << "never past the last step";
    EXPECT_TRUE(game::test::Shown(GuideUI::NAME, "Guide0/Step8"));

    // A guide whose steps are missing from the layout: shown, it stays out of the way.
    wh::SceneObject* guide3 = game::test::ViewObject(GuideUI::NAME, "Guide3");
    ASSERT_NE(guide3, nullptr);
    while (guide3->GetTransform().ChildCount() > 0)
        game.World().DestroyImmediate(guide3->GetTransform().GetChild(0)->GetObject());
    game::PlayerData::Existing()->SetCurGuideID(3);
    guides.OpenGuide(3);
    game.StepFrames(1);
    EXPECT_EQ(Overlay()->GuideID, 3);
    EXPECT_FALSE(Overlay()->OverlayShown());
    Control control;
    MakeControl(game, control, "Below");
    game.StepFrames(1);
    wh::UiTestDriver::TapAt(game.World(), CentreOf(*control.Object));
    EXPECT_EQ(control.Clicks, 1) << "no full-screen overlay swallows the touch";
    EXPECT_TRUE(game.LogContains("guide 3 has no step 0", wh::LogLevel::Warning));
}

// Calls naming another guide, or made while no guide runs, change nothing;
// finishing guide 1 opens guide 2 at once, any other closes the overlay.
TEST(GuideManager, GuardsOnCallsNamingAnotherGuide) {
    GameHarness game;
    game.StepFrames(2);
    GuideManager& guides = GuideManager::Instance();
    game::PlayerData& player = *game::PlayerData::Existing();
    guides.NextGuideIdx(0);
    EXPECT_FALSE(game.IsShowing(GuideUI::NAME)) << "no guide runs";
    guides.OpenGuide(0);
    guides.NextGuideIdx(0);
    ASSERT_EQ(GuideUI::curidx, 1);
    guides.NextGuideIdx(2);
    guides.CloseGuide(2);
    guides.ClearGuide(2);
    guides.RestartGuide(2);
    guides.FinishGuide(2);
    guides.OpenGuide(5);
    EXPECT_EQ(GuideUI::curidx, 1);
    EXPECT_EQ(Overlay()->GuideID, 0);
    EXPECT_EQ(GuideManager::curGuideID(), 0);
    EXPECT_TRUE(guides.InGuide);

    int finished = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&finished};
    guides.eventUpdateGuide += wh::Delegate(&counter, &Counter::Hit);
    guides.FinishGuide(0);
    EXPECT_EQ(GuideManager::curGuideID(), 1);
    EXPECT_FALSE(guides.InGuide);
    EXPECT_EQ(finished, 1);
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing(GuideUI::NAME));
    guides.FinishGuide(1);
    EXPECT_EQ(GuideManager::curGuideID(), 1) << "no guide runs";

    guides.OpenGuide();
    guides.FinishGuide(1);
    EXPECT_EQ(GuideManager::curGuideID(), 2);
    EXPECT_TRUE(guides.InGuide) << "guide 2 follows guide 1 at once";
    EXPECT_TRUE(game.IsShowing(GuideUI::NAME));
    EXPECT_EQ(Overlay()->GuideID, 2);
    EXPECT_EQ(GuideUI::curidx, 1) << "the arena page is already up, so the tab step passes at once";
    guides.eventUpdateGuide -= wh::Delegate(&counter, &Counter::Hit);
    EXPECT_EQ(player.CurGuideID(), 2);
}

// A first run plays the first battle once the build can: the arena match
// and the battle screen its steps point at. Until the battle screen exists
// the home opens and the first battle stays ahead.
TEST(GuideManager, FirstRunStartsTheFirstBattleOnceTheBattleScreenExists) {
    GameHarnessOptions o;
    o.firstBattle = true;
    GameHarness game{o};
    game.StepFrames(2);
    ASSERT_TRUE(game::GameState::ControllerFor(int(game::EGameType::PVP))) << "the arena is there";
    EXPECT_EQ(GuideManager::curGuideID(), 0);
    EXPECT_TRUE(GuideManager::Instance().InGuide);
    EXPECT_STREQ(game.Main()->GetStateMachine().CurrentState()->Name(), "GameState");
    EXPECT_FALSE(game.IsShowing("BottomBarUI")) << "no home before the first battle";
    EXPECT_TRUE(game.IsShowing("LoadingUI")) << "the plain loading screen, not the matching one";
    EXPECT_FALSE(game.IsShowing("LoadingPVPUI"));
    for (int i = 0; i < 600 && !game.IsShowing("GameUI"); ++i) game.StepFrames(1);
    ASSERT_TRUE(game.IsShowing("GameUI"));
    EXPECT_EQ(game.Text("BottomCanvas/GameUI/Top/TextTime"), "") << "the first battle has no clock";
    EXPECT_FALSE(game::test::Shown("GameUI", "Top/BtnPause")) << "nor a pause";
    wh::SceneObject* speed = game::test::ViewObject("GameUI", "SkillBar/Guide0_7");
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->GetTransform().LocalScale().x, 0.0f) << "the speed button waits for its step";
    EXPECT_TRUE(game.IsShowing(GuideUI::NAME));
}

// Guide 0 at its kill step: a drag hides the step and keeps it; the next
// army killed shows step 4; the joystick's touches act in guide 0 only.
TEST(GuideUI, FirstBattleWaitsForAKillAtStep3) {
    GameHarness game;
    game.StepFrames(2);
    GuideManager& guides = GuideManager::Instance();
    guides.OpenGuide(0);
    GuideUI* overlay = Overlay();
    overlay->OnBeginInput(); // step 0: a drag begins
    EXPECT_EQ(GuideUI::curidx, 1);
    guides.NextGuideIdx(0);
    guides.NextGuideIdx(0);
    ASSERT_EQ(GuideUI::curidx, 3);
    EXPECT_TRUE(game::test::Shown(GuideUI::NAME, "Guide0/Step3"));
    overlay->OnEndInput();
    EXPECT_EQ(GuideUI::curidx, 3);
    EXPECT_FALSE(game::test::Shown(GuideUI::NAME, "Guide0/Step3"));
    EXPECT_FALSE(overlay->OverlayShown()) << "the battle stays touchable";
    overlay->OnDownInput(); // no press ends step 3
    EXPECT_EQ(GuideUI::curidx, 3);
    game::MessageCenter::Instance().SendNotification(game::MessageID::UI_LEVEL_TARGET_KILLONE);
    EXPECT_EQ(GuideUI::curidx, 4);
    overlay->OnDownInput();
    EXPECT_EQ(GuideUI::curidx, 5);
}
