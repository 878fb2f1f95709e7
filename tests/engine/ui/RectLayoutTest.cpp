/*
 * Checks the arithmetic behind RectTransform: canvas scaling, anchors, offsets, pivots, change
 * events and conversion between screen and local points. The tests change a screen size or a rect
 * property and compare sizes, corners or positions with values worked out by hand. After
 * Screen::SetSize the UI system is refreshed before anything is read. Corners are indexed from the
 * bottom-left: 0 is bottom-left, 1 top-left and 2 top-right, with y growing upward.
 */
#include "UiFixture.h"

#include "engine/ui/UiSpace.h"

using namespace wh;
using namespace wh::test;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.X, x, 1e-3f);
    EXPECT_NEAR(r.Y, y, 1e-3f);
    EXPECT_NEAR(r.Width, w, 1e-3f);
    EXPECT_NEAR(r.Height, h, 1e-3f);
}

} // namespace

using RectLayout = UiFixture;

TEST_F(RectLayout, RootCanvasScalesReferenceResolutionToScreen) {
    struct Row {
        int W, H;
        float Scale;
    };
    // 0.5 match: a screen of the reference aspect scales by its ratio; a
    // taller phone blends the width and height ratios.
    const Row rows[] = {{1080, 1920, 1.0f}, {540, 960, 0.5f}, {1080, 2340, std::sqrt(2340.0f / 1920.0f)}};
    for (const Row& r : rows) {
        Screen::SetSize(r.W, r.H);
        UiSystem::Of(world).Refresh();
        EXPECT_NEAR(middle->ScaleFactor(), r.Scale, 1e-4f) << r.W << "x" << r.H;
        const glm::vec2 size = middle->Rect().Size();
        // Canvas units times the scale must give back the pixels, whatever the aspect.
        EXPECT_NEAR(size.x * r.Scale, float(r.W), 1e-2f);
        EXPECT_NEAR(size.y * r.Scale, float(r.H), 1e-2f);
        // World corners of the canvas are the screen's pixel corners.
        const auto corners = middle->Rect().WorldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
        EXPECT_NEAR(corners[2].x, float(r.W), 1e-2f);
        EXPECT_NEAR(corners[2].y, float(r.H), 1e-2f);
    }
}

TEST_F(RectLayout, AnchoredAndStretchedRectsFollowScreenSize) {
    RectTransform& topRight =
        MakeRect(middle->GetObject(), "TopRight", glm::vec2(1.0f), glm::vec2(1.0f), {-60, -40}, {100, 50});
    RectTransform& bar = MakeRect(middle->GetObject(), "Bar", {0, 0}, {1, 0}, {0, 100}, {-40, 200});
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 1200}}) {
        Screen::SetSize(w, h);
        UiSystem::Of(world).Refresh();
        const glm::vec2 canvas = middle->Rect().Size();
        // Anchored to the top-right corner: the same canvas-unit offset from it.
        const glm::vec3 centre =
            middle->GetTransform().InverseTransformPoint(topRight.GetTransform().Position());
        EXPECT_NEAR(centre.x, canvas.x / 2 - 60, 1e-2f);
        EXPECT_NEAR(centre.y, canvas.y / 2 - 40, 1e-2f);
        EXPECT_EQ(topRight.Size(), glm::vec2(100, 50));
        // Stretched along the bottom edge: width follows the canvas.
        EXPECT_NEAR(bar.Size().x, canvas.x - 40, 1e-2f);
        EXPECT_EQ(bar.AnchoredPosition(), glm::vec2(0, 100));
        // The size delta of -40 is split evenly by the centred pivot into 20 on each side, so the
        // offsets do not depend on the canvas width.
        EXPECT_NEAR(bar.OffsetMin().x, 20.0f, 1e-3f);
        EXPECT_NEAR(bar.OffsetMax().x, -20.0f, 1e-3f);
    }
}

TEST_F(RectLayout, OffsetsAndPivot) {
    RectTransform& r = MakeRect(middle->GetObject(), "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // With stretched anchors the offsets are margins from the parent's edges. Left 10 and right 30
    // take 40 off the width, bottom 20 and top 40 take 60 off the height.
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    const glm::vec2 canvas = middle->Rect().Size();
    EXPECT_NEAR(r.Size().x, canvas.x - 40, 1e-3f);
    EXPECT_NEAR(r.Size().y, canvas.y - 60, 1e-3f);
    EXPECT_NEAR(r.OffsetMin().x, 10, 1e-3f);
    EXPECT_NEAR(r.OffsetMax().y, -40, 1e-3f);
    // Moving the pivot keeps the rect in place.
    const auto before = r.WorldCorners();
    r.SetPivot({0, 1});
    const auto after = r.WorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(before[i].x, after[i].x, 1e-2f);
        EXPECT_NEAR(before[i].y, after[i].y, 1e-2f);
    }
    // GetRect is measured from the pivot. With the pivot at the top-left, x starts at 0 and the
    // lower edge lies a full height below: on a 1080x1920 canvas that is 0, -1860, 1040, 1860.
    ExpectRect(r.GetRect(), 0, -(canvas.y - 60), canvas.x - 40, canvas.y - 60);
}

