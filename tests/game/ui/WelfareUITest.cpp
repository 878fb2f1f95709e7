#include <string>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/platform/Clock.h"
#include "engine/ui/ScrollRect.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/CommonFunction.h"
#include "game/services/GameADManager.h"
#include "game/ui/daily/WelfareDailyItem.h"
#include "game/ui/daily/WelfareSignItem.h"
#include "game/ui/daily/WelfareUI.h"
#include "support/GameHarness.h"

using game::RedPointManager;
using game::WelfareAwardType;
using game::WelfareItemBase;
using game::WelfareUI;
using game::test::Shown;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

WelfareUI* Screen() {
    return game::UIManager::Instance().GetGameUIBase<WelfareUI>(WelfareUI::NAME);
}

const std::string Root = "MiddleCanvas/WelfareUI/";
const std::string SignRows = "Content/Sign/ScrollViewSign/Viewport/Content/";

void Video(GameHarness& game, const char* placement) {
    game::GameADManager::eventAwardVideoCallBack.Invoke(placement);
    game.StepFrames(1);
}

wh::DropPropData Sure(wh::PropType type, std::uint32_t id, int num) {
    wh::DropPropData d(type, id, num);
    d.PropRate = 10000;
    return d;
}

/// Drop `id` holding exactly these sure entries.
void SetDrop(std::uint32_t id, std::vector<wh::DropPropData> entries) {
    wh::DropData* drop = wh::ConfigManager::Instance().DropData->GetData(id);
    ASSERT_NE(drop, nullptr) << id;
    drop->DropProp = {};
    for (std::size_t i = 0; i < entries.size() && i < drop->DropProp.size(); ++i) drop->DropProp[i] = entries[i];
}

} // namespace

// Both ends of a window count; the end hour opens only once the window has
// started, so a window inside one hour is closed before its start.
TEST(WelfareDaily, WindowTables) {
    const struct {
        const char *start, *end;
        int h, m;
        bool open;
    } cases[] = {
        {"12:00", "14:30", 11, 59, false}, {"12:00", "14:30", 12, 0, true},  {"12:00", "14:30", 13, 59, true},
        {"12:00", "14:30", 14, 0, true},   {"12:00", "14:30", 14, 30, true}, {"12:00", "14:30", 14, 31, false},
        {"12:30", "12:45", 12, 10, false}, {"12:30", "12:45", 12, 40, true}, {"12:30", "12:45", 12, 46, false},
        {"12", "14:30", 13, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RedPointManager::InWindow(c.start, c.end, c.h, c.m), c.open)
            << c.start << "-" << c.end << " at " << c.h << ":" << c.m;
}

// Stamina, heroes and plain items alone never double; gold, gems,
// equipment and experience do.
TEST(WelfareDaily, DoublingFollowsTheRolledKinds) {
    GameHarness game;
    game.StepFrames(2);
    using P = wh::PropType;
    EXPECT_FALSE(WelfareItemBase::CanDouble({{P::Vit, 0, 30}}));
    EXPECT_FALSE(WelfareItemBase::CanDouble({{P::Vit, 0, 30}, {P::Hero, 12, 1}}));
    EXPECT_FALSE(WelfareItemBase::CanDouble({}));
    for (P kind : {P::Gold, P::Gem, P::Equip, P::RankExp, P::GradeExp})
        EXPECT_TRUE(WelfareItemBase::CanDouble({{P::Vit, 0, 30}, {kind, 0, 1}})) << int(kind);
}

// A gift claimed at 13:00 shows its finished button until the date changes,
// and the rewards shown are the ones granted, however often the screen opens.
TEST(WelfareDaily, ClaimOncePerDayWithoutReroll) {
    GameHarnessOptions at;
    at.clock = "2026-01-01T13:00:00";
    GameHarness game(at);
    game.StepFrames(2);
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Daliy));
    ASSERT_FALSE(Screen()->AllDailyItem().empty());
    game::WelfareDailyItem* lunch = Screen()->AllDailyItem().front().Get();
    const std::string row = "Content/Daily/List/DailyItem" + std::to_string(lunch->Data()->ID);
    const auto rolled = lunch->AllDropData();
    ASSERT_FALSE(rolled.empty());
    EXPECT_TRUE(Shown(WelfareUI::NAME, row + "/BtnGetAward"));
    for (int i = 0; i < 3; ++i) {
        game.Tap(Root + "Content/BtnClose");
        game.StepSeconds(0.1);
        game.Show(WelfareUI::NAME);
        EXPECT_EQ(lunch->AllDropData(), rolled) << "no reroll by reopening";
    }
    const double vit = Player().VitNum(), gold = Player().GoldNum();
    ASSERT_TRUE(game.Tap(Root + row + "/BtnGetAward"));
    EXPECT_TRUE(Shown(WelfareUI::NAME, row + "/BtnFinished"));
    EXPECT_FALSE(Shown(WelfareUI::NAME, row + "/BtnGetAward"));
    int vitWon = 0, goldWon = 0;
    for (const auto& e : rolled) {
        if (e.PropType == wh::PropType::Vit) vitWon += e.PropNum;
        if (e.PropType == wh::PropType::Gold) goldWon += e.PropNum;
    }
    EXPECT_EQ(Player().VitNum(), vit + vitWon);
    EXPECT_EQ(Player().GoldNum(), gold + goldWon);
    EXPECT_TRUE(Player().welfareData->GetWelfareDailyState(wh::Clock::Now(), lunch->Data()->ID));

    wh::Clock::SetManual("2026-01-02T13:00:00");
    game.Tap(Root + "Content/BtnClose");
    game.StepSeconds(0.1);
    game.Show(WelfareUI::NAME);
    EXPECT_TRUE(Shown(WelfareUI::NAME, row + "/BtnGetAward")) << "claimable again the next day";
}

