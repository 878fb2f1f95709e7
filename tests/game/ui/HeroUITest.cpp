#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/framework/FloatExtension.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/AttributeUpUI.h"
#include "game/ui/progression/HeroUI.h"

using game::HeroUI;
using namespace game::test;

namespace {

constexpr const char* Root = "BottomCanvas/HeroUI/";

HeroUI& Hero() {
    return *Screen<HeroUI>();
}

int LastLevel(std::uint32_t npc) {
    int level = 1;
    while (wh::ConfigManager::Instance().NPCLevelData->GetData(game::CommonFunction::NPCLevelID(npc, level + 1)))
        ++level;
    return level;
}

} // namespace

// A new player owns the first hero: the list is that hero, the next hero of
// the buy chain, then every listed hero in table order, each once.
TEST(HeroUI, ListsOwnedThenTheNextOfTheChainThenTheListedHeroes) {
    GameHarness game;
    Started(game);
    game.Show(HeroUI::NAME);
    ASSERT_TRUE(game.IsShowing(HeroUI::NAME));

    const auto& units = *wh::ConfigManager::Instance().NPCData;
    std::vector<std::uint32_t> expected{FirstHero().HeroID};
    const wh::NPCData* next = units.GetNextUnlockHero(Player().HeroCurUnlockID());
    ASSERT_NE(next, nullptr);
    expected.push_back(next->ID);
    for (const wh::NPCData* row : units.GetAllHeroInlist())
        if (std::find(expected.begin(), expected.end(), row->ID) == expected.end()) expected.push_back(row->ID);
    EXPECT_EQ(Hero().HeroList(), expected);
    EXPECT_EQ(Hero().CurHeroIdx(), 0);
    EXPECT_TRUE(Hero().IsHad());
    EXPECT_FALSE(Shown(HeroUI::NAME, "ContentHero/BtnUse")) << "the first hero is already in use";
    EXPECT_TRUE(Shown(HeroUI::NAME, "ContentHero/BtnUsed"));

    // A task jump to a hero level id preselects its hero at the next opening.
    game::UIManager::Instance().CloseGameUI(HeroUI::NAME);
    game.StepSeconds(0.3);
    HeroUI::SetNeedShowHeroID(next->ID * 1000 + 4);
    game.Show(HeroUI::NAME);
    EXPECT_EQ(Hero().ShownHeroID(), next->ID);
    EXPECT_EQ(HeroUI::NeedShowHeroID(), 0u);
    EXPECT_FALSE(Hero().IsHad());
    for (const char* stat : {"TextLevel", "TextHP", "TextDefence", "TextAttack", "TextCombat"})
        EXPECT_NE(game.Text(std::string(Root) + "ContentHero/Stats/" + stat), "") << stat;
    EXPECT_EQ(game.Text(std::string(Root) + "ContentHero/Stats/TextCombat"), ConstText(53));
}

// Level row Attack 100, Defence 50, HP 800 at level 3, no equipment, no
// unlocked skill: 5*100 + 3*50 + 8*3 + 800 = 1474.
TEST(HeroUI, CombatValueOfTheLevelRow) {
    GameHarness game;
    Started(game);
    FHeroData& hero = FirstHero();
    hero.Level = 3;
    wh::NPCLevelData& row = LevelRow(hero.HeroID, 3);
    row.Attack = 100, row.Defence = 50, row.HP = 800;
    for (std::uint32_t id : game::CommonFunction::GetNPCData(hero.HeroID)->Skills)
        if (wh::SkillData* skill = wh::ConfigManager::Instance().SkillData->GetData(id)) skill->UnlockLV = 99;
    game.Show(HeroUI::NAME);
    EXPECT_FLOAT_EQ(Hero().CurCombat(), 1474.0f);
    EXPECT_EQ(game.Text(std::string(Root) + "ContentHero/Stats/TextAttack"), "100");
    EXPECT_EQ(game.Text(std::string(Root) + "ContentHero/Stats/TextDefence"), "50");
    EXPECT_EQ(game.Text(std::string(Root) + "ContentHero/Stats/TextHP"), "800");
    EXPECT_EQ(game.Text(std::string(Root) + "ContentHero/Stats/TextCombat"), wh::FloatExtension::ToShortFormat(1474.0f));
}

