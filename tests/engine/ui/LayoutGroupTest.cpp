/*
 * Places children under vertical, horizontal and grid groups, and fits a box around stacked texts,
 * then checks the resulting rectangles. Each test builds a parent with MakeRect on the middle
 * canvas, sets the group's fields and adds children with throwaway sizes. Only then does it
 * trigger a layout pass, either directly through LayoutRebuilder or by stepping the world. Sizes
 * are read from RectTransform and positions mostly through Inset, so the checks do not depend on
 * where the parent sits on screen.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace wh;
using namespace wh::test;

using LayoutGroups = UiFixture;

namespace {
// Top-left corner of a child relative to its parent's top-left corner, y down.
glm::vec2 Inset(const RectTransform& child) {
    // Corner 1 is the top-left one. World y grows upward, so the y difference is taken parent
    // minus child to come out positive downward.
    const auto c = child.WorldCorners();
    const auto p = child.ParentRect()->WorldCorners();
    return {c[1].x - p[1].x, p[1].y - c[1].y};
}
} // namespace

TEST_F(LayoutGroups, VerticalStacksWithPaddingSpacingAndStretchedWidth) {
    RectTransform& list =
        MakeRect(middle->GetObject(), "List", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {300, 600});
    auto* group = list.GetObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: x starts at 10, the width loses 10 + 20, and the
    // first row starts 5 down.
    group->Pad = {10, 20, 5, 0};
    group->Spacing = 8;
    // The rows need 171 of the 600 units. With expansion off the rest stays empty and each row
    // keeps its preferred height.
    group->ChildForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        RectTransform& row = MakeRect(list.GetObject(), "Row" + std::to_string(i), glm::vec2(0.5f),
                                      glm::vec2(0.5f), {0, 0}, {10, 10});
        auto* e = row.GetObject().AddComponent<LayoutElement>();
        e->PreferredHeight = 40.0f + 10.0f * float(i);
        rows.push_back(&row);
    }
    LayoutRebuilder::RebuildImmediate(list);
    // Expected tops: 5, then 5 + 40 + 8 = 53, then 53 + 50 + 8 = 111.
    float y = 5;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Inset(*rows[i]).x, 10, 1e-3f);
        EXPECT_NEAR(Inset(*rows[i]).y, y, 1e-3f) << i;
        EXPECT_NEAR(rows[i]->Size().x, 300 - 30, 1e-3f);
        EXPECT_NEAR(rows[i]->Size().y, 40 + 10 * i, 1e-3f);
        y += 40 + 10 * i + 8;
    }
    // Axis 1 is vertical. Three rows have two gaps, so the total is 5 + 150 + 16 = 171.
    EXPECT_NEAR(group->PreferredSize(1), 5 + 40 + 50 + 60 + 2 * 8, 1e-3f);
    // An inactive child leaves no gap.
    rows[0]->GetObject().SetActive(false);
    // The pass runs again before the position is read; row 1 moves from 53 up to 5.
    LayoutRebuilder::RebuildImmediate(list);
    EXPECT_NEAR(Inset(*rows[1]).y, 5, 1e-3f);
}

TEST_F(LayoutGroups, HorizontalUsesPreferredWidthsAndSharesSurplusByFlexibility) {
    RectTransform& bar =
        MakeRect(middle->GetObject(), "Bar", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {500, 100});
    auto* group = bar.GetObject().AddComponent<HorizontalLayoutGroup>();
    group->ChildForceExpandWidth = false;
    // Together the preferred widths take 250 of the bar's 500; the rest is handed out by the
    // flexible weights.
    const float prefs[] = {100, 150};
    const float flex[] = {1, 3};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 2; ++i) {
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        RectTransform& c = MakeRect(bar.GetObject(), std::string("C").append(std::to_string(i)), glm::vec2(0.5f),
                                    glm::vec2(0.5f), {0, 0}, {1, 1});
        auto* e = c.GetObject().AddComponent<LayoutElement>();
        e->PreferredWidth = prefs[i];
        e->FlexibleWidth = flex[i];
        cells.push_back(&c);
    }
    LayoutRebuilder::RebuildImmediate(bar);
    // 250 of surplus split 1:3.
    EXPECT_NEAR(cells[0]->Size().x, 100 + 62.5f, 1e-3f);
    EXPECT_NEAR(cells[1]->Size().x, 150 + 187.5f, 1e-3f);
    // No padding or spacing is set, so the second cell starts where the first ends, and 162.5 +
    // 337.5 fills the bar exactly.
    EXPECT_NEAR(Inset(*cells[1]).x, 162.5f, 1e-3f);
    // The cells set no preferred height, yet they grow from 1 to the bar's full 100.
    EXPECT_NEAR(cells[0]->Size().y, 100, 1e-3f);
}

TEST_F(LayoutGroups, ContentSizeFitterWrapsAVerticalGroupOfTexts) {
    RectTransform& box =
        MakeRect(middle->GetObject(), "Box", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 10});
    auto* group = box.GetObject().AddComponent<VerticalLayoutGroup>();
    group->Pad = {0, 0, 16, 16};
    group->ChildForceExpandHeight = false;
    // The box starts 10 high. The group adds up padding and text heights, and the fitter makes
    // that sum the box's own height.
    auto* fitter = box.GetObject().AddComponent<ContentSizeFitter>();
    fitter->VerticalFit = FitMode::PreferredSize;
    std::vector<Text*> texts;
    for (int i = 0; i < 2; ++i) {
        // Appended, not "lit" + string: g++ 12 reports that form as an overlapping copy (GCC bug 105329).
        RectTransform& t = MakeRect(box.GetObject(), std::string("T").append(std::to_string(i)), glm::vec2(0.5f),
                                    glm::vec2(0.5f), {0, 0}, {1, 1});
        auto* text = t.GetObject().AddComponent<Text>();
        text->SetFontSize(30);
        // The line break counts: one line plus two gives three line heights between the paddings
        // of 16.
        text->SetText(i == 0 ? "One line" : "First\nSecond");
        texts.push_back(text);
    }
    world.Step(1.0 / 60); // the frame's layout pass does it
    const float line = Font::Default()->LineHeight(30);
    EXPECT_NEAR(box.Size().y, 16 + line + 2 * line + 16, 1e-2f);
}

TEST_F(LayoutGroups, GridFillsRowsFromTheTopLeft) {
    RectTransform& grid =
        MakeRect(middle->GetObject(), "Grid", glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {330, 400});
    auto* g = grid.GetObject().AddComponent<GridLayoutGroup>();
    // Three cells and two gaps take 3 * 100 + 2 * 10 = 320 units; a fourth cell would need 430.
    g->CellSize = {100, 80};
    g->Spacing = {10, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect(grid.GetObject(), "Cell" + std::to_string(i), glm::vec2(0.5f),
                                  glm::vec2(0.5f), {0, 0}, {1, 1}));
    LayoutRebuilder::RebuildImmediate(grid);
    // Three columns fit in 330; cell 4 is row 1, column 1.
    EXPECT_NEAR(Inset(*cells[4]).x, 110, 1e-3f);
    // Index 4 gives row 4 / 3 = 1, so the cell is one step of 80 + 5 down.
    EXPECT_NEAR(Inset(*cells[4]).y, 85, 1e-3f);
    EXPECT_EQ(cells[4]->Size(), glm::vec2(100, 80));
    // Five cells in three columns need two rows and one gap: 165, whatever the grid's own height
    // of 400.
    EXPECT_NEAR(g->PreferredSize(1), 80 * 2 + 5, 1e-3f);
}
