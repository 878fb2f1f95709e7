// The matching and loading screens: the "{n}/12" count and its cards, names
// cut by characters, the hand-over to play, and a load that never comes or
// stops short sending the player home with the match's stamina.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BattleScreenSupport.h"
#include "engine/assets/SceneOperation.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/framework/GameState.h"
#include "game/ui/battle/LoadPVPItem.h"
#include "game/ui/battle/LoadingPVPUI.h"
#include "game/ui/battle/LoadingUI.h"

using namespace game;
using game::test::ArenaMatch;
using game::test::EnterArenaByPlay;

namespace {

LoadingPVPUI* Matching() {
    return UIManager::Instance().GetGameUIBase<LoadingPVPUI>(LoadingPVPUI::NAME);
}

constexpr const char* Count = "TopCanvas/LoadingPVPUI/Text_ProValue";

} // namespace

TEST(LoadPVPItem, NamesAreCutByCharactersNotBytes) {
    const struct {
        const char* Name;
        const char* Cut;
    } cases[] = {{"Ironclad Wolves", "Iro"}, {"狼群之王", "狼群之"}, {"Ab", "Ab"}, {"", ""}, {"é-ü-ö", "é-ü"}};
    for (const auto& c : cases) EXPECT_EQ(LoadPVPItem::FirstCharacters(c.Name, 3), c.Cut) << c.Name;
}

// 0/12 up to 8 %, 1/12 from 9 %, 12/12 only at 100 %; the first card is the
// player's own and card k the (k-1)-th opponent.
TEST(LoadingPVPUI, TheCountFollowsTheDisplayAndTheFirstCardIsThePlayers) {
    ArenaMatch arena;
    EnterArenaByPlay(arena.Game);
    ASSERT_TRUE(arena.Game.IsShowing(LoadingPVPUI::NAME));
    LoadingPVPUI* ui = Matching();
    ASSERT_TRUE(ui);
    std::string at[101];
    for (int pct = 1; pct <= 100; ++pct) {
        ui->UpdatePro(pct, float(pct) / 100.0f);
        at[pct] = arena.Game.Text(Count);
    }
    EXPECT_EQ(at[1], "0/12");
    EXPECT_EQ(at[8], "0/12");
    EXPECT_EQ(at[9], "1/12");
    EXPECT_EQ(at[17], "2/12");
    EXPECT_EQ(at[99], "11/12");
    EXPECT_EQ(at[100], "12/12");
    const auto& cards = ui->AllPlayer();
    ASSERT_EQ(cards.size(), 12u);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        LoadPVPItem* card = cards[k].Get();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->GetObject().ActiveSelf()) << k;
        EXPECT_EQ(card->Self2.Get()->ActiveSelf(), k == 0) << k;
        const auto& army = k == 0 ? arena.Level.SelfGroupData : arena.Level.OtherGroupData[k - 1];
        ASSERT_TRUE(army);
        const std::string shown = card->TextName.Get()->GetText();
        EXPECT_EQ(shown.rfind(LoadPVPItem::FirstCharacters(army->GroupName, 3), 0), 0u) << shown;
    }
}

// The screen holds the arena until its count is done, then play starts a
// second after the scene is in, with the HUD.
TEST(LoadingPVPUI, PlayStartsOnlyAfterTheCountIsDone) {
    ArenaMatch arena;
    EnterArenaByPlay(arena.Game);
    LoadingPVPUI* ui = Matching();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(arena.Game.StepUntil([&] { return arena.Level.PlayState() != EGamePlayState::OnLoad; }, 10));
    EXPECT_EQ(ui->displayPro(), 100) << "the scene came in at 100 %";
    EXPECT_EQ(arena.Game.Text(Count), "12/12");
    EXPECT_EQ(arena.Level.PlayState(), EGamePlayState::Enter);
    arena.Game.StepSeconds(0.9);
    EXPECT_EQ(arena.Level.PlayState(), EGamePlayState::Enter) << "a second's wait";
    ASSERT_TRUE(arena.Game.StepUntil([&] { return arena.Level.PlayState() == EGamePlayState::OnPlay; }, 0.3));
    arena.Game.StepFrames(1);
    EXPECT_FALSE(arena.Game.IsShowing(LoadingPVPUI::NAME));
    EXPECT_TRUE(arena.Game.IsShowing("GameUI"));
}

// No load within 3 s, or a load that stops below 0.9: back to the home with
// the 5 stamina the match took, and the log says why.
TEST(LoadingPVPUI, ALoadThatNeverComesOrStopsShortSendsThePlayerHome) {
    const struct {
        bool Stalled;
        double Seconds;
        const char* Why;
    } cases[] = {{false, 3.3, "no arena load came within 3 s"}, {true, 10.5, "the arena load stopped at 0 %"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        ArenaMatch arena;
        const int before = arena.Player().VitNum();
        EnterArenaByPlay(arena.Game);
        EXPECT_EQ(arena.Player().VitNum(), before - 5);
        LoadingPVPUI* ui = Matching();
        ASSERT_TRUE(ui);
        // The arena's own load stays held; the screen follows one that never moves, or none.
        ui->Begin(c.Stalled ? std::make_shared<wh::SceneOperation>() : nullptr, [] { FAIL() << "no play"; });
        arena.Game.StepSeconds(c.Seconds - 0.5);
        EXPECT_TRUE(arena.Game.IsShowing(LoadingPVPUI::NAME)) << "still waiting";
        arena.Game.StepSeconds(0.6);
        EXPECT_FALSE(arena.Game.IsShowing(LoadingPVPUI::NAME));
        EXPECT_EQ(GameState::RunningController(), nullptr) << "out of the battle";
        EXPECT_EQ(arena.Player().VitNum(), before) << "the stamina is back";
        EXPECT_TRUE(arena.Game.LogContains(c.Why));
        EXPECT_TRUE(arena.Game.LogContains("5 stamina returned"));
        EXPECT_FALSE(arena.Game.IsShowing("GameUI"));
    }
}

// The plain loading screen shows its percentage; outside a match, a screen
// that sees no load closes after 3 s and nothing else happens.
TEST(LoadingUI, WithoutALoadItClosesAfterThreeSeconds) {
    GameHarness game{test::PastTheTutorial()};
    game.StepFrames(2);
    game.Show(LoadingUI::NAME);
    auto* ui = UIManager::Instance().GetGameUIBase<LoadingUI>(LoadingUI::NAME);
    ASSERT_TRUE(ui);
    ui->UpdatePro(45, 0.45f);
    EXPECT_EQ(game.Text("TopCanvas/LoadingUI/Text_Pro"), "45%");
    game.StepSeconds(3.5);
    EXPECT_FALSE(game.IsShowing(LoadingUI::NAME)) << "no load: the screen closes by itself";
    EXPECT_TRUE(game.LogContains("no scene load came within 3 s"));
    EXPECT_FALSE(game.LogContains("stamina returned"));
}
