// The hero screen's assist tab: its slot cells on a fresh player, an unlock
// that survives a restart, the video slot levelled by its reward, a hero
// replaced through the chooser, and the totals.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/framework/FloatExtension.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/HeroUI.h"
#include "game/ui/store/HeroHelpItem.h"

using game::HeroHelpItem;
using game::HeroUI;
using namespace game::test;

namespace {

wh::HeroHelpData& HelpRow(std::uint32_t slot, int level) {
    return *wh::ConfigManager::Instance().HeroHelpData->GetData(slot * 1000 + std::uint32_t(level));
}

std::string Cell(std::uint32_t slot, const std::string& child = "") {
    std::string path = "BottomCanvas/HeroUI/ContentHelp/HelpParent/HeroHelpItem" + std::to_string(slot);
    return child.empty() ? path : path + "/" + child;
}

bool CellShows(std::uint32_t slot, const std::string& child) {
    return Shown(HeroUI::NAME, Cell(slot, child).substr(std::string("BottomCanvas/HeroUI/").size()));
}

/// The hero screen on its assist tab.
void ShowHelpTab(GameHarness& game) {
    game.Show(HeroUI::NAME);
    ASSERT_TRUE(game.Tap("BottomCanvas/HeroUI/Tabs/ToggleHelp"));
    ASSERT_TRUE(Shown(HeroUI::NAME, "ContentHelp"));
}

} // namespace

// A fresh player: every cell is locked, numbered in child order, with its
// unlock grade, the unlock button and the price of its level-0 row.
TEST(HeroUIHelpTab, FreshPlayerSeesEverySlotLocked) {
    GameHarness game;
    Started(game);
    ShowHelpTab(game);
    const auto& cells = Screen<HeroUI>()->HelpItems();
    ASSERT_EQ(cells.size(), 4u);
    for (std::uint32_t slot = 1; slot <= cells.size(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(cells[slot - 1].Get()->HelpIdx, slot);
        const wh::HeroHelpData& locked = HelpRow(slot, 0);
        EXPECT_TRUE(CellShows(slot, "Lock"));
        EXPECT_FALSE(CellShows(slot, "BtnChooseHero"));
        EXPECT_EQ(game.Text(Cell(slot, "TextTipState")), wh::Format(ConstText(128), locked.UnlockGrade));
        EXPECT_EQ(game.Text(Cell(slot, "BtnLevelUp/TextLevelUp")), ConstText(126));
        EXPECT_EQ(game.Text(Cell(slot, "Price/Gold/Text")),
                  wh::FloatExtension::ToShortFormat(locked.SpendNum));
    }
    EXPECT_EQ(game.Text("BottomCanvas/HeroUI/ContentHelp/TextHelpAttack"), wh::Format(ConstText(132), "0"));
}

// Unlocking slot 1 for gold on the tab takes the price, opens the slot (the
// empty mark and the choose button) and is found again after a restart.
TEST(HeroUIHelpTab, UnlockOnTheTabSurvivesARestart) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "warhost_help_tab_unlock";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        GameHarness game{OnFolder(dir)};
        Started(game);
        const wh::HeroHelpData locked = HelpRow(1, 0); // the tables load with the game
        Player().SetGoldNum(locked.SpendNum + 100.0);
        Player().baseData->RankLV = std::uint32_t(locked.UnlockGrade);
        ShowHelpTab(game);
        ASSERT_TRUE(game.Tap(Cell(1, "BtnLevelUp")));
        EXPECT_DOUBLE_EQ(Player().GoldNum(), 100.0);
        EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, 1);
        EXPECT_TRUE(CellShows(1, "Null"));
        EXPECT_TRUE(CellShows(1, "BtnChooseHero"));
        EXPECT_FALSE(CellShows(1, "Lock"));
        EXPECT_EQ(game.Text(Cell(1, "TextSlotLevel")), "1");
        EXPECT_EQ(game.Text(Cell(1, "BtnLevelUp/TextLevelUp")), ConstText(127));
        EXPECT_TRUE(CellShows(2, "Lock")) << "only the slot pressed opens";
    }
    GameHarness again{OnFolder(dir)};
    Started(again);
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, 1);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 100.0);
    std::filesystem::remove_all(dir);
}

