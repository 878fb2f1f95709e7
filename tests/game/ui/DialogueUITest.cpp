#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeScreenSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupColor.h"
#include "game/battle/PVELevel.h"
#include "game/battle/UnitCharacter.h"
#include "game/data/PlayerData.h"
#include "game/ui/daily/DialogueUI.h"
#include "game/ui/daily/ScenarioUI.h"
#include "game/ui/progression/HeroShowManager.h"
#include "support/GameHarness.h"

using game::DialogueInfo;
using game::DialoguePos;
using game::DialogueUI;
using game::ScenarioUI;
using game::test::Shown;

namespace {

game::PlayerData& Player() {
    return *game::PlayerData::Existing();
}

const std::string Dlg = "MiddleCanvas/DialogueUI/";

using Lines = std::shared_ptr<std::vector<DialogueInfo>>;

DialogueInfo Line(DialoguePos pos, std::uint32_t npc, const char* text, int color = 0, bool self = false) {
    DialogueInfo d;
    d.Pos = pos, d.NPCID = npc, d.Content = text, d.NPCName = "Speaker", d.ColorIdx = color, d.isSelf = self;
    return d;
}

/// The model the dialogue viewport shows: its unit id and tint (0 and clear without one).
std::pair<std::uint32_t, glm::vec4> ShownModel() {
    game::HeroShowBase* view = game::HeroShowManager::Instance()->Viewport(game::HeroShowType::Dialogue);
    const game::ShowUnit* unit = view ? view->CurShow() : nullptr;
    if (!unit || !unit->Character) return {0u, glm::vec4(0.0f)};
    return {unit->NPCID, unit->Character->Tint()};
}

glm::vec4 ImageColor(const std::string& path) {
    return game::test::ViewComponent<wh::Image>(DialogueUI::NAME, path)->Color;
}

} // namespace

// Three lines: the first at the opening, the next two on two taps, and the
// third tap runs the callback once and closes the dialogue.
TEST(DialogueUI, ThreeLinesThenTheCallbackOnce) {
    GameHarness game;
    game.StepFrames(2);
    int finished = 0;
    DialogueUI::FinishedCallBack = [&] { ++finished; };
    auto lines = std::make_shared<std::vector<DialogueInfo>>(std::vector<DialogueInfo>{
        Line(DialoguePos::Bottom_Left, 12, "one"), Line(DialoguePos::Bottom_Left, 12, "two"),
        Line(DialoguePos::Bottom_Left, 12, "three")});
    game.Show(DialogueUI::NAME, wh::Args::Of(lines));
    EXPECT_EQ(game.Text(Dlg + "Content/BottomLeft/ItemBGBL/TextBL"), "one");
    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    EXPECT_EQ(game.Text(Dlg + "Content/BottomLeft/ItemBGBL/TextBL"), "two");
    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    EXPECT_EQ(game.Text(Dlg + "Content/BottomLeft/ItemBGBL/TextBL"), "three");
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    game.StepFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game.IsShowing(DialogueUI::NAME));
    DialogueUI::FinishedCallBack = nullptr;
}

// A show without lines walks nothing: the next tap ends it and the level goes on.
TEST(DialogueUI, NextAfterAShowWithoutLinesCloses) {
    GameHarness game;
    game.StepFrames(2);
    int finished = 0;
    DialogueUI::FinishedCallBack = [&] { ++finished; };
    game.Show(DialogueUI::NAME, wh::Args::Of(std::vector<DialogueInfo>{Line(DialoguePos::Top_Left, 12, "old")}));
    game.Show(DialogueUI::NAME); // shown again, without lines
    EXPECT_TRUE(game.IsShowing(DialogueUI::NAME));
    EXPECT_TRUE(game::UIManager::Instance().GetGameUIBase<DialogueUI>(DialogueUI::NAME)->InfoList().empty());
    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    game.StepFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(game.IsShowing(DialogueUI::NAME));
    DialogueUI::FinishedCallBack = nullptr;
}

