/*
 * Runs the screen manager inside a UITestWorld and reads the outcome from several sides: the hooks
 * the probe screens journal, the manager's queries, the view objects, the log and the observer
 * count on the message bus. A table-driven test covers show, close and destroy sequences; the
 * tests after it cover bus delivery, layers, error reports, bulk closing and animations. Worlds
 * are built inside the test that uses them, because the journal and the singletons outlive a test
 * and are reset by the world's constructor and destructor.
 */
#include "engine/core/Layers.h"
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UITestWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UICommonAnimation.h"

using game::EUICanvas;
using game::MessageCenter;
using game::UIManager;
using game::test::ProbeUI;
using game::test::UITestWorld;

namespace {

// One step of a lifecycle case.
struct Step {
    // Finish calls the `done` a probe kept from its close animation, so it fits only screens with
    // AnimatedClose. Frame steps the whole world and needs no screen.
    enum Kind { Show, Close, Finish, Destroy, Frame } What;
    std::string Screen;
    std::string Arg = {}; ///< Show: first argument
};

// The expectations describe the screen named last in Steps, after the final step. ShowingAfter
// also fixes the expected observer count, 1 or 0.
struct LifecycleCase {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<std::string> Journal; ///< hooks after the steps, screen name left out
    bool ShowingAfter;
    bool ViewActiveAfter;
    // Close steps alone pass a callback, so a row that closes by way of Destroy expects 0 here.
    int CallbacksRun; ///< close callbacks that ran
};

// For "PlainUI", the entry "PlainUI.OnShow:a" becomes "OnShow:a". The dot is part of the prefix,
// so a longer name that begins with the same letters does not match.
std::vector<std::string> Strip(const std::vector<std::string>& journal, const std::string& screen) {
    std::vector<std::string> out;
    for (const auto& j : journal)
        if (j.rfind(screen + ".", 0) == 0) out.push_back(j.substr(screen.size() + 1));
    return out;
}

// The argument "a" is built into this list, so a row that uses it must make that show with "a".
const std::vector<std::string> kFirstShow = {"OnInitialize", "DoShowAnimation", "OnShow:a", "OnRegister"};
const std::vector<std::string> kClose = {"OnRemove", "OnClose", "DoCloseAnimation"};

// Joins hook lists end to end, so a row can mix the shared lists with its own entries: kFirstShow
// with {"DoShowAnimation", "OnShow:b"} gives six.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

// The journal is compared as a whole, so an extra, lost or misplaced hook fails the row just as a
// wrong one does.
TEST(UIManager, ScreenLifecycleRunsTheHooksInTheirFixedOrder) {
    using S = Step;
    // Take the row that shows during a close animation: the close writes the three kClose entries
    // and leaves its `done` waiting; the second show writes DoShowAnimation, OnShow:b and
    // OnRegister; the `done` called after that must neither hide the view nor run the callback,
    // hence true, true, 0. In the last row OnInitialize appears twice, which is how the new screen
    // object shows itself.
    const std::vector<LifecycleCase> cases = {
        {"first show", {{S::Show, "PlainUI", "a"}}, kFirstShow, true, true, 0},
        {"show, close, show again: no second OnInitialize",
         {{S::Show, "PlainUI", "a"}, {S::Close, "PlainUI"}, {S::Show, "PlainUI", "b"}},
         Join({kFirstShow, kClose, {"DoShowAnimation", "OnShow:b", "OnRegister"}}),
         true,
         true,
         1},
        {"show while shown only brings it to the front",
         {{S::Show, "PlainUI", "a"}, {S::Show, "PlainUI", "b"}},
         kFirstShow,
         true,
         true,
         0},
        {"show while shown with CanOpenRepeat runs the animation and OnShow again",
         {{S::Show, "RepeatUI", "a"}, {S::Show, "RepeatUI", "b"}},
         Join({kFirstShow, {"DoShowAnimation", "OnShow:b"}}),
         true,
         true,
         0},
        {"a close animation hides the view only when it ends",
         {{S::Show, "AnimatedUI", "a"}, {S::Close, "AnimatedUI"}, {S::Frame, ""}},
         Join({kFirstShow, kClose}),
         false,
         true,
         0},
        {"the close completes when the screen calls done",
         {{S::Show, "AnimatedUI", "a"}, {S::Close, "AnimatedUI"}, {S::Finish, "AnimatedUI"}},
         Join({kFirstShow, kClose}),
         false,
         false,
         1},
        {"a show during the close animation keeps the view and drops the callback",
         {{S::Show, "AnimatedUI", "a"},
          {S::Close, "AnimatedUI"},
          {S::Show, "AnimatedUI", "b"},
          {S::Finish, "AnimatedUI"}},
         Join({kFirstShow, kClose, {"DoShowAnimation", "OnShow:b", "OnRegister"}}),
         true,
         true,
         0},
        {"closing a hidden screen is ignored",
         {{S::Show, "PlainUI", "a"}, {S::Close, "PlainUI"}, {S::Close, "PlainUI"}},
         Join({kFirstShow, kClose}),
         false,
         false,
         1},
        {"closing a screen never shown is ignored", {{S::Close, "PlainUI"}}, {}, false, false, 0},
        {"destroy closes and then destroys",
         {{S::Show, "PlainUI", "a"}, {S::Destroy, "PlainUI"}},
         Join({kFirstShow, kClose, {"OnDestory"}}),
         false,
         false,
         0},
        {"a hidden screen is not destroyed",
         {{S::Show, "PlainUI", "a"}, {S::Close, "PlainUI"}, {S::Destroy, "PlainUI"}},
         Join({kFirstShow, kClose}),
         false,
         false,
         1},
        {"after a destroy the next show starts from a new screen object",
         {{S::Show, "PlainUI", "a"}, {S::Destroy, "PlainUI"}, {S::Frame, ""}, {S::Show, "PlainUI", "a"}},
         Join({kFirstShow, kClose, {"OnDestory"}, kFirstShow}),
         true,
         true,
         0},
    };
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new world per row: its constructor empties the journal and its destructor resets the
        // singletons, so no row sees the screens of the one before.
        UITestWorld w;
        int callbacks = 0;
        std::string screen;
        for (const Step& s : c.Steps) {
            // A Frame step has no screen, so the name of the step before is kept and the checks
            // below still have a screen to ask about.
            screen = s.Screen.empty() ? screen : s.Screen;
            switch (s.What) {
            case Step::Show:
                w.UI().ShowGameUI(s.Screen, wh::Args::Of(s.Arg));
                break;
            case Step::Close:
                w.UI().CloseGameUI(s.Screen, [&] { ++callbacks; });
                break;
            case Step::Finish: {
                ProbeUI* p = w.GetProbe(s.Screen);
                ASSERT_NE(p, nullptr);
                // `PendingDone` is filled only once a probe with AnimatedClose has begun to close.
                // A failed ASSERT leaves the whole test, not just this row.
                ASSERT_TRUE(p->PendingDone);
                p->PendingDone();
                break;
            }
            case Step::Destroy:
                w.UI().DestoryGameUI(s.Screen);
                break;
            case Step::Frame:
                w.Step();
                break;
            }
        }
        EXPECT_EQ(Strip(w.Journal(), screen), c.Journal);
        EXPECT_EQ(w.UI().IsTheUIShowing(screen), c.ShowingAfter);
        wh::SceneObject* view = w.UI().GetView(screen);
        // A view that is gone counts as inactive, so the same flag serves rows with a hidden view
        // and rows with none, such as a screen never shown.
        EXPECT_EQ(view != nullptr && view->ActiveSelf(), c.ViewActiveAfter);
        EXPECT_EQ(callbacks, c.CallbacksRun);
        // Registered on the bus exactly while shown.
        EXPECT_EQ(MessageCenter::Instance().ObserverCount(0x7701), c.ShowingAfter ? 1u : 0u);
    }
}

