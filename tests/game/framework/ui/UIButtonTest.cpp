// The screens' button on the booted game: the click sound, the cool-down that
// refuses taps for CDTimer seconds of game time, and the button group that
// ignores taps while its background resizes.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerData.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/BtnGather.h"
#include "game/framework/ui/UIButton.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"
#include "support/GameHarness.h"

using game::BtnGather;
using game::SoundManager;
using game::UIButton;

namespace {

/// A button under the top canvas, at `at` (canvas units from the centre).
UIButton& MakeButton(GameHarness& game, const std::string& name, glm::vec2 at = {0, 0}) {
    wh::SceneObject* canvas = game.World().Find("/UIRoot/TopCanvas");
    EXPECT_NE(canvas, nullptr);
    // MakeButton hangs the object directly under the canvas, so a test reaches it by the path
    // "TopCanvas/" plus the name given here. Within one test each name has to be different, or the
    // path would no longer pick out one button.
    wh::SceneObject& o = game.World().CreateObject(name, &canvas->GetTransform());
    auto* rect = o.AddComponent<wh::RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition(at);
    o.AddComponent<wh::Image>();
    return *o.AddComponent<UIButton>();
}

/// Effects (not loops) started since the last call, by clip name.
std::vector<std::string> Effects() {
    // The list is read from the states the sound manager holds now, and nothing is remembered
    // between calls. A clip shows up until its source is released, so a test that wants a fresh
    // reading has to step time first. Without a sound manager the list is empty.
    std::vector<std::string> names;
    if (SoundManager* sound = SoundManager::Existing())
        for (const auto& s : sound->States())
            if (!s.loop && !s.isFadingOut) names.push_back(s.item.name);
    return names;
}

} // namespace

TEST(UIButton, CoolDownRefusesTapsUntilItsGameTimeHasPassed) {
    GameHarness game;
    game.StepFrames(2);
    UIButton& button = MakeButton(game, "CoolBtn");
    button.SetCDTimer(0.5f);
    int clicks = 0;
    button.OnClick += wh::Delegate<void()>::Lambda([&clicks] { ++clicks; });
    game.StepFrames(1);

    // The first tap starts the 0.5 s lock, and the click it delivers is the one that still counts.
    EXPECT_TRUE(game.Tap("TopCanvas/CoolBtn").Reached);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.InCoolDown());
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});

    // 0.2 s is less than the 0.5 s lock, so this tap must be refused and the count must stay at 1.
    game.StepSeconds(0.2);
    EXPECT_FALSE(game.Tap("TopCanvas/CoolBtn").Reached) << "a tap inside the cool-down is not received";
    EXPECT_EQ(clicks, 1);

    // 0.2 s and 0.4 s make 0.6 s since the first tap, past the 0.5 s lock. The refused tap must
    // not have restarted the lock, or it would run until about 0.7 s and the button would still be
    // cooling down here.
    game.StepSeconds(0.4);
    EXPECT_FALSE(button.InCoolDown());
    EXPECT_TRUE(game.Tap("TopCanvas/CoolBtn").Reached);
    EXPECT_EQ(clicks, 2);
}

TEST(UIButton, CoolDownSetToZeroStopsLockingAndSubmitIsIgnored) {
    GameHarness game;
    game.StepFrames(2);
    UIButton& button = MakeButton(game, "Btn");
    int clicks = 0;
    button.OnClick += wh::Delegate<void()>::Lambda([&clicks] { ++clicks; });
    button.SetCDTimer(0.5f);
    // The later value replaces the earlier one, and zero means no lock at all. The two taps below
    // have no waiting between them, so a leftover 0.5 s would swallow the second.
    button.SetCDTimer(0.0f);
    game.StepFrames(1);
    EXPECT_TRUE(game.Tap("TopCanvas/Btn").Reached);
    EXPECT_TRUE(game.Tap("TopCanvas/Btn").Reached);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.InCoolDown());

    // OnSubmit is called directly with a default event. The count has to stay at the 2 made by the
    // taps, which shows that submitting is not a second way to click.
    wh::PointerEventData submit;
    button.OnSubmit(submit);
    EXPECT_EQ(clicks, 2);
}

TEST(UIButton, SoundListenerIsAttachedOnceAndTheSoundNameKeptWhenEmpty) {
    GameHarness game;
    game.StepFrames(2);
    UIButton& button = MakeButton(game, "Reward");
    for (int i = 0; i < 3; ++i)
        button.SetBtnSound("", true);
    EXPECT_TRUE(button.HasSoundListener());
    // Press drives the button without a pointer. Three attaches with an empty name must leave one
    // listener and the name "button", so the exact comparison below wants one clip, not three.
    button.Press();
    EXPECT_EQ(button.BtnSound(), "button");
    EXPECT_EQ(Effects(), std::vector<std::string>{"button"});

    // One detach undoes however many attaches: a listener added twice would still play.
    button.SetBtnNeedSound(false);
    game.StepSeconds(3.0); // the first click's source is released
    button.Press();
    EXPECT_TRUE(Effects().empty());

    // Passing true attaches the listener again after the detach above. The empty name that follows
    // keeps the last name set, "get", and does not fall back to "button".
    button.SetBtnSound("get", true);
    button.SetBtnSound("", true);
    EXPECT_EQ(button.BtnSound(), "get");
    button.Press();
    EXPECT_EQ(Effects(), std::vector<std::string>{"get"});
}

