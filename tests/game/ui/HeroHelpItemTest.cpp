// The assist slots: a slot cell on a fresh player, unlocking and levelling
// it, the video slot, the last level, the share format and totals, and the
// hero chooser's Use, Replace and Unload.
#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/store/HeroHelpItem.h"
#include "support/GameHarness.h"

using game::HelpChooseHeroUI;
using game::HeroHelpItem;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

wh::HeroHelpData& HelpRow(std::uint32_t slot, int level) {
    return *wh::ConfigManager::Instance().HeroHelpData->GetData(slot * 1000 + std::uint32_t(level));
}

/// A slot cell made from its template under the middle canvas, levelled as the hero screen does.
HeroHelpItem& MakeCell(std::uint32_t slot) {
    auto templ = game::ResourceManager::Instance()->LoadUI("Items/HeroHelpItem");
    wh::SceneObject* made =
        game::CommonFunction::InstantiateGameObject(templ.get(), game::UIManager::Instance().MiddleCanvas());
    HeroHelpItem& cell = *made->GetComponent<HeroHelpItem>();
    cell.HelpIdx = slot;
    cell.HeroHelpLevelUpFunc = [&cell](std::uint32_t s) {
        HeroHelpItem::LevelUpSlot(s);
        cell.UpdateData();
    };
    cell.UpdateData();
    return cell;
}

std::string TextOf(HeroHelpItem& cell, const char* path) {
    return cell.GetTransform().Find(path)->GetObject().GetComponent<wh::Text>()->GetText();
}
bool ShownIn(HeroHelpItem& cell, const char* path) {
    return cell.GetTransform().Find(path)->GetObject().ActiveInHierarchy();
}

} // namespace

// A fresh player's slot is locked: the unlock grade tip, the unlock button
// and the price of its level-0 row. Too low a grade refuses with a toast;
// at the grade the gold unlock takes the price and opens the slot.
TEST(HeroHelpItem, FreshSlotUnlocksForGoldAtItsGrade) {
    GameHarness game;
    game.StepFrames(2);
    HeroHelpItem& cell = MakeCell(1);
    const wh::HeroHelpData& locked = HelpRow(1, 0);
    EXPECT_TRUE(ShownIn(cell, "Lock"));
    EXPECT_FALSE(ShownIn(cell, "BtnChooseHero"));
    EXPECT_EQ(TextOf(cell, "TextTipState"),
              wh::Format(game::CommonFunction::GetConstString(128), locked.UnlockGrade));
    EXPECT_EQ(TextOf(cell, "BtnLevelUp/TextLevelUp"), game::CommonFunction::GetConstString(126));
    ASSERT_EQ(locked.mSpendType, wh::SpendTypeEnum::Gold);
    EXPECT_EQ(TextOf(cell, "Price/Gold/Text"), wh::FloatExtension::ToShortFormat(locked.SpendNum));

    Player().UpdateGold(locked.SpendNum * 2 + 10, false);
    Player().baseData->RankLV = std::uint32_t(locked.UnlockGrade) - 1;
    const double gold = Player().GoldNum();
    cell.BtnEvent_LevelUp();
    EXPECT_TRUE(game.LogContains(game::CommonFunction::GetConstString(131)));
    EXPECT_EQ(Player().GoldNum(), gold);
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, 0);

    Player().baseData->RankLV = std::uint32_t(locked.UnlockGrade);
    cell.UpdateData();
    cell.BtnEvent_LevelUp();
    EXPECT_EQ(Player().GoldNum(), gold - locked.SpendNum);
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, 1);
    EXPECT_TRUE(ShownIn(cell, "Null"));
    EXPECT_TRUE(ShownIn(cell, "BtnChooseHero"));
    EXPECT_FALSE(ShownIn(cell, "Lock"));
    EXPECT_EQ(TextOf(cell, "TextTipState"), game::CommonFunction::GetConstString(129));
    EXPECT_EQ(TextOf(cell, "TextCurValue"), HeroHelpItem::Percent(HelpRow(1, 1).HelpAdd));
}

// A video slot waits for its video and names itself; the last level offers
// no level-up and takes no payment.
TEST(HeroHelpItem, VideoSlotAndTheLastLevel) {
    GameHarness game;
    game.StepFrames(2);
    HelpRow(2, 0).SpendType = int(wh::SpendTypeEnum::AD);
    HelpRow(2, 0).mSpendType = wh::SpendTypeEnum::AD;
    Player().baseData->RankLV = 60;
    HeroHelpItem& video = MakeCell(2);
    HeroHelpItem::ADLevelUpSlot = 0;
    video.BtnEvent_LevelUp();
    EXPECT_EQ(HeroHelpItem::ADLevelUpSlot, 2u);
    EXPECT_EQ(Player().helpData->GetDataBySlot(2).SlotLv, 0) << "the video's reward levels it";
    EXPECT_TRUE(ShownIn(video, "Price/Ad"));

    int last = 0;
    while (wh::ConfigManager::Instance().HeroHelpData->GetData(1000 + std::uint32_t(last + 1)))
        ++last;
    Player().helpData->GetDataBySlot(1).SlotLv = last;
    HeroHelpItem& top = MakeCell(1);
    EXPECT_FALSE(ShownIn(top, "BtnLevelUp"));
    EXPECT_EQ(TextOf(top, "TextNextValue"), "Max");
    Player().UpdateGold(1000000, false);
    const double gold = Player().GoldNum();
    top.BtnEvent_LevelUp();
    EXPECT_FALSE(HeroHelpItem::LevelUpSlot(1));
    EXPECT_EQ(Player().GoldNum(), gold);
    EXPECT_EQ(Player().helpData->GetDataBySlot(1).SlotLv, last);
}