TEST(UIManager, TheBusReachesAScreenOnlyWhileItIsShownAndNotFromItsOwnOnShow) {
    UITestWorld w;
    w.UI().ShowGameUI("PlainUI");
    // The pointer stays usable across the close, because closing hides the view and keeps the
    // screen object; Heard therefore covers both posts.
    ProbeUI* p = w.GetProbe("PlainUI");
    ASSERT_NE(p, nullptr);
    MessageCenter::Instance().SendNotification(0x7701, wh::Args::Of("while shown"));
    w.UI().CloseGameUI("PlainUI");
    MessageCenter::Instance().SendNotification(0x7701, wh::Args::Of("while hidden"));
    EXPECT_EQ(p->Heard, std::vector<std::string>{"while shown"});

    // The registration comes after OnShow: a post from inside OnShow is not heard.
    struct PostingUI : ProbeUI {
        PostingUI() : ProbeUI({}) {}
        // Posts the id that the inherited NotificationRegister asks for, so a registration made
        // before OnShow would leave this text in Heard.
        void OnShow(const wh::Args&) override {
            MessageCenter::Instance().SendNotification(0x7701, wh::Args::Of("from OnShow"));
        }
    };
    game::UIManager_GetUIClass::AddUnlisted("PostingUI", [] { return std::make_unique<PostingUI>(); });
    // This name is not in the world's probe list, so the test writes the layout itself and below
    // takes the name out of the factory itself.
    w.Write("Prefabs/UI/PostingUI.json", R"({"name": "PostingUI"})");
    w.UI().ShowGameUI("PostingUI");
    ASSERT_NE(w.GetProbe("PostingUI"), nullptr);
    EXPECT_TRUE(w.GetProbe("PostingUI")->Heard.empty());
    game::UIManager_GetUIClass::Remove("PostingUI");
}

