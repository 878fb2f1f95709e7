// The recycling list and the pager inside a real scroll view on a canvas:
// cell geometry, the bounded set of row objects while a long list scrolls,
// which rows are filled when, shrinking, parking, and the pager's snap.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/ui/FrameworkWidgets.h"
#include "game/framework/ui/UIDynamic.h"
#include "game/framework/ui/UIDynamicItem.h"
#include "game/framework/ui/UIExtensions_PageView.h"

using game::UIDynamic;
using game::UIDynamicItem;
using game::UIExtensions_PageView;

namespace {

// One step at 60 frames a second. The pager's timing test counts in these steps, so six of them
// make its 0.1 s.
constexpr double Frame = 1.0 / 60.0;

// Each test gets its own world with a 600 by 1000 view, an empty content and a 200 by 200 template
// row. UpdateItem records what the list asks for, so tests can check both which rows were filled
// and what each row object shows now.
struct ListFixture : ::testing::Test {
    wh::World world;
    wh::ScrollRect* scroll = nullptr;
    wh::RectTransform* content = nullptr;
    wh::RectTransform* viewRect = nullptr;
    wh::SceneObject* prefab = nullptr;
    UIDynamic* list = nullptr;
    std::vector<int> filled;                     ///< UpdateItem's indices, in call order
    std::map<const wh::SceneObject*, int> shows; ///< what each row was last filled with

    void SetUp() override {
        wh::RegisterUiComponents(); // rows are copies of the template row
        game::RegisterFrameworkWidgets();
        // Input and the screen size are shared by the whole process, not owned by the world, so
        // they are set to a known state before the canvas is built. TearDown puts the screen back.
        wh::Input::Reset();
        wh::Screen::SetSize(1080, 1920);
        world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
        wh::SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<wh::Canvas>();
        canvas.AddComponent<wh::GraphicRaycaster>();
        wh::SceneObject& view = world.CreateObject("Scroll", &canvas.GetTransform());
        viewRect = view.AddComponent<wh::RectTransform>();
        viewRect->SetSizeDelta({600, 1000});
        view.AddComponent<wh::Image>();
        scroll = view.AddComponent<wh::ScrollRect>();
        // With inertia off and movement clamped, the content rests where a test puts it, so line
        // numbers can be worked out exactly from the position.
        scroll->Inertia = false;
        scroll->Movement = wh::ScrollMovement::Clamped;
        wh::SceneObject& c = world.CreateObject("Content", &view.GetTransform());
        content = c.AddComponent<wh::RectTransform>();
        // Anchors and pivot sit at the top left, so the content's y is the distance scrolled: it
        // grows while scrolling down, and the rows lie at negative y below the top.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({600, 0});
        scroll->Content = content;
        // The template is a child of the view, not of the content. The content then holds nothing
        // but the list's own rows, which the shrinking test relies on when it walks all the
        // children.
        prefab = &world.CreateObject("Row", &view.GetTransform());
        prefab->AddComponent<wh::RectTransform>()->SetSizeDelta({200, 200});
        prefab->AddComponent<wh::Image>();
        list = view.AddComponent<UIDynamic>();
        list->scrollRect = scroll;
        list->content = content;
        list->goItemPrefab = prefab;
        list->UpdateItem = [this](wh::SceneObject& item, int index) {
            filled.push_back(index);
            shows[&item] = index;
        };
        wh::UiSystem::Of(world).Refresh();
    }
    void TearDown() override { wh::Screen::Reset(); }

    // Sets the geometry that Init works from, so it has to be called before Init. Cells are square
    // here, and the template keeps its own size.
    void Vertical(int perLine, float cell = 200) {
        list->arrangement = UIDynamic::Arrangement::Vertical;
        list->maxPerLine = perLine;
        list->cellWidth = cell;
        list->cellHeight = cell;
    }
    // Moves the content directly, without a drag, and runs one frame in which the list can react
    // to the new position.
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        world.Step(Frame);
    }
    std::vector<int> ShownIndices() const {
        std::vector<int> out;
        for (const auto& ref : list->useList())
            out.push_back(ref->GetComponent<UIDynamicItem>()->Index);
        // Recycled rows may stand in the list in a different order from their indices, so they are
        // sorted before a comparison. A duplicate index would still show up as a mismatch.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The upper end is left out: Range(6, 9) gives 6, 7, 8, and equal ends give an empty list.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i)
            out.push_back(i);
        return out;
    }
};

} // namespace

