// The battle screen: its clock over an arena match and the end by time, the
// message line with front messages, a chapter level's targets, a refused
// cast and the pause menu's Restart with its stamina.
#include <string>

#include <gtest/gtest.h>

#include "BattleScreenSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GroupControl.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/InputControl.h"
#include "game/framework/GameState.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/ui/battle/GameSkillItems.h"
#include "game/ui/battle/GameUI.h"
#include "game/ui/battle/TargetItem.h"

using namespace game;
using game::test::ArenaMatch;
using game::test::FakeChapterLevel;
using game::test::Shown;
using game::test::ViewComponent;

namespace {

constexpr const char* Clock = "BottomCanvas/GameUI/Top/TextTime";
constexpr const char* Msg = "BottomCanvas/GameUI/MsgBG/TextMsg";

GameUI* Hud() {
    return UIManager::Instance().GetGameUIBase<GameUI>(GameUI::NAME);
}

void Send(std::uint32_t id, wh::Args content = {}) {
    MessageCenter::Instance().SendNotification(id, content);
}

} // namespace

TEST(GameUI, ClockTextIsWholeMinutesAndSeconds) {
    const struct {
        int Seconds;
        const char* Text;
    } cases[] = {{150, "02:30"}, {149, "02:29"}, {59, "00:59"}, {0, "00:00"}, {7200, "120:00"}};
    for (const auto& c : cases) EXPECT_EQ(GameUI::ClockText(c.Seconds), c.Text) << c.Seconds;
}

// 150 s show as 02:30 when the HUD comes up and 02:29 a second later; the
// screen is the arena's clock, and at 0 it ends the match by time.
TEST(GameUI, TheArenaClockCountsDownAndEndsTheMatchByTime) {
    ArenaMatch arena;
    ASSERT_TRUE(arena.Play());
    EXPECT_EQ(arena.Game.Text(Clock), "02:30");
    EXPECT_EQ(&arena.Level.Clock(), static_cast<MatchClock*>(Hud())) << "the screen counts the match";
    ASSERT_TRUE(InputControl::Instance());
    EXPECT_EQ(&InputControl::Instance()->GetObject(), test::ViewObject(GameUI::NAME, "InputArea"))
        << "the joystick is the screen's full-screen area";
    arena.Game.StepSeconds(1.0);
    EXPECT_EQ(arena.Game.Text(Clock), "02:29");
    EXPECT_FALSE(arena.Level.Clock().isTimeOut());

    GameUI::CurTime = 2;
    arena.Game.StepSeconds(2.1);
    EXPECT_EQ(arena.Level.PlayState(), EGamePlayState::OnPlay) << "00:01 and 00:00 still play";
    arena.Game.StepSeconds(1.0);
    EXPECT_TRUE(arena.Level.PlayState() == EGamePlayState::OnWin || arena.Level.PlayState() == EGamePlayState::OnLose);
    EXPECT_EQ(arena.Game.Text(Clock), "00:00");
    EXPECT_TRUE(arena.Level.Clock().isTimeOut());
    EXPECT_FALSE(Hud()->ClockRunning()) << "the clock stops at the end";
    ASSERT_TRUE(arena.Game.StepUntil([&] { return arena.Game.IsShowing("GameOverUI"); }, 2));
}

// An ordinary message waits for the one shown to have its 5 s; a front
// message takes the line at once.
TEST(GameUI, FrontMessagesInterruptAndOthersWaitTheirTurn) {
    GameHarness game{test::PastTheTutorial()};
    game.StepFrames(2);
    game.Show(GameUI::NAME, wh::Args{150.0f});
    ASSERT_TRUE(game.IsShowing(GameUI::NAME));
    Send(MessageID::UI_TIPS_GAMEMSG, wh::Args{std::string("first")});
    Send(MessageID::UI_TIPS_GAMEMSG, wh::Args{std::string("second")});
    game.StepFrames(1);
    EXPECT_EQ(game.Text(Msg), "first");
    auto* bg = ViewComponent<wh::RectTransform>(GameUI::NAME, "MsgBG");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->SizeDelta().x, GameUI::MsgBGMinWidth) << "a short message keeps the least width";
    game.StepSeconds(2);
    Send(MessageID::UI_TIPS_GAMEMSG, wh::Args{std::string("front"), true});
    game.StepFrames(1);
    EXPECT_EQ(game.Text(Msg), "front") << "at once";
    game.StepSeconds(4.9);
    EXPECT_EQ(game.Text(Msg), "front");
    game.StepSeconds(0.2);
    EXPECT_EQ(game.Text(Msg), "second");
    game.StepSeconds(5.1);
    EXPECT_EQ(game.Text(Msg), "");
    auto* image = ViewComponent<wh::Image>(GameUI::NAME, "MsgBG");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->Enabled()) << "an empty line hides its background";
}

