// The UI's per-frame costs at the scale of the busiest screens: laying out
// and hit-testing a canvas of 2,000 widgets, a frame of that canvas when
// nothing in it changed, a recycling list scrolled every frame (its cost must
// not grow with the list's length), and running 1,000 tweens.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/ui/FrameworkWidgets.h"
#include "game/framework/ui/UIDynamic.h"

namespace {

/// A canvas with a grid of `cells` images under one content rect.
wh::RectTransform& MakeGridCanvas(wh::World& world, int cells) {
    wh::SceneObject& canvasObj = world.CreateObject("MiddleCanvas");
    canvasObj.AddComponent<wh::Canvas>();
    canvasObj.AddComponent<wh::GraphicRaycaster>();
    wh::SceneObject& content = world.CreateObject("Content", &canvasObj.GetTransform());
    auto* rect = content.AddComponent<wh::RectTransform>();
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    auto* grid = content.AddComponent<wh::GridLayoutGroup>();
    grid->CellSize = {20.0f, 20.0f};
    grid->Spacing = {2.0f, 2.0f};
    for (int i = 0; i < cells; ++i) {
        wh::SceneObject& cell = world.CreateObject("Cell", &content.GetTransform());
        cell.AddComponent<wh::RectTransform>();
        cell.AddComponent<wh::Image>();
    }
    return *rect;
}

// A whole frame of a canvas of 2,000 widgets in which nothing changed: the
// layout pass has nothing to redo.
void BM_FrameUnchanged2000Widgets(benchmark::State& state) {
    wh::Input::Reset();
    wh::Screen::Reset();
    wh::World world;
    world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
    MakeGridCanvas(world, 2000);
    wh::UiSystem::Of(world).Refresh();
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameUnchanged2000Widgets)->Unit(benchmark::kMicrosecond);

// A vertical recycling list of state.range(0) rows scrolled by 37 canvas
// units every frame, wrapping at the end: rows are reused, so the frame
// costs the same for 100, 1,000 or 10,000 rows.
void BM_FrameScrolledRecyclingList(benchmark::State& state) {
    const int rows = int(state.range(0));
    wh::RegisterUiComponents(); // rows are copies of a template row
    game::RegisterFrameworkWidgets();
    wh::Input::Reset();
    wh::Screen::Reset();
    wh::World world;
    world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
    wh::SceneObject& canvasObj = world.CreateObject("MiddleCanvas");
    canvasObj.AddComponent<wh::Canvas>();
    canvasObj.AddComponent<wh::GraphicRaycaster>();
    wh::SceneObject& view = world.CreateObject("Scroll", &canvasObj.GetTransform());
    auto* viewRect = view.AddComponent<wh::RectTransform>();
    viewRect->StretchToParent();
    auto* scroll = view.AddComponent<wh::ScrollRect>();
    scroll->Horizontal = false;
    scroll->Inertia = false;
    scroll->Movement = wh::ScrollMovement::Unrestricted;
    wh::SceneObject& contentObj = world.CreateObject("Content", &view.GetTransform());
    auto* content = contentObj.AddComponent<wh::RectTransform>();
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    scroll->Content = content;
    wh::SceneObject& prefab = world.CreateObject("Row", &view.GetTransform());
    prefab.AddComponent<wh::RectTransform>()->SetSizeDelta({1080.0f, 100.0f});
    prefab.AddComponent<wh::Image>();
    wh::SceneObject& label = world.CreateObject("Label", &prefab.GetTransform());
    label.AddComponent<wh::RectTransform>();
    label.AddComponent<wh::Text>();
    prefab.SetActive(false);

    auto* list = view.AddComponent<game::UIDynamic>();
    list->arrangement = game::UIDynamic::Arrangement::Vertical;
    list->cellWidth = 1080;
    list->cellHeight = 100;
    list->viewCount = 22;
    list->scrollRect = scroll;
    list->content = content;
    list->goItemPrefab = &prefab;
    std::size_t filled = 0;
    list->UpdateItem = [&filled](wh::SceneObject& item, int index) {
        if (auto* text = item.GetComponentInChildren<wh::Text>()) text->SetText("Row " + std::to_string(index));
        ++filled;
    };
    wh::UiSystem::Of(world).Refresh();
    list->Init(rows);
    world.Step(1.0 / 60.0);
    float y = 0;
    for (auto _ : state) {
        y += 37.0f;
        if (y > list->Max()) y = 0;
        content->SetAnchoredPosition({0.0f, y});
        world.Step(1.0 / 60.0);
    }
    if (list->ItemObjectCount() > std::size_t(list->viewCount + 1)) state.SkipWithError("rows were not reused");
    benchmark::DoNotOptimize(filled);
    state.counters["rowObjects"] = double(list->ItemObjectCount());
}
BENCHMARK(BM_FrameScrolledRecyclingList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndHitTest2000Widgets(benchmark::State& state) {
    wh::Input::Reset();
    wh::Screen::Reset();
    wh::World world;
    world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
    wh::RectTransform* rect = &MakeGridCanvas(world, 2000);
    wh::UiSystem::Of(world).Refresh();
    world.Step(1.0 / 60.0);
    std::size_t hits = 0;
    for (auto _ : state) {
        wh::LayoutRebuilder::RebuildImmediate(*rect);
        hits += wh::UiSystem::Of(world).Events().RaycastAll({540.0f, 960.0f}).size();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LayoutAndHitTest2000Widgets)->Unit(benchmark::kMicrosecond);

void BM_Frame1000Tweens(benchmark::State& state) {
    wh::World world;
    std::vector<float> values(1000, 0.0f);
    for (std::size_t i = 0; i < values.size(); ++i) {
        wh::Tweens::Float(0.0f, 1.0f, 1e6f, [&values, i](float v) { values[i] = v; }).SetLoops(-1);
    }
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
