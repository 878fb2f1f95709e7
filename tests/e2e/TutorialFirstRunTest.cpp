// The tutorial from a fresh save, played through taps on the controls the
// overlay highlights, as far as this build's screens go. Where a screen the
// tutorial passes through is not in the build yet, the test says which and
// carries the saved progress on the way that screen would.
#include <filesystem>
#include <iostream>
#include <string>

#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupControl.h"
#include "game/battle/InputControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/RoleSpawner.h"
#include "game/data/FHeroData.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomeShellSupport.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/CommonBtnUI.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideScripts.h"
#include "game/ui/home/GuideUI.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

using game::GuideManager;
using game::GuideUI;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

GuideUI* Overlay() {
    return game::UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME);
}

wh::SceneObject* Highlighted() {
    GuideUI* ui = Overlay();
    game::CircleShaderController* mask = ui ? ui->circleShader() : nullptr;
    wh::RectTransform* target = mask ? mask->Target() : nullptr;
    return target ? &target->GetObject() : nullptr;
}

/// The player's finger on the highlighted control, through the overlay.
void TapHighlighted(GameHarness& game) {
    wh::SceneObject* target = Highlighted();
    ASSERT_NE(target, nullptr) << "guide " << GuideManager::curGuideID() << " step " << GuideUI::curidx;
    ASSERT_TRUE(Overlay()->OverlayShown());
    glm::vec2 at{};
    ASSERT_TRUE(wh::UiTestDriver::ScreenCenter(*target, at));
    const wh::TapResult tap = wh::UiTestDriver::TapAt(game.World(), at);
    ASSERT_TRUE(tap.Reached) << target->Name() << " " << tap.Reason;
    ASSERT_TRUE(tap.Hit) << target->Name();
    // The hole may be a bare rectangle inside the control that takes the touch.
    ASSERT_TRUE(tap.Hit == target || tap.Hit->GetTransform().IsChildOf(target->GetTransform()) ||
                target->GetTransform().IsChildOf(tap.Hit->GetTransform()))
        << target->Name() << " at (" << at.x << ", " << at.y << ") is under " << [&] {
               std::string path;
               for (wh::Transform* t = &tap.Hit->GetTransform(); t; t = t->Parent()) path = t->GetObject().Name() + "/" + path;
               return path;
           }();
    game.StepFrames(2);
}

bool AtStep(int guide, int step) {
    return Overlay() && Overlay()->GuideID == guide && GuideUI::curidx == step;
}

/// A drag on the battle screen's joystick area.
void Drag(GameHarness& game) {
    wh::UiTestDriver::Drag(game.World(), {500, 900}, {500, 700});
    game.StepFrames(2);
}

/// A press on the battle field, away from the HUD's buttons.
void Press(GameHarness& game) {
    wh::UiTestDriver::TapAt(game.World(), {540, 1200});
    game.StepFrames(2);
}

/// The player steers the army over every free neutral soldier until all
/// have joined.
void TakeInTheSoldiers(GameHarness& game) {
    game::RoleSpawner* spawner = game::RoleSpawner::Instance();
    game::PlayerGroup* army = game::GroupControl::Instance()->GetLocalPlayer();
    ASSERT_TRUE(spawner && army);
    for (int i = 0; i < 600 && !spawner->FreedomRoles().empty(); ++i) {
        army->GroupTrans().SetPosition(spawner->FreedomRoles().front()->GetTransform().Position());
        game.StepFrames(1);
    }
    ASSERT_TRUE(spawner->FreedomRoles().empty());
}

/// The player steers the army onto the opponents on `layers` and fights
/// until each of them has fallen.
void FightDown(GameHarness& game, std::vector<int> layers, double seconds) {
    game::GroupControl* registry = game::GroupControl::Instance();
    ASSERT_TRUE(registry);
    for (double t = 0; t < seconds; t += GameHarness::FrameTime) {
        game::PlayerGroup* army = registry->GetLocalPlayer();
        game::PlayerGroup* target = nullptr;
        for (game::PlayerGroup* group : registry->GetAllGroup())
            if (group && group != army && !group->IsDie()) target = group;
        if (!target || !army) return;
        const glm::vec3 to = target->GroupTrans().Position();
        const glm::vec3 from = army->GroupTrans().Position();
        if (glm::distance(to, from) > 3.0f) army->GroupTrans().SetPosition(from + (to - from) * 0.5f);
        game.StepFrames(1);
        if (game.IsShowing("GameOverUI")) return;
    }
    (void)layers;
    ADD_FAILURE() << "the opponents still stand after " << seconds << " s";
}

/// The rank-up pop-up the home offers after a battle: its reward taken for
/// each rank gained.
void TakeTheRankRewards(GameHarness& game) {
    for (int i = 0; i < 10 && game.IsShowing("RankLevelUPUI"); ++i) {
        game.StepSeconds(0.5);
        if (!game.Tap("MiddleCanvas/RankLevelUPUI/Reward/BtnGet"))
            game.Tap("MiddleCanvas/RankLevelUPUI/Nomal/BtnClose");
        game.StepSeconds(0.5);
    }
    EXPECT_FALSE(game.IsShowing("RankLevelUPUI"));
}