// Two targets on armies of one name are marked one after the other; a name
// that is no target changes nothing; the last target done wins the level
// with placing 1.
TEST(GameUI, ChapterTargetsAreMarkedInOrderAndTheLastOneWins) {
    GameHarness game{test::PastTheTutorial()};
    game.StepFrames(2);
    FakeChapterLevel level;
    level.Targets = {{ChapterTarget::KillOne, "Wolves"}, {ChapterTarget::KillOne, "Wolves"}, {ChapterTarget::KillAll, ""}};
    PlayerData::Existing()->GameType = EGameType::Level;
    game.Show(GameUI::NAME, wh::Args{90.0f});
    EXPECT_EQ(game.Text("BottomCanvas/GameUI/Top/LevelTitle/TextTitle"), "Chapter 1-1");
    const auto& rows = Hud()->AllTargetItem();
    ASSERT_EQ(rows.size(), 3u);
    auto text = [&](std::size_t i) { return rows[i].Get()->TextTarget.Get()->GetText(); };
    EXPECT_EQ(text(0), "Defeat Wolves");
    EXPECT_EQ(text(2), "Defeat all enemies");

    Send(MessageID::UI_LEVEL_TARGET_KILLONE, wh::Args{std::string("Bears")});
    EXPECT_EQ(GameUI::curAllTarget.size(), 3u);
    Send(MessageID::UI_LEVEL_TARGET_KILLONE, wh::Args{std::string("Wolves")});
    EXPECT_EQ(text(0), "Defeat Wolves (done)");
    EXPECT_EQ(text(1), "Defeat Wolves");
    Send(MessageID::UI_LEVEL_TARGET_KILLONE, wh::Args{std::string("Wolves")});
    EXPECT_EQ(text(0), "Defeat Wolves (done)") << "never marked twice";
    EXPECT_EQ(text(1), "Defeat Wolves (done)");
    Send(MessageID::UI_LEVEL_TARGET_KILLONE, wh::Args{std::string("Wolves")});
    EXPECT_EQ(text(1), "Defeat Wolves (done)");
    EXPECT_TRUE(level.Ends.empty());
    Send(MessageID::UI_LEVEL_TARGET_KILLALL);
    EXPECT_EQ(text(2), "Defeat all enemies (done)");
    ASSERT_EQ(level.Ends.size(), 1u);
    EXPECT_EQ(level.Ends[0], std::make_pair(true, 1));
}

// A cast asked for while no match plays is refused at once: the button is
// free again and shows the refusal tip.
TEST(GameUI, ACastWhileTheMatchIsNotPlayingIsRefused) {
    GameHarness game{test::PastTheTutorial()};
    game.StepFrames(2);
    game.Show(GameUI::NAME, wh::Args{150.0f});
    GameGroupSkillItem* speed = Hud()->SpeedGroupSkill();
    ASSERT_TRUE(speed);
    ASSERT_TRUE(speed->curData) << "the speed skill at level 21";
    ASSERT_TRUE(game.Tap("BottomCanvas/GameUI/SkillBar/Guide0_7"));
    EXPECT_FALSE(speed->isUsing);
    wh::Text* tip = speed->SkillErrorTip.Get();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetText(), "Cannot cast now");
    game.StepSeconds(0.6);
    EXPECT_NEAR(tip->Alpha(), 1.0f, 0.01f);
    game.StepSeconds(0.8);
    EXPECT_NEAR(tip->Alpha(), 0.0f, 0.01f) << "faded out again";
    ASSERT_TRUE(game.Tap("BottomCanvas/GameUI/SkillBar/Guide0_7"));
    EXPECT_FALSE(speed->isUsing) << "the button is never left waiting";
}

