#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "HomeShellSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/data/PlayerDataMap.h"
#include "game/data/RedPointManager.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/ui/home/BottomBarItem.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/home/FuncUnlockItem.h"
#include "game/ui/home/LockItem.h"
#include "support/GameHarness.h"

using game::BottomBarUI;
using game::test::PageShows;

namespace {

const std::vector<std::string> Pages = {"FarLevelUI", "HeroUI",        "PVPUI",          "GroupSkillUI",
                                        "SoldierUI",  "RankLevelUPUI", "ChapterAwardUI", "WelfareUI"};

BottomBarUI* Bar() {
    return game::UIManager::Instance().GetGameUIBase<BottomBarUI>(BottomBarUI::NAME);
}

bool Saw(const std::string& show) {
    return std::find(PageShows().begin(), PageShows().end(), show) != PageShows().end();
}

/// A player past the tutorial at `rank`, with the home reopened on that rank.
void AtRank(GameHarness& game, std::uint32_t rank) {
    game::PlayerData& player = *game::PlayerData::Existing();
    player.baseData->RankLV = rank;
    player.baseData->RankLvUpLast = std::int32_t(rank);
    player.SetCurGuideID(9);
    game::UIManager::Instance().CloseGameUI(BottomBarUI::NAME);
    for (const char* page : {"FarLevelUI", "HeroUI", "PVPUI", "GroupSkillUI", "SoldierUI"})
        game::UIManager::Instance().CloseGameUI(page); // whoever leaves the home closes the page
    game.StepSeconds(0.1);
}

} // namespace

// Each tab opens its one page and closes the others; the PVE and PVP pages
// come with the top buttons; "EquipUI" selects the hero tab. A selected tab
// is wide with its title, the others narrow.
TEST(BottomBarUI, TabTable) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    AtRank(game, 9);
    game.Show(BottomBarUI::NAME);
    ASSERT_TRUE(game.IsShowing(BottomBarUI::NAME));
    EXPECT_TRUE(game.IsShowing("PVPUI")) << "the arena tab is the first home page";
    EXPECT_TRUE(game.IsShowing("CommonBtnUI"));
    const struct {
        const char* needopen;
        const char* tab;
        const char* page;
        bool topButtons;
    } cases[] = {{"EquipUI", "Hero", "HeroUI", false},         {"FarLevelUI", "Pve", "FarLevelUI", true},
                 {"GroupSkillUI", "Skill", "GroupSkillUI", false}, {"SoldierUI", "Soldier", "SoldierUI", false},
                 {"PVPUI", "Pvp", "PVPUI", true},              {"HeroUI", "Hero", "HeroUI", false}};
    const char* pages[] = {"FarLevelUI", "HeroUI", "PVPUI", "GroupSkillUI", "SoldierUI"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needopen);
        BottomBarUI::SwitchTo(c.needopen);
        EXPECT_EQ(BottomBarUI::needopen, "");
        for (const char* page : pages) EXPECT_EQ(game.IsShowing(page), std::string(page) == c.page) << page;
        EXPECT_EQ(game.IsShowing("CommonBtnUI"), c.topButtons);
        for (const char* tab : {"Pve", "Hero", "Pvp", "Skill", "Soldier"}) {
            auto* item = game::test::ViewComponent<game::BottomBarItem>(BottomBarUI::NAME, std::string("Bar/") + tab);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->IsOn(), std::string(tab) == c.tab) << tab;
            EXPECT_EQ(game::test::Shown(BottomBarUI::NAME, std::string("Bar/") + tab + "/Layout/ObjTitle"),
                      std::string(tab) == c.tab);
        }
    }
    // A tap on a tab switches the page the same way.
    ASSERT_TRUE(game.Tap("BottomCanvas/BottomBarUI/Bar/Pve"));
    EXPECT_TRUE(game.IsShowing("FarLevelUI"));
    EXPECT_FALSE(game.IsShowing("HeroUI"));
    // Hidden and shown again, the bar reopens the page of its selected tab.
    game::UIManager::Instance().CloseGameUI("FarLevelUI");
    game::UIManager::Instance().CloseGameUI(BottomBarUI::NAME);
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing("CommonBtnUI")) << "the bar takes the top buttons with it";
    game.Show(BottomBarUI::NAME);
    EXPECT_TRUE(game.IsShowing("FarLevelUI"));
}

// A tab below the player's grade is covered by its lock: a tap shows the
// lock tip and opens nothing; at the grade the lock steps aside.
TEST(BottomBarUI, LockedTabsTellTheirUnlockGrade) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    AtRank(game, 1);
    game.Show(BottomBarUI::NAME);
    game::LockItem* soldier = Bar()->Lock("Soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_FALSE(soldier->IsUnlock());
    EXPECT_TRUE(game::test::Shown(BottomBarUI::NAME, "Bar/Soldier/BtnLockSoldier"));
    ASSERT_TRUE(game.Tap("BottomCanvas/BottomBarUI/Bar/Soldier/BtnLockSoldier"));
    EXPECT_FALSE(game.IsShowing("SoldierUI"));
    EXPECT_TRUE(game.LogContains(soldier->Data()->LockTip()));
    EXPECT_TRUE(Bar()->Lock("Pvp")->IsUnlock());

    AtRank(game, soldier->Data()->UnlockLevel);
    game.Show(BottomBarUI::NAME);
    EXPECT_TRUE(soldier->IsUnlock());
    EXPECT_FALSE(game::test::Shown(BottomBarUI::NAME, "Bar/Soldier/BtnLockSoldier"));
    ASSERT_TRUE(game.Tap("BottomCanvas/BottomBarUI/Bar/Soldier"));
    EXPECT_TRUE(game.IsShowing("SoldierUI"));
}

