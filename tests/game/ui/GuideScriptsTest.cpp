// The tutorial's guide scripts on the real overlay layout: which control
// each step highlights, what a done step leads to, the steps an advanced
// player passes at once, and guide 2's hold on the arena.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../battle/PastTheTutorial.h"
#include "HomeScreenSupport.h"
#include "HomeShellSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/battle/PVPLevel.h"
#include "game/data/FHeroData.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/CommonBtnUI.h"
#include "game/ui/home/GuideData.h"
#include "game/ui/home/GuideItem.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideScripts.h"
#include "game/ui/home/GuideUI.h"
#include "support/GameHarness.h"

using game::GuideManager;
using game::GuideRaycastType;
using game::GuideUI;

namespace {

GuideUI* Overlay() {
    return game::UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME);
}

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

/// The object the overlay's hole is over, or null.
wh::SceneObject* Highlighted() {
    GuideUI* ui = Overlay();
    game::CircleShaderController* mask = ui ? ui->circleShader() : nullptr;
    wh::RectTransform* target = mask ? mask->Target() : nullptr;
    return target ? &target->GetObject() : nullptr;
}

/// The TargetName of the step shown.
std::string StepTarget() {
    GuideUI* ui = Overlay();
    game::GuideItem* item = ui ? ui->Item(ui->GuideID) : nullptr;
    game::GuideData* step = item ? item->Step(GuideUI::curidx) : nullptr;
    return step ? step->TargetName : std::string();
}

/// A tap at the centre of the highlighted control, through the overlay's
/// touch filter like a player's finger.
bool TapHighlighted(GameHarness& game) {
    wh::SceneObject* target = Highlighted();
    if (!target) return false;
    glm::vec2 at{};
    wh::UiTestDriver::ScreenCenter(*target, at);
    const bool reached = wh::UiTestDriver::TapAt(game.World(), at).Reached;
    game.StepFrames(2);
    return reached;
}

/// A tap on the dimmed part, far from any highlighted control.
void TapDimmed(GameHarness& game) {
    wh::UiTestDriver::TapAt(game.World(), {3.0f, 3.0f});
    game.StepFrames(1);
}

/// The player on guide `guide` at `rank`, the home (bar and top buttons) shown afresh.
void Home(GameHarness& game, int guide, std::uint32_t rank = 5) {
    Player().baseData->RankLV = rank;
    Player().baseData->RankLvUpLast = std::int32_t(rank);
    Player().SetCurGuideID(guide);
    GuideManager::Instance().InGuide = false;
    for (const char* screen : {"BottomBarUI", "CommonBtnUI", GuideUI::NAME, "FarLevelUI", "PVPUI", "HeroUI",
                               "GroupSkillUI", "SoldierUI"})
        game::UIManager::Instance().CloseGameUI(screen);
    game.StepFrames(1);
    game.Show("BottomBarUI");
    game.Show(game::CommonBtnUI::NAME);
    game.StepSeconds(0.2); // the bar's guide opener runs 0.1 s after its refresh
}

const std::vector<std::string> Pages = {"FarLevelUI", "PVPUI",      "RankLevelUPUI", "ChapterAwardUI",
                                        "WelfareUI",  "ScenarioUI", "TreasureBoxUI"};

} // namespace

// Every step of guides 1 to 8 points at a control the player can reach, by
// its screen path or its name, and says something.
TEST(GuideScripts, StepDataOfEveryGuide) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(GuideUI::NAME);
    GuideUI* ui = Overlay();
    ASSERT_NE(ui, nullptr);
    const int expected[] = {9, 6, 5, 5, 2, 1, 1, 1, 2};
    for (int g = 0; g < GuideUI::GuideCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(ui->StepCount(g), expected[g]);
        for (int s = 0; s < ui->StepCount(g); ++s) {
            const game::GuideData* step = ui->Item(g)->Step(s);
            ASSERT_NE(step, nullptr);
            EXPECT_NE(step->DialogueID, 0u) << "step " << s;
            if (g > 0) {
                EXPECT_FALSE(step->TargetName.empty()) << "step " << s;
            }
        }
    }
    const struct {
        int guide, step;
        const char* target;
    } names[] = {{2, 3, "Guide2_3"}, {2, 4, "Guide2_4"}, {5, 0, "Guide5_0"}, {8, 0, "Guide8_0"}};
    for (const auto& n : names)
        EXPECT_EQ(ui->Item(n.guide)->Step(n.step)->TargetName, n.target);
}

