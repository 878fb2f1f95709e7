/*
 * Drives the welfare screen's prayer tab, the prize screen and the hero chooser through a running
 * game, and checks the effect on gems, gold, the chosen hero and the pending prizes in the player
 * data. The usual path is to start a harness, step two frames, put known prizes into the draw
 * tables, show the tab, draw by a tap or a reward-video callback, and claim on the prize screen.
 * The player, the tables and the screens are reached through global accessors, so a harness must
 * be up before their helpers are called.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/services/GameADManager.h"
#include "game/ui/daily/PrayAwardItem.h"
#include "game/ui/daily/PrayAwardUI.h"
#include "game/ui/daily/PrayHeroUI.h"
#include "game/ui/daily/WelfareUI.h"
#include "support/GameHarness.h"

using game::PrayAwardItem;
using game::PrayAwardUI;
using game::WelfareAwardType;
using game::WelfareUI;
using game::test::Shown;

namespace {

// Dereferences the current player with no null check, so call it only once a harness has started
// the game.
game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

WelfareUI* Welfare() {
    return game::UIManager::Instance().GetGameUIBase<WelfareUI>(WelfareUI::NAME);
}
// Looks the prize screen up by name. The tests first assert that it is showing, or show it
// themselves, before they use the pointer.
PrayAwardUI* Prizes() {
    return game::UIManager::Instance().GetGameUIBase<PrayAwardUI>(PrayAwardUI::NAME);
}

// Tap wants the full path from the canvas down, hence this prefix; Shown takes the screen's name
// and a path relative to that screen instead.
const std::string Pray = "MiddleCanvas/WelfareUI/Content/Pray/";

// Builds a pool entry open to levels 0 to 1000, so that the player's level does not decide whether
// it can be drawn.
std::shared_ptr<wh::WelfarePrayWeight> Prize(wh::PropType type, std::uint32_t id, int num) {
    auto p = std::make_shared<wh::WelfarePrayWeight>();
    p->mWeight = 1;
    p->MinLevel = 0;
    p->MaxLevel = 1000;
    *p->dropPropData = wh::DropPropData(type, id, num);
    return p;
}

/// One-entry pools: single and ten draws give `drawn`, the extra pool `extra`.
void Pools(const std::shared_ptr<wh::WelfarePrayWeight>& drawn, const std::shared_ptr<wh::WelfarePrayWeight>& extra) {
    // A reference to the shared table: the assignments replace the live pools, and the next draw
    // uses them. With one entry per pool the random draw has a single outcome.
    auto& table = *wh::ConfigManager::Instance().WelfarePrayData;
    table.Pray1 = {drawn};
    table.Pray10 = {drawn};
    table.PrayExtra = {extra};
}

// The ending is simply added: 15 gives 1000115 and 22 gives 1000122.
std::uint32_t EquipDegree(std::uint32_t lastTwoDigits) {
    // The prize only needs its id for the purple test; any grade id ending so will do.
    return 1000100 + lastTwoDigits;
}

} // namespace

// The endings sit on both sides of each step: 11 has no effect, 12 to 16 give level 3, 17 to 21
// level 4, 22 and 25 level 5. Purple begins where level 4 does, at 17.
TEST(PrayAwardItem, QualityEffectByIdEnding) {
    const struct {
        std::uint32_t ending;
        std::optional<int> level;
        bool purple;
    } cases[] = {{11, std::nullopt, false}, {12, 3, false}, {15, 3, false}, {16, 3, false},
                 {17, 4, true},            {21, 4, true},  {22, 5, true},  {25, 5, true}};
    for (const auto& c : cases) {
        const wh::DropPropData equip(wh::PropType::Equip, EquipDegree(c.ending), 1);
        EXPECT_EQ(PrayAwardItem::EffectLevel(equip), c.level) << c.ending;
        EXPECT_EQ(WelfareUI::CheckPurple(equip), c.purple) << c.ending;
    }
    // The ending counts for equipment alone: 25 would be level 5 there, but as the id of gold or
    // of a prop it means nothing.
    EXPECT_EQ(PrayAwardItem::EffectLevel({wh::PropType::Gold, 25, 1}), std::nullopt);
    EXPECT_FALSE(WelfareUI::CheckPurple({wh::PropType::Prop, 25, 1}));
}

// Five free prayers a day: after the fifth the tab offers the 10-gem prayer
// in its place; the next day the free one is back.
TEST(WelfarePray, FifthFreePrayerOfTheDay) {
    GameHarness game;
    game.StepFrames(2);
    // Both pools pay 50 gold, so the total does not depend on which one a draw uses.
    Pools(Prize(wh::PropType::Gold, 0, 50), Prize(wh::PropType::Gold, 0, 50));
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Pray));
    const double gold = Player().GoldNum();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Shown(WelfareUI::NAME, "Content/Pray/BtnPrayFree")) << i;
        EXPECT_FALSE(Shown(WelfareUI::NAME, "Content/Pray/BtnPray1")) << i;
        // Invoking the callback with the placement name stands in for a finished video; the free
        // button itself is not tapped.
        game::GameADManager::eventAwardVideoCallBack.Invoke("prayFree");
        game.StepFrames(1);
        ASSERT_TRUE(game.IsShowing(PrayAwardUI::NAME));
        // Claiming pays the prize, and the short step after it lets the prize screen go away
        // before the next round looks at the tab.
        Prizes()->GetAward();
        game.StepSeconds(0.1);
    }
    // Five prayers at 50 gold each make 250.
    EXPECT_EQ(Player().GoldNum(), gold + 250);
    EXPECT_FALSE(Shown(WelfareUI::NAME, "Content/Pray/BtnPrayFree"));
    EXPECT_TRUE(Shown(WelfareUI::NAME, "Content/Pray/BtnPray1"));
    game::GameADManager::eventAwardVideoCallBack.Invoke("prayFree"); // a sixth video draws nothing
    game.StepFrames(1);
    EXPECT_FALSE(game.IsShowing(PrayAwardUI::NAME));

    // Moves the clock to another day while the screen is open; the tab is then closed and shown
    // again so that its buttons are set for the new day.
    wh::Clock::SetManual("2026-01-02T10:00:00");
    game.Tap("MiddleCanvas/WelfareUI/Content/BtnClose");
    game.StepSeconds(0.1);
    game.Show(WelfareUI::NAME);
    EXPECT_TRUE(Shown(WelfareUI::NAME, "Content/Pray/BtnPrayFree"));
}

// Ten prayers cost 90 gems: 95 leave 5; 89 show the not-enough tip and take
// nothing. Without a prayer hero a prayer is refused and takes nothing.
TEST(WelfarePray, TenPrayersCostNinetyGems) {
    GameHarness game;
    game.StepFrames(2);
    // Gold prizes keep winnings out of the gem balance, so the gem checks below see the price
    // alone.
    Pools(Prize(wh::PropType::Gold, 0, 10), Prize(wh::PropType::Gold, 0, 10));
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Pray));
    // One gem short of the price, the closest balance that must still be refused.
    Player().SetGemNum(89);
    ASSERT_TRUE(game.Tap(Pray + "BtnPray10"));
    EXPECT_EQ(Player().GemNum(), 89);
    EXPECT_FALSE(game.IsShowing(PrayAwardUI::NAME));
    EXPECT_EQ(game::CommonFunction::HintNeedShowInfo, game::CommonFunction::GetConstString(28));

    // Five gems more than the price, so the remainder proves that exactly 90 were taken and the
    // balance was not just emptied.
    Player().SetGemNum(95);
    ASSERT_TRUE(game.Tap(Pray + "BtnPray10"));
    EXPECT_EQ(Player().GemNum(), 5);
    ASSERT_TRUE(game.IsShowing(PrayAwardUI::NAME));
    EXPECT_EQ(Prizes()->DropData().size(), 10u);
    EXPECT_EQ(Player().welfareData->PrayDropData.size(), 10u) << "pending until claimed";
    Prizes()->GetAward();
    game.StepSeconds(0.1);
    EXPECT_TRUE(Player().welfareData->PrayDropData.empty());

    // Both the owned heroes and the stored choice are cleared, because the tab picks a default
    // hero from the owned ones when it is shown.
    Player().heroData->HeroData = {};
    Player().welfareData->PrayHeroUID = 0;
    // Enough gems for ten prayers, so the refusal below can only come from the missing hero.
    Player().SetGemNum(100);
    game.Tap("MiddleCanvas/WelfareUI/Content/BtnClose");
    game.StepSeconds(0.1);
    game.Show(WelfareUI::NAME);
    EXPECT_TRUE(Shown(WelfareUI::NAME, "Content/Pray/BtnChooseHero/HeroNull"));
    game::GameADManager::eventAwardVideoCallBack.Invoke("prayFree");
    ASSERT_TRUE(game.Tap(Pray + "BtnPray10"));
    EXPECT_EQ(Player().GemNum(), 100);
    EXPECT_FALSE(game.IsShowing(PrayAwardUI::NAME));
    EXPECT_EQ(game::CommonFunction::HintNeedShowInfo, game::CommonFunction::GetConstString(WelfareUI::NoHeroText));
    EXPECT_TRUE(Player().welfareData->CanFree()) << "a refused free prayer is not counted";
}

// Ten draws with no purple piece end with a prize from the extra pool; a
// purple piece among the first nine keeps the tenth as drawn.
TEST(WelfarePray, PurpleGuaranteeOfTenPrayers) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Pray));
    // Ending 15 lies in the level 3 range and is not purple; 18 lies between 17 and 21 and is.
    const auto blue = Prize(wh::PropType::Equip, EquipDegree(15), 1);
    const auto purple = Prize(wh::PropType::Equip, EquipDegree(18), 1);
    struct Case {
        std::shared_ptr<wh::WelfarePrayWeight> drawn;
        std::uint32_t tenth;
    };
    for (const Case& c : {Case{blue, EquipDegree(18)}, Case{purple, EquipDegree(18)}}) {
        // The extra prize ends in 22, unlike either drawn piece, so the id of the tenth entry
        // tells which pool it came from.
        Pools(c.drawn, Prize(wh::PropType::Equip, EquipDegree(22), 1));
        // Refilled in each pass, since one round of ten prayers uses up all 90.
        Player().SetGemNum(90);
        game.Tap(Pray + "BtnPray10");
        // A fatal check, because the lines below index the list up to 9.
        ASSERT_EQ(Welfare()->PrayList().size(), 10u);
        const auto& list = Welfare()->PrayList();
        for (int i = 0; i < 9; ++i) EXPECT_EQ(list[i]->dropPropData->PropID, c.drawn->dropPropData->PropID);
        // With the blue piece the tenth becomes 1000122 from the extra pool; with the purple one
        // it stays 1000118.
        EXPECT_EQ(list[9]->dropPropData->PropID, c.drawn == blue ? EquipDegree(22) : c.tenth);
        Prizes()->GetAward();
        game.StepSeconds(0.1);
    }
}

// The close button follows the chest's opening: 0.7 s for one prize, 2.5 s
// for ten. Without the opening event the flight starts on its own.
TEST(PrayAwardUI, CloseButtonAfterTheFlight) {
    GameHarness game;
    game.StepFrames(2);
    const auto gold = Prize(wh::PropType::Gold, 0, 5);
    for (std::size_t n : {std::size_t(1), std::size_t(10)}) {
        SCOPED_TRACE(n);
        // Parentheses matter here: they make n entries that share one prize, where braces would
        // list the entries themselves.
        wh::WelfarePrayDataConfig::Pool prizes(n, gold);
        game.Show(PrayAwardUI::NAME, wh::Args::Of(WelfareAwardType::Pray, prizes));
        // Stop the chest so that the test sends its opening itself.
        game::test::ViewComponent<wh::Animator>(PrayAwardUI::NAME, "Content/qifu")->Play("Idle");
        // With the chest idle no opening event comes, so after this frame the flight must not have
        // begun.
        game.StepFrames(1);
        EXPECT_FALSE(Prizes()->Flown());
        game::MessageCenter::Instance().SendNotification(game::MessageID::UI_PRAY_BOXAWARD);
        EXPECT_FLOAT_EQ(PrayAwardUI::CloseDelay(n), n == 1 ? 0.7f : 2.5f);
        // The two steps bracket the delay: for one prize the button is hidden at 0.6 s and shown
        // at 0.75 s, for ten hidden at 2.4 s and shown at 2.55 s.
        game.StepSeconds(PrayAwardUI::CloseDelay(n) - 0.1);
        EXPECT_FALSE(Shown(PrayAwardUI::NAME, "Content/BtnClose"));
        game.StepSeconds(0.15);
        EXPECT_TRUE(Shown(PrayAwardUI::NAME, "Content/BtnClose"));
        ASSERT_TRUE(game.Tap("MiddleCanvas/PrayAwardUI/Content/BtnClose"));
        game.StepSeconds(0.1);
        EXPECT_FALSE(game.IsShowing(PrayAwardUI::NAME));
    }
    // The chest's own animation opens it; with no event at all the fallback does.
    game.Show(PrayAwardUI::NAME, wh::Args::Of(WelfareAwardType::Pray, wh::WelfarePrayDataConfig::Pool{gold}));
    // This time the chest's animation is left running, so the event has to come from it.
    game.StepSeconds(0.7);
    EXPECT_TRUE(Prizes()->Flown()) << "the chest's event";
    game.Tap("MiddleCanvas/PrayAwardUI/Content/BtnClose");
    game.StepSeconds(0.5);
    game.Show(PrayAwardUI::NAME, wh::Args::Of(WelfareAwardType::Pray, wh::WelfarePrayDataConfig::Pool{gold}));
    game::test::ViewComponent<wh::Animator>(PrayAwardUI::NAME, "Content/qifu")->Play("Idle");
    // The close delay counts from the start of the flight, so the wait adds it to the fallback
    // time, plus 0.1 s of margin.
    game.StepSeconds(PrayAwardUI::FallbackSeconds + PrayAwardUI::CloseDelay(1) + 0.1);
    EXPECT_TRUE(Shown(PrayAwardUI::NAME, "Content/BtnClose")) << "no event: the screen still closes";
}

// Quitting while the prizes show and starting again grants them once.
TEST(PrayAwardUI, PendingPrizesGrantedOnceAfterARestart) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "warhost-pray-restart";
    // The folder name is fixed, so saves left by an interrupted run are removed first.
    std::filesystem::remove_all(dir);
    double gold = 0;
    {
        // The inner scope destroys the first harness before another one opens the same folder.
        GameHarnessOptions o;
        o.dataDir = dir;
        GameHarness game(o);
        game.StepFrames(2);
        Pools(Prize(wh::PropType::Gold, 0, 100), Prize(wh::PropType::Gold, 0, 100));
        game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Pray));
        Player().SetGemNum(90);
        Player().SaveBaseData();
        ASSERT_TRUE(game.Tap(Pray + "BtnPray10"));
        ASSERT_TRUE(game.IsShowing(PrayAwardUI::NAME));
        // Read while the prizes are still unclaimed, so this baseline leaves out the winnings.
        gold = Player().GoldNum();
        game.Quit();
    }
    // The first start must add 10 x 100 = 1000 gold; the second must find the same total, not 2000
    // more than the baseline.
    for (int start = 0; start < 2; ++start) {
        GameHarnessOptions o;
        o.dataDir = dir;
        GameHarness game(o);
        // Nothing is claimed by hand here: the pending prizes have to be granted during start-up.
        game.StepFrames(2);
        EXPECT_EQ(Player().GoldNum(), gold + 1000) << "start " << start;
        EXPECT_EQ(Player().GemNum(), 0);
        EXPECT_TRUE(Player().welfareData->PrayDropData.empty());
        game.Quit();
    }
    std::filesystem::remove_all(dir);
}

// The chooser lists the owned heroes with the prayer hero's toggle on; a
// choice becomes the prayer hero and the tab shows it after the close.
TEST(PrayHeroUI, ChoosesThePrayerHero) {
    GameHarness game;
    game.StepFrames(2);
    // Added before the tab is first shown, so that this hero is there when the default is picked.
    game::FHeroData& second = Player().heroData->AddHero(12, 3);
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Pray));
    EXPECT_EQ(Player().welfareData->PrayHeroUID, second.UID) << "the highest level hero by default";
    ASSERT_TRUE(game.Tap(Pray + "BtnChooseHero"));
    ASSERT_TRUE(game.IsShowing(game::PrayHeroUI::NAME));
    auto* chooser = game::UIManager::Instance().GetGameUIBase<game::PrayHeroUI>(game::PrayHeroUI::NAME);
    ASSERT_EQ(chooser->HeroList().size(), Player().GetHero().size());
    const game::PrayHeroItem* first = chooser->HeroList()[0].Get();
    // Row 0 is the starting hero and row 1 the added one, which is the default and so has its
    // toggle on.
    EXPECT_FALSE(first->Chosen());
    EXPECT_TRUE(chooser->HeroList()[1]->Chosen());
    ASSERT_TRUE(game.Tap("MiddleCanvas/PrayHeroUI/Content/Heroes/Hero0/TogChoose"));
    // The tap moves the choice at once: the other toggle goes off and the player data changes
    // before the chooser is closed.
    EXPECT_TRUE(first->Chosen());
    EXPECT_FALSE(chooser->HeroList()[1]->Chosen());
    EXPECT_EQ(Player().welfareData->PrayHeroUID, first->HeroUID());
    ASSERT_TRUE(game.Tap("MiddleCanvas/PrayHeroUI/Content/BtnClose"));
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.IsShowing(game::PrayHeroUI::NAME));
    EXPECT_EQ(Player().welfareData->PrayHeroUID, first->HeroUID());
}
