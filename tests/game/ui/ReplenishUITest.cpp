/*
 * Shows each refill offer through the harness with a typed argument, raises the rewarded-video
 * event by hand and compares the player's gold before and after. The threshold functions are
 * checked on plain numbers with no game running. The screen tests build a GameHarness first,
 * because the helpers read the player data that exists only while a game does. One event carries
 * the placement string for every video, so the same helper plays the right video, another screen's
 * video and one that comes too late.
 */
#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/ui/UiTestDriver.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/services/GameADManager.h"
#include "game/ui/economy/MultipReplenishUI.h"
#include "game/ui/economy/ReplenishUI.h"
#include "support/GameHarness.h"

using game::MultipReplenishUI;
using game::ReplenishUI;

namespace {

// Dereferences the existing player data unchecked, so a harness must be alive. It is looked up
// anew on each call, which keeps it right when a loop builds a new game per pass.
game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

// No ad is played: the reward event is raised directly with the placement, then one frame runs so
// that the screen can react before the caller checks.
void VideoWatched(GameHarness& game, const std::string& placement) {
    game::GameADManager::eventAwardVideoCallBack.Invoke(placement);
    game.StepFrames(1);
}

// Takes the row of the player's current rank and falls back to row 1 when the table has none for
// it. Row 1 itself must exist, as the second lookup is dereferenced unchecked.
const wh::ReplenishData& RefillRow() {
    const auto& table = wh::ConfigManager::Instance().ReplenishData;
    const wh::ReplenishData* row = table->GetData(Player().GradeLevel());
    return row ? *row : *table->GetData(1);
}

} // namespace

// The multiplied offer follows three refill videos in ten, and only while
// ads are offered and another video is ready; its multiplier is x3 below
// 50, x4 below 70 and x5 above.
TEST(ReplenishOffers, ThresholdTables) {
    // 29 and 30 sit on the two sides of the draw's limit. The last two rows keep r at 0, which
    // passes on its own, and clear one flag each, so each flag alone must stop the offer.
    const struct {
        int r;
        bool ads, ready, offered;
    } offers[] = {{0, true, true, true},   {29, true, true, true},  {30, true, true, false},
                  {99, true, true, false}, {0, false, true, false}, {0, true, false, false}};
    for (const auto& c : offers)
        EXPECT_EQ(ReplenishUI::OffersMultiplier(c.r, c.ads, c.ready), c.offered) << c.r << c.ads << c.ready;
    // 49/50 and 69/70 are the edges of the three bands.
    const struct {
        int r, multip;
        std::uint32_t text;
    } multips[] = {{0, 3, 141}, {49, 3, 141}, {50, 4, 142}, {69, 4, 142}, {70, 5, 143}, {99, 5, 143}};
    for (const auto& c : multips) {
        EXPECT_EQ(MultipReplenishUI::MultipFor(c.r), c.multip) << c.r;
        // Fed with the expected multiplier, not with the result of MultipFor, so an error in one
        // function does not show up as an error in the other.
        EXPECT_EQ(MultipReplenishUI::TextFor(c.multip), c.text) << c.r;
    }
}

// The refill comes from the rank's row with the kind's tip; its video pays
// it once (no second video here, so no multiplied offer) and closes; a
// close without the video pays nothing.
TEST(ReplenishUI, RefillByRankPaidOnceForItsVideo) {
    GameHarness game;
    game.StepFrames(2);
    const struct {
        wh::PropType type;
        std::uint32_t tip;
    } kinds[] = {{wh::PropType::Gold, 144}, {wh::PropType::Gem, 145}, {wh::PropType::Vit, 146}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.type));
        game.Show(ReplenishUI::NAME, wh::Args::Of(k.type));
        ASSERT_TRUE(game.IsShowing(ReplenishUI::NAME));
        auto* ui = game::UIManager::Instance().GetGameUIBase<ReplenishUI>(ReplenishUI::NAME);
        const int expected = k.type == wh::PropType::Gold  ? RefillRow().GoldNum
                             : k.type == wh::PropType::Gem ? RefillRow().GemNum
                                                           : RefillRow().VitNum;
        // Must stop the test on failure, since the next line dereferences the optional.
        ASSERT_TRUE(ui->Refill().has_value());
        EXPECT_EQ(ui->Refill()->PropNum, expected);
        EXPECT_EQ(game.Text("MiddleCanvas/ReplenishUI/Content/TextTip"),
                  game::CommonFunction::GetConstString(k.tip));
        game.Tap("MiddleCanvas/ReplenishUI/Content/BtnClose");
        game.StepSeconds(0.1);
        EXPECT_FALSE(game.IsShowing(ReplenishUI::NAME));
    }

    const double gold = Player().GoldNum();
    game.Show(ReplenishUI::NAME, wh::Args::Of(wh::PropType::Gold));
    // The placement is the only thing that tells this event from the right one; a screen that
    // ignored the string would pay here.
    VideoWatched(game, "multipReplenish"); // another screen's video
    EXPECT_EQ(Player().GoldNum(), gold);
    VideoWatched(game, ReplenishUI::Placement);
    EXPECT_EQ(Player().GoldNum(), gold + RefillRow().GoldNum);
    EXPECT_FALSE(game.IsShowing(ReplenishUI::NAME));
    VideoWatched(game, ReplenishUI::Placement); // closed: heard by nobody
    // Still one refill above the start; a second payment would give gold + 2 * GoldNum.
    EXPECT_EQ(Player().GoldNum(), gold + RefillRow().GoldNum);
}