// A target names alternatives and screen paths; the first active one wins.
TEST(GuideScripts, TargetLookup) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(game::CommonBtnUI::NAME);
    wh::SceneObject* opener = game::test::ViewObject(game::CommonBtnUI::NAME, "Left/Guide8_0/BtnOpen");
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(GuideUI::FindTarget("CommonBtnUI/Left/Guide8_0/BtnOpen"), opener);
    EXPECT_EQ(GuideUI::FindTarget("Nowhere|CommonBtnUI/Left/Guide8_0/BtnOpen"), opener);
    EXPECT_EQ(GuideUI::FindTarget("Guide8_0"),
              game::test::ViewObject(game::CommonBtnUI::NAME, "Left/Guide8_0"));
    EXPECT_EQ(GuideUI::FindTarget("HeroUI/ContentHero/Equip/Slot1"), nullptr) << "the hero page is not shown";
    EXPECT_EQ(GuideUI::FindTarget("CommonBtnUI/Left/Content/BtnStore"), nullptr)
        << "the left group is closed";
    EXPECT_EQ(GuideUI::FindTarget(""), nullptr);
}

// Guide 4 opens on the bar's refresh whenever its tab is open, also when the
// tab opened before guide 4 came (a rank gained in guide 2's battle): the
// player would otherwise never meet guides 4 to 8.
TEST(GuideScripts, SoldierGuideOpensWhenItsTabOpenedInAnEarlierGuide) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    Home(game, 3); // the soldier tab opens while guide 3 is current
    game::UIManager::Instance().CloseGameUI(GuideUI::NAME);
    Player().SetCurGuideID(4);
    GuideManager::Instance().InGuide = false;
    game::UIManager::Instance().CloseGameUI("BottomBarUI");
    game.StepFrames(1);
    game.Show("BottomBarUI");
    game.StepSeconds(0.2);
    ASSERT_TRUE(game.IsShowing(GuideUI::NAME));
    EXPECT_EQ(Overlay()->GuideID, 4);
    EXPECT_EQ(GuideUI::curidx, 0);
    EXPECT_EQ(StepTarget(), "BottomBarUI/Bar/Soldier");
    EXPECT_TRUE(GuideManager::Instance().InGuide);

    // A later refresh with the step up shows it again, it does not skip it.
    game.Show("BottomBarUI");
    game.StepSeconds(0.2);
    EXPECT_EQ(GuideUI::curidx, 0);
}

// Guides 4 to 8 one by one on the home: the step shown highlights its
// control, a tap on it works the control, and the finishing rules: the
// step before the last only clears, the last raises the guide id.
TEST(GuideScripts, HomeFunctionGuides) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    GuideManager& guides = GuideManager::Instance();

    // Guide 4: the soldier tab, then a level-up on the soldier page.
    Home(game, 4);
    guides.OpenGuide(4);
    game.StepFrames(2);
    EXPECT_EQ(StepTarget(), "BottomBarUI/Bar/Soldier");
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_TRUE(Overlay()->OverlayShown());
    TapDimmed(game);
    EXPECT_EQ(GuideUI::curidx, 0) << "LightValid: the dimmed part does nothing";
    ASSERT_TRUE(TapHighlighted(game));
    EXPECT_TRUE(game.IsShowing("SoldierUI"));
    EXPECT_EQ(GuideUI::curidx, 1);
    game.StepFrames(2);
    EXPECT_EQ(Highlighted(), game::test::ViewObject("SoldierUI", "Top/BtnLevelUpGold"));
    guides.CloseGuide(4); // a soldier level-up
    EXPECT_EQ(GuideManager::curGuideID(), 5);
    EXPECT_FALSE(guides.InGuide);

    // Guide 5: the gift box.
    Home(game, 5);
    guides.OpenGuide(5);
    game.StepFrames(2);
    EXPECT_EQ(Highlighted(), game::test::ViewObject(game::CommonBtnUI::NAME, "Guide5_0"));
    ASSERT_TRUE(TapHighlighted(game));
    EXPECT_TRUE(game.IsShowing("TreasureBoxUI"));
    EXPECT_EQ(GuideManager::curGuideID(), 6);
    EXPECT_FALSE(game.IsShowing(GuideUI::NAME));

    // Guides 6 and 7: one step each, done by their button's screen.
    for (const int g : {6, 7}) {
        SCOPED_TRACE(g);
        Player().SetCurGuideID(g);
        guides.OpenGuide(g);
        EXPECT_EQ(Overlay()->GuideID, g);
        EXPECT_EQ(GuideUI::curidx, 0);
        guides.CloseGuide(g);
        EXPECT_EQ(GuideManager::curGuideID(), g + 1);
        game.StepFrames(1);
        EXPECT_FALSE(game.IsShowing(GuideUI::NAME));
    }

    // Guide 8: the left group's opener, then the store button 0.2 s later.
    Home(game, 8);
    guides.OpenGuide(8);
    game.StepFrames(2);
    EXPECT_EQ(Highlighted(), game::test::ViewObject(game::CommonBtnUI::NAME, "Left/Guide8_0"));
    ASSERT_TRUE(TapHighlighted(game));
    EXPECT_EQ(GuideUI::curidx, 1);
    game.StepSeconds(0.3);
    EXPECT_EQ(Highlighted(), game::test::ViewObject(game::CommonBtnUI::NAME, "Left/Content/BtnStore"));
    ASSERT_TRUE(TapHighlighted(game));
    EXPECT_TRUE(game.IsShowing("StoreUI"));
    EXPECT_EQ(GuideManager::curGuideID(), 9) << "the tutorial is over";
    EXPECT_FALSE(guides.InGuide);
}

