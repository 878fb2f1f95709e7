// The frame's layout pass runs only over canvases in which something changed,
// and every kind of change that can move a laid-out rect still reaches the
// screen by the next frame.
#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace wh::test {

namespace {

// Sets up a row 600 wide with two children, A and B, that each prefer a width of 100. The row's
// pivot is in its middle, so its left edge is at -300 and B starts at -200.
class LayoutDirty : public UiFixture {
protected:
    HorizontalLayoutGroup* row = nullptr;
    RectTransform* a = nullptr;
    RectTransform* b = nullptr;
    LayoutElement* bElement = nullptr;
    SceneObject* rowObj = nullptr;

    LayoutDirty() {
        RectTransform& r =
            MakeRect(middle->GetObject(), "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
        rowObj = &r.GetObject();
        row = rowObj->AddComponent<HorizontalLayoutGroup>();
        // With expansion on, the spare 400 units would be shared out and B's place would no longer
        // follow from the preferred widths alone.
        row->ChildForceExpandWidth = false;
        a = &MakeRect(*rowObj, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        a->GetObject().AddComponent<LayoutElement>()->PreferredWidth = 100;
        b = &MakeRect(*rowObj, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        bElement = b->GetObject().AddComponent<LayoutElement>();
        bElement->PreferredWidth = 100;
        // Lets the first layout settle, so that the tests start from canvases with no change
        // pending.
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 60);
    }
    /// Left edge of B in the row's space.
    float BLeft() const { return b->GetTransform().LocalPosition().x - b->Pivot().x * b->Size().x; }
};

} // namespace

TEST_F(LayoutDirty, UnchangedCanvasesAreNotLaidOutAgain) {
    // The count is a running total over all layouts, so the tests look only at how far it moves.
    const std::int64_t before = LayoutRebuilder::PassCount();
    Frames(5);
    EXPECT_EQ(LayoutRebuilder::PassCount(), before);

    // A change on one canvas re-lays that canvas only.
    a->SetSizeDelta({120, 100});
    Frames(1);
    EXPECT_EQ(LayoutRebuilder::PassCount(), before + 1);
    // These frames must add no pass: the rects that a layout writes must not mark the canvas as
    // changed again.
    Frames(3);
    EXPECT_EQ(LayoutRebuilder::PassCount(), before + 1);
}

TEST_F(LayoutDirty, EveryKindOfChangeReachesTheLayoutByTheNextFrame) {
    struct Case {
        const char* What;
        std::function<void()> Change;
        float BLeft;    ///< where B's left edge must be afterwards (row's left edge is -300)
        int Frames = 1; ///< a destroyed object leaves at the end of its frame: one more
    };
    // Filled in by the case that adds a child and used by two later ones. The lambdas capture the
    // variable by reference, so they see the object although it does not exist yet when the table
    // is built.
    SceneObject* extra = nullptr;
    // The cases run in order and each builds on the state left by the one before. B's left edge is
    // -300 plus the widths and spacing ahead of it: -300 + 100 + 10 = -190, then -140 once A is
    // 150 wide. With C first, 50 wide, it is -300 + 50 + 10 = -240. Without its layout element C
    // has no width but still costs the spacing, which gives -290.
    const Case cases[] = {
        {"a field written directly", [&] { row->Spacing = 10; }, -190},
        {"a layout element's size",
         [&] { a->GetObject().GetComponent<LayoutElement>()->PreferredWidth = 150; }, -140},
        {"a child deactivated", [&] { a->GetObject().SetActive(false); }, -300},
        {"a child activated again", [&] { a->GetObject().SetActive(true); }, -140},
        {"siblings reordered", [&] { b->GetTransform().SetAsFirstSibling(); }, -300},
        {"a child added",
         [&] {
             extra = &MakeRect(*rowObj, "C", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}).GetObject();
             extra->GetTransform().SetAsFirstSibling();
             extra->AddComponent<LayoutElement>()->PreferredWidth = 50;
         },
         -240},
        {"a layout component disabled", [&] { extra->GetComponent<LayoutElement>()->SetEnabled(false); },
         -290},
        {"a child destroyed", [&] { world.Destroy(*extra); }, -300, 2},
        {"the group's padding", [&] { row->Pad.Left = 25; }, -275},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since the checks share one line.
        SCOPED_TRACE(c.What);
        c.Change();
        Frames(c.Frames);
        EXPECT_NEAR(BLeft(), c.BLeft, 0.01f);
    }
}

TEST_F(LayoutDirty, TextAndFitterChangesResizeTheirRect) {
    RectTransform& label =
        MakeRect(middle->GetObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* text = label.GetObject().AddComponent<Text>();
    text->HorizontalOverflow = TextOverflow::Overflow;
    auto* fit = label.GetObject().AddComponent<ContentSizeFitter>();
    fit->HorizontalFit = FitMode::PreferredSize;
    text->SetText("ab");
    Frames(1);
    // The exact width depends on the font, so the test compares two widths. Twice as many letters
    // must give clearly more width, and the factor of 1.5 leaves room for letters of different
    // widths.
    const float two = label.Size().x;
    EXPECT_GT(two, 0.0f);
    text->SetText("abcd");
    Frames(1);
    EXPECT_GT(label.Size().x, two * 1.5f);
    fit->HorizontalFit = FitMode::Unconstrained;
    // Both anchors are at the same point, so the rect's size equals its size delta. The 33
    // survives only if the fitter no longer writes the width.
    label.SetSizeDelta({33, 10});
    Frames(1);
    EXPECT_EQ(label.Size().x, 33.0f) << "a fitter switched off leaves the rect alone";
}

} // namespace wh::test
