// Guide 0 in the arena: the first battle's soldiers, opponents, camera and
// overlay step, moved on by the battle joystick and the battle's own polls.
// The joystick is the battle screen's own, reached once the loading screen
// has lifted.
#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiTestDriver.h"
#include "game/battle/BattleUnitData.h"
#include "game/battle/CameraControl.h"
#include "game/battle/GroupControl.h"
#include "game/battle/InputControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PVPLevel.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/data/PlayerData.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/GuideData.h"
#include "game/ui/home/GuideItem.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideScripts.h"
#include "game/ui/home/GuideUI.h"
#include "game/ui/hud/ArrowItem.h"
#include "support/GameHarness.h"

using game::GuideManager;
using game::GuideUI;

namespace {

// Looks the overlay up afresh on each call; the result is null until the screen exists, which
// SetUp uses as its wait condition.
GuideUI* Overlay() {
    return game::UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME);
}

// Brings a fresh game to guide 0, step 0, with the arena running and the loading screen gone. A
// fatal assertion in SetUp keeps the test body from running, so the tests can take that state for
// granted.
class FirstBattle : public ::testing::Test {
protected:
    void SetUp() override {
        Game.StepFrames(3);
        ASSERT_EQ(GuideManager::curGuideID(), 0) << "a fresh save";
        GuideManager::Instance().Guide_0(); // what start-up does once the battle screen is there
        game::PVPLevel& arena = game::PVPLevel::Instance();
        // Ends as soon as the overlay exists or the guide has left step 0, and gives up after 600
        // frames. The assertions below then tell which part did not arrive.
        for (int i = 0; i < 600 && GuideUI::curidx == 0 && !Overlay(); ++i)
            Game.StepFrames(1);
        ASSERT_EQ(arena.PlayState(), game::EGamePlayState::OnPlay);
        ASSERT_TRUE(arena.GuidePVP1);
        ASSERT_NE(Overlay(), nullptr);
        // The arena can be in play while the loading screen is still up, and the drags must reach
        // the joystick, so this is a second, separate wait.
        for (int i = 0; i < 600 && Game.IsShowing("LoadingUI"); ++i) Game.StepFrames(1);
        ASSERT_FALSE(Game.IsShowing("LoadingUI"));
        ASSERT_NE(game::InputControl::Instance(), nullptr) << "the battle screen's joystick";
    }

    // Moves the touch 200 units along y with x fixed, which the joystick takes as a drag; the two
    // frames let the game react before the caller checks the step.
    void Drag() {
        wh::UiTestDriver::Drag(Game.World(), {500, 900}, {500, 700});
        Game.StepFrames(2);
    }
    // Touches and releases at one point, so a test can tell steps that accept any press from those
    // that need a drag.
    void Press() {
        wh::UiTestDriver::TapAt(Game.World(), {540, 1200});
        Game.StepFrames(2);
    }
    /// Seconds of game time until guide 0 shows `step`.
    bool WaitForStep(int step, double seconds) {
        // Checks before stepping, so a step already reached costs no frames. The check after the
        // loop covers the last frame stepped.
        for (double t = 0; t < seconds; t += GameHarness::FrameTime) {
            if (GuideUI::curidx == step) return true;
            Game.StepFrames(1);
        }
        return GuideUI::curidx == step;
    }
    /// Every free neutral soldier joins the player's army.
    void TakeInTheSoldiers() {
        game::RoleSpawner* spawner = game::RoleSpawner::Instance();
        game::PlayerGroup* army = game::GroupControl::Instance()->GetLocalPlayer();
        ASSERT_TRUE(spawner && army);
        for (game::NPCUnit* soldier : spawner->FreedomRoles())
            army->GroupTrans().SetPosition(soldier->GetTransform().Position());
        // Puts the army on the first soldier still free, lets one frame pass for it to join, and
        // fetches the list again because joined soldiers drop out of it. With three soldiers the
        // army visits them one after another, for at most 600 frames in all.
        for (int i = 0; i < 600 && !spawner->FreedomRoles().empty(); ++i) {
            const auto free = spawner->FreedomRoles();
            if (!free.empty()) army->GroupTrans().SetPosition(free.front()->GetTransform().Position());
            Game.StepFrames(1);
        }
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // and fails at its own next check.
        ASSERT_TRUE(spawner->FreedomRoles().empty());
    }