// Guide 8 opened while the left group is open already: step 0 clears
// itself and the guide waits; opening the group again shows step 1.
TEST(GuideScripts, StoreGuideWithTheLeftGroupOpen) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    Home(game, 8);
    GuideManager::Instance().InGuide = false;
    game::UIManager::Instance().CloseGameUI(GuideUI::NAME);
    ASSERT_TRUE(game.Tap("MiddleCanvas/CommonBtnUI/Left/Guide8_0/BtnOpen").Reached);
    game.StepSeconds(0.5);
    ASSERT_FALSE(game::test::Shown(game::CommonBtnUI::NAME, "Left/Guide8_0/BtnOpen"));

    GuideManager::Instance().OpenGuide(8);
    game.StepFrames(2);
    EXPECT_EQ(GuideUI::curidx, 0);
    EXPECT_TRUE(Overlay()->StepDone());
    EXPECT_FALSE(Overlay()->OverlayShown()) << "nothing swallows the touches";
    EXPECT_EQ(GuideManager::curGuideID(), 8);
    EXPECT_TRUE(GuideManager::Instance().InGuide);

    ASSERT_TRUE(game.Tap("MiddleCanvas/CommonBtnUI/Left/BtnClose").Reached);
    game.StepSeconds(0.5);
    ASSERT_TRUE(game.Tap("MiddleCanvas/CommonBtnUI/Left/Guide8_0/BtnOpen").Reached);
    game.StepSeconds(0.3);
    EXPECT_EQ(GuideUI::curidx, 1);
    EXPECT_TRUE(Overlay()->OverlayShown());
    EXPECT_EQ(Highlighted(), game::test::ViewObject(game::CommonBtnUI::NAME, "Left/Content/BtnStore"));
}