// AnimatedUI is used because its close waits for a `done` that this test does not call. That holds
// the screen in mid-close, where "showing" and "loaded" give different answers.
TEST(UIManager, QueriesFollowTheScreenThroughShowAndClose) {
    UITestWorld w;
    EXPECT_FALSE(w.UI().IsUIOpened("AnimatedUI"));
    EXPECT_FALSE(w.UI().IsUILoad("AnimatedUI"));
    w.UI().ShowGameUI("AnimatedUI");
    EXPECT_TRUE(w.UI().IsTheUIShowing("AnimatedUI"));
    EXPECT_TRUE(w.UI().IsTheUICurrent("AnimatedUI"));
    EXPECT_EQ(w.UI().ShowingViewCount(), 1u);
    w.UI().CloseGameUI("AnimatedUI");
    // Not showing as soon as the close starts; still opened and loaded.
    EXPECT_FALSE(w.UI().IsTheUIShowing("AnimatedUI"));
    EXPECT_TRUE(w.UI().IsUIOpened("AnimatedUI"));
    EXPECT_TRUE(w.UI().IsUILoad("AnimatedUI"));
    EXPECT_EQ(w.UI().ShowingViewCount(), 0u);
    EXPECT_NE(w.UI().GetGameUIBase("AnimatedUI"), nullptr);
    EXPECT_EQ(w.UI().GetGameUIBase("PlainUI"), nullptr); // never made by a query
}

TEST(UIManager, ViewsAreStretchedCanvasesOnTheirLayerAndTheLastShownIsInFront) {
    UITestWorld w;
    w.UI().ShowGameUI("PlainUI");
    w.UI().ShowGameUI("RepeatUI");
    w.UI().ShowGameUI("TopUI");
    w.UI().ShowGameUI("BottomUI");
    wh::SceneObject* plain = w.UI().GetView("PlainUI");
    wh::SceneObject* repeat = w.UI().GetView("RepeatUI");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(plain->Name(), "PlainUI");
    EXPECT_EQ(plain->GetTransform().Parent(), w.UI().MiddleCanvas());
    EXPECT_EQ(w.UI().GetView("TopUI")->GetTransform().Parent(), w.UI().TopCanvas());
    EXPECT_EQ(w.UI().GetView("BottomUI")->GetTransform().Parent(), w.UI().BottomCanvas());
    EXPECT_NE(plain->GetComponent<wh::Canvas>(), nullptr);
    EXPECT_NE(plain->GetComponent<wh::GraphicRaycaster>(), nullptr);
    auto* rect = plain->GetComponent<wh::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(0, 0));
    // The view takes the layer's render layer.
    EXPECT_EQ(plain->Layer(), w.UI().MiddleCanvas()->GetObject().Layer());

    // Sibling indices can be compared because both views have the same parent. A higher index
    // means later among the siblings and so further to the front.
    EXPECT_GT(repeat->GetTransform().SiblingIndex(), plain->GetTransform().SiblingIndex());
    w.UI().ShowGameUI("PlainUI"); // shown already: to the front only
    EXPECT_GT(plain->GetTransform().SiblingIndex(), repeat->GetTransform().SiblingIndex());
    EXPECT_EQ(w.UI().CurrentView_Name(), "PlainUI");

    // The layers are canvases in draw order, and the camera is bound.
    EXPECT_EQ(w.UI().BottomCanvas()->GetObject().GetComponent<wh::Canvas>()->SortOrder, 0);
    EXPECT_EQ(w.UI().MiddleCanvas()->GetObject().GetComponent<wh::Canvas>()->SortOrder, 1);
    EXPECT_EQ(w.UI().TopCanvas()->GetObject().GetComponent<wh::Canvas>()->SortOrder, 2);
    EXPECT_NE(w.UI().UICamera(), nullptr);
    EXPECT_EQ(w.UI().LayerShow(), wh::Layers::NameToLayer("UI"));
    EXPECT_EQ(w.UI().LayerHide(), wh::Layers::NameToLayer("HideUI"));
}

