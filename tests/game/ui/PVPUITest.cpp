#include <string>

#include <gtest/gtest.h>

#include "../battle/PastTheTutorial.h"
#include "HomeScreenSupport.h"
#include "game/battle/GroupColor.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerData.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/StateMachine.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/pvp/GroupColorItem.h"
#include "game/ui/pvp/GroupMsgUI.h"
#include "game/ui/pvp/PVPUI.h"
#include "support/GameHarness.h"

using game::GroupMsgUI;
using game::PVPUI;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

std::string StateName(GameHarness& game) {
    const auto* state = game.Main() ? game.Main()->GetStateMachine().CurrentState() : nullptr;
    return state ? state->Name() : "";
}

/// Counts UI_UPDATA_GROUPCOLOR while it lives.
struct ColorMessages : game::IObserver {
    int count = 0;
    void OnRegister() override {}
    void OnRemove() override {}
    ColorMessages() { game::MessageCenter::Instance().RegisterObserver(*this); }
    ~ColorMessages() override { game::MessageCenter::Instance().RemoveObserver(*this); }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{game::MessageID::UI_UPDATA_GROUPCOLOR};
    }
    void NotificationHandle(std::uint32_t, const wh::Args&) override { ++count; }
};

} // namespace

// Play costs 5 stamina: with exactly 5 the match is entered and 0 is left;
// with 4 the player gets the tip and the refill offer and stays home. Only
// the tutorial's battle guides make it free: any other guide running (here
// the offline-income guide) charges as usual.
TEST(PVPUI, PlayPaysFiveStaminaAndIsFreeOnlyInTheBattleGuides) {
    const struct {
        const char* name;
        int vit;
        int guide;    ///< guide id
        bool running; ///< InGuide
        bool free;
        bool enters;
        int vitAfter;
    } cases[] = {
        {"five stamina", 5, 9, false, false, true, 0},
        {"four stamina", 4, 9, false, false, false, 4},
        {"first home battle guide", 0, 2, true, true, true, 0},
        {"offline-income guide", 4, 6, true, false, false, 4},
        {"offline-income guide, paid", 7, 6, true, false, true, 2},
        {"guide 2 saved but not running", 4, 2, false, false, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game{game::test::PastTheTutorial()};
        game.StepFrames(2);
        ASSERT_TRUE(game.IsShowing(PVPUI::NAME)) << "the arena page opens at home";
        EXPECT_EQ(game.Text("BottomCanvas/PVPUI/center/BtnPlayPVP/Text_Vit"), "5");
        Player().SetVitNum(c.vit);
        Player().SetCurGuideID(c.guide);
        game::GuideManager::Instance().InGuide = c.running;
        EXPECT_EQ(PVPUI::PlayIsFree(), c.free);
        const wh::TapResult tap = game.Tap("BottomCanvas/PVPUI/center/BtnPlayPVP");
        EXPECT_TRUE(tap) << tap.Reason;
        game.StepFrames(1);
        EXPECT_EQ(Player().VitNum(), c.vitAfter);
        if (c.enters) {
            EXPECT_EQ(StateName(game), "GameState");
            EXPECT_EQ(Player().GameType, game::EGameType::PVP);
            EXPECT_FALSE(game.IsShowing(PVPUI::NAME));
        } else {
            EXPECT_EQ(StateName(game), "MenuState");
            EXPECT_TRUE(game.IsShowing(PVPUI::NAME));
            EXPECT_TRUE(game.IsShowing("HintUI")) << "the not-enough tip";
        }
    }
}

// The offline box is full once the cap is reached; with no rate the cap in
// minutes is the time to fill.
TEST(PVPUI, OfflineBoxFillsAtTheCap) {
    const struct {
        double elapsed;
        float rate, cap;
        bool full;
    } cases[] = {{599, 10, 100, false}, {600, 10, 100, true}, {-50, 10, 100, false},
                 {0, 10, 0, true},      {100 * 60 - 1, 0, 100, false}, {100 * 60, 0, 100, true},
                 {60 * 3, 30, 100, true}};
    for (const auto& c : cases)
        EXPECT_EQ(PVPUI::RevenueFull(c.elapsed, c.rate, c.cap), c.full) << c.elapsed << " " << c.rate << " " << c.cap;
}

// The army page: its palette choosers mark the army's colour; a choice
// changes the player's colour and a choice outside the palette is logged and
// changes nothing. Closing it always sends message 40; the menu battle is
// hidden while it is up and back when it closes.
TEST(GroupMsgUI, ColourChoiceAndMessageFortyOnClose) {
    GameHarness game{game::test::PastTheTutorial()};
    game.StepFrames(2);
    ColorMessages messages;
    Player().SetGroupColorIdx(1);
    auto* menu = game::WarExerciseSystem::Existing();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsShow()) << "the arena tab shows the menu battle";
    const wh::TapResult tap = game.Tap("BottomCanvas/PVPUI/BtnRank");
    ASSERT_TRUE(tap) << tap.Reason;
    game.StepFrames(1);
    ASSERT_TRUE(game.IsShowing(GroupMsgUI::NAME));
    auto* page = game::UIManager::Instance().GetGameUIBase<GroupMsgUI>(GroupMsgUI::NAME);
    const std::size_t palette = game::GroupColor::Existing()->GroupColor_Other.size();
    ASSERT_EQ(page->Colors().size(), palette);
    for (std::size_t i = 0; i < palette; ++i)
        EXPECT_EQ(page->Colors()[i]->Chosen(), i == 1) << i;
    EXPECT_FALSE(menu->IsShow()) << "the menu battle is hidden behind the page";

    page->OnChooseColor(int(palette));
    EXPECT_TRUE(game.LogContains("序号错误" + std::to_string(palette), wh::LogLevel::Error));
    page->OnChooseColor(-1);
    EXPECT_EQ(Player().GroupColorIdx(), 1);

    // Closing without a change: message 40 all the same.
    game::UIManager::Instance().CloseGameUI(GroupMsgUI::NAME);
    game.StepFrames(1);
    EXPECT_EQ(messages.count, 1);
    EXPECT_TRUE(menu->IsShow()) << "back behind the arena page";

    // A tap on the third colour chooses it; the previous one is released.
    game.Tap("BottomCanvas/PVPUI/BtnRank");
    game.StepFrames(1);
    page->Colors()[2]->Toggle()->SetIsOn(true);
    EXPECT_EQ(Player().GroupColorIdx(), 2);
    EXPECT_TRUE(page->Colors()[2]->Chosen());
    EXPECT_FALSE(page->Colors()[1]->Chosen());
    game::UIManager::Instance().CloseGameUI(GroupMsgUI::NAME);
    game.StepFrames(1);
    EXPECT_EQ(messages.count, 2);
    EXPECT_EQ(game::GroupColor::Existing()->GroupColor_Self(), game::GroupColor::Existing()->GroupColor_Other[2]);
}
