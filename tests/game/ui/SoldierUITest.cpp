#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/framework/FloatExtension.h"
#include "game/ui/progression/AttributeUpUI.h"
#include "game/ui/progression/SoldierUI.h"

using game::SoldierUI;
using namespace game::test;

namespace {

SoldierUI& Soldiers() {
    return *Screen<SoldierUI>();
}

std::string Add(const std::string& v) {
    return wh::Format(ConstText(71), v);
}

/// The first soldier kind, at level 3 with the row Attack 100, Defence 50, HP 800.
std::uint32_t PrepareFirstKind() {
    std::uint32_t id = 0;
    for (const wh::NPCData* row : wh::ConfigManager::Instance().NPCData->GetDataList())
        if (row->NPCType <= SoldierUI::MaxSoldierType) {
            id = row->ID;
            break;
        }
    Player().GetSoldierData(id)->Level = 3;
    wh::NPCLevelData& row = LevelRow(id, 3);
    row.Attack = 100, row.Defence = 50, row.HP = 800;
    return id;
}

} // namespace

// The list holds exactly the soldier kinds, in table order.
TEST(SoldierUI, ListsTheSoldierKindsInTableOrder) {
    GameHarness game;
    Started(game);
    game.Show(SoldierUI::NAME);
    std::vector<std::uint32_t> expected, listed;
    for (const wh::NPCData* row : wh::ConfigManager::Instance().NPCData->GetDataList())
        if (row->NPCType <= SoldierUI::MaxSoldierType) expected.push_back(row->ID);
    for (const auto& ref : Soldiers().Rows()) listed.push_back(ref->SoldierData->ID);
    EXPECT_EQ(listed, expected);
    ASSERT_NE(Soldiers().Chosen(), nullptr);
    EXPECT_EQ(Soldiers().Chosen()->ID, expected.front());
    bool anyLocked = false;
    for (const auto& ref : Soldiers().Rows())
        if (ref->SoldierData->GradeLevel > int(Player().GradeLevel())) anyLocked = anyLocked || ref->LockShown();
    EXPECT_TRUE(anyLocked) << "a kind above the player's rank shows its lock";
}

// Row 100/50/800 at level 3 with every bonus scale at 0.1: attack 110 (+10,
// 10.00%), base combat 1474, bonus combat 5*10 + 3*5 + 80 + 24 = 169, combat
// 1643 with a share of 11.47 %.
TEST(SoldierUI, PassiveBonusEntersTheStatsAndCombat) {
    GameHarness game;
    Started(game);
    PrepareFirstKind();
    auto& bonus = Player().mGroupSkillBonus;
    bonus.mAddAttfScale = bonus.mAddDefScale = bonus.mAddHPScale = 0.1f;
    game.Show(SoldierUI::NAME);
    EXPECT_FLOAT_EQ(Soldiers().CurCombat(), 1643.0f);
    auto& combat = *Soldiers().CombatRow();
    EXPECT_EQ(combat.TextValue()->GetText(), wh::FloatExtension::ToShortFormat(1643.0f));
    EXPECT_EQ(combat.TextAddValue()->GetText(), Add("169"));
    EXPECT_EQ(combat.TextGroupAddValue()->GetText(), Add("11.47%"));
    auto& attack = *Soldiers().AttackRow();
    EXPECT_EQ(attack.TextValue()->GetText(), "110");
    EXPECT_EQ(attack.TextAddValue()->GetText(), Add("10"));
    EXPECT_EQ(attack.TextGroupAddValue()->GetText(), Add("10.00%"));
}

// Without any bonus the bonus combat is 0 (no 8 x level term) and every add is 0.
TEST(SoldierUI, NoBonusAddsNothing) {
    GameHarness game;
    Started(game);
    PrepareFirstKind();
    game.Show(SoldierUI::NAME);
    EXPECT_FLOAT_EQ(Soldiers().CurCombat(), 1474.0f);
    for (auto* row : {Soldiers().CombatRow(), Soldiers().AttackRow(), Soldiers().DefenceRow(), Soldiers().HPRow()}) {
        EXPECT_EQ(row->TextAddValue()->GetText(), Add("0"));
        EXPECT_EQ(row->TextGroupAddValue()->GetText(), Add("0.00%"));
    }
}

// A level-up pays, raises the kind's level, opens the change pop-up, and is
// on disk together with the price.
TEST(SoldierUI, LevelUpPaysAndRaisesTheKind) {
    GameHarness game;
    Started(game);
    Player().SetGoldNum(1e6);
    game.Show(SoldierUI::NAME);
    const std::uint32_t id = Soldiers().Chosen()->ID;
    const int level = Player().GetSoldierData(id)->Level;
    ASSERT_TRUE(Shown(SoldierUI::NAME, "Top/BtnLevelUpGold"));
    ASSERT_TRUE(game.Tap("BottomCanvas/SoldierUI/Top/BtnLevelUpGold"));
    EXPECT_EQ(Player().GetSoldierData(id)->Level, level + 1);
    EXPECT_LT(Player().GoldNum(), 1e6);
    EXPECT_TRUE(game.IsShowing(game::AttributeUpUI::NAME));
    EXPECT_EQ(game.Text("BottomCanvas/SoldierUI/Top/TextSoldierLevel"), wh::Format(ConstText(13), level + 1));
}
