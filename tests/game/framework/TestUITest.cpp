/*
 * Checks the life of a screen on the running game, with TestUI as the example, and then the screen
 * list against the shipped layouts. The TestUI tests step the game's time past the one-second
 * slide, because taps, hiding and destruction depend on where that animation stands. The layout
 * tests bypass the manager: they make each screen and its view themselves, bind the two and report
 * the paths that were not found.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/TestUI.h"
#include "game/framework/ui/UIManager.h"
#include "support/GameHarness.h"

using game::UIManager;

namespace {

// Each lookup may come back null. The fallback text then fails the comparison with a readable
// value instead of crashing the test.
std::string TitleText(UIManager& ui) {
    wh::SceneObject* view = ui.GetView("TestUI");
    wh::Transform* title = view ? view->GetTransform().Find("Title") : nullptr;
    wh::Text* text = title ? title->GetObject().GetComponent<wh::Text>() : nullptr;
    return text ? text->GetText() : "<no title>";
}

/// Indices of `wanted` in `texts`, in order; -1 where missing.
std::vector<int> Positions(const std::vector<std::string>& texts, const std::vector<std::string>& wanted) {
    std::vector<int> out;
    for (const auto& w : wanted) {
        // Stays at -1 without a match; the search stops at the first hit, so a repeated log line
        // counts at its earliest place.
        int at = -1;
        for (int i = 0; i < int(texts.size()); ++i)
            if (texts[i] == w) {
                at = i;
                break;
            }
        out.push_back(at);
    }
    return out;
}

} // namespace

TEST(TestUI, ShowsOnTheBottomLayerWithItsHooksInOrder) {
    GameHarness game;
    game.StepFrames(1);
    UIManager::ShowIfUp("TestUI", wh::Args::Of("hello", 3));
    UIManager& ui = UIManager::Instance();
    ASSERT_TRUE(ui.IsTheUIShowing("TestUI"));
    EXPECT_EQ(ui.GetView("TestUI")->GetTransform().Parent(), ui.BottomCanvas());
    const auto pos = Positions(game.LogTexts(wh::LogLevel::Info),
                               {"TestUI OnInitialize", "TestUI DoShowAnimation", "TestUI OnShow hello 3"});
    ASSERT_EQ(pos.size(), 3u);
    // The first index must not be -1, and each later one must be greater than the one before. A
    // missing line therefore fails here as well as a misplaced one.
    EXPECT_GE(pos[0], 0);
    EXPECT_GT(pos[1], pos[0]);
    EXPECT_GT(pos[2], pos[1]);

    // Click1 slides to y -95 over one second.
    wh::Transform* click1 = ui.GetView("TestUI")->GetTransform().Find("Click1");
    ASSERT_NE(click1, nullptr);
    // Checked before any time passes, so the button must already stand at the hidden position when
    // the show returns.
    EXPECT_FLOAT_EQ(click1->LocalPosition().y, game::TestUI::HiddenY);
    game.StepSeconds(1.1);
    EXPECT_NEAR(click1->LocalPosition().y, game::TestUI::ShownY, 1e-3f);
}

TEST(TestUI, ClicksChangeTheTitleOnlyWhileShown) {
    GameHarness game;
    game.StepFrames(1);
    UIManager& ui = UIManager::Instance();
    ui.ShowGameUI("TestUI", wh::Args::Of("a", "b"));
    game.StepSeconds(1.1); // let Click1 slide in

    const wh::TapResult tap1 = wh::UiTestDriver::Tap(game.World(), "BottomCanvas/TestUI/Click1");
    ASSERT_TRUE(tap1) << tap1.Reason;
    EXPECT_EQ(TitleText(ui), "click1");
    EXPECT_TRUE(game.LogContains("BtnEvnt_Click1", wh::LogLevel::Info));
    const wh::TapResult tap2 = wh::UiTestDriver::Tap(game.World(), "BottomCanvas/TestUI/Click2");
    ASSERT_TRUE(tap2) << tap2.Reason;
    EXPECT_EQ(TitleText(ui), "click2");

    ui.CloseGameUI("TestUI");
    EXPECT_TRUE(game.LogContains("TestUI OnClose", wh::LogLevel::Info));
    EXPECT_TRUE(game.LogContains("TestUI DoCloseAnimation", wh::LogLevel::Info));
    // Hidden (closing): a post no longer reaches the title.
    game::MessageCenter::Instance().SendNotification(game::MessageID::UI_TEST_CHANGE_NAME,
                                                     wh::Args::Of("click1"));
    // The post asks for "click1", so a title still reading "click2" shows that it was not
    // delivered.
    EXPECT_EQ(TitleText(ui), "click2");
}

TEST(TestUI, CloseHidesTheViewWhenTheSlideOutEnds) {
    GameHarness game;
    game.StepFrames(1);
    UIManager& ui = UIManager::Instance();
    ui.ShowGameUI("TestUI", wh::Args::Of("a", "b"));
    game.StepSeconds(1.1);
    int callbacks = 0;
    ui.CloseGameUI("TestUI", [&] { ++callbacks; });
    // Half-way through the slide the view must still be active and the callback not yet run. The
    // further 0.6 seconds bring the total to 1.1, just past the end.
    game.StepSeconds(0.5);
    EXPECT_TRUE(ui.GetView("TestUI")->ActiveSelf());
    EXPECT_EQ(callbacks, 0);
    game.StepSeconds(0.6);
    EXPECT_FALSE(ui.GetView("TestUI")->ActiveSelf());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(game.LogContains("TestUI DoCloseAnimation Callback", wh::LogLevel::Info));
    EXPECT_FALSE(UIManager::IsShowing("TestUI"));

    ui.DestoryGameUI("TestUI"); // hidden: stays
    EXPECT_FALSE(game.LogContains("TestUI OnDestory", wh::LogLevel::Info));
    ui.ShowGameUI("TestUI", wh::Args::Of("a", "b"));
    // Unlike the hidden case above, a screen that is showing accepts the request, but its
    // destruction is only checked after the time a slide-out takes.
    ui.DestoryGameUI("TestUI");
    game.StepSeconds(1.1);
    EXPECT_TRUE(game.LogContains("TestUI OnDestory", wh::LogLevel::Info));
    EXPECT_FALSE(ui.IsUIOpened("TestUI"));
}

// Every screen the factory can make is built from its shipped layout: each
// path its binding class looks up exists, and its layer and repeat flag are
// the ones the game's screen list gives.
TEST(ScreenLayouts, EveryRegisteredScreenBindsEveryPathOfItsLayout) {
    GameHarness game;
    game.StepFrames(1);
    UIManager& ui = UIManager::Instance();
    const std::vector<std::string> names = game::UIManager_GetUIClass::RegisteredNames();
    ASSERT_FALSE(names.empty());
    game::UIManager_GetUIClass factory;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto* known = game::UIManager_GetUIClass::FindKnown(name);
        ASSERT_NE(known, nullptr) << "not a screen of the game";
        std::unique_ptr<game::UIBase> screen = factory.GetUIClass(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetUICanvas(), known->Canvas);

        auto tpl = game::ResourceManager::Instance()->LoadUI(name);
        ASSERT_NE(tpl, nullptr) << "no layout Prefabs/UI/" << name;
        // A view made just for this check, placed under the canvas the screen list names and not
        // managed by UIManager.
        wh::SceneObject* view = wh::Instantiate(*tpl, ui.CanvasOf(known->Canvas));
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->GetComponent<wh::RectTransform>(), nullptr) << "a layout's root has a rect";
        screen->InitializeUI(view->GetTransform());
        EXPECT_FALSE(screen->Bindings().empty());
        // Reports each missing path as its own failure and carries on, so one run lists them all
        // for every screen.
        for (const std::string& missing : screen->MissingBindings())
            ADD_FAILURE() << "unbound: " << missing;
        EXPECT_EQ(screen->CanOpenRepeat, known->CanOpenRepeat);
        // The screen goes first, since its bindings refer to objects inside the view that is
        // destroyed next.
        screen.reset();
        game.World().Destroy(*view);
    }
}

TEST(ScreenLayouts, TheFactoryKnowsEveryScreenOfTheGameOnce) {
    const auto& screens = game::UIManager_GetUIClass::KnownScreens();
    std::set<std::string> names;
    for (const auto& s : screens)
        names.insert(s.Name);
    // The set merges equal names, so a screen listed twice would leave it smaller than the
    // expected count.
    EXPECT_EQ(names.size(), game::UIManager_GetUIClass::ScreenCount);
    EXPECT_EQ(game::UIManager_GetUIClass::FindKnown("TestUI")->Canvas, game::EUICanvas::Bottom);
    // Names are matched with their case, so "testui" is a different, unknown name.
    EXPECT_EQ(game::UIManager_GetUIClass::FindKnown("testui"), nullptr);
    // Registering a name outside the list is refused.
    wh::LogCapture log(wh::LogLevel::Error);
    EXPECT_FALSE(game::UIManager_GetUIClass::Add("StoreUi", [] { return std::make_unique<game::UIBase>(); }));
    EXPECT_TRUE(log.Contains("\"StoreUi\" is not a screen of the game"));
}

TEST(TestUI, ADeveloperCanAskForItOnceTheGameIsUp) {
    GameHarness game;
    // Asked for before the first frame is stepped, so the request has to wait until the manager is
    // up.
    UIManager::ShowWhenReady(game.World(), "TestUI");
    game.StepFrames(1);
    ASSERT_TRUE(UIManager::Instance().IsTheUIShowing("TestUI"));
    UIManager::Instance().CloseGameUI("TestUI");
    // Longer than the slide-out, which leaves time for a request that was not used up to open the
    // screen again.
    game.StepSeconds(1.5);
    EXPECT_FALSE(UIManager::Instance().IsTheUIShowing("TestUI")); // asked once, shown once
}