// A video-priced slot waits for its video; the reward levels the slot that
// asked for it, even when another slot's level-up was pressed meanwhile,
// and a reward for another placement levels nothing.
TEST(HeroUIHelpTab, VideoRewardLevelsTheSlotThatAskedForIt) {
    GameHarness game;
    Started(game);
    HelpRow(2, 0).SpendType = int(wh::SpendTypeEnum::AD);
    HelpRow(2, 0).mSpendType = wh::SpendTypeEnum::AD;
    Player().baseData->RankLV = 60;
    Player().SetGoldNum(0);
    ShowHelpTab(game);
    HeroHelpItem::ADLevelUpSlot = 0;
    ASSERT_TRUE(game.Tap(Cell(2, "BtnLevelUp")));
    EXPECT_EQ(HeroHelpItem::ADLevelUpSlot, 2u);
    EXPECT_EQ(Player().helpData->GetDataBySlot(2).SlotLv, 0) << "nothing before the reward";
    ASSERT_TRUE(game.Tap(Cell(1, "BtnLevelUp"))); // slot 1 is priced in gold, which is short
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, 0);

    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string(HeroUI::PlacementLevelUp));
    EXPECT_EQ(Player().helpData->GetDataBySlot(2).SlotLv, 0);
    game::GameADManager::eventAwardVideoCallBack.Invoke(std::string(HeroUI::PlacementHelpSlot));
    game.StepFrames(1);
    EXPECT_EQ(Player().helpData->GetDataBySlot(2).SlotLv, 1);
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, 0);
    EXPECT_TRUE(CellShows(2, "BtnChooseHero")) << "the tab refreshed after the reward";
    EXPECT_EQ(game.Text(Cell(2, "TextSlotLevel")), "1");
}

// A hero with attack 1000 in a slot of share 500 reads 5.00 % and lends +50
// attack; replacing it through the chooser moves it and the tab follows the
// chooser's message.
TEST(HeroUIHelpTab, ReplaceThroughTheChooserAndTheTotals) {
    GameHarness game;
    Started(game);
    FHeroData& a = Player().heroData->AddHero(12, 1);
    FHeroData& b = Player().heroData->AddHero(13, 1);
    for (FHeroData* hero : {&a, &b}) {
        wh::NPCLevelData& row = LevelRow(hero->HeroID, 1);
        row.Attack = 1000, row.Defence = 0, row.HP = 0;
        for (std::uint32_t id : game::CommonFunction::GetNPCData(hero->HeroID)->Skills)
            if (wh::SkillData* skill = wh::ConfigManager::Instance().SkillData->GetData(id))
                skill->UnlockLV = 99;
    }
    for (std::uint32_t slot : {1u, 2u}) {
        HelpRow(slot, 1).HelpAdd = 500;
        Player().helpData->GetDataBySlot(slot).SlotLv = 1;
    }
    Player().helpData->UseHero(2, a.UID);
    ShowHelpTab(game);
    EXPECT_EQ(game.Text(Cell(2, "TextCurValue")), "5.00%");
    EXPECT_EQ(game.Text(Cell(2, "TextTipState")), ConstText(130));
    EXPECT_TRUE(CellShows(2, "Have"));
    EXPECT_EQ(game.Text(Cell(1, "TextTipState")), ConstText(129));
    EXPECT_EQ(game.Text("BottomCanvas/HeroUI/ContentHelp/TextHelpAttack"), wh::Format(ConstText(132), "50"));
    const wh::AttributeData lent = Player().GetHeroHelpData();
    EXPECT_FLOAT_EQ(lent.Attack, 50.0f);
    EXPECT_EQ(game.Text("BottomCanvas/HeroUI/ContentHelp/TextHelpCombat"),
              wh::FloatExtension::ToShortFormat(
                  game::CommonFunction::CombatHeroHelp(lent.Attack, lent.Defense, lent.HP)));

    // Slot 1's chooser: a sits in slot 2, so Replace moves it here.
    ASSERT_TRUE(game.Tap(Cell(1, "BtnChooseHero")));
    auto* chooser = Screen<game::HelpChooseHeroUI>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(game.IsShowing(game::HelpChooseHeroUI::NAME));
    game::HelpChooseHeroItem* rowA = nullptr;
    for (const auto& r : chooser->Rows())
        if (r.Get()->GetObject().ActiveSelf() && r.Get()->HeroUID() == a.UID) rowA = r.Get();
    ASSERT_NE(rowA, nullptr);
    rowA->BtnEvent_Replace();
    game.StepFrames(1);
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).HeroUID, a.UID);
    EXPECT_EQ(Player().helpData->GetDataBySlot(2).HeroUID, 0u);
    EXPECT_EQ(game.Text(Cell(1, "TextTipState")), ConstText(130));
    EXPECT_EQ(game.Text(Cell(2, "TextTipState")), ConstText(129));
    EXPECT_FALSE(CellShows(2, "Have"));
    EXPECT_EQ(game.Text("BottomCanvas/HeroUI/ContentHelp/TextHelpAttack"), wh::Format(ConstText(132), "50"));
}
