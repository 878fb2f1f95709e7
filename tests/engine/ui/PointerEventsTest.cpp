/*
 * Sends taps, drags and raw pointer events through the UI and checks which object receives them.
 * The tests build buttons and other widgets on the fixture's bottom, middle and top canvases, then
 * act through UiTestDriver or Input and read click counters or component state. Canvas layer comes
 * first in deciding the receiver, then sibling order; masks, canvas groups and touch filters can
 * take an object out of the running. Raw input needs a world step after each injected event for it
 * to be processed.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VertexHelper.h"

using namespace wh;
using namespace wh::test;

using PointerEvents = UiFixture;

TEST_F(PointerEvents, TapClicksAButtonFoundByPath) {
    int clicks = 0;
    MakeButton(bottom->GetObject(), "BtnReturn", {0, 0}, {200, 100}, clicks);
    const TapResult r = UiTestDriver::Tap(world, "BottomCanvas/BtnReturn");
    EXPECT_TRUE(r) << r.Reason;
    EXPECT_EQ(clicks, 1);
    // A path that matches no object gives a false result.
    EXPECT_FALSE(UiTestDriver::Tap(world, "BottomCanvas/Missing"));
}

TEST_F(PointerEvents, TopLayerPopupSwallowsTapMeantForBottom) {
    int below = 0, popup = 0;
    MakeButton(bottom->GetObject(), "Btn", {0, 0}, {200, 100}, below);
    // Anchors at opposite corners with a zero size delta make the cover fill the whole top canvas.
    RectTransform& cover = MakeRect(top->GetObject(), "Popup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover.GetObject().AddComponent<Image>();
    // Ok spans 450 to 550 above the centre, so a ray through the centre misses it and hits only
    // the cover and Btn.
    MakeButton(cover.GetObject(), "Ok", {0, 500}, {200, 100}, popup);

    const TapResult r = UiTestDriver::Tap(world, "BottomCanvas/Btn");
    EXPECT_FALSE(r);
    // A failed tap still tells what took it: Hit is the object that was in the way.
    EXPECT_EQ(r.Hit, &cover.GetObject());
    EXPECT_EQ(below, 0);
    // Topmost first: the cover, then the button beneath.
    const auto hits = UiSystem::Of(world).Events().RaycastAll(Screen::Size() * 0.5f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object, &cover.GetObject());
    EXPECT_EQ(hits[1].Object->Name(), "Btn");

    // An invisible group that does not block lets the tap through.
    auto* group = cover.GetObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    // This flag decides, not the alpha: the group stays at alpha 0 for both taps below, and only
    // the one made with blocking off gets through.
    group->BlocksRaycasts = false;
    EXPECT_TRUE(UiTestDriver::Tap(world, "BottomCanvas/Btn"));
    EXPECT_EQ(below, 1);
    // Invisible but blocking still swallows.
    group->BlocksRaycasts = true;
    EXPECT_FALSE(UiTestDriver::Tap(world, "BottomCanvas/Btn"));
    EXPECT_EQ(below, 1);
}

TEST_F(PointerEvents, SiblingOrderDecidesWithinALayer) {
    int first = 0, second = 0;
    // A and B cover the same square, so only their order under the canvas can decide which one is
    // clicked.
    Button& a = MakeButton(middle->GetObject(), "A", {0, 0}, {200, 200}, first);
    MakeButton(middle->GetObject(), "B", {0, 0}, {200, 200}, second);
    UiTestDriver::TapAt(world, Screen::Size() * 0.5f);
    EXPECT_EQ(second, 1);
    // The last sibling is on top, so A now takes the tap that went to B before.
    a.GetTransform().SetAsLastSibling();
    UiTestDriver::TapAt(world, Screen::Size() * 0.5f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PointerEvents, ReleaseElsewhereOrNonInteractableDoesNotClick) {
    int clicks = 0;
    Button& b = MakeButton(middle->GetObject(), "Btn", {0, 0}, {100, 100}, clicks);
    const glm::vec2 c = Screen::Size() * 0.5f;
    Input::InjectPointerDown(c);
    // Down and up are each given a frame of their own, so the press is handled before the release
    // arrives.
    world.Step(1.0 / 60);
    // The button reaches 50 units from the centre; a release 300 to the side is well outside it.
    Input::InjectPointerUp(c + glm::vec2(300, 0));
    world.Step(1.0 / 60);
    EXPECT_EQ(clicks, 0);
    b.SetInteractable(false);
    UiTestDriver::Tap(world, "MiddleCanvas/Btn");
    EXPECT_EQ(clicks, 0);
    // The button's own flag is restored first, so that the next missing click can only come from
    // the group on the parent canvas.
    b.SetInteractable(true);
    auto* group = middle->GetObject().AddComponent<CanvasGroup>();
    group->Interactable = false;
    UiTestDriver::Tap(world, "MiddleCanvas/Btn");
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerEvents, MaskClipsAndTouchFilterPassesTouchesThrough) {
    int clicks = 0, under = 0;
    MakeButton(bottom->GetObject(), "Under", {0, 0}, {1000, 1000}, under);
    RectTransform& viewport =
        MakeRect(middle->GetObject(), "Viewport", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {100, 100});
    viewport.GetObject().AddComponent<RectMask2D>();
    // Wide reaches 300 units to each side, but the mask shows only the middle 50.
    MakeButton(viewport.GetObject(), "Wide", {0, 0}, {600, 100}, clicks);
    // 200 to the side lies inside Wide's rect and inside Under's 500: the clipped part does not
    // take the touch, which falls through to the lower canvas.
    UiTestDriver::TapAt(world, Screen::Size() * 0.5f + glm::vec2(200, 0)); // outside the mask
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(under, 1);
    UiTestDriver::TapAt(world, Screen::Size() * 0.5f);
    EXPECT_EQ(clicks, 1);

    // A dimmed overlay with a hole around the centre.
    RectTransform& overlay = MakeRect(top->GetObject(), "Dim", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* image = overlay.GetObject().AddComponent<Image>();
    const glm::vec2 hole = Screen::Size() * 0.5f;
    // Returning true keeps the touch, false lets it pass. The point arrives in screen pixels, like
    // the captured centre. The hole is captured by value, so the stored filter does not refer to a
    // local.
    image->TouchFilter = [hole](glm::vec2 p, const ScreenProjection*) {
        return glm::length(p - hole) > 40.0f;
    };
    UiTestDriver::TapAt(world, hole);
    EXPECT_EQ(clicks, 2);
    // The distance is about 424, beyond the radius of 40, so the overlay takes the tap and Under's
    // count stays where it was, although Under lies beneath.
    UiTestDriver::TapAt(world, hole + glm::vec2(300, 300));
    EXPECT_EQ(under, 1);
}

TEST_F(PointerEvents, DragScrollsAListToItsEndAndCancelsTheButtonClick) {
    RectTransform& view =
        MakeRect(middle->GetObject(), "Scroll", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 400});
    view.GetObject().AddComponent<Image>();
    view.GetObject().AddComponent<RectMask2D>();
    auto* scroll = view.GetObject().AddComponent<ScrollRect>();
    scroll->Horizontal = false;
    scroll->Movement = ScrollMovement::Clamped;
    // The content is 1200 high in a viewport of 400, so it can travel 800 units.
    RectTransform& content = MakeRect(view.GetObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1200});
    content.SetPivot({0.5f, 1.0f});
    // Changing the pivot leaves the rect in place and so alters its anchored position. Zeroing it
    // afterwards puts the content's top edge at the viewport's top, and from there y is the
    // distance scrolled.
    content.SetAnchoredPosition({0, 0});
    scroll->Content = &content;
    int clicks = 0;
    // The item is as tall as the content, so each drag below starts on it; the clicks must stay at
    // zero even so.
    MakeButton(content.GetObject(), "Item", {0, 0}, {300, 1200}, clicks);
    std::vector<glm::vec2> changes;
    scroll->OnValueChanged += Delegate<void(glm::vec2)>::Lambda([&](glm::vec2 p) { changes.push_back(p); });
    world.Step(1.0 / 60);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f); // at the top

    const glm::vec2 c = Screen::Size() * 0.5f;
    UiTestDriver::Drag(world, c, c + glm::vec2(0, 300), 10);
    // The canvas scale is 1 here, so 300 pixels of drag move the content by 300 units.
    EXPECT_NEAR(content.AnchoredPosition().y, 300, 1e-2f);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(changes.empty());
    // Far past the end: clamped at the bottom of the content.
    UiTestDriver::Drag(world, c, c + glm::vec2(0, 2000), 10);
    // One second of frames lets any movement left after the release settle before the position is
    // read.
    for (int i = 0; i < 60; ++i)
        world.Step(1.0 / 60);
    EXPECT_NEAR(content.AnchoredPosition().y, 800, 1e-2f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(clicks, 0);
    // The normalized position runs from 1 at the top to 0 at the bottom; one half is 400 of the
    // 800 units of travel.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.AnchoredPosition().y, 400, 1e-2f);
    // A tap without movement still clicks the item.
    UiTestDriver::TapAt(world, c);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ToggleGroupKeepsOneOnAndNotifiesTheOneTurnedOff) {
    SceneObject& tabs =
        MakeRect(bottom->GetObject(), "Tabs", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {600, 100})
            .GetObject();
    auto* group = tabs.AddComponent<ToggleGroup>();
    std::vector<std::string> journal;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs sit at -200, 0 and 200 and are 150 wide, so they do not overlap and a tap
        // reaches exactly one.
        RectTransform& r = MakeRect(tabs, "Tab" + std::to_string(i), glm::vec2(0.5f), glm::vec2(0.5f),
                                    {-200.0f + 200.0f * float(i), 0}, {150, 100});
        r.GetObject().AddComponent<Image>();
        auto* t = r.GetObject().AddComponent<Toggle>();
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes; the journal is shared
        // by reference. Entries read "0-" for tab 0 going off and "2+" for tab 2 going on.
        t->OnValueChanged += Delegate<void(bool)>::Lambda(
            [&journal, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    world.Step(1.0 / 60); // the group's start turns the first one on
    EXPECT_TRUE(toggles[0]->IsOn());
    // Drops whatever the group's start wrote, leaving only entries caused by the tap.
    journal.clear();
    ASSERT_TRUE(UiTestDriver::Tap(world, "BottomCanvas/Tabs/Tab2"));
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(journal, (std::vector<std::string>{"0-", "2+"}));
    // Tapping the one that is on keeps it on.
    journal.clear();
    UiTestDriver::Tap(world, "BottomCanvas/Tabs/Tab2");
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(journal.empty());
    // Setting without notify fires nothing.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());
    // Exclusivity still holds on the silent path: tab 2 goes off as well, and its callback is not
    // called either.
    EXPECT_FALSE(toggles[2]->IsOn());
    // Tab 1 is on at this point. Once switching off is allowed, tapping it leaves the group with
    // none on.
    group->AllowSwitchOff = true;
    UiTestDriver::Tap(world, "BottomCanvas/Tabs/Tab1");
    EXPECT_FALSE(group->AnyTogglesOn());
}
