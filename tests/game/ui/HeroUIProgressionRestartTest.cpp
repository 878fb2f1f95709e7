/*
 * Plays one game on a temporary save folder, ends it, then starts a second game on the same folder
 * and compares the player data. Uids, ids and levels pass between the two games in local
 * variables, so the second half checks against what the first actually reached. Each step on a
 * screen is asserted before the next one builds on it.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "game/ui/progression/EquipTipsUI.h"
#include "game/ui/progression/GroupSkillUI.h"
#include "game/ui/progression/HeroUI.h"
#include "game/ui/progression/SoldierUI.h"

using namespace game::test;

// Through the screens: a hero levelled, a piece dressed by one-key dress and
// strengthened, a soldier kind and a group skill levelled; a restart finds
// all of it.
TEST(HeroUIProgression, EverythingLevelledOnTheScreensSurvivesARestart) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "warhost_u3_progression";
    // A save left by an earlier run would be loaded here, and the checks for level 2 would start
    // from the wrong levels.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::uint32_t heroUid = 0, pieceUid = 0, soldier = 0, skill = 0;
    int heroLevel = 0, soldierLevel = 0, skillLevel = 0;
    {
        GameHarness game{OnFolder(dir)};
        Started(game);
        // Ample gold, gems and rank, so that neither price nor grade stops the level-ups below.
        Player().SetGoldNum(1e7);
        Player().SetGemNum(1e7);
        Player().baseData->RankLV = 99;
        // Integer division keeps ids 1000 to 1999: 1999 / 1000 is 1, 2000 / 1000 is 2.
        const wh::EquipDegreeData* degree =
            FindDegree([](const wh::EquipDegreeData& d) { return d.ID / 1000 == 1; }); // any hero, slot 1
        pieceUid = Player().AddEquip(degree->ID)->UID;

        game.Show(game::HeroUI::NAME);
        heroUid = FirstHero().UID;
        ASSERT_TRUE(game.Tap("BottomCanvas/HeroUI/ContentHero/LevelUp/BtnUpLevelGold"));
        heroLevel = FirstHero().Level;
        ASSERT_EQ(heroLevel, 2);
        ASSERT_TRUE(game.Tap("BottomCanvas/HeroUI/ContentHero/BtnOneKeyDress"));
        ASSERT_EQ(FirstHero().GetEquipUid(1), pieceUid);
        ASSERT_TRUE(game.Tap("BottomCanvas/HeroUI/ContentHero/Equip/Slot1"));
        ASSERT_TRUE(game.IsShowing(game::EquipTipsUI::NAME));
        ASSERT_TRUE(game.Tap("MiddleCanvas/EquipTipsUI/Content/ObjLevelUp/ObjLevelCanUP/BtnLevelUp"));
        // The strengthening level is read from the hero's slot, not from the piece in it.
        ASSERT_EQ(FirstHero().GetSlotLevel(1), 2u);
        game::UIManager::Instance().CloseGameUI(game::EquipTipsUI::NAME);
        game::UIManager::Instance().CloseGameUI(game::HeroUI::NAME);
        game.StepSeconds(0.3);

        game.Show(game::SoldierUI::NAME);
        soldier = Screen<game::SoldierUI>()->Chosen()->ID;
        ASSERT_TRUE(game.Tap("BottomCanvas/SoldierUI/Top/BtnLevelUpGold"));
        soldierLevel = Player().GetSoldierData(soldier)->Level;
        ASSERT_EQ(soldierLevel, 2);
        game::UIManager::Instance().CloseGameUI(game::SoldierUI::NAME);
        game.StepSeconds(0.3);

        game.Show(game::GroupSkillUI::NAME);
        // Presses one row only, skipping video prices, which gold and gems cannot pay. With no
        // such row, skill stays 0 and the assert after the loop stops the test.
        for (const auto& row : Screen<game::GroupSkillUI>()->Rows())
            if (row->LevelUpOffered() && row->spendtype != wh::SpendTypeEnum::AD) {
                skill = row->groupSkillData->ID;
                row->OnClickeLevelUp();
                break;
            }
        ASSERT_NE(skill, 0u);
        skillLevel = Player().GetGroupSkillByID(skill);
        ASSERT_EQ(skillLevel, 2);
        game.Quit();
    }
    GameHarness again{OnFolder(dir)};
    Started(again);
    game::FHeroData* hero = Player().GetHero(heroUid);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level, heroLevel);
    EXPECT_EQ(hero->GetEquipUid(1), pieceUid);
    EXPECT_EQ(hero->GetSlotLevel(1), 2u);
    ASSERT_NE(Player().GetEquipByUID(pieceUid), nullptr);
    // The link is checked from both ends: the hero's slot names the piece, and the piece names its
    // hero.
    EXPECT_EQ(Player().GetEquipByUID(pieceUid)->HeroUID, heroUid);
    EXPECT_EQ(Player().GetSoldierData(soldier)->Level, soldierLevel);
    EXPECT_EQ(Player().GetGroupSkillByID(skill), skillLevel);
    again.Quit();
    std::filesystem::remove_all(dir);
}