TEST_F(RectLayout, DimensionsChangedReachesStretchedChildrenOnly) {
    RectTransform& parent =
        MakeRect(middle->GetObject(), "Parent", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {200, 100});
    RectTransform& stretched = MakeRect(parent.GetObject(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& fixed = MakeRect(parent.GetObject(), "Fixed", {0, 1}, {0, 1}, {10, -10}, {20, 20});
    // The handlers are attached after the rects are built, so the counters see only the resizes
    // below.
    int parentEvents = 0, stretchedEvents = 0, fixedEvents = 0;
    parent.DimensionsChanged += Delegate<void()>::Lambda([&] { ++parentEvents; });
    stretched.DimensionsChanged += Delegate<void()>::Lambda([&] { ++stretchedEvents; });
    fixed.DimensionsChanged += Delegate<void()>::Lambda([&] { ++fixedEvents; });
    // Only the width changes, from 200 to 300. Fill takes its size from the parent and is notified
    // too; Fixed keeps its 20 by 20 and is not.
    parent.SetSizeDelta({300, 100});
    EXPECT_EQ(parentEvents, 1);
    EXPECT_EQ(stretchedEvents, 1);
    EXPECT_EQ(fixedEvents, 0);
    EXPECT_EQ(stretched.Size(), glm::vec2(300, 100));
    // The corner-anchored child stays at its corner.
    EXPECT_EQ(fixed.AnchoredPosition(), glm::vec2(10, -10));
    const glm::vec3 local = fixed.GetTransform().LocalPosition();
    // The parent's left edge moved from -100 to -150, and the child went with it to -140.
    EXPECT_NEAR(local.x, -150 + 10, 1e-3f);
    // Setting the size it already has raises no event.
    parent.SetSizeDelta({300, 100});
    EXPECT_EQ(parentEvents, 1);
}

TEST_F(RectLayout, ScreenPointConversionsRoundTrip) {
    RectTransform& r =
        MakeRect(bottom->GetObject(), "Box", glm::vec2(0.5f), glm::vec2(0.5f), {100, 200}, {50, 50});
    const glm::vec2 centre = UiSpace::ScreenCenter(r, nullptr);
    // The canvas scale is 1, so the centre is half the 1080 by 1920 screen plus the anchored
    // position.
    EXPECT_NEAR(centre.x, 540 + 100, 1e-2f);
    EXPECT_NEAR(centre.y, 960 + 200, 1e-2f);
    glm::vec2 local;
    ASSERT_TRUE(UiSpace::ScreenPointToLocalPointInRectangle(r, centre + glm::vec2(10, -5), nullptr, local));
    // Local points are measured from the pivot, which is the box's centre here, so the screen
    // offset comes back unchanged.
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, -5, 1e-3f);
    // The box reaches 25 units from its centre. A point exactly on the top-right corner still
    // counts as inside; one unit past the right edge does not.
    EXPECT_TRUE(UiSpace::RectangleContainsScreenPoint(r, centre + glm::vec2(25, 25), nullptr));
    EXPECT_FALSE(UiSpace::RectangleContainsScreenPoint(r, centre + glm::vec2(26, 0), nullptr));
}

TEST_F(RectLayout, InsetFromParentEdge) {
    RectTransform& parent =
        MakeRect(middle->GetObject(), "P", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 300});
    RectTransform& child =
        MakeRect(parent.GetObject(), "C", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {10, 10});
    // Each call sets one axis only: Top fixes the vertical inset and height, Left the horizontal
    // inset and width. Neither undoes the other, so the final size is 80 by 50.
    child.SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 50);
    child.SetInsetAndSizeFromParentEdge(RectEdge::Left, 30, 80);
    const auto corners = child.WorldCorners();
    const auto pc = parent.WorldCorners();
    EXPECT_NEAR(corners[1].x - pc[1].x, 30, 1e-3f); // top-left corner, 30 in from the left
    EXPECT_NEAR(pc[1].y - corners[1].y, 20, 1e-3f); // and 20 down from the top
    EXPECT_EQ(child.Size(), glm::vec2(80, 50));
}
