// The UI's per-frame costs at the scale of the busiest screens: laying out
// and hit-testing a canvas of 2,000 widgets, and running 1,000 tweens.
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
#include "engine/ui/UiSystem.h"

namespace {

void BM_LayoutAndHitTest2000Widgets(benchmark::State& state) {
    wh::Input::Reset();
    wh::Screen::Reset();
    wh::World world;
    world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
    wh::SceneObject& canvasObj = world.CreateObject("MiddleCanvas");
    canvasObj.AddComponent<wh::Canvas>();
    canvasObj.AddComponent<wh::GraphicRaycaster>();
    wh::SceneObject& content = world.CreateObject("Content", &canvasObj.GetTransform());
    auto* rect = content.AddComponent<wh::RectTransform>();
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    auto* grid = content.AddComponent<wh::GridLayoutGroup>();
    grid->CellSize = {20.0f, 20.0f};
    grid->Spacing = {2.0f, 2.0f};
    for (int i = 0; i < 2000; ++i) {
        wh::SceneObject& cell = world.CreateObject("Cell", &content.GetTransform());
        cell.AddComponent<wh::RectTransform>();
        cell.AddComponent<wh::Image>();
    }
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