// The second and third names differ from the registered "PlainUI" only in case, so the lookup has
// to be case-sensitive to reject them.
TEST(UIManager, NamesTheFactoryDoesNotKnowAreReported) {
    for (const char* name : {"NoSuchUI", "plainui", "PLAINUI"}) {
        SCOPED_TRACE(name);
        UITestWorld w;
        w.UI().ShowGameUI(name);
        EXPECT_TRUE(w.Log.Contains(std::string("UIM: The name of the UIClass [ ") + name + " ] is not exist",
                                   wh::LogLevel::Error));
        EXPECT_FALSE(w.UI().IsTheUIShowing(name));
        EXPECT_EQ(w.UI().GetView(name), nullptr);
    }
}

TEST(UIManager, AMissingLayoutIsReportedAndTheNextShowStartsAfresh) {
    UITestWorld w;
    // The one default probe registered without a layout file: the factory can build the screen,
    // but there is no view to give it.
    w.UI().ShowGameUI("NoLayoutUI");
    EXPECT_TRUE(w.Log.Contains("UIM: The Game view/ui [ NoLayoutUI ] is not exist", wh::LogLevel::Error));
    EXPECT_FALSE(w.UI().IsTheUIShowing("NoLayoutUI"));
    EXPECT_NE(w.UI().GetGameUIBase("NoLayoutUI"), nullptr); // kept without a view
    EXPECT_FALSE(w.UI().IsUIOpened("NoLayoutUI"));

    // The layout arrives; the conflict path drops the old object and builds a new one.
    w.Write("Prefabs/UI/NoLayoutUI.json", R"({"name": "NoLayoutUI"})");
    // Unloading comes after the write and before the show, so that the next load turns to the file
    // just written.
    w.Resources().UnloadAsset("Prefabs/UI/NoLayoutUI");
    w.UI().ShowGameUI("NoLayoutUI", wh::Args::Of("a"));
    EXPECT_TRUE(w.Log.Contains("UIM: The conflict in viewDic&uiDic.Skip...", wh::LogLevel::Warning));
    // The journal was not cleared after the failed show, so this list also proves that the first
    // object was not initialised or shown: "OnDestory" is its one entry.
    EXPECT_EQ(
        Strip(w.Journal(), "NoLayoutUI"),
        (std::vector<std::string>{"OnDestory", "OnInitialize", "DoShowAnimation", "OnShow:a", "OnRegister"}));
    EXPECT_TRUE(w.UI().IsTheUIShowing("NoLayoutUI"));
}

TEST(UIManager, DestroyingANameWithoutAViewIsReported) {
    UITestWorld w;
    w.UI().DestoryGameUI("PlainUI");
    EXPECT_TRUE(
        w.Log.Contains("UIM: The _mViewDic doesn't contain GameObject [ PlainUI ].", wh::LogLevel::Warning));
}

TEST(UIManager, CloseAllClosesInShownOrderOverACopy) {
    UITestWorld w;
    // The order mixes the layers (Top, Middle, Bottom, Middle), so a close that went layer by
    // layer would give a different list.
    for (const char* n : {"TopUI", "PlainUI", "BottomUI", "RepeatUI"})
        w.UI().ShowGameUI(n);
    // Drops the entries of the four shows. w.Journal() returns a copy, so the clearing has to go
    // through UIJournal().
    game::test::UIJournal().clear();
    w.UI().CloseAllGameUI();
    std::vector<std::string> closes;
    for (const auto& j : w.Journal())
        if (j.ends_with(".OnClose")) closes.push_back(j.substr(0, j.find('.')));
    EXPECT_EQ(closes, (std::vector<std::string>{"TopUI", "PlainUI", "BottomUI", "RepeatUI"}));
    EXPECT_EQ(w.UI().ShowingViewCount(), 0u);
}