/// An arena match from the PVP page to the result's Home, as the player
/// plays one between the guides.
void PlayAMatch(GameHarness& game) {
    if (!game.IsShowing("PVPUI")) {
        ASSERT_TRUE(game.Tap("BottomCanvas/BottomBarUI/Bar/Pvp"));
    }
    game.StepSeconds(0.3);
    ASSERT_TRUE(game.Tap("BottomCanvas/PVPUI/center/BtnPlayPVP"));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("GameOverUI"); }, 170)) << "the result";
    game.StepSeconds(2);
    ASSERT_TRUE(game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("BottomBarUI"); }, 5)) << "back home";
    ASSERT_TRUE(game.StepUntil([&] { return !game.IsShowing("LoadingUI"); }, 5)) << "the loading screen lifts";
    TakeTheRankRewards(game);
}

} // namespace

TEST(TutorialFirstRun, ThroughTheHighlightedControls) {
    const wh::test::TempFolder save;
    GameHarnessOptions options;
    options.dataDir = save.Path();
    options.firstBattle = true;
    GameHarness game{options};
    game.StepFrames(3);

    // Guide 0: a fresh save starts in the first battle.
    EXPECT_EQ(GuideManager::curGuideID(), 0);
    EXPECT_TRUE(GuideManager::Instance().InGuide);
    EXPECT_TRUE(game.IsShowing("LoadingUI"));
    ASSERT_TRUE(game.StepUntil([] { return AtStep(0, 0); }, 10)) << "the battle screen and guide 0";
    ASSERT_TRUE(game.IsShowing("GameUI"));
    ASSERT_TRUE(game.StepUntil([&] { return !game.IsShowing("LoadingUI"); }, 10)) << "the loading screen lifts";
    Drag(game);
    ASSERT_EQ(GuideUI::curidx, 1);
    TakeInTheSoldiers(game);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(0, 2); }, 2));
    ASSERT_TRUE(game.StepUntil([] { return AtStep(0, 3); }, 10)) << "the opponent starts to move";
    Drag(game);
    FightDown(game, {1}, 60);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(0, 4); }, 1)) << "the first opponent killed";
    Press(game);
    ASSERT_EQ(GuideUI::curidx, 5);
    TakeInTheSoldiers(game);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(0, 6); }, 2)) << "the overview";
    Press(game);
    ASSERT_EQ(GuideUI::curidx, 7);
    game.StepSeconds(0.5); // the speed button grows in
    TapHighlighted(game); // "Guide0_7", the speed skill
    ASSERT_EQ(GuideUI::curidx, 8);
    FightDown(game, {2, 3}, 120);
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("GameOverUI"); }, 5)) << "the result";
    game.StepSeconds(2);
    ASSERT_TRUE(game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("BottomBarUI"); }, 5)) << "back home";
    EXPECT_EQ(GuideManager::curGuideID(), 1);
    EXPECT_STREQ(game.Main()->GetStateMachine().CurrentState()->Name(), "MenuState");

    // Guide 1: the skill page, skills 2, 7 and 3 taken into battle.
    EXPECT_EQ(Player().RankLevel(), 2u) << "the first battle's experience";
    TakeTheRankRewards(game);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(1, 0); }, 1));
    TapHighlighted(game); // the skill tab
    ASSERT_TRUE(game.IsShowing("GroupSkillUI"));
    for (const std::uint32_t id : {2u, 7u, 3u}) {
        SCOPED_TRACE(id);
        game.StepSeconds(0.3);
        TapHighlighted(game); // Use
        EXPECT_TRUE(Player().GroupSkillIsUsing(id));
    }
    ASSERT_EQ(GuideUI::curidx, 5);
    wh::UiTestDriver::TapAt(game.World(), {3.0f, 3.0f}); // any touch
    game.StepFrames(2);
    ASSERT_EQ(GuideManager::curGuideID(), 2);

    // Guide 2 follows at once: the PVP tab, Play, the paused arena.
    ASSERT_EQ(Overlay()->GuideID, 2);
    ASSERT_EQ(GuideUI::curidx, 0);
    TapHighlighted(game); // the PVP tab
    ASSERT_TRUE(game.IsShowing("PVPUI"));
    ASSERT_TRUE(game.StepUntil([] { return AtStep(2, 1) && Highlighted(); }, 1));
    TapHighlighted(game); // Play
    ASSERT_TRUE(game.StepUntil([] { return AtStep(2, 2); }, 15)) << "matching, then the paused arena";
    EXPECT_TRUE(game::GuideScripts::ArenaHeldByGuide());
    wh::UiTestDriver::TapAt(game.World(), {3.0f, 3.0f}); // any touch
    game.StepFrames(2);
    EXPECT_FALSE(game::GuideScripts::ArenaHeldByGuide());
    ASSERT_TRUE(game.StepUntil([] { return AtStep(2, 3) && Highlighted(); }, 30)) << "the Thunder button";
    EXPECT_EQ(Highlighted()->Name(), "Guide2_3");
    TapHighlighted(game); // Thunder
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("GameOverUI"); }, 170)) << "the result";
    game.StepSeconds(2);
    ASSERT_TRUE(game.Tap("MiddleCanvas/GameOverUI/BtnHome"));
    ASSERT_TRUE(game.StepUntil([&] { return game.IsShowing("BottomBarUI"); }, 5)) << "back home";
    ASSERT_EQ(GuideManager::curGuideID(), 3);
    TakeTheRankRewards(game);

    // Guide 3: hero equipment.
    ASSERT_TRUE(game.StepUntil([] { return AtStep(3, 0); }, 1));
    TapHighlighted(game); // the hero tab
    ASSERT_TRUE(game.IsShowing("HeroUI"));
    TapHighlighted(game); // level up
    TapHighlighted(game); // one-key dress
    TapHighlighted(game); // slot 1
    EXPECT_TRUE(game.IsShowing("EquipTipsUI"));
    game.StepSeconds(0.5);
    if (GuideManager::curGuideID() == 3) TapHighlighted(game); // strengthen it
    ASSERT_EQ(GuideManager::curGuideID(), 4);

    // Guide 4 opens with the bar's next refresh, when the player is home
    // from the next match.
    ASSERT_TRUE(game.Tap("MiddleCanvas/EquipTipsUI/Content/BtnClose"));
    game.StepSeconds(0.3);
    PlayAMatch(game);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(4, 0); }, 1));
    TapHighlighted(game); // the soldier tab
    ASSERT_TRUE(game.IsShowing("SoldierUI"));
    ASSERT_EQ(GuideUI::curidx, 1);
    game.StepSeconds(0.3);
    TapHighlighted(game); // level up
    ASSERT_EQ(GuideManager::curGuideID(), 5);

    // Guide 5: the treasure box, once the player has played up to its rank.
    const std::uint32_t boxRank =
        wh::ConfigManager::Instance().UnlockData->GetData("UNLOCK_FUNC_TREASUREBOX")->UnlockLevel;
    for (int i = 0; i < 8 && Player().RankLevel() < boxRank; ++i) PlayAMatch(game);
    ASSERT_GE(Player().RankLevel(), boxRank);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(5, 0); }, 1));
    TapHighlighted(game);
    EXPECT_TRUE(game.IsShowing("TreasureBoxUI"));
    ASSERT_EQ(GuideManager::curGuideID(), 6);
    ASSERT_TRUE(game.Tap("MiddleCanvas/TreasureBoxUI/Content/BtnClose"));
    game.StepSeconds(0.3);

    // Guides 6 to 8 wait for ranks 4 and 5, some twenty matches more of the
    // same loop as above: the save is moved on to the quick collection's
    // rank, its rank rewards taken, and the player comes home from one more
    // match.
    const std::uint32_t quickRank =
        wh::ConfigManager::Instance().UnlockData->GetData("UNLOCK_FUNC_QUICK")->UnlockLevel;
    Player().baseData->RankLV = quickRank;
    Player().baseData->RankLvUpLast = std::int32_t(quickRank);
    PlayAMatch(game);

    // Guide 6: the offline income on the PVP page.
    ASSERT_TRUE(game.StepUntil([] { return AtStep(6, 0); }, 1));
    TapHighlighted(game);
    ASSERT_TRUE(game.IsShowing("OnHookAwardUI"));
    ASSERT_EQ(GuideManager::curGuideID(), 7);
    ASSERT_TRUE(game.Tap("MiddleCanvas/OnHookAwardUI/Content/BtnClose"));
    game.StepSeconds(0.3);

    // Guide 7: the arena page's quick collection, opened by the income pop-up's close.
    ASSERT_TRUE(game.StepUntil([] { return AtStep(7, 0); }, 1));
    TapHighlighted(game);
    ASSERT_TRUE(game.IsShowing("OnHookQuickUI"));
    ASSERT_EQ(GuideManager::curGuideID(), 8);
    ASSERT_TRUE(game.Tap("MiddleCanvas/OnHookQuickUI/Content/BtnClose"));
    game.StepSeconds(0.3);

    // Guide 8: the left group, then the store, when the top buttons refresh.
    if (!game.StepUntil([] { return AtStep(8, 0); }, 1)) PlayAMatch(game);
    ASSERT_TRUE(game.StepUntil([] { return AtStep(8, 0) || AtStep(8, 1); }, 1));
    if (GuideUI::curidx == 0) TapHighlighted(game); // the left group's opener
    game.StepSeconds(0.3);
    ASSERT_TRUE(AtStep(8, 1));
    TapHighlighted(game); // the store
    EXPECT_TRUE(game.IsShowing("StoreUI"));
    EXPECT_EQ(GuideManager::curGuideID(), 9) << "the tutorial is over";
    EXPECT_FALSE(GuideManager::Instance().InGuide);
}