// Without video buttons a video-priced level-up reads as gold with the same
// number; gold pays it, raises the level and opens the change pop-up.
TEST(HeroUI, VideoPriceFallsBackToGoldAndLevelsUp) {
    GameHarness game;
    Started(game);
    ASSERT_FALSE(game::GameADManager::AwardVideoBtnState()) << "no ads on the test device";
    FHeroData& hero = FirstHero();
    wh::NPCLevelData& row = LevelRow(hero.HeroID, hero.Level);
    row.SpendType = int(wh::SpendTypeEnum::AD);
    row.SpendNum = 40.9f;
    Player().SetGoldNum(1000);
    game.Show(HeroUI::NAME);
    EXPECT_EQ(Hero().LevelUpKind(), wh::SpendTypeEnum::Gold);
    EXPECT_TRUE(Shown(HeroUI::NAME, "ContentHero/LevelUp/BtnUpLevelGold"));
    EXPECT_FALSE(Shown(HeroUI::NAME, "ContentHero/LevelUp/BtnUpLevelAD"));
    EXPECT_EQ(game.Text(std::string(Root) + "ContentHero/LevelUp/BtnUpLevelGold/TextUpLevelGold"),
              wh::FloatExtension::ToShortFormat(40.9f));
    EXPECT_TRUE(Shown(HeroUI::NAME, "ContentHero/LevelUp/RedPoint_LevelUp"));

    const int before = hero.Level;
    ASSERT_TRUE(game.Tap(std::string(Root) + "ContentHero/LevelUp/BtnUpLevelGold"));
    EXPECT_EQ(hero.Level, before + 1);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 1000 - 40) << "the price is cut to a whole number";
    EXPECT_TRUE(game.IsShowing(game::AttributeUpUI::NAME));
}

// At the last level the full mark shows, no price and no dot, and nothing
// levels it further.
TEST(HeroUI, LastLevelShowsTheFullMarkAndRefusesLevelUps) {
    GameHarness game;
    Started(game);
    FHeroData& hero = FirstHero();
    hero.Level = LastLevel(hero.HeroID);
    Player().SetGoldNum(1e9);
    game.Show(HeroUI::NAME);
    EXPECT_TRUE(Shown(HeroUI::NAME, "ContentHero/LevelUp/BtnUpLevelFull"));
    for (const char* b : {"BtnUpLevelGold", "BtnUpLevelGem", "BtnUpLevelAD", "RedPoint_LevelUp"})
        EXPECT_FALSE(Shown(HeroUI::NAME, std::string("ContentHero/LevelUp/") + b)) << b;
    const int level = hero.Level;
    Hero().BtnEvnt_BtnUpLevelGold();
    game::GameADManager::eventAwardVideoCallBack.Invoke(HeroUI::PlacementLevelUp); // a late video too
    game.StepFrames(1);
    EXPECT_EQ(hero.Level, level);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 1e9);
}

// One-key dress with no better piece anywhere says so and still refreshes.
TEST(HeroUI, OneKeyDressWithNothingBetterSaysSo) {
    GameHarness game;
    Started(game);
    game.Show(HeroUI::NAME);
    ASSERT_TRUE(game.Tap(std::string(Root) + "ContentHero/BtnOneKeyDress"));
    EXPECT_TRUE(game.LogContains("hint: " + ConstText(HeroUI::NoBetterEquipText)));
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(FirstHero().GetEquipUid(slot), 0u);
}

// Buying the next hero of the chain needs its grade; with it, gold pays the
// whole-number price and the hero joins at level 1 and stays shown.
TEST(HeroUI, BuyingTheNextHeroNeedsItsGradeAndPaysWholeGold) {
    GameHarness game;
    Started(game);
    Player().SetGoldNum(1e6);
    game.Show(HeroUI::NAME);
    ASSERT_TRUE(game.Tap(std::string(Root) + "ContentHero/BtnNext"));
    ASSERT_EQ(Hero().CurHeroIdx(), 1);
    const wh::NPCData* row = game::CommonFunction::GetNPCData(Hero().ShownHeroID());
    ASSERT_EQ(wh::SpendTypeEnum(row->UnlockType), wh::SpendTypeEnum::Gold);
    ASSERT_TRUE(Shown(HeroUI::NAME, "ContentHero/Buy/BtnBuyGold"));
    ASSERT_GT(row->GradeLevel, 1);

    ASSERT_TRUE(game.Tap(std::string(Root) + "ContentHero/Buy/BtnBuyGold"));
    EXPECT_FALSE(Hero().IsHad()) << "grade too low";
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 1e6);
    EXPECT_TRUE(game.LogContains("hint: ")) << "the grade toast";

    Player().baseData->RankLV = std::uint32_t(row->GradeLevel);
    ASSERT_TRUE(game.Tap(std::string(Root) + "ContentHero/Buy/BtnBuyGold"));
    EXPECT_TRUE(Hero().IsHad());
    EXPECT_EQ(Hero().CurHeroIdx(), 1);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 1e6 - int(row->UnlockPlay));
    ASSERT_NE(Player().GetHeroByNpcID(row->ID), nullptr);
    EXPECT_EQ(Player().GetHeroByNpcID(row->ID)->Level, 1);
    EXPECT_TRUE(Shown(HeroUI::NAME, "ContentHero/BtnUse"));
    EXPECT_FALSE(Shown(HeroUI::NAME, "ContentHero/Buy/BtnBuyGold"));
}