TEST(UIManager, CloseAndDestroyByLayerTouchOnlyThatLayer) {
    UITestWorld w;
    for (const char* n : {"TopUI", "PlainUI", "BottomUI"})
        w.UI().ShowGameUI(n);
    w.UI().CloseAllGameUIInCanvas(EUICanvas::Middle);
    EXPECT_FALSE(w.UI().IsTheUIShowing("PlainUI"));
    EXPECT_TRUE(w.UI().IsTheUIShowing("TopUI"));
    EXPECT_TRUE(w.UI().IsTheUIShowing("BottomUI"));
    w.UI().DestroyAllGameUIInCanvas(EUICanvas::Top);
    // The destroyed view goes away with the frame, so the step has to come before IsUILoad is
    // asked.
    w.Step();
    EXPECT_FALSE(w.UI().IsUILoad("TopUI"));
    EXPECT_TRUE(w.UI().IsUILoad("BottomUI"));
    EXPECT_TRUE(w.UI().IsUILoad("PlainUI")); // hidden: not destroyed
    // PlainUI has been hidden since the close above, and hidden screens are passed over, so it
    // stays loaded while BottomUI goes.
    w.UI().DestroyAllGameUI();
    w.Step();
    EXPECT_FALSE(w.UI().IsUILoad("BottomUI"));
    EXPECT_TRUE(w.UI().IsUILoad("PlainUI"));
}

TEST(UIManager, ACloseAnimationThatCallsDoneTwiceCompletesOnce) {
    UITestWorld w;
    int callbacks = 0;
    w.UI().ShowGameUI("AnimatedUI");
    w.UI().CloseGameUI("AnimatedUI", [&] { ++callbacks; });
    // Copies the callback of this one close, so both calls below belong to the same close, with a
    // new show between them.
    game::UICallback done = w.GetProbe("AnimatedUI")->PendingDone;
    done();
    w.UI().ShowGameUI("AnimatedUI");
    done(); // late and repeated: must not hide the screen shown again
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(w.UI().GetView("AnimatedUI")->ActiveSelf());
}

TEST(UIManager, AFailingHookIsLoggedAndTheShowGoesOn) {
    UITestWorld w;
    w.UI().ShowGameUI("ThrowingUI", wh::Args::Of("x"));
    EXPECT_TRUE(w.Log.Contains("UIM: ThrowingUI.OnShow failed: broken screen", wh::LogLevel::Error));
    EXPECT_TRUE(w.UI().IsTheUIShowing("ThrowingUI"));
    // Registering comes after OnShow, so a count of 1 shows that the steps behind the failing hook
    // still ran.
    EXPECT_EQ(MessageCenter::Instance().ObserverCount(0x7701), 1u);
}

TEST(UIManager, HideAndShowLayersMoveASubtreeAndItsHitTesters) {
    UITestWorld w;
    w.UI().ShowGameUI("PlainUI");
    wh::SceneObject* view = w.UI().GetView("PlainUI");
    ASSERT_NE(view, nullptr);
    w.UI().SetGameObjLayer(view->GetTransform(), false);
    EXPECT_EQ(view->Layer(), wh::Layers::NameToLayer("HideUI"));
    EXPECT_EQ(view->GetTransform().Find("Body")->GetObject().Layer(), wh::Layers::NameToLayer("HideUI"));
    // The raycaster goes off together with the layer, so the hidden view does not take pointer
    // hits; showing it again must turn it back on.
    EXPECT_FALSE(view->GetComponent<wh::GraphicRaycaster>()->Enabled());
    w.UI().SetGameObjLayer(view->GetTransform(), true);
    EXPECT_EQ(view->Layer(), wh::Layers::NameToLayer("UI"));
    EXPECT_TRUE(view->GetComponent<wh::GraphicRaycaster>()->Enabled());
}