TEST_F(ListFixture, CellsSitAtTheirIndexAndTheContentFitsTheLines) {
    Vertical(3);
    list->Init(12);
    EXPECT_EQ(content->Size().y, 800.0f);
    EXPECT_EQ(list->ItemPosition(7), glm::vec3(200, -400, 0));
    EXPECT_EQ(ShownIndices(), Range(0, 12));
    for (const auto& ref : list->useList()) {
        const int index = ref->GetComponent<UIDynamicItem>()->Index;
        EXPECT_EQ(glm::vec3(ref->GetComponent<wh::RectTransform>()->AnchoredPosition(), 0.0f),
                  list->ItemPosition(index));
        char name[8];
        std::snprintf(name, sizeof name, "%05d", index);
        EXPECT_EQ(ref->Name(), name);
    }

    struct Case {
        UIDynamic::Arrangement A;
        int PerLine, Index;
        glm::vec3 At;
    };
    // With the gaps, cells repeat every 210 across and 220 down. Horizontal with 2 per line puts
    // index 5 in column 5 / 2 = 2 and row 5 % 2 = 1, so (420, -220). Vertical swaps the two:
    // column 1 and row 2, so (210, -440).
    list->widthSpace = 10;
    list->hegithSpace = 20;
    for (const Case& c : {Case{UIDynamic::Arrangement::Horizontal, 2, 5, {420, -220, 0}},
                          Case{UIDynamic::Arrangement::Vertical, 2, 5, {210, -440, 0}},
                          Case{UIDynamic::Arrangement::Horizontal, 1, 3, {630, 0, 0}}}) {
        // ItemPosition is worked out from the fields as they are now, so changing them is enough
        // and no new Init is needed.
        list->arrangement = c.A;
        list->maxPerLine = c.PerLine;
        EXPECT_EQ(list->ItemPosition(c.Index), c.At);
    }
}

TEST_F(ListFixture, ALongListKeepsOneWindowOfRowsAndShowsTheRightDataEverywhere) {
    Vertical(1, 100);
    // The view shows 10 lines of 100, and the window is set to 12 so that rows partly scrolled in
    // at either edge are covered.
    list->viewCount = 12;
    list->Init(1000);
    EXPECT_EQ(content->Size().y, 100000.0f);
    // The furthest scroll position is the content less the view: 100000 - 1000 = 99000.
    EXPECT_EQ(list->Max(), 99000.0f);
    for (float y : {0.0f, 50.0f, 150.0f, 12345.0f, 50000.0f, 98999.0f, 99000.0f, 400.0f, 0.0f}) {
        SCOPED_TRACE(y);
        ScrollTo(y);
        EXPECT_EQ(list->CurScrollPerLineIndex(), int(y / 100));
        // At 12345 the first line is 123 and the window is 123 to 134, which shares no row with
        // the stop before it. At 98999 the first line is 989, and the window is cut at 1000,
        // leaving 11 rows. The last two stops go back up, so rows must also be reused in that
        // direction.
        EXPECT_EQ(ShownIndices(), Range(int(y / 100), std::min(int(y / 100) + 12, 1000)));
        for (const auto& ref : list->useList()) {
            const int index = ref->GetComponent<UIDynamicItem>()->Index;
            // The map is keyed by row object, so a row moved to a new index without being filled
            // again would still hold its old number and fail here.
            EXPECT_EQ(shows[ref.Get()], index) << "the row shows the data of its own index";
            EXPECT_EQ(ref->GetComponent<wh::RectTransform>()->AnchoredPosition(),
                      glm::vec2(0, -100.0f * float(index)));
        }
        EXPECT_LE(list->ItemObjectCount(), 13u) << "rows are reused, not made per position";
    }
}