// The clock set back before the last daily claim closes every window; the
// can't-get button then says so (text 140) instead of the gift's hint.
TEST(WelfareDaily, ClockSetBack) {
    GameHarnessOptions at;
    at.clock = "2026-01-05T13:00:00";
    GameHarness game(at);
    game.StepFrames(2);
    Player().welfareData->lastGetTime = *wh::DateTime::ParseExact("2026-01-06 09:00", "yyyy-MM-dd HH:mm");
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Daliy));
    game::WelfareDailyItem* lunch = Screen()->AllDailyItem().front().Get();
    const std::string row = "Content/Daily/List/DailyItem" + std::to_string(lunch->Data()->ID);
    EXPECT_FALSE(Shown(WelfareUI::NAME, row + "/BtnGetAward"));
    ASSERT_TRUE(game.Tap(Root + row + "/BtnCantGetAward"));
    EXPECT_TRUE(lunch->ErrorDateTime());
    EXPECT_EQ(game::CommonFunction::HintNeedShowInfo, game::CommonFunction::GetConstString(140));
}

// With 9 days signed the page shows days 8 to 14; with 10 days played the
// unsigned days up to 10 are claimable and later ones are not.
TEST(WelfareSign, NineSignedWithTenDaysPlayed) {
    GameHarness game;
    game.StepFrames(2);
    Player().welfareData->SignedDay = {1, 2, 3, 4, 5, 6, 7, 11, 13};
    Player().taskData->GameTime = 10;
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Sign));
    ASSERT_EQ(Screen()->SignItemList().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const std::uint32_t day = 8 + i;
        EXPECT_EQ(Screen()->SignItemList()[i]->Day(), day);
        const std::string row = SignRows + "SignItem" + std::to_string(i);
        const bool signedDay = day == 11 || day == 13;
        SCOPED_TRACE(day);
        EXPECT_EQ(Shown(WelfareUI::NAME, row + "/BtnFinished"), signedDay);
        EXPECT_EQ(Shown(WelfareUI::NAME, row + "/BtnGetAward"), !signedDay && day <= 10);
        EXPECT_EQ(Shown(WelfareUI::NAME, row + "/BtnCantGetAward"), !signedDay && day > 10);
    }
    EXPECT_TRUE(Shown(WelfareUI::NAME, "Content/Sign"));
    EXPECT_FALSE(Shown(WelfareUI::NAME, "Content/Daily"));

    // Opened again on the sign-in tab, the page goes back to its top three frames later.
    auto* scroll = game::test::ViewComponent<wh::ScrollRect>(WelfareUI::NAME, "Content/Sign/ScrollViewSign");
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    game.Tap(Root + "Content/BtnClose");
    game.StepSeconds(0.1);
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Sign));
    game.StepFrames(3);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

// Stamina-only rewards have no double button; a doubled day pays every
// reward twice once its video arrives, and the day is signed once.
TEST(WelfareSign, DoubleOnceAndStaminaOnlyNeverDoubles) {
    GameHarness game;
    game.StepFrames(2);
    const auto& table = *wh::ConfigManager::Instance().WelfareSignData;
    SetDrop(table.GetData(1)->AwardID, {Sure(wh::PropType::Vit, 0, 20)});
    SetDrop(table.GetData(2)->AwardID, {Sure(wh::PropType::Vit, 0, 20), Sure(wh::PropType::Gold, 0, 300)});
    Player().taskData->GameTime = 2;
    game.Show(WelfareUI::NAME, wh::Args::Of(WelfareAwardType::Sign));
    const std::string day1 = SignRows + "SignItem0", day2 = SignRows + "SignItem1";
    EXPECT_TRUE(Shown(WelfareUI::NAME, day1 + "/BtnGetAward"));
    EXPECT_FALSE(Shown(WelfareUI::NAME, day1 + "/BtnDoubleAward"));
    EXPECT_TRUE(Shown(WelfareUI::NAME, day2 + "/BtnDoubleAward"));

    const double gold = Player().GoldNum();
    const int vit = Player().VitNum();
    ASSERT_TRUE(game.Tap(Root + day2 + "/BtnDoubleAward"));
    EXPECT_EQ(Player().GoldNum(), gold) << "nothing before the video";
    Video(game, "multipWelfareDaily"); // the other placement
    EXPECT_EQ(Player().GoldNum(), gold);
    Video(game, "multipWelfareSign");
    Video(game, "multipWelfareSign");
    EXPECT_EQ(Player().GoldNum(), gold + 600);
    EXPECT_EQ(Player().VitNum(), vit + 40);
    EXPECT_EQ(Player().welfareData->SignedDay, (std::vector<std::uint32_t>{2}));
    EXPECT_TRUE(Shown(WelfareUI::NAME, day2 + "/BtnFinished"));
}