TEST(UICommonAnimation, FadesInOnShowAndHidesOnlyAfterTheFadeOut) {
    // Listing FadeUI here gets its layout written and its name removed at the end. The constructor
    // also registers a ProbeUI under that name, so the registration below must come later to take
    // its place.
    UITestWorld w(std::vector<UITestWorld::Probe>{{"FadeUI", {}, true}});
    game::UIManager_GetUIClass::AddUnlisted("FadeUI",
                                            [] { return std::make_unique<game::UICommonAnimation>(); });
    w.UI().ShowGameUI("FadeUI");
    wh::SceneObject* view = w.UI().GetView("FadeUI");
    ASSERT_NE(view, nullptr);
    auto* group = view->GetComponent<wh::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // This lands inside the fade, and the wide bounds avoid tying the test to an exact curve.
    // After the next step 0.55 s have passed, and the fade must be complete.
    w.StepSeconds(0.25);
    EXPECT_GT(group->Alpha(), 0.1f);
    EXPECT_LT(group->Alpha(), 0.9f);
    w.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    int callbacks = 0;
    w.UI().CloseGameUI("FadeUI", [&] { ++callbacks; });
    w.StepSeconds(0.25);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(callbacks, 0);
    w.StepSeconds(0.3);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_EQ(callbacks, 1);

    // A plain screen overriding nothing: Middle, visible at once, closed within the call.
    game::UIBase plain;
    EXPECT_EQ(plain.GetUICanvas(), EUICanvas::Middle);
    EXPECT_FALSE(plain.NotificationRegister().has_value());
    int now = 0;
    // Nothing is stepped between this call and the check, so the base class has to run the
    // callback before it returns.
    plain.DoCloseAnimation([&] { ++now; });
    EXPECT_EQ(now, 1);
}

TEST(UIBase, APopupsCloseAnimationCompletesAfterItsShortDelay) {
    struct PopupUI : ProbeUI {
        PopupUI() : ProbeUI({}) {}
        void DoCloseAnimation(game::UICallback callback) override {
            PlayCloseAnimation({}, std::move(callback));
        }
    };
    UITestWorld w(std::vector<UITestWorld::Probe>{{"PopupUI", {}, true}});
    game::UIManager_GetUIClass::AddUnlisted("PopupUI", [] { return std::make_unique<PopupUI>(); });
    // The delay needs both ticks: stepping the world alone does not advance the Scheduler.
    auto frame = [&] {
        w.Step();
        game::Scheduler::Instance().Update(); // Main's tick, which this world has not
    };
    w.UI().ShowGameUI("PopupUI");
    int callbacks = 0;
    w.UI().CloseGameUI("PopupUI", [&] { ++callbacks; });
    frame();
    frame();
    EXPECT_TRUE(w.UI().GetView("PopupUI")->ActiveSelf()); // 2 frames: under 0.05 s
    EXPECT_EQ(callbacks, 0);
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_FALSE(w.UI().GetView("PopupUI")->ActiveSelf());
    EXPECT_EQ(callbacks, 1);
}

TEST(UIManager, AViewDestroyedFromOutsideIsRebuiltOnceOnTheNextShow) {
    UITestWorld w;
    w.UI().ShowGameUI("PlainUI", wh::Args::Of("a"));
    wh::SceneObject* first = w.UI().GetView("PlainUI");
    ASSERT_NE(first, nullptr);
    // Destroys the view behind the manager's back. The screen object stays on the bus without it,
    // as the count of 1 below shows.
    w.World.Destroy(*first); // e.g. a careless scene clean-up
    w.Step();
    EXPECT_FALSE(w.UI().IsUILoad("PlainUI"));
    EXPECT_EQ(MessageCenter::Instance().ObserverCount(0x7701), 1u);

    w.UI().ShowGameUI("PlainUI", wh::Args::Of("b"));
    EXPECT_TRUE(w.Log.Contains("UIM: The conflict in viewDic&uiDic.Skip...", wh::LogLevel::Warning));
    wh::SceneObject* second = w.UI().GetView("PlainUI");
    ASSERT_NE(second, nullptr);
    // The old screen object left the bus with its view; the new one is on it once.
    EXPECT_EQ(MessageCenter::Instance().ObserverCount(0x7701), 1u);
    w.UI().CloseGameUI("PlainUI");
    w.UI().ShowGameUI("PlainUI", wh::Args::Of("c"));
    EXPECT_EQ(w.UI().GetView("PlainUI"), second); // reused, not rebuilt
    // The first view was destroyed and the second reused, so one child is left under the layer; a
    // rebuild on the last show could leave two.
    EXPECT_EQ(w.UI().MiddleCanvas()->ChildCount(), 1);
}