// A speaker in the player's own colour takes the next one, and the record
// keeps it; past the end of the palette it wraps to 0.
TEST(DialogueUI, ColourClashMovesTheSpeaker) {
    GameHarness game;
    game.StepFrames(2);
    const std::vector<glm::vec4>& palette = game::GroupColor::Instance()->GroupColor_Other;
    const int last = int(palette.size()) - 1;
    const struct {
        int player, line, expected;
    } cases[] = {{3, 3, 4}, {last, last, 0}, {3, 5, 5}};
    for (const auto& c : cases) {
        Player().SetGroupColorIdx(c.player);
        Lines lines = std::make_shared<std::vector<DialogueInfo>>(
            std::vector<DialogueInfo>{Line(DialoguePos::Bottom_Left, 12, "hi", c.line)});
        game.Show(DialogueUI::NAME, wh::Args::Of(lines));
        EXPECT_EQ((*lines)[0].ColorIdx, c.expected) << c.player << "/" << c.line;
        EXPECT_EQ(ShownModel().first, 12u);
        EXPECT_EQ(ShownModel().second, palette[std::size_t(c.expected)]);
    }
}

// A speaker with direction 4 follows each line's side; speaker 0 is the
// player's hero in use, in the player's colour, with the self bubble.
TEST(DialogueUI, DirectionFourFollowsTheLineAndSpeakerZeroIsThePlayer) {
    GameHarness game;
    game.StepFrames(2);
    auto lines = std::make_shared<std::vector<DialogueInfo>>(std::vector<DialogueInfo>{
        Line(DialoguePos::Bottom_Right, 12, "right", 6), Line(DialoguePos::Top_Left, 12, "left", 6),
        Line(DialoguePos::Bottom_Left, 0, "me", 6, false)});
    game.Show(DialogueUI::NAME, wh::Args::Of(lines));
    EXPECT_TRUE(Shown(DialogueUI::NAME, "Content/BottomRight"));
    EXPECT_FALSE(Shown(DialogueUI::NAME, "Content/BottomLeft"));
    EXPECT_EQ(game.Text(Dlg + "Content/BottomRight/ItemBGBR/TextBR"), "right");
    EXPECT_EQ(game.Text(Dlg + "Content/BottomRight/ItemBGBR/TextNameBR"), "Speaker");
    EXPECT_EQ(ImageColor("Content/BottomRight/ItemBGBR"), ImageColor("Templates/BG_Other"));
    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    EXPECT_TRUE(Shown(DialogueUI::NAME, "Content/BottomLeft"));
    EXPECT_FALSE(Shown(DialogueUI::NAME, "Content/BottomRight"));
    EXPECT_EQ(game.Text(Dlg + "Content/BottomLeft/ItemBGBL/TextBL"), "left");

    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    EXPECT_EQ(game.Text(Dlg + "Content/BottomLeft/ItemBGBL/TextBL"), "me");
    EXPECT_EQ(ShownModel().first, Player().CurUseHeroID());
    EXPECT_EQ(ShownModel().second, game::GroupColor::Instance()->GroupColor_Self());
    EXPECT_EQ(ImageColor("Content/BottomLeft/ItemBGBL"), ImageColor("Templates/BG_Self"));
    EXPECT_EQ(ImageColor("Content/BottomLeft/ItemBGBL/LineBL"), ImageColor("Templates/Line_Self"));
    EXPECT_EQ((*lines)[2].ColorIdx, 6) << "the player's line keeps its record";
}

// The dialogue opens its viewport and its model pictures show the viewport's
// render; the close shuts the viewport and drops its models, so the next
// dialogue makes them anew.
TEST(DialogueUI, ViewportOpensWithTheDialogueAndDropsItsModelsOnClose) {
    GameHarness game;
    game.StepFrames(2);
    game::HeroShowBase& view = *game::HeroShowManager::Instance()->Viewport(game::HeroShowType::Dialogue);
    EXPECT_FALSE(view.IsOpen());
    auto lines = std::make_shared<std::vector<DialogueInfo>>(
        std::vector<DialogueInfo>{Line(DialoguePos::Bottom_Left, 12, "hi")});
    game.Show(DialogueUI::NAME, wh::Args::Of(lines));
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.CachedCount(), 1u);
    const auto* picture =
        game::test::ViewComponent<wh::RawImage>(DialogueUI::NAME, "Content/BottomLeft/HeroBL");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetRenderTexture(), view.Texture());

    ASSERT_TRUE(game.Tap(Dlg + "BtnNext"));
    game.StepFrames(2);
    EXPECT_FALSE(game.IsShowing(DialogueUI::NAME));
    EXPECT_FALSE(view.IsOpen());
    EXPECT_EQ(view.CachedCount(), 0u);
    const int made = view.CreatedCount();
    game.Show(DialogueUI::NAME, wh::Args::Of(lines));
    EXPECT_EQ(view.CreatedCount(), made + 1);
}

