// The card choice of a chapter level's door: three cards drawn by weight,
// one taken by its button, all three by the ad button.
#include <set>

#include <gtest/gtest.h>

#include "BattleScreenSupport.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ui/battle/CardSelectUI.h"

using namespace game;

TEST(CardSelectUI, ThreeDifferentCardsAndTheChosenOnesAreKept) {
    GameHarness game{test::PastTheTutorial()};
    game.StepFrames(2);
    const auto& table = wh::ConfigManager::Instance().CardData;
    ASSERT_TRUE(table);
    ASSERT_GE(table->GetDataList().size(), 3u);
    // The card list sits behind a shared Instance(), so it is emptied first; the later sizes of 1
    // and 4 count from zero.
    CardManager::Instance().ClearCard();

    game.Show(CardSelectUI::NAME);
    auto* ui = UIManager::Instance().GetGameUIBase<CardSelectUI>(CardSelectUI::NAME);
    ASSERT_TRUE(ui);
    // The set holds table row pointers, so a card offered twice would collapse into one entry and
    // leave a size of 2.
    std::set<const wh::CardData*> offered;
    for (const auto& ref : ui->carditem()) {
        ASSERT_TRUE(ref.Get());
        ASSERT_TRUE(ref.Get()->mCardData);
        EXPECT_FALSE(ref.Get()->TextName.Get()->GetText().empty());
        offered.insert(ref.Get()->mCardData);
    }
    EXPECT_EQ(offered.size(), 3u) << "three different cards";
    // Noted before the tap, because the tap closes the pop-up and the kept card must be this same
    // table row.
    const wh::CardData* first = ui->carditem()[0].Get()->mCardData;
    ASSERT_TRUE(game.Tap("MiddleCanvas/CardSelectUI/Cards/CardItem0"));
    EXPECT_FALSE(game.IsShowing(CardSelectUI::NAME));
    ASSERT_EQ(CardManager::Instance().AllCardData.size(), 1u);
    EXPECT_EQ(CardManager::Instance().AllCardData[0], first);

    // The list is not cleared between openings: the one card already kept plus the three taken
    // here make 4.
    game.Show(CardSelectUI::NAME);
    ASSERT_TRUE(game.Tap("MiddleCanvas/CardSelectUI/BtnAd"));
    EXPECT_FALSE(game.IsShowing(CardSelectUI::NAME));
    EXPECT_EQ(CardManager::Instance().AllCardData.size(), 4u) << "the ad button takes all three";
    CardManager::Instance().ClearCard();
}