// Every way out of the multiplied offer but its video pays the refill
// once; its video pays it times the drawn multiplier; nothing pays twice.
TEST(MultipReplenishUI, ClosePathsPayOnce) {
    // A fixed 100 gold, independent of rank: a plain exit pays 100, the video 300, 400 or 500.
    const wh::DropPropData refill(wh::PropType::Gold, 0, 100);
    for (const char* way : {"background", "MiddleCanvas/MultipReplenishUI/Content/BtnClose",
                            "MiddleCanvas/MultipReplenishUI/Content/BtnGet", "video"}) {
        SCOPED_TRACE(way);
        // A new game for each way out, so one way's payment and closed screen cannot affect the
        // next.
        GameHarness game;
        game.StepFrames(2);
        const double gold = Player().GoldNum();
        game.Show(MultipReplenishUI::NAME, wh::Args::Of(refill));
        auto* ui = game::UIManager::Instance().GetGameUIBase<MultipReplenishUI>(MultipReplenishUI::NAME);
        // The multiplier is drawn by the screen, so the test reads the drawn value instead of
        // expecting a fixed one.
        const int multip = ui->PropMultip();
        ASSERT_TRUE(multip >= 3 && multip <= 5);
        // Exactly one mark shows: for a multiplier of 4, mark 4 is visible and marks 3 and 5 are
        // hidden.
        for (int m = 3; m <= 5; ++m)
            EXPECT_EQ(game::test::Shown(MultipReplenishUI::NAME, "Content/Marks/" + std::to_string(m)),
                      m == multip);
        const std::string way_ = way;
        if (way_ == "video") {
            VideoWatched(game, MultipReplenishUI::Placement);
            // The repeated reward must add nothing: with a multiplier of 4 the total is gold +
            // 400, not gold + 800.
            VideoWatched(game, MultipReplenishUI::Placement);
            EXPECT_EQ(Player().GoldNum(), gold + 100.0 * multip);
        } else {
            // The background is tapped by screen position, the buttons by their path.
            const wh::TapResult tap =
                way_ == "background" ? wh::UiTestDriver::TapAt(game.World(), {20.0f, 20.0f}) : game.Tap(way);
            ASSERT_TRUE(tap) << tap.Reason;
            VideoWatched(game, MultipReplenishUI::Placement); // too late: closed
            EXPECT_EQ(Player().GoldNum(), gold + 100.0);
        }
        game.StepSeconds(0.2);
        EXPECT_FALSE(game.IsShowing(MultipReplenishUI::NAME));
    }
}

// A wrong or missing argument leaves the offers as they were.
TEST(ReplenishOffers, WrongArgumentsAreRefused) {
    GameHarness game;
    game.StepFrames(2);
    // The text names a kind, but its type is string and not PropType, so it must be refused.
    game.Show(ReplenishUI::NAME, wh::Args::Of(std::string("gold")));
    auto* ui = game::UIManager::Instance().GetGameUIBase<ReplenishUI>(ReplenishUI::NAME);
    EXPECT_FALSE(ui->Refill().has_value());
    EXPECT_TRUE(game.LogContains("ReplenishUI: wants [PropType]", wh::LogLevel::Error));
    const double gold = Player().GoldNum();
    // With no refill held, even the right placement has nothing to pay.
    VideoWatched(game, ReplenishUI::Placement);
    EXPECT_EQ(Player().GoldNum(), gold) << "nothing to refill";

    // Here the argument is missing altogether, not of the wrong type.
    game.Show(MultipReplenishUI::NAME);
    auto* multi = game::UIManager::Instance().GetGameUIBase<MultipReplenishUI>(MultipReplenishUI::NAME);
    EXPECT_FALSE(multi->Refill().has_value());
    EXPECT_TRUE(game.LogContains("MultipReplenishUI: wants [DropPropData]", wh::LogLevel::Error));
}