    // GoogleTest builds a new fixture for each test, so neither test inherits the other's harness.
    GameHarness Game;
};

} // namespace

// Steps 0 to 8 in order: each is moved on by what its table says, the
// overlay stays out of the battle's way except at step 7.
TEST_F(FirstBattle, StepsInOrder) {
    GuideUI* ui = Overlay();
    game::GroupControl* registry = game::GroupControl::Instance();
    game::RoleSpawner* spawner = game::RoleSpawner::Instance();
    ASSERT_TRUE(registry && spawner);
    game::PlayerGroup* army = registry->GetLocalPlayer();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(ui->GuideID, 0);
    EXPECT_EQ(GuideUI::curidx, 0);
    EXPECT_FALSE(ui->OverlayShown()) << "the battle stays touchable";
    EXPECT_FALSE(ui->circleShader()->HasTarget());
    EXPECT_TRUE(spawner->FreedomRoles().empty()) << "no random neutral soldiers";

    // The press comes before the drag on purpose: once the drag has moved the guide on, step 0
    // could no longer be shown to ignore a press.
    Press();
    EXPECT_EQ(GuideUI::curidx, 0) << "only a drag ends step 0";
    Drag();
    ASSERT_EQ(GuideUI::curidx, 1);
    const auto soldiers = spawner->FreedomRoles();
    ASSERT_EQ(soldiers.size(), std::size_t(game::GuideScripts::FirstSoldiers));
    // The expected spawn point lies SpawnDistance along +z from where the army stands after the
    // drag. Each soldier may be up to 5 units off it, which leaves room for them to be spread out.
    const glm::vec3 ahead =
        army->GroupTrans().Position() + glm::vec3(0, 0, game::GuideScripts::SpawnDistance);
    for (game::NPCUnit* s : soldiers)
        EXPECT_LT(glm::distance(s->GetTransform().Position(), ahead), 5.0f);

    TakeInTheSoldiers();
    ASSERT_TRUE(WaitForStep(2, 1.5)) << "about a second after the last one joins";
    EXPECT_TRUE(registry->IsRegistered(1)) << "the first opponent";
    // Opponent 2 has to stay out until step 8, where it is checked again together with opponent 3.
    EXPECT_FALSE(registry->IsRegistered(2));

    ASSERT_TRUE(WaitForStep(3, 10)) << "the opponent starts to move";
    // The drag finishes step 3 without advancing it: the index stays 3 while StepDone turns true.
    // Only the kill message moves it to 4.
    Drag();
    EXPECT_EQ(GuideUI::curidx, 3);
    EXPECT_TRUE(ui->StepDone()) << "hidden, waiting for the kill";
    // Sent by hand in place of a real kill. The index is read with no frame in between, so the
    // guide must react during the send itself.
    game::MessageCenter::Instance().SendNotification(game::MessageID::UI_LEVEL_TARGET_KILLONE);
    EXPECT_EQ(GuideUI::curidx, 4);
    Press();
    ASSERT_EQ(GuideUI::curidx, 5);
    // The first group has all joined by now, so the free list holds the second group alone.
    EXPECT_EQ(spawner->FreedomRoles().size(), std::size_t(game::GuideScripts::SecondSoldiers));
    TakeInTheSoldiers();
    ASSERT_TRUE(WaitForStep(6, 1.5));

    game::CameraControl* camera = game::CameraControl::Instance();
    ASSERT_NE(camera, nullptr);
    // With its control switched off the camera stops following the army, which is why the position
    // below can be compared exactly.
    EXPECT_FALSE(camera->Enabled()) << "the overview is still";
    EXPECT_FLOAT_EQ(camera->PitchAngle(), game::GuideScripts::OverviewPitch);
    EXPECT_EQ(camera->GetTransform().LocalPosition(), glm::vec3(0, 280, 10));
    Press();
    ASSERT_EQ(GuideUI::curidx, 7);
    EXPECT_TRUE(camera->Enabled());
    // Leaving the overview has to give back the arena's own pitch as well as the control;
    // otherwise the battle would go on at the overview angle.
    EXPECT_FLOAT_EQ(camera->PitchAngle(), game::PVPLevel::Instance().CamerParamter.pitch);
    EXPECT_TRUE(ui->OverlayShown()) << "the speed-skill step";
    GuideManager::Instance().CloseGuide(0); // the speed-skill button
    ASSERT_EQ(GuideUI::curidx, 8);
    EXPECT_TRUE(registry->IsRegistered(2));
    EXPECT_TRUE(registry->IsRegistered(3));
    Press();
    EXPECT_EQ(GuideUI::curidx, 8) << "the last step: a press only clears it";
    EXPECT_EQ(GuideManager::curGuideID(), 0) << "guide 0 ends with the battle's result";
}

