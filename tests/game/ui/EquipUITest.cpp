#include <vector>

#include <gtest/gtest.h>

#include "ProgressionScreenSupport.h"
#include "game/framework/FloatExtension.h"
#include "game/ui/progression/EquipMsgUI.h"
#include "game/ui/progression/EquipUI.h"

using game::EquipItem;
using game::EquipUI;
using namespace game::test;

namespace {

/// The first grade of equipment item `equipId`.
std::uint32_t FirstDegree(std::uint32_t equipId) {
    const wh::EquipDegreeData* row = FindDegree([&](const wh::EquipDegreeData& d) { return d.ID / 1000 == equipId; });
    return row ? row->ID : 0;
}

std::vector<EquipItem*> VisibleRows() {
    std::vector<EquipItem*> out;
    for (const auto& ref : Screen<EquipUI>()->Rows())
        if (ref.Get() && ref->GetObject().ActiveSelf()) out.push_back(ref.Get());
    return out;
}

EquipItem* RowOf(std::uint32_t uid) {
    for (EquipItem* row : VisibleRows())
        if (row->EquipData && row->EquipData->UID == uid) return row;
    return nullptr;
}

} // namespace

// An empty slot lists every piece that fits it (any-hero pieces and the
// hero's own kind, not another kind's), all with Use; using one fills the
// slot and keeps the chooser open; using another swaps them.
TEST(EquipUI, ListsFittingPiecesAndSwapsOnUse) {
    GameHarness game;
    Started(game);
    FHeroData& hero = FirstHero();
    const int type = game::CommonFunction::GetNPCData(hero.HeroID)->EquipType;
    auto plain = Player().AddEquip(FirstDegree(1));     // slot 1, any hero
    auto plain2 = Player().AddEquip(FirstDegree(1));
    auto other = Player().AddEquip(FirstDegree(13));    // slot 1, another hero kind
    auto otherSlot = Player().AddEquip(FirstDegree(2)); // slot 2
    ASSERT_TRUE(plain && plain2 && other && otherSlot);
    ASSERT_NE(other->EquipType, type);

    game.Show(EquipUI::NAME, wh::Args::Of(1, hero.UID, type));
    ASSERT_TRUE(game.IsShowing(EquipUI::NAME));
    EXPECT_TRUE(Shown(EquipUI::NAME, "Content/NoEquip"));
    EXPECT_FALSE(Shown(EquipUI::NAME, "Content/HaveEquip"));
    ASSERT_EQ(VisibleRows().size(), 2u);
    for (EquipItem* row : VisibleRows()) {
        EXPECT_TRUE(row->UseShown());
        EXPECT_FALSE(row->ReplaceShown());
    }
    EXPECT_EQ(RowOf(other->UID), nullptr);

    ASSERT_TRUE(game.Tap("MiddleCanvas/EquipUI/Content/List/EquipParent/" + RowOf(plain->UID)->GetObject().Name() +
                         "/BtnUse"));
    EXPECT_EQ(hero.GetEquipUid(1), plain->UID);
    EXPECT_EQ(plain->HeroUID, hero.UID);
    EXPECT_TRUE(game.IsShowing(EquipUI::NAME));
    EXPECT_TRUE(Shown(EquipUI::NAME, "Content/HaveEquip"));
    EXPECT_EQ(RowOf(plain->UID), nullptr) << "the worn piece is not a row";
    ASSERT_NE(RowOf(plain2->UID), nullptr);

    RowOf(plain2->UID)->BtnEvent_Use();
    EXPECT_EQ(hero.GetEquipUid(1), plain2->UID);
    EXPECT_EQ(plain->HeroUID, 0u) << "the old piece is free again";
    ASSERT_NE(RowOf(plain->UID), nullptr);
    EXPECT_TRUE(RowOf(plain->UID)->UseShown());
}

// A piece another hero wears is offered with Replace, which takes it from
// that hero; a piece the hero is too low to wear is refused with text 95.
TEST(EquipUI, ReplaceTakesFromAnotherHeroAndTheWearLevelRefuses) {
    GameHarness game;
    Started(game);
    FHeroData& hero = FirstHero();
    const int type = game::CommonFunction::GetNPCData(hero.HeroID)->EquipType;
    const wh::NPCData* next = wh::ConfigManager::Instance().NPCData->GetNextUnlockHero(Player().HeroCurUnlockID());
    FHeroData* second = Player().AddHero(next->ID, next->PreID);
    ASSERT_NE(second, nullptr);
    auto shared = Player().AddEquip(FirstDegree(1));
    Player().UseEquip(shared->UID, second->UID);
    auto high = Player().AddEquip(FirstDegree(7)); // the hero's own kind, worn from a higher level
    ASSERT_GT(high->WearLevel(), hero.Level);

    game.Show(EquipUI::NAME, wh::Args::Of(1, hero.UID, type));
    EquipItem* worn = RowOf(shared->UID);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->ReplaceShown());
    EXPECT_FALSE(worn->UseShown());

    EquipItem* tooHigh = RowOf(high->UID);
    ASSERT_NE(tooHigh, nullptr);
    EXPECT_EQ(tooHigh->WearText()->Color, tooHigh->colorFalse);
    tooHigh->BtnEvent_Use();
    EXPECT_TRUE(game.LogContains("hint: " + ConstText(EquipItem::TooLowText)));
    EXPECT_EQ(hero.GetEquipUid(1), 0u);
    EXPECT_EQ(high->HeroUID, 0u);

    worn->BtnEvent_Replace();
    EXPECT_EQ(hero.GetEquipUid(1), shared->UID);
    EXPECT_EQ(second->GetEquipUid(1), 0u);
    EXPECT_EQ(shared->HeroUID, hero.UID);
}

// The card of a grade shows its level-1 combat, whatever level a worn piece has.
TEST(EquipMsgUI, ShowsTheGradeAtLevelOne) {
    GameHarness game;
    Started(game);
    const wh::EquipDegreeData* degree = FindDegree([](const wh::EquipDegreeData& d) { return d.Attack > 0; });
    ASSERT_NE(degree, nullptr);
    const wh::EquipLevelData* level =
        game::CommonFunction::GetEquipLevelData(degree->LevelType, 1, degree->ColorType, degree->StarNum);
    game.Show(game::EquipMsgUI::NAME, wh::Args::Of(degree->ID));
    const float combat = (level ? level->Combat : 0.0f) + degree->Combat;
    EXPECT_EQ(game.Text("MiddleCanvas/EquipMsgUI/Content/EquipContent/CombatValue"),
              wh::FloatExtension::ToShortFormat(combat));
    EXPECT_TRUE(Screen<game::EquipMsgUI>()->StatRows().Shown(0)) << "attack row";
}