// The story ignores taps until its animation has ended; closing it in
// chapter 1 continues the level start. It is marked shown at once, and
// opening it twice keeps one story object.
TEST(ScenarioUI, TapsWaitForTheAnimationThenTheLevelGoesOn) {
    GameHarness game;
    game.StepFrames(2);
    // A first level waiting on its story.
    game::PVELevel& level = game::PVELevel::Instance();
    level.SetLevelData(wh::ConfigManager::Instance().LevelData->GetData(1001));
    level.mPlayState = game::EGamePlayState::OnPlay;
    ASSERT_TRUE(Player().CanShowScenario(0));
    game.Show(ScenarioUI::NAME);
    EXPECT_FALSE(Player().CanShowScenario(0)) << "marked as soon as it opens";
    auto* ui = game::UIManager::Instance().GetGameUIBase<ScenarioUI>(ScenarioUI::NAME);
    ASSERT_NE(ui->CurItem(), nullptr) << "the chapter's story layout";
    EXPECT_FALSE(ui->Closable());
    EXPECT_FALSE(Shown(ScenarioUI::NAME, "End"));
    game.Tap("MiddleCanvas/ScenarioUI/BGClose");
    game.StepSeconds(1);
    game.Tap("MiddleCanvas/ScenarioUI/BGClose");
    EXPECT_TRUE(game.IsShowing(ScenarioUI::NAME));
    EXPECT_FALSE(level.PlayStarted());

    game::UIManager::Instance().CloseGameUI(ScenarioUI::NAME);
    game.StepFrames(2);
    game.Show(ScenarioUI::NAME);
    game.Show(ScenarioUI::NAME);
    game.StepFrames(1);
    EXPECT_EQ(game::test::ViewObject(ScenarioUI::NAME, "Content")->GetTransform().ChildCount(), 1u);

    game.StepSeconds(5);
    EXPECT_TRUE(ui->Closable());
    EXPECT_TRUE(Shown(ScenarioUI::NAME, "End"));
    ASSERT_TRUE(game.Tap("MiddleCanvas/ScenarioUI/BGClose"));
    game.StepFrames(2);
    EXPECT_TRUE(level.PlayStarted()) << "the level start went on";
    EXPECT_FALSE(game.IsShowing(ScenarioUI::NAME));
    level.OnExitLevel();
}

// A chapter without a story layout can be closed at once; in a later
// chapter the close opens the chapter reward.
TEST(ScenarioUI, MissingLayoutClosesAndLaterChaptersOpenTheReward) {
    GameHarness game;
    game.StepFrames(2);
    game::PVELevel& level = game::PVELevel::Instance();
    level.SetLevelData(wh::ConfigManager::Instance().LevelData->GetData(1001));
    level.mPlayState = game::EGamePlayState::OnPlay;
    Player().mapData->curChapterID = 2;
    Player().mapData->needGetAward.push_back(1); // chapter 1's reward waits
    game.Show(ScenarioUI::NAME);
    auto* ui = game::UIManager::Instance().GetGameUIBase<ScenarioUI>(ScenarioUI::NAME);
    EXPECT_EQ(ui->ScenarioIdx(), 1u);
    EXPECT_TRUE(game.LogContains("no story layout", wh::LogLevel::Error));
    EXPECT_TRUE(ui->Closable());
    ASSERT_TRUE(game.Tap("MiddleCanvas/ScenarioUI/BGClose"));
    game.StepFrames(2);
    EXPECT_FALSE(game.IsShowing(ScenarioUI::NAME));
    EXPECT_FALSE(level.PlayStarted()) << "no level start in a later chapter";
    EXPECT_TRUE(game.IsShowing("ChapterAwardUI")) << "the chapter reward is offered";
    level.OnExitLevel();
}