TEST_F(ListFixture, ScrollingFillsOnlyTheRowsThatEnter) {
    Vertical(2, 100);
    list->viewCount = 4;
    // Four lines of two cells make the first window, so eight rows are filled, in index order.
    list->Init(40);
    EXPECT_EQ(filled, Range(0, 8));
    filled.clear();
    ScrollTo(60); // less than a line
    EXPECT_TRUE(filled.empty());
    ScrollTo(130); // line 1 becomes the first: line 4 enters
    EXPECT_EQ(filled, (std::vector<int>{8, 9}));
    filled.clear();
    ScrollTo(330); // two lines further: lines 5 and 6 enter, on parked rows
    EXPECT_EQ(filled, (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(ShownIndices(), Range(6, 14));
    // The four rows that left the window serve the four that entered, so the count stays at the
    // first eight.
    EXPECT_EQ(list->ItemObjectCount(), 8u);
}

TEST_F(ListFixture, ShrinkingAtTheEndPullsBackAndRefillsEveryRow) {
    Vertical(1, 100);
    list->viewCount = 12;
    list->Init(100);
    ScrollTo(9000); // the end
    filled.clear();
    // Thirty rows are 3000 high, so the furthest position drops from 9000 to 2000 and the first
    // line is 20. The window would reach 32 but stops at the 30 rows there are. Old indices such
    // as 90 no longer exist, so nothing shown before may be kept as it was.
    list->Init(30);
    EXPECT_EQ(content->AnchoredPosition().y, 2000.0f) << "pulled back to the new end";
    EXPECT_EQ(list->CurScrollPerLineIndex(), 20);
    EXPECT_EQ(ShownIndices(), Range(20, 30));
    std::vector<int> sorted = filled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Range(20, 30)) << "every kept row is filled again";

    // An empty list must not destroy its rows. They stay under the content, inactive and renamed,
    // with the parked index, ready to be used again.
    list->Init(0);
    EXPECT_EQ(content->Size().y, 0.0f);
    EXPECT_TRUE(list->useList().empty());
    EXPECT_GT(list->ParkedCount(), 0u);
    for (wh::Transform* child : content->GetTransform().Children()) {
        const auto* item = child->GetObject().GetComponent<UIDynamicItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Index, UIDynamicItem::Parked);
        EXPECT_EQ(child->GetObject().Name(), "collectItem");
        EXPECT_FALSE(child->GetObject().ActiveSelf());
    }
}

TEST_F(ListFixture, JumpCentresTheLineAndAMissingPartIsReported) {
    Vertical(1, 100);
    list->Init(100);
    list->JumpToIndex(50);
    world.Step(Frame);
    // Line 50's centre (5050) sits in the middle of the 1000-unit view.
    EXPECT_NEAR(content->AnchoredPosition().y, 4550.0f, 0.5f);
    // 4550 / 100 gives 45 as the first line, five lines above the one that was asked for.
    EXPECT_EQ(list->CurScrollPerLineIndex(), 45);

    wh::LogCapture log;
    // The part is removed after a good Init, so there is an earlier count to protect. The error
    // must name the content alone, and the failed Init must return before it changes the count of
    // 100.
    list->content = nullptr;
    list->Init(10);
    EXPECT_TRUE(log.Contains("动态容器UIDynamic:content == null", wh::LogLevel::Error));
    EXPECT_FALSE(log.Contains("动态容器UIDynamic:ScrollRect == null", wh::LogLevel::Error));
    EXPECT_EQ(list->DataCount(), 100) << "the list stays as it was";
}

namespace {

struct PagerFixture : ::testing::Test {
    wh::World world;
    wh::ScrollRect* scroll = nullptr;
    UIExtensions_PageView* pager = nullptr;
    std::vector<int> pages;
    int dragEnds = 0;

    void SetUp() override {
        wh::Input::Reset();
        wh::Screen::SetSize(1080, 1920);
        world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
        wh::SceneObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<wh::Canvas>();
        wh::SceneObject& view = world.CreateObject("Pager", &canvas.GetTransform());
        view.AddComponent<wh::RectTransform>()->SetSizeDelta({500, 300});
        scroll = view.AddComponent<wh::ScrollRect>();
        // The pager moves sideways only, and with inertia off the view's own momentum cannot blur
        // where a snap ends.
        scroll->Vertical = false;
        scroll->Inertia = false;
        wh::SceneObject& c = world.CreateObject("Content", &view.GetTransform());
        auto* content = c.AddComponent<wh::RectTransform>();
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        scroll->Content = content;
        for (int i = 0; i < 3; ++i)
            world.CreateObject("Page" + std::to_string(i), &c.GetTransform());
        view.SetActive(false); // the pager awakens with its content set, as from a layout
        pager = view.AddComponent<UIExtensions_PageView>();
        pager->content = content;
        pager->OnPageChange = [this](int p) { pages.push_back(p); };
        pager->OnDragEnd = [this] { ++dragEnds; };
        view.SetActive(true);
        wh::UiSystem::Of(world).Refresh();
    }
    void TearDown() override { wh::Screen::Reset(); }

