#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "game/data/PlayerData.h"
#include "game/ui/economy/GotoMarketUI.h"
#include "support/GameHarness.h"

using game::GotoMarketUI;

// Choosing n stars lights stars 1 to n and leaves the others in ColorFalse;
// the offer lists the rating reward and its tip.
TEST(GotoMarketUI, StarsAndRewardCells) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(GotoMarketUI::NAME);
    auto* offer = game::UIManager::Instance().GetGameUIBase<GotoMarketUI>(GotoMarketUI::NAME);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->curStarNum, 5);
    EXPECT_TRUE(game::test::Shown(GotoMarketUI::NAME, "Content/Star"));
    ASSERT_TRUE(game.Tap("MiddleCanvas/GotoMarketUI/Content/Star/star2"));
    EXPECT_EQ(offer->curStarNum, 2);
    for (int i = 1; i <= 5; ++i) {
        auto* star = game::test::ViewComponent<wh::Image>(GotoMarketUI::NAME, "Content/Star/star" + std::to_string(i));
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->Color, i <= 2 ? glm::vec4(1.0f) : offer->ColorFalse) << i;
    }
    wh::SceneObject* rewards = game::test::ViewObject(GotoMarketUI::NAME, "Content/Rewards");
    ASSERT_NE(rewards, nullptr);
    int shown = 0;
    for (int i = 0; i < rewards->GetTransform().ChildCount(); ++i)
        shown += rewards->GetTransform().GetChild(i)->GetObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "gold and gems";
}

// Once its reward is paid the offer does not come back: shown again, it
// closes at once and pays nothing more.
TEST(GotoMarketUI, NeverComesBackOnceRewarded) {
    GameHarness game;
    game.StepFrames(2);
    EXPECT_TRUE(GotoMarketUI::GetGotoMarket());
    game.Show(GotoMarketUI::NAME);
    ASSERT_TRUE(game.Tap("MiddleCanvas/GotoMarketUI/Content/BtnGotoMarket"));
    wh::Clock::Advance(30.0);
    GotoMarketUI::SetGotoMarket();
    EXPECT_FALSE(GotoMarketUI::GetGotoMarket());
    const double gems = game::PlayerData::Existing()->GemNum();
    game.StepSeconds(0.2);
    game.Show(GotoMarketUI::NAME);
    game.StepSeconds(0.2);
    EXPECT_FALSE(game.IsShowing(GotoMarketUI::NAME));
    GotoMarketUI::IsGotoMarket = true;
    GotoMarketUI::SetGotoMarket();
    EXPECT_EQ(game::PlayerData::Existing()->GemNum(), gems);
    EXPECT_FALSE(GotoMarketUI::IsGotoMarket) << "the stale flag is dropped";
}