// Restart takes 5 stamina and starts a new match; with 4 it only says so.
TEST(GameUI, RestartCostsTheMatchStamina) {
    const struct {
        int Vit;
        bool Restarts;
    } cases[] = {{12, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Vit);
        ArenaMatch arena;
        ASSERT_TRUE(arena.Play());
        arena.Player().SetVitNum(c.Vit);
        ASSERT_TRUE(arena.Game.Tap("BottomCanvas/GameUI/Top/BtnPause"));
        EXPECT_TRUE(Shown(GameUI::NAME, "Pause"));
        EXPECT_EQ(wh::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(arena.Level.mIsPause());
        ASSERT_TRUE(arena.Game.Tap("BottomCanvas/GameUI/Pause/Panel/BtnRestart"));
        EXPECT_EQ(wh::Time::TimeScale(), 1.0f);
        if (c.Restarts) {
            EXPECT_EQ(arena.Player().VitNum(), c.Vit - 5);
            EXPECT_FALSE(arena.Game.IsShowing(GameUI::NAME));
            EXPECT_EQ(arena.Level.PlayState(), EGamePlayState::OnLoad) << "a new match loads";
            EXPECT_TRUE(arena.Game.StepUntil([&] { return arena.Game.IsShowing(GameUI::NAME); }, 8));
        } else {
            EXPECT_EQ(arena.Player().VitNum(), c.Vit);
            EXPECT_EQ(arena.Level.PlayState(), EGamePlayState::OnPlay);
            EXPECT_TRUE(arena.Game.IsShowing(GameUI::NAME));
            EXPECT_TRUE(arena.Game.LogContains("stamina") || arena.Game.IsShowing("ReplenishUI") ||
                        arena.Game.IsShowing("HintUI"));
        }
    }
}

// Pause stops the match and its clock; Continue resumes both; Quit leaves
// the battle for the home without a result.
TEST(GameUI, PauseContinueAndQuit) {
    ArenaMatch arena;
    ASSERT_TRUE(arena.Play());
    ASSERT_TRUE(arena.Game.Tap("BottomCanvas/GameUI/Top/BtnPause"));
    const std::string frozen = arena.Game.Text(Clock);
    arena.Game.StepFrames(120);
    EXPECT_EQ(arena.Game.Text(Clock), frozen) << "no tick while time stands still";
    EXPECT_TRUE(arena.Level.mIsPause());
    ASSERT_TRUE(arena.Game.Tap("BottomCanvas/GameUI/Pause/Panel/BtnContinue"));
    EXPECT_EQ(wh::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(arena.Level.mIsPause());
    EXPECT_FALSE(Shown(GameUI::NAME, "Pause"));
    arena.Game.StepSeconds(1.05);
    EXPECT_NE(arena.Game.Text(Clock), frozen) << "counting again";

    ASSERT_TRUE(arena.Game.Tap("BottomCanvas/GameUI/Top/BtnPause"));
    ASSERT_TRUE(arena.Game.Tap("BottomCanvas/GameUI/Pause/Panel/BtnQuit"));
    EXPECT_EQ(wh::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(arena.Game.IsShowing(GameUI::NAME));
    EXPECT_EQ(GameState::RunningController(), nullptr) << "out of the battle";
    arena.Game.StepSeconds(2);
    EXPECT_FALSE(arena.Game.IsShowing("GameOverUI")) << "a match given up has no result";
}

// The hero button shows the chief's first active skill; once the chief has
// fallen it says so and stays covered.
TEST(GameUI, TheHeroButtonShowsTheChiefsSkillUntilTheChiefFalls) {
    ArenaMatch arena;
    ASSERT_TRUE(arena.Play());
    GameHeroSkillItem* hero = Hud()->HeroSkill();
    ASSERT_TRUE(hero);
    ASSERT_TRUE(hero->GetObject().ActiveSelf());
    ASSERT_TRUE(hero->mSkillData);
    EXPECT_EQ(hero->mSkillData->SkillType, wh::ESkillType::Active);
    EXPECT_TRUE(hero->mSkillLevelData) << "the skill at the hero's level";
    EXPECT_EQ(hero->TextSkillName.Get()->GetText(), hero->mSkillData->SkillName());
    hero->SetHeroDie();
    EXPECT_EQ(hero->TextCD.Get()->GetText(), "Fallen");
    EXPECT_TRUE(hero->CD.Get()->GetObject().ActiveSelf());
    arena.Game.StepSeconds(1);
    EXPECT_EQ(hero->TextCD.Get()->GetText(), "Fallen") << "no countdown writes over it";
}