    // Plays one drag through the handlers. The order matters: the begin call comes before the
    // move, so the pager can tell how far the drag went, and the end call picks the page from the
    // position reached.
    void Release(float at) {
        wh::PointerEventData e;
        pager->OnBeginDrag(e);
        scroll->SetHorizontalNormalizedPosition(at);
        pager->OnEndDrag(e);
    }
};

} // namespace

TEST_F(PagerFixture, PagesSitAtEvenStepsAndADragSnapsToTheNearest) {
    EXPECT_EQ(pager->Boundaries(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    struct Case {
        float ReleasedAt;
        int Page;
    };
    // The steps are 0, 0.5 and 1. Released at 0.3, the distance to 0.5 is 0.2 against 0.3 to the
    // start, so page 1 wins. 0.25 is halfway and goes to the lower page. 0.76 is 0.24 from the end
    // and 0.26 from the middle, so page 2.
    for (const Case& c : {Case{0.3f, 1}, Case{0.25f, 0}, Case{0.7f, 1}, Case{0.76f, 2}, Case{0.05f, 0}}) {
        SCOPED_TRACE(c.ReleasedAt);
        scroll->SetHorizontalNormalizedPosition(0);
        Release(c.ReleasedAt);
        // Thirty frames are half a second, enough for the snap to come to rest before its place is
        // checked.
        for (int i = 0; i < 30; ++i)
            world.Step(Frame);
        EXPECT_EQ(pager->CurrentPage(), c.Page);
        EXPECT_FALSE(pager->Moving());
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), pager->Boundaries()[std::size_t(c.Page)], 1e-3f);
    }
}

TEST_F(PagerFixture, SnapCallsOnDragEndOnceAtTheFirstFrameFromATenthOfASecond) {
    Release(0.3f);
    int frames = 0;
    // The limit of 60 frames ends the loop if the callback never comes, so the test then fails on
    // the count instead of hanging.
    while (dragEnds == 0 && frames < 60) {
        world.Step(Frame);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "0.1 s at 60 frames a second";
    // Half a second more shows that the callback does not repeat, and that the page change was
    // reported once for the whole snap.
    for (int i = 0; i < 30; ++i)
        world.Step(Frame);
    EXPECT_EQ(dragEnds, 1);
    EXPECT_EQ(pages, std::vector<int>{1});
}

TEST_F(PagerFixture, SensitivityCarriesTheDragAndBadPagesAreRefused) {
    // The drag covers 0.2, and a sensitivity of 1 adds that once more: 0.9 is 0.1 from page 2 and
    // 0.4 from page 1. Without the addition, 0.7 would snap back to page 1.
    pager->_sensitivity = 1;
    scroll->SetHorizontalNormalizedPosition(0.5f);
    wh::PointerEventData e;
    pager->OnBeginDrag(e);
    scroll->SetHorizontalNormalizedPosition(0.7f); // 0.7 + 0.2 lands nearer page 2
    pager->OnEndDrag(e);
    // The page is already the new one when the drag ends, before any frame has moved the view.
    EXPECT_EQ(pager->CurrentPage(), 2);

    wh::LogCapture log;
    // Pages run from 0 to 2, so these are the first number past either end. Both ways of changing
    // the page must refuse and leave it at 2.
    pager->GoToPage(3);
    pager->GoToPageBySmooting(-1);
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_TRUE(log.Contains("页码不存在", wh::LogLevel::Warning));
    // GoToPage moves at once: the position is 0 without a single step, unlike the snap after a
    // drag.
    pager->GoToPage(0);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(pager->CurrentPage(), 0);
}