// Steps 1 and 2 point at what they ask for: an arrow over every free
// soldier, which stays until the soldier joins an army, then one over the
// opponent army, which closes at once.
TEST_F(FirstBattle, ArrowsOverTheSoldiersAndTheOpponent) {
    GuideUI* ui = Overlay();
    game::GuideItem* guide = ui->Item(0);
    ASSERT_TRUE(guide);
    // Collects the arrows under one step's object that are themselves active, so hidden arrows do
    // not count. A step without an object gives an empty list.
    const auto arrowsOf = [&](int step) {
        std::vector<game::ArrowItem*> shown;
        game::GuideData* object = guide->Step(step);
        if (!object) return shown;
        for (game::ArrowItem* a : object->GetObject().GetComponentsInChildren<game::ArrowItem>(true))
            if (a->GetObject().ActiveSelf()) shown.push_back(a);
        return shown;
    };
    GuideManager::Instance().CloseGuide(0); // step 0 done, as a drag does it
    ASSERT_EQ(GuideUI::curidx, 1);
    const auto soldiers = game::RoleSpawner::Instance()->FreedomRoles();
    Game.StepFrames(2);
    const auto arrows = arrowsOf(1);
    // Equal counts here, together with exactly one arrow per soldier below, make the pairing one
    // to one: no arrow is spare and no soldier is without one.
    ASSERT_EQ(arrows.size(), soldiers.size());
    for (game::ArrowItem* a : arrows) {
        EXPECT_FALSE(a->Closing()) << "a free soldier keeps its arrow";
        ASSERT_TRUE(a->Target());
    }
    for (game::NPCUnit* s : soldiers) {
        int over = 0;
        // The target may be a part of the soldier and not its root, hence the child test; each
        // match adds 1 to the count.
        for (game::ArrowItem* a : arrows) over += a->Target()->IsChildOf(s->GetTransform());
        EXPECT_EQ(over, 1) << "one arrow over each soldier";
    }
    TakeInTheSoldiers();
    // Reuses the pointers taken before the soldiers joined, since the same arrows must change from
    // open to closing.
    for (game::ArrowItem* a : arrows) EXPECT_TRUE(a->Closing()) << "its soldier joined the army";
    ASSERT_TRUE(WaitForStep(2, 1.5));
    Game.StepFrames(1);
    const auto overArmy = arrowsOf(2);
    ASSERT_EQ(overArmy.size(), 1u) << "the one opponent";
    // A closing arrow is still active, so it is counted above and disappears only after the wait
    // below.
    EXPECT_TRUE(overArmy[0]->Closing());
    // Slightly longer than the one second an arrow takes to hide; step 1's arrows began closing
    // earlier, so both lists must be empty by then.
    Game.StepSeconds(1.1);
    EXPECT_TRUE(arrowsOf(1).empty()) << "hidden a second after closing";
    EXPECT_TRUE(arrowsOf(2).empty());
}
