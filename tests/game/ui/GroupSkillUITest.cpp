/*
 * Drives the group skill screen by calling its rows' click handlers directly, then compares the
 * slots, the row buttons and the player's data. Both tests raise the rank and prepare the player
 * before showing the screen, and pick rows by their data type: 0 for the active skills, anything
 * else for the passive ones.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/ui/progression/GroupSkillUI.h"

using game::GroupSkillItem;
using game::GroupSkillUI;
using namespace game::test;

namespace {

// Keeps the screen's row order, which the slot test relies on when it indexes the result. The
// pointers are borrowed from the screen's own references.
std::vector<GroupSkillItem*> ActiveRows() {
    std::vector<GroupSkillItem*> out;
    for (const auto& ref : Screen<GroupSkillUI>()->Rows())
        if (ref->groupSkillData->Type == 0) out.push_back(ref.Get());
    return out;
}

} // namespace

// Three skills fill slots 0, 1, 2 in row order; unloading the middle one
// leaves the others in place and the next Use goes to slot 1; a fourth Use
// is refused with text 36.
TEST(GroupSkillUI, SlotsKeepTheirSkillsAndHoldThree) {
    GameHarness game;
    Started(game);
    Player().baseData->RankLV = 99; // every skill unlocked
    // Walks a copy of the list, so unloading a skill can change the original without upsetting the
    // loop.
    for (std::uint32_t id : std::vector<std::uint32_t>(Player().groupSkillData->CurUseGroupSkill))
        Player().GroupSkillUnload(id);
    game.Show(GroupSkillUI::NAME);
    GroupSkillUI& ui = *Screen<GroupSkillUI>();
    std::vector<GroupSkillItem*> rows = ActiveRows();
    // Five rows are needed: 0 to 2 fill the slots, 3 takes the freed slot and 4 is the one
    // refused.
    ASSERT_GE(rows.size(), 5u);

    for (int i = 0; i < 3; ++i) rows[std::size_t(i)]->OnClickeUse();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui.Using(i), rows[std::size_t(i)]->groupSkillData) << i;
    EXPECT_TRUE(rows[0]->Shown("BtnUnload"));
    EXPECT_FALSE(rows[0]->Shown("BtnUse"));

    rows[1]->OnClickeUnload();
    EXPECT_EQ(ui.Using(0), rows[0]->groupSkillData);
    EXPECT_EQ(ui.Using(1), nullptr);
    EXPECT_EQ(ui.Using(2), rows[2]->groupSkillData);
    EXPECT_FALSE(Shown(GroupSkillUI::NAME, "Active/Using/SkillUseItem1"));

    rows[3]->OnClickeUse();
    EXPECT_EQ(ui.Using(1), rows[3]->groupSkillData) << "the freed slot takes the next skill";
    EXPECT_EQ(ui.Using(0), rows[0]->groupSkillData);
    EXPECT_EQ(ui.Using(2), rows[2]->groupSkillData);

    rows[4]->OnClickeUse();
    EXPECT_TRUE(game.LogContains("hint: " + ConstText(36)));
    EXPECT_FALSE(Player().GroupSkillIsUsing(rows[4]->groupSkillData->ID));
}

// A level-up pays its price and saves; a task jump to a passive skill's
// level id opens its tab.
TEST(GroupSkillUI, LevelUpAndTaskJumpToThePassiveTab) {
    GameHarness game;
    Started(game);
    Player().baseData->RankLV = 99;
    Player().SetGoldNum(1e7);
    Player().SetGemNum(1e7);
    game.Show(GroupSkillUI::NAME);
    GroupSkillItem* row = nullptr;
    // Rows paid for by watching an ad are passed over, so the click can be met from the gold and
    // gems granted above.
    for (GroupSkillItem* r : ActiveRows())
        if (r->LevelUpOffered() && r->spendtype != wh::SpendTypeEnum::AD) {
            row = r;
            break;
        }
    ASSERT_NE(row, nullptr);
    const std::uint32_t id = row->groupSkillData->ID;
    const int level = Player().GetGroupSkillByID(id);
    row->OnClickeLevelUp();
    EXPECT_EQ(Player().GetGroupSkillByID(id), level + 1);
    EXPECT_EQ(row->TextOf("TextSkillLevel"), wh::Format(ConstText(61), level + 1));

    game::UIManager::Instance().CloseGameUI(GroupSkillUI::NAME);
    game.StepSeconds(0.3);
    std::uint32_t buff = 0;
    // No break here, so the last passive row wins; buff stays 0 if there is none.
    for (const auto& r : Screen<GroupSkillUI>()->Rows())
        if (r->groupSkillData->Type != 0) buff = r->groupSkillData->ID;
    // A level id is the skill id times 1000 plus the level: skill 12 at level 1 gives 12001.
    GroupSkillUI::SetNeedShowGroupSkill(buff * 1000 + 1);
    game.Show(GroupSkillUI::NAME);
    EXPECT_FALSE(Screen<GroupSkillUI>()->ActiveTabOn());
    EXPECT_TRUE(Shown(GroupSkillUI::NAME, "Buff"));
    // Showing the screen uses up the request, so a later show does not jump again.
    EXPECT_EQ(GroupSkillUI::needShowGroupSkillID, 0u);
}