// Guide 3's steps pass at once when the hero is past them: by the hero's
// level and slot 1 (worn, its level record, levelled).
TEST(GuideScripts, HeroGuideSkipsWhatIsDone) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    const struct {
        int level;
        bool worn;
        int slotLevel; ///< 0: no level record
        int shown;     ///< step shown after the opener, -1: the guide is done
        int afterTab;  ///< step shown after the next screen's call (the tab, a slot pressed), -1: done
    } cases[] = {
        {1, false, 0, 0, 1}, {2, false, 0, 0, 2}, {2, true, 1, 0, 3},
        {2, true, 0, 3, -1}, {1, true, 2, 0, 1},  {2, true, 2, -1, -1}, // the advanced player
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.worn) + " " +
                     std::to_string(c.slotLevel));
        game::FHeroData* hero = Player().GetHero(Player().CurUseHeroUID());
        ASSERT_NE(hero, nullptr);
        hero->Level = c.level;
        hero->AllEquip.Set(game::GuideScripts::GuideSlot, c.worn ? 1u : 0u);
        hero->SlotLevel = {};
        if (c.slotLevel > 0) hero->SlotLevel.Set(game::GuideScripts::GuideSlot, std::uint32_t(c.slotLevel));
        if (GuideUI* ui = Overlay()) ui->RestartGuide(); // a fresh overlay, as after a restart
        Home(game, 3);                                   // the bar opens the guide
        if (c.shown < 0) {
            EXPECT_EQ(GuideManager::curGuideID(), 4);
            EXPECT_FALSE(GuideManager::Instance().InGuide);
            EXPECT_EQ(Highlighted(), nullptr) << "no highlight on the way";
            continue;
        }
        EXPECT_EQ(GuideUI::curidx, c.shown);
        GuideManager::Instance().NextGuideIdx(3);
        game.StepFrames(1);
        if (c.afterTab < 0) {
            EXPECT_EQ(GuideManager::curGuideID(), 4) << "slot 1 has no level record: the last step passes";
            continue;
        }
        EXPECT_EQ(GuideUI::curidx, c.afterTab);
        EXPECT_FALSE(Overlay()->StepDone());
        EXPECT_EQ(GuideManager::curGuideID(), 3);
    }
}

// Guide 1 with skills 2, 7 and 3 already in use: every skill step passes at
// once; the last step takes any touch and guide 2 starts at once.
TEST(GuideScripts, SkillGuideWithTheSkillsInUse) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    Home(game, 1);
    for (const std::uint32_t id : {2u, 7u, 3u}) {
        Player().GetGroupSkillByID(id);
        Player().GroupSkillUse(id);
    }
    for (const std::uint32_t id : {2u, 7u, 3u})
        ASSERT_TRUE(Player().GroupSkillIsUsing(id)) << id;
    ASSERT_TRUE(game.IsShowing(GuideUI::NAME));
    EXPECT_EQ(Overlay()->GuideID, 1);
    EXPECT_EQ(GuideUI::curidx, 0);
    EXPECT_EQ(Highlighted(), game::test::ViewObject("BottomBarUI", "Bar/Skill"));
    ASSERT_TRUE(TapHighlighted(game));
    EXPECT_TRUE(game.IsShowing("GroupSkillUI"));
    EXPECT_EQ(GuideUI::curidx, 5) << "steps 1 to 4 were done already";
    EXPECT_EQ(Overlay()->circleShader()->RaycastType(), GuideRaycastType::OnlyBG);
    TapDimmed(game);
    EXPECT_EQ(GuideManager::curGuideID(), 2);
    EXPECT_TRUE(GuideManager::Instance().InGuide);
    EXPECT_EQ(Overlay()->GuideID, 2);
}

// Guide 1 for a new player: the skill tab, then Use on skill 2's row; the
// step after it passes once the skill is in use.
TEST(GuideScripts, SkillGuideUsesSkillTwo) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    Home(game, 1);
    for (const std::uint32_t id : {2u, 7u, 3u})
        Player().GetGroupSkillByID(id);
    ASSERT_FALSE(Player().GroupSkillIsUsing(2));
    ASSERT_TRUE(TapHighlighted(game)); // the skill tab
    ASSERT_EQ(GuideUI::curidx, 1);
    game.StepFrames(2);
    EXPECT_EQ(StepTarget(),
              "GroupSkillUI/Active/ScrollViewActive/Viewport/SkillParent_Active/GroupSkillItem2/BtnUse");
    ASSERT_NE(Highlighted(), nullptr);
    ASSERT_TRUE(TapHighlighted(game));
    EXPECT_TRUE(Player().GroupSkillIsUsing(2));
    EXPECT_EQ(GuideUI::curidx, 3) << "step 2 asks for skill 2 again: done at once";
    game.StepFrames(2);
    EXPECT_EQ(StepTarget(),
              "GroupSkillUI/Active/ScrollViewActive/Viewport/SkillParent_Active/GroupSkillItem7/BtnUse");
}

