// The tutorial from a fresh save, played through taps on the controls the
// overlay highlights, as far as this build's screens go. Where a screen the
// tutorial passes through is not in the build yet, the test says which and
// carries the saved progress on the way that screen would.
#include <filesystem>
#include <string>

#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/FHeroData.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomeShellSupport.h"
#include "game/ui/home/CircleShaderController.h"
#include "game/ui/home/CommonBtnUI.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"
#include "support/GameHarness.h"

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
    ASSERT_TRUE(tap.Hit == target || tap.Hit->GetTransform().IsChildOf(target->GetTransform()))
        << target->Name() << " at (" << at.x << ", " << at.y << ") is under " << tap.Hit->Name();
    game.StepFrames(2);
}

/// Where a missing screen would take the player: the saved guide id moves
/// on and the home opens again.
void HomeAgain(GameHarness& game, int guide, std::uint32_t rank) {
    Player().baseData->RankLV = rank;
    Player().baseData->RankLvUpLast = std::int32_t(rank);
    Player().SetCurGuideID(guide);
    GuideManager::Instance().InGuide = false;
    for (const char* screen : {"BottomBarUI", "CommonBtnUI", GuideUI::NAME, "FarLevelUI", "PVPUI", "HeroUI",
                               "GroupSkillUI", "SoldierUI", "EquipTipsUI", "TreasureBoxUI", "StoreUI"})
        game::UIManager::Instance().CloseGameUI(screen);
    game.StepFrames(1);
    game.Show("BottomBarUI");
    game.Show(game::CommonBtnUI::NAME);
    game.StepSeconds(0.3);
}

} // namespace

TEST(TutorialFirstRun, ThroughTheHighlightedControls) {
    // Pages of the home that are not in this build are empty stand-ins.
    game::test::StandInAssets assets(
        {"FarLevelUI", "PVPUI", "RankLevelUPUI", "ChapterAwardUI", "WelfareUI", "ScenarioUI"});
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("warhost-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    struct Cleanup {
        std::filesystem::path dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{save};
    GameHarnessOptions options = assets.Options();
    options.dataDir = save;
    {
        GameHarness game{options};
        game.StepFrames(3);

        // A fresh save is at guide 0, the first battle. Its battle screen
        // ("GameUI": the joystick, the speed-skill button "Guide0_7") and the
        // result screen ("GameOverUI", whose Home ends guide 0) are not in this
        // build: start-up keeps the first battle ahead and opens the home. The
        // battle's own steps are played in FirstBattle.StepsInOrder.
        EXPECT_EQ(GuideManager::curGuideID(), 0);
        EXPECT_TRUE(game.LogContains("the first battle cannot be played yet", wh::LogLevel::Warning));

        // Guide 1: the skill page, skills 2, 7 and 3 taken into battle.
        HomeAgain(game, 1, 10); // skill 7 unlocks at grade 10
        for (const std::uint32_t id : {2u, 7u, 3u})
            Player().GetGroupSkillByID(id);
        ASSERT_TRUE(game.IsShowing(GuideUI::NAME));
        ASSERT_EQ(Overlay()->GuideID, 1);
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

        // Guide 2 follows at once: the PVP tab.
        ASSERT_EQ(Overlay()->GuideID, 2);
        game::UIManager::Instance().CloseGameUI("GroupSkillUI");
        game.StepFrames(1);
        if (GuideUI::curidx == 0) TapHighlighted(game); // the PVP tab
        EXPECT_EQ(GuideUI::curidx, 1);
        // Its Play button is on "PVPUI" ("BtnPlayPVP"), the arena's steps on the
        // battle screen ("Guide2_3", "Guide2_4") and its end on the result
        // screen: none of them is in this build.
        EXPECT_EQ(Highlighted(), nullptr);
        EXPECT_TRUE(game.LogContains("没有找到引导高亮位置BtnPlayPVP|BtnPlayPVE", wh::LogLevel::Error));

        // Guide 3: hero equipment, from a level-1 hero with a weapon in the bag.
        Player().SetGoldNum(1e9);
        for (const wh::EquipDegreeData* row : wh::ConfigManager::Instance().EquipDegreeData->GetDataList())
            if (row && row->ID / 1000 == 1) {
                Player().AddEquip(row->ID);
                break;
            }
        HomeAgain(game, 3, 3);
        ASSERT_EQ(Overlay()->GuideID, 3);
        TapHighlighted(game); // the hero tab
        ASSERT_TRUE(game.IsShowing("HeroUI"));
        ASSERT_EQ(GuideUI::curidx, 1);
        TapHighlighted(game); // level up
        ASSERT_EQ(GuideUI::curidx, 2);
        TapHighlighted(game); // one-key dress
        ASSERT_EQ(GuideUI::curidx, 3);
        TapHighlighted(game); // slot 1
        EXPECT_TRUE(game.IsShowing("EquipTipsUI"));
        game.StepSeconds(0.5);
        if (GuideManager::curGuideID() == 3) TapHighlighted(game); // strengthen it
        ASSERT_EQ(GuideManager::curGuideID(), 4);
    }

    // Guide 4 opens when the soldier tab's lock opens while guide 4 is
    // current. This player's lock opened at an earlier rank, so the guide
    // waits for the next start of the game, whose bar opens the lock afresh.
    GameHarness game{options};
    game.StepFrames(3);
    game.StepSeconds(0.3);
    ASSERT_EQ(GuideManager::curGuideID(), 4);
    ASSERT_TRUE(game.IsShowing(GuideUI::NAME));
    ASSERT_EQ(Overlay()->GuideID, 4);
    TapHighlighted(game); // the soldier tab
    ASSERT_TRUE(game.IsShowing("SoldierUI"));
    ASSERT_EQ(GuideUI::curidx, 1);
    game.StepSeconds(0.3);
    TapHighlighted(game); // level up
    ASSERT_EQ(GuideManager::curGuideID(), 5);

    // Guide 5: the treasure box.
    HomeAgain(game, 5, 3);
    ASSERT_EQ(Overlay()->GuideID, 5);
    TapHighlighted(game);
    EXPECT_TRUE(game.IsShowing("TreasureBoxUI"));
    ASSERT_EQ(GuideManager::curGuideID(), 6);

    // Guides 6 and 7 point at the income and quick-get buttons of "PVPUI"
    // and the chapter map, which are not in this build.

    // Guide 8: the left group, then the store.
    HomeAgain(game, 8, 4);
    ASSERT_EQ(Overlay()->GuideID, 8);
    TapHighlighted(game); // the left group's opener
    game.StepSeconds(0.3);
    TapHighlighted(game); // the store
    EXPECT_TRUE(game.IsShowing("StoreUI"));
    EXPECT_EQ(GuideManager::curGuideID(), 9) << "the tutorial is over";
    EXPECT_FALSE(GuideManager::Instance().InGuide);
}