// A share of 500 reads 5.00 %; a hero in a slot of that share lends 5 % of
// its attributes to the totals.
TEST(HeroHelpItem, ShareFormatAndTotals) {
    EXPECT_EQ(HeroHelpItem::Percent(500), "5.00%");
    EXPECT_EQ(HeroHelpItem::Percent(1250), "12.50%");
    EXPECT_EQ(HeroHelpItem::Percent(0), "0.00%");
    GameHarness game;
    game.StepFrames(2);
    game::FHeroData& hero = Player().heroData->AddHero(12, 1);
    HelpRow(1, 1).HelpAdd = 500;
    Player().helpData->GetDataBySlot(1).SlotLv = 1;
    Player().helpData->UseHero(1, hero.UID);
    const wh::AttributeData own =
        game::CommonFunction::HeroAttribute(hero, *game::CommonFunction::GetHeroData(12));
    const wh::AttributeData lent = Player().GetHeroHelpData();
    EXPECT_FLOAT_EQ(lent.Attack, own.Attack * 0.05f);
    EXPECT_FLOAT_EQ(lent.HP, own.HP * 0.05f);
}

// The chooser lists every owned hero; Use fills an empty slot, Replace
// moves a hero from its slot (leaving it empty), Unload empties the slot;
// each change is saved and closes the chooser.
TEST(HelpChooseHeroUI, UseReplaceAndUnload) {
    GameHarness game;
    game.StepFrames(2);
    game::FHeroData& a = Player().heroData->AddHero(12, 1);
    game::FHeroData& b = Player().heroData->AddHero(13, 1);
    for (std::uint32_t slot : {1u, 2u})
        Player().helpData->GetDataBySlot(slot).SlotLv = 1;
    auto& help = *Player().helpData;

    game.Show(HelpChooseHeroUI::NAME, wh::Args::Of(std::uint32_t{2}));
    auto* chooser = game::UIManager::Instance().GetGameUIBase<HelpChooseHeroUI>(HelpChooseHeroUI::NAME);
    auto rowOf = [&](std::uint32_t uid) -> game::HelpChooseHeroItem& {
        for (const auto& r : chooser->Rows())
            if (r.Get()->GetObject().ActiveSelf() && r.Get()->HeroUID() == uid) return *r.Get();
        ADD_FAILURE() << "no row for " << uid;
        return *chooser->Rows()[0].Get();
    };
    std::size_t shown = 0;
    for (const auto& r : chooser->Rows())
        shown += r.Get()->GetObject().ActiveSelf();
    EXPECT_EQ(shown, Player().GetHero().size());
    auto buttons = [](game::HelpChooseHeroItem& row) {
        std::string s;
        for (const char* b : {"BtnUse", "BtnUnload", "BtnReplace"})
            if (row.GetTransform().Find(b)->GetObject().ActiveSelf()) s += b;
        return s;
    };
    EXPECT_EQ(buttons(rowOf(a.UID)), "BtnUse");
    rowOf(a.UID).BtnEvent_Use();
    game.StepFrames(1);
    EXPECT_EQ(help.GetDataBySlot(2).HeroUID, a.UID);
    EXPECT_FALSE(game.IsShowing(HelpChooseHeroUI::NAME));

    // For slot 1: a sits in slot 2, so Replace moves it.
    game.Show(HelpChooseHeroUI::NAME, wh::Args::Of(std::uint32_t{1}));
    EXPECT_EQ(buttons(rowOf(a.UID)), "BtnReplace");
    EXPECT_EQ(buttons(rowOf(b.UID)), "BtnUse");
    rowOf(a.UID).BtnEvent_Replace();
    game.StepFrames(1);
    EXPECT_EQ(help.GetDataBySlot(1).HeroUID, a.UID);
    EXPECT_EQ(help.GetDataBySlot(2).HeroUID, 0u);

    // b replaces a in slot 1: a is in no slot any more.
    game.Show(HelpChooseHeroUI::NAME, wh::Args::Of(std::uint32_t{1}));
    EXPECT_EQ(buttons(rowOf(a.UID)), "BtnUnload");
    EXPECT_EQ(buttons(rowOf(b.UID)), "BtnReplace");
    rowOf(b.UID).BtnEvent_Replace();
    game.StepFrames(1);
    EXPECT_EQ(help.GetDataBySlot(1).HeroUID, b.UID);
    EXPECT_EQ(help.GetHeroSlot(a.UID), nullptr);

    game.Show(HelpChooseHeroUI::NAME, wh::Args::Of(std::uint32_t{1}));
    rowOf(b.UID).BtnEvent_Unload();
    game.StepFrames(1);
    EXPECT_EQ(help.GetDataBySlot(1).HeroUID, 0u);
}
