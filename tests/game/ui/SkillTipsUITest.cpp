/*
 * Checks the hero level gate of a skill's level-up by editing the skill's level 1 row and showing
 * the screen with a hero level just below and then exactly at the requirement. The level reaches
 * the screen as an argument, so the hero itself need not be levelled.
 */
#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/ui/progression/SkillTipsUI.h"

using game::SkillTipsUI;
using namespace game::test;

namespace {

/// A shown skill of the first hero whose level 1 row exists.
const wh::SkillData& FirstSkill() {
    const auto& tables = wh::ConfigManager::Instance();
    for (std::uint32_t id : game::CommonFunction::GetNPCData(FirstHero().HeroID)->Skills) {
        const wh::SkillData* s = tables.SkillData->GetData(id);
        // Leaves out general attacks and skills with fewer than two levels, as the test needs a
        // step from level 1 to 2.
        if (s && s->isGeneralAttack != 1 && tables.SkillLevelData->GetSkillLevel(id, 1) &&
            tables.SkillLevelData->GetAllSkillLevelCount(id) >= 2)
            return *s;
    }
    // A reference cannot stand for "none found", so the search throws.
    throw std::runtime_error("no levelled skill");
}

// Full path for taps and texts; Shown and ViewComponent take the path from Content on.
constexpr const char* Root = "MiddleCanvas/SkillTipsUI/Content/";

} // namespace

// Hero level 9 against a row that needs 10: the price hides, the button
// takes the unusable look, the hint (its own text) shows, and a tap tells
// the level; at hero level 10 the level-up goes through.
TEST(SkillTipsUI, HeroLevelGateNineVersusTen) {
    GameHarness game;
    Started(game);
    const wh::SkillData& skill = FirstSkill();
    // A reference into the loaded table, so the gate and the price are known: 1000 gold less 10
    // leaves 990.
    wh::SkillLevel& row = *wh::ConfigManager::Instance().SkillLevelData->GetSkillLevel(skill.ID, 1);
    row.HeroLv = 10;
    row.SpendType = int(wh::SpendTypeEnum::Gold);
    row.SpendNum = 10;
    Player().SetGoldNum(1000);
    const std::uint32_t uid = FirstHero().UID;

    game.Show(SkillTipsUI::NAME, wh::Args::Of(&skill, uid, 9));
    SkillTipsUI& tips = *Screen<SkillTipsUI>();
    EXPECT_TRUE(tips.TooLow());
    EXPECT_TRUE(Shown(SkillTipsUI::NAME, "Content/Text_TipHeroLevel"));
    EXPECT_EQ(game.Text(std::string(Root) + "Text_TipHeroLevel"), wh::Format(ConstText(SkillTipsUI::HeroLevelHintText), 10));
    EXPECT_FALSE(Shown(SkillTipsUI::NAME, "Content/BtnLevelUpGold/Layout_Gold"));
    // The hidden Spr_false node serves as the pattern: the button must match both its sprite and
    // its colour.
    EXPECT_EQ(ViewComponent<wh::Image>(SkillTipsUI::NAME, "Content/BtnLevelUpGold")->Sprite(),
              ViewComponent<wh::Image>(SkillTipsUI::NAME, "Content/Spr_false")->Sprite());
    EXPECT_EQ(ViewComponent<wh::Image>(SkillTipsUI::NAME, "Content/BtnLevelUpGold")->Color,
              ViewComponent<wh::Image>(SkillTipsUI::NAME, "Content/Spr_false")->Color);
    ASSERT_TRUE(game.Tap(std::string(Root) + "BtnLevelUpGold"));
    EXPECT_TRUE(game.LogContains("hint: " + wh::Format(ConstText(81), 10)));
    // The refused tap must change neither the level nor the gold.
    EXPECT_EQ(Player().GetHeroSkillLevel(uid, skill.ID), 1);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 1000);

    game.Show(SkillTipsUI::NAME, wh::Args::Of(&skill, uid, 10)); // shown again: new arguments
    game::UIManager::Instance().CloseGameUI(SkillTipsUI::NAME);
    game.StepSeconds(0.1);
    game.Show(SkillTipsUI::NAME, wh::Args::Of(&skill, uid, 10));
    // Uses the reference taken before the close, so the reopened screen must be the same object.
    EXPECT_FALSE(tips.TooLow());
    EXPECT_FALSE(Shown(SkillTipsUI::NAME, "Content/Text_TipHeroLevel"));
    EXPECT_TRUE(Shown(SkillTipsUI::NAME, "Content/BtnLevelUpGold/Layout_Gold"));
    ASSERT_TRUE(game.Tap(std::string(Root) + "BtnLevelUpGold"));
    EXPECT_EQ(Player().GetHeroSkillLevel(uid, skill.ID), 2);
    EXPECT_DOUBLE_EQ(Player().GoldNum(), 990);
    EXPECT_EQ(tips.CurSkillLevel(), 2);
    EXPECT_TRUE(Shown(SkillTipsUI::NAME, "Content/LevelUpAnim"));
    // The level-up effect must have hidden itself by 2.1 s.
    game.StepSeconds(2.1);
    EXPECT_FALSE(Shown(SkillTipsUI::NAME, "Content/LevelUpAnim"));
}