// A lost level during guide 2 restarts it: the next show is step 0 again.
TEST(GuideScripts, LostLevelRestartsTheFirstHomeBattle) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    Home(game, 2);
    ASSERT_NE(Overlay(), nullptr);
    ASSERT_EQ(Overlay()->GuideID, 2);
    // The home opens on a page: on the PVP page step 0 is done at once.
    const int firstStep = GuideUI::curidx;
    const std::string firstTarget = StepTarget();
    ASSERT_LE(firstStep, 1);
    GuideManager& guides = GuideManager::Instance();
    while (GuideUI::curidx < 3)
        guides.NextGuideIdx(2); // the tab, the map's Play, Thunder ready
    ASSERT_EQ(GuideUI::curidx, 3);
    guides.ClearGuide(2);   // the level is over
    guides.RestartGuide(2); // and lost
    EXPECT_FALSE(Overlay()->OverlayShown());
    Home(game, 2);
    EXPECT_EQ(Overlay()->GuideID, 2);
    EXPECT_EQ(GuideUI::curidx, firstStep) << "from step 0 again";
    EXPECT_EQ(StepTarget(), firstTarget);
    EXPECT_FALSE(Overlay()->StepDone());
    EXPECT_EQ(GuideManager::curGuideID(), 2);
}

// Guide 2's step 2 holds a running arena; on the PVE path there is no arena
// to hold. However step 2 ends (a touch, or step 3 opened over it), the
// arena is not left paused.
TEST(GuideScripts, FirstHomeBattleNeverLeavesTheArenaPaused) {
    // The chapter map's path: no arena runs.
    {
        game::test::StandInAssets assets(Pages);
        GameHarness game{assets.Options()};
        game.StepFrames(2);
        Home(game, 2);
        GuideManager& guides = GuideManager::Instance();
        for (int i = 0; i < 3 && GuideUI::curidx < 2; ++i)
            guides.NextGuideIdx(2); // the tab, the map's Play
        ASSERT_EQ(GuideUI::curidx, 2);
        EXPECT_FALSE(game::GuideScripts::ArenaHeldByGuide());
        EXPECT_FALSE(game::PVPLevel::HasInstance() && game::PVPLevel::Instance().mIsPause());
        guides.CloseGuide(2); // Play on the level pop-up
        EXPECT_FALSE(Overlay()->OverlayShown());
    }
    enum class End { Touch, StepThree, PlayersOwnPause };
    for (const End end : {End::Touch, End::StepThree, End::PlayersOwnPause}) {
        SCOPED_TRACE(int(end));
        GameHarness game{game::test::PastTheTutorial(3)};
        game.StepFrames(3);
        Player().SetCurGuideID(2);
        Player().GameType = game::EGameType::PVP;
        ASSERT_TRUE(game.Main()->ChangeState("GameState"));
        game::PVPLevel& arena = game::PVPLevel::Instance();
        for (int i = 0; i < 600 && arena.PlayState() != game::EGamePlayState::OnPlay; ++i)
            game.StepFrames(1);
        ASSERT_EQ(arena.PlayState(), game::EGamePlayState::OnPlay);
        for (int i = 0; i < 600 && !game.IsShowing("GameUI"); ++i) game.StepFrames(1);
        ASSERT_TRUE(game.IsShowing("GameUI"));
        GuideManager& guides = GuideManager::Instance();
        // The battle screen's show opened guide 2: no home bar in battle,
        // steps 0 and 1 pass at once.
        EXPECT_EQ(GuideUI::curidx, 1);
        EXPECT_FALSE(arena.mIsPause());
        guides.OpenGuide(2); // the battle screen's next show
        ASSERT_EQ(GuideUI::curidx, 2);
        EXPECT_TRUE(arena.mIsPause());
        EXPECT_TRUE(game::GuideScripts::ArenaHeldByGuide());
        if (end == End::PlayersOwnPause) {
            // The arena resumed by someone else, then paused by the player:
            // the next step leaves the player's pause alone.
            arena.OnResume();
            EXPECT_FALSE(game::GuideScripts::ArenaHeldByGuide());
            arena.OnPause();
            guides.NextGuideIdx(2);
            EXPECT_EQ(GuideUI::curidx, 3);
            EXPECT_TRUE(arena.mIsPause());
            continue;
        }
        if (end == End::StepThree) {
            guides.NextGuideIdx(2);
            EXPECT_EQ(GuideUI::curidx, 3);
        } else {
            TapDimmed(game);
            EXPECT_FALSE(Overlay()->OverlayShown());
        }
        EXPECT_FALSE(arena.mIsPause());
        EXPECT_FALSE(game::GuideScripts::ArenaHeldByGuide());
    }
}
