#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/core/Time.h"
#include "engine/formats/TextFormat.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/TweenNumber.h"
#include "game/ui/home/CoinFlyUI.h"
#include "game/ui/home/ResourceUI.h"
#include "support/GameHarness.h"

using game::ResourceUI;

namespace {

constexpr const char* GoldPath = "MiddleCanvas/ResourceUI/Gold/TextGold";

std::string Short(double v) {
    return wh::FloatExtension::ToShortFormat(static_cast<float>(v));
}

} // namespace

// A gain announced with a fly-in keeps the old number until its flight
// starts, then rolls from 1.6 s after that start for the fly-in's time of the
// amount plus 0.1 s: 1.1 s for 150, 0.4 s for 3.
TEST(ResourceUI, RollUpStartsWhenTheIconsLandAndLastsByAmount) {
    const struct {
        int gain;
        float rollSeconds;
    } cases[] = {{150, 1.1f}, {3, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        GameHarness game;
        game.StepFrames(2);
        game.Show(ResourceUI::NAME);
        game::PlayerData& player = *game::PlayerData::Existing();
        const double before = player.GoldNum();
        ASSERT_EQ(game.Text(GoldPath), Short(before));

        player.UpdateGold(c.gain, true);
        EXPECT_EQ(game.Text(GoldPath), Short(before)) << "waits for the flight";
        EXPECT_FLOAT_EQ(ResourceUI::RollTime(c.gain), c.rollSeconds);

        game::CoinFlyUI::eventUpdateNum.Invoke(wh::PropType::Gold); // the flight starts
        auto* roll = game::test::ViewComponent<game::TweenNumber>(ResourceUI::NAME, "Gold/TextGold");
        ASSERT_NE(roll, nullptr);
        game.StepSeconds(1.55);
        EXPECT_EQ(game.Text(GoldPath), Short(before)) << "not before the landing";
        game.StepSeconds(0.05 + c.rollSeconds - 0.1);
        EXPECT_TRUE(roll->IsRolling());
        game.StepSeconds(0.2);
        EXPECT_FALSE(roll->IsRolling());
        EXPECT_EQ(game.Text(GoldPath), Short(before + c.gain));
    }
}

// A change without a fly-in shows at once; a flight of another kind does not
// roll the gold.
TEST(ResourceUI, PlainChangesShowAtOnce) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(ResourceUI::NAME);
    game::PlayerData& player = *game::PlayerData::Existing();
    const double before = player.GoldNum();
    player.UpdateGold(40, false);
    EXPECT_EQ(game.Text(GoldPath), Short(before + 40));
    player.UpdateGold(70, true);
    game::CoinFlyUI::eventUpdateNum.Invoke(wh::PropType::Gem);
    game.StepSeconds(3.0);
    EXPECT_EQ(game.Text(GoldPath), Short(before + 40)) << "only a gold flight rolls the gold";
}

// The stamina line counts down minutes and seconds while stamina is below
// its cap and is empty at the cap.
TEST(ResourceUI, StaminaTimer) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(ResourceUI::NAME);
    game::PlayerData& player = *game::PlayerData::Existing();
    player.SetVitNum(0);
    player.UpdateVitNum(0, false); // the bar re-reads the wait
    auto* bar = game::UIManager::Instance().GetGameUIBase<ResourceUI>(ResourceUI::NAME);
    const int wait = player.VitNeedTime();
    ASSERT_GT(wait, 0);
    const std::string pattern = game::CommonFunction::GetConstString(ResourceUI::VitTimeText);
    EXPECT_EQ(game.Text("MiddleCanvas/ResourceUI/Vit/TextVitTime"),
              wh::Format(pattern, wait / 60, wait % 60));
    EXPECT_EQ(bar->NeedTime(), wait - 1);
    game.StepSeconds(1.0);
    const int next = wait - 1;
    EXPECT_EQ(game.Text("MiddleCanvas/ResourceUI/Vit/TextVitTime"),
              wh::Format(pattern, next / 60, next % 60));
}

// The bar publishes the flights' start and targets.
TEST(ResourceUI, PublishesTheFlightAnchors) {
    GameHarness game;
    game.StepFrames(2);
    game.Show(ResourceUI::NAME);
    EXPECT_NE(ResourceUI::centerTrans(), nullptr);
    ASSERT_NE(ResourceUI::GoldIconTrans(), nullptr);
    EXPECT_EQ(ResourceUI::GoldIconTrans()->GetObject().Name(), "GoldIcon");
    ASSERT_NE(ResourceUI::VitIconTrans(), nullptr);
    EXPECT_EQ(ResourceUI::VitIconTrans()->GetObject().Name(), "VitIcon");
}
