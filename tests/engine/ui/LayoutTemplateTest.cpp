/*
 * Builds widget trees from JSON templates and checks that the live objects are laid out, wired
 * together and answer taps. Both tests follow the same path: register the UI components, parse the
 * text into a template, instantiate it under the middle canvas, then inspect the result. Parsing
 * reports trouble through its reason string, while bad widget fields show up in the log during
 * instantiation, so a LogCapture is opened between the two steps.
 */
#include "UiFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiComponents.h"

using namespace wh;
using namespace wh::test;

namespace {

// The tabs point at their ToggleGroup through the id "tabs", which each toggle names in its "ref".
// Neither tab has a rect of its own; their sizes come from the layout group on the parent. Title
// turns raycastTarget off and asks for a fitted width, so its authored 600 is only a starting
// value.
constexpr const char* StoreLayout = R"({
  "name": "StoreUI",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "BtnReturn",
     "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -20], "sizeDelta": [160, 90]},
     "components": [{"type": "Image", "sprite": "UI/Back", "color": "#FFFFFFFF"}, {"type": "Button"}]},
    {"name": "Title",
     "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -60], "sizeDelta": [600, 80]},
     "components": [{"type": "Text", "text": "Store", "fontSize": 48, "alignment": "MiddleCenter", "raycastTarget": false},
                    {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]},
    {"name": "Tabs", "id": "tabs",
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 120]},
     "components": [{"type": "ToggleGroup"}, {"type": "HorizontalLayoutGroup", "spacing": 10}],
     "children": [
       {"name": "Tab0", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": {"ref": "tabs"}}]},
       {"name": "Tab1", "components": [{"type": "Image"}, {"type": "Toggle", "group": {"ref": "tabs"}}]}
     ]}
  ]
})";

} // namespace

using LayoutTemplate = UiFixture;

TEST_F(LayoutTemplate, JsonLayoutLoadsLaysOutAndAnswersTaps) {
    RegisterUiComponents();
    AssetDatabase db;
    std::string reason;
    auto tpl = TemplateAsset::Parse("Prefabs/UI/StoreUI", StoreLayout, db, reason);
    // An assert, since the template is dereferenced below; the parser's reason becomes the failure
    // message.
    ASSERT_TRUE(tpl) << reason;
    LogCapture log(LogLevel::Warning);
    SceneObject* view = Instantiator::Instantiate(*tpl, &middle->GetTransform());
    ASSERT_NE(view, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().Text;
    // The frame's layout pass runs here. Before it the title and tabs would not yet have their
    // final sizes.
    world.Step(1.0 / 60);

    // The button sits 20 canvas units in from the top-left corner.
    RectTransform* btn = view->GetTransform().Find("BtnReturn")->GetObject().GetComponent<RectTransform>();
    const auto corners = btn->WorldCorners();
    EXPECT_NEAR(corners[1].x, 20.0f, 1e-2f);
    // Anchor and pivot are both the top-left corner, so anchoredPosition is that corner's offset:
    // 1920 - 20 = 1900 with y up.
    EXPECT_NEAR(corners[1].y, 1920.0f - 20.0f, 1e-2f);

    // The fitted title is as wide as its text.
    auto* title = view->GetTransform().Find("Title")->GetObject().GetComponent<Text>();
    EXPECT_NEAR(title->Rect().Size().x, title->PreferredWidth(), 1e-2f);

    int clicks = 0;
    btn->GetObject().GetComponent<Button>()->OnClick += Delegate<void()>::Lambda([&] { ++clicks; });
    // The path starts at the canvas object and goes through the template's root name, StoreUI.
    const TapResult tap = UiTestDriver::Tap(world, "MiddleCanvas/StoreUI/BtnReturn");
    EXPECT_TRUE(tap) << tap.Reason;
    EXPECT_EQ(clicks, 1);
    // The title does not take touches: a tap on it reaches nothing.
    EXPECT_FALSE(UiTestDriver::Tap(world, "MiddleCanvas/StoreUI/Title"));

    // The tabs were laid out side by side and are exclusive through the group reference.
    auto* tab0 = view->GetTransform().Find("Tabs/Tab0")->GetObject().GetComponent<Toggle>();
    auto* tab1 = view->GetTransform().Find("Tabs/Tab1")->GetObject().GetComponent<Toggle>();
    // A non-null group shows that the "ref" in the JSON was resolved to the component on the
    // parent.
    ASSERT_NE(tab1->Group(), nullptr);
    // The bar is as wide as the 1080 canvas; one gap of 10 leaves 1070, or 535 for each tab.
    EXPECT_NEAR(tab1->GetObject().GetComponent<RectTransform>()->Size().x, (1080.0f - 10.0f) / 2.0f, 1e-2f);
    EXPECT_TRUE(UiTestDriver::Tap(world, "MiddleCanvas/StoreUI/Tabs/Tab1"));
    EXPECT_TRUE(tab1->IsOn());
    // Tab0 started on through "isOn", so it is the tap on Tab1 that turned it off.
    EXPECT_FALSE(tab0->IsOn());
}

TEST_F(LayoutTemplate, BadWidgetFieldsAreReportedWithTheirPlace) {
    RegisterUiComponents();
    AssetDatabase db;
    std::string reason;
    auto tpl = TemplateAsset::Parse("Prefabs/UI/Bad",
                                    R"({"name": "Bad", "components": [{"type": "Image", "imageType": "Wavy"},
                                        {"type": "Text", "alignment": "Sideways"}]})",
                                    db, reason);
    // Unknown enum words do not fail the parse; the template is still produced.
    ASSERT_TRUE(tpl) << reason;
    LogCapture log(LogLevel::Error);
    SceneObject* view = Instantiator::Instantiate(*tpl, &middle->GetTransform());
    // The view is created in spite of both bad fields; they are logged as errors and do not abort
    // instantiation.
    ASSERT_NE(view, nullptr);
    // The log has to give the template's path as well as each offending word, so that an author
    // can find the field.
    EXPECT_TRUE(log.Contains("Prefabs/UI/Bad", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Sideways", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Wavy", LogLevel::Error));
}