// On show the bar offers the rank-up reward, then the page, then the chapter
// reward; while the rank-up pop-up is up the rate offer, the guide and the
// sign-in wait for GUIDE_UPDATEGUIDE. The sign-in page opens by itself once
// per run.
TEST(BottomBarUI, PopUpOrderAndItsDeferralWhileRankUpIsUp) {
    game::test::StandInAssets assets(Pages);
    GameHarness game{assets.Options()};
    game.StepFrames(2);
    AtRank(game, 5);
    game::PlayerData& player = *game::PlayerData::Existing();
    player.baseData->RankLvUpLast = 4; // one rank reward waits
    player.mapData->needGetAward = {1};
    game::RedPointManager::Existing()->WelfareSignState = true;
    BottomBarUI::NeedOpenGotoMarket = true;
    BottomBarUI::CanOpenSign = true; // the first home of the run took it: start this run afresh
    game::UIManager::Instance().CloseGameUI("WelfareUI");
    PageShows().clear();
    game.Show(BottomBarUI::NAME);
    ASSERT_GE(PageShows().size(), 3u) << ::testing::PrintToString(PageShows());
    EXPECT_EQ(PageShows()[0], "RankLevelUPUI");
    EXPECT_EQ(PageShows()[1], "PVPUI");
    EXPECT_TRUE(PageShows()[2] == "ChapterAwardUI" || PageShows()[2] == "ScenarioUI") << PageShows()[2];
    EXPECT_FALSE(game.IsShowing("GotoMarketUI"));
    EXPECT_FALSE(Saw("WelfareUI [1]"));
    EXPECT_TRUE(BottomBarUI::NeedOpenGotoMarket) << "kept for later";
    EXPECT_TRUE(BottomBarUI::CanOpenSign);

    // The rank-up pop-up goes: the skipped checks run.
    game::UIManager::Instance().CloseGameUI("RankLevelUPUI");
    game::MessageCenter::Instance().SendNotification(game::MessageID::GUIDE_UPDATEGUIDE);
    EXPECT_TRUE(Saw("WelfareUI [1]")) << "the sign-in tab";
    EXPECT_FALSE(BottomBarUI::CanOpenSign);

    // Shown again with nothing up: the rate offer; the sign-in never again this run.
    player.baseData->RankLvUpLast = 5;
    player.mapData->needGetAward.clear();
    game::UIManager::Instance().CloseGameUI("WelfareUI");
    game::UIManager::Instance().CloseGameUI(BottomBarUI::NAME);
    game.StepSeconds(0.1);
    PageShows().clear();
    game.Show(BottomBarUI::NAME);
    EXPECT_TRUE(game.IsShowing("GotoMarketUI"));
    EXPECT_FALSE(BottomBarUI::NeedOpenGotoMarket);
    game::MessageCenter::Instance().SendNotification(game::MessageID::GUIDE_UPDATEGUIDE);
    EXPECT_FALSE(Saw("WelfareUI [1]")) << "once per run, even with its red point back";
}

// The shell's small widgets: the background splits the bottom canvas's
// height at its offset; an unlock row fills its tip and icon.
TEST(BottomBarUI, BackgroundSplitAndUnlockRow) {
    GameHarness game;
    game.StepFrames(3);
    auto* canvas = game.World().Find("/UIRoot/BottomCanvas")->GetComponent<wh::RectTransform>();
    ASSERT_NE(canvas, nullptr);
    const wh::Rect size = canvas->GetRect();
    auto* top = game::test::ViewComponent<wh::RectTransform>(BottomBarUI::NAME, "BG/BG_Top");
    auto* bottom = game::test::ViewComponent<wh::RectTransform>(BottomBarUI::NAME, "BG/BG_Bottom");
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->SizeDelta(), glm::vec2(size.Width, size.Height * 0.5f + 5.0f));
    EXPECT_EQ(bottom->SizeDelta(), glm::vec2(size.Width, size.Height * 0.5f - 5.0f));

    wh::SceneObject& row = game.World().CreateObject("Row", &canvas->GetTransform());
    row.AddComponent<wh::RectTransform>();
    wh::SceneObject& tip = game.World().CreateObject("textTip", &row.GetTransform());
    auto* text = tip.AddComponent<wh::Text>();
    wh::SceneObject& icon = game.World().CreateObject("ImgIcon", &row.GetTransform());
    auto* image = icon.AddComponent<wh::Image>();
    auto* item = row.AddComponent<game::FuncUnlockItem>();
    const wh::UnlockData* soldier = wh::ConfigManager::Instance().UnlockData->GetData("UNLOCK_FUNC_SOLDIER");
    ASSERT_NE(soldier, nullptr);
    item->SetValue(*soldier);
    EXPECT_EQ(text->GetText(), soldier->UnlockTip());
    EXPECT_EQ(image->Sprite(), "Image/" + soldier->Icon);
}