TEST(UIButton, HoverAndPressObserversHearPointerEdges) {
    GameHarness game;
    game.StepFrames(2);
    UIButton& button = MakeButton(game, "Watched");
    std::vector<std::string> heard;
    button.onHover = [&](bool in) { heard.push_back(in ? "hover" : "leave"); };
    button.onPress = [&](bool down) { heard.push_back(down ? "down" : "up"); };
    game.StepFrames(1);
    ASSERT_TRUE(game.Tap("TopCanvas/Watched").Reached);
    ASSERT_GE(heard.size(), 2u);
    // Both words must be present before their order means anything: find returns the end for a
    // missing word, so a lost "up" would still pass the order check. The whole list is not
    // compared, because hover edges may stand in it too.
    EXPECT_NE(std::find(heard.begin(), heard.end(), "down"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "up"), heard.end());
    EXPECT_LT(std::find(heard.begin(), heard.end(), "down"), std::find(heard.begin(), heard.end(), "up"));
}

TEST(BtnGather, FoldsAtStartUnfoldsToThePanelAndIgnoresTapsDuringTheResize) {
    GameHarness game;
    game.StepFrames(2);
    // The store guide (8) runs: opening the panel moves it on.
    game::PlayerData::Existing()->SetCurGuideID(BtnGather::OpenGuideIdx);
    game::GuideManager::Instance().InGuide = true;

    wh::SceneObject* canvas = game.World().Find("/UIRoot/TopCanvas");
    ASSERT_NE(canvas, nullptr);
    wh::SceneObject& root = game.World().CreateObject("Gather", &canvas->GetTransform());
    root.AddComponent<wh::RectTransform>();
    wh::SceneObject& bg = game.World().CreateObject("Bg", &root.GetTransform());
    auto* bgRect = bg.AddComponent<wh::RectTransform>();
    // The background starts at 300 by 400, unlike the panel's 320 by 640, so the size checked
    // after opening can only come from the resize.
    bgRect->SetSizeDelta({300, 400});
    wh::SceneObject& panel = game.World().CreateObject("Panel", &root.GetTransform());
    auto* panelRect = panel.AddComponent<wh::RectTransform>();
    panelRect->SetSizeDelta({320, 640});
    UIButton& open = MakeButton(game, "Open");
    UIButton& close = MakeButton(game, "Close");
    // The component is added before its fields are filled. That works because Start first runs
    // when the game is stepped below, so every field must be set before that step.
    auto* gather = root.AddComponent<BtnGather>();
    gather->RTBg = bgRect;
    gather->RTContent = panelRect;
    gather->BtnOpen = &open;
    gather->BtnClose = &close;

    game.StepSeconds(0.3); // Start folds: one frame, then 0.2 s
    EXPECT_FALSE(gather->islock);
    EXPECT_EQ(bgRect->SizeDelta(), gather->SizeClose);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_TRUE(open.GetObject().ActiveSelf());
    EXPECT_FALSE(close.GetObject().ActiveSelf());

    // The lock, the visible panel and the guide step are all expected at once, before any frame
    // runs; only the size takes time.
    open.Press();
    EXPECT_TRUE(gather->islock);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(game.IsShowing(game::GuideUI::NAME)) << "the guide's next step is shown";
    game.StepSeconds(0.1);
    // The handler is called directly, 0.1 s into a 0.2 s resize, so it is the group's own lock
    // that has to refuse it. Panel and close button stay as opening left them.
    gather->BtnEvent_Close(); // inside the resize: ignored
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(close.GetObject().ActiveSelf());

    game.StepSeconds(0.2);
    EXPECT_FALSE(gather->islock);
    EXPECT_NEAR(bgRect->SizeDelta().x, 320.0f, 1e-3f);
    EXPECT_NEAR(bgRect->SizeDelta().y, 640.0f, 1e-3f);

    close.Press();
    // This call comes straight after the fold has begun. It must be dropped, not kept for later:
    // after 0.3 s the group is still folded.
    gather->BtnEvent_Open(); // ignored again
    game.StepSeconds(0.3);
    EXPECT_EQ(bgRect->SizeDelta(), gather->SizeClose);
    EXPECT_FALSE(panel.ActiveSelf());
}
