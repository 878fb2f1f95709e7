// One windowed frame at battle scale on the OpenGL renderer: 400 lit units
// under a perspective camera and a full screen of UI over them. Needs a
// display: run under `xvfb-run -s "-screen 0 540x960x24"`.
#include <benchmark/benchmark.h>

#ifdef WARHOST_WINDOWED
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/windowed/GlRenderBackend.h"
#include "engine/render/windowed/GlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int W = 540;
constexpr int H = 960;

void BuildBattle(wh::World& world) {
    wh::SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(wh::Camera::MainTag);
    cam.GetTransform().SetPosition({0, 40, -45});
    cam.GetTransform().LookAt({0, 0, 0});
    cam.AddComponent<wh::Camera>()->SetFieldOfView(50.0f);
    for (int i = 0; i < 400; ++i) {
        wh::SceneObject& unit = world.CreateObject("Unit");
        unit.GetTransform().SetPosition({float(i % 20) * 3.0f - 30.0f, 0.5f, float(i / 20) * 3.0f - 30.0f});
        auto* mesh = unit.AddComponent<wh::MeshRenderer>();
        mesh->SetShape(wh::MeshShape::Box);
        mesh->SetTint({float(i % 12) / 12.0f, 0.4f, 0.8f, 1.0f});
    }
}

void BuildScreenOfUi(wh::World& world) {
    wh::SceneObject& canvas = world.CreateObject("MiddleCanvas");
    canvas.AddComponent<wh::Canvas>();
    for (int i = 0; i < 120; ++i) {
        wh::SceneObject& cell = world.CreateObject("Cell", &canvas.GetTransform());
        auto* rect = cell.AddComponent<wh::RectTransform>();
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect->SetSizeDelta({160.0f, 120.0f});
        rect->SetAnchoredPosition({90.0f + float(i % 6) * 180.0f, 80.0f + float(i / 6) * 92.0f});
        cell.AddComponent<wh::Image>();
        wh::SceneObject& label = world.CreateObject("Label", &cell.GetTransform());
        label.AddComponent<wh::RectTransform>()->SetSizeDelta({160.0f, 40.0f});
        auto* text = label.AddComponent<wh::Text>();
        text->SetText("Lv." + std::to_string(i + 1) + " 士兵");
        text->SetFontSize(28);
    }
}

void BM_WindowedFrame400UnitsAndFullUi(benchmark::State& state) {
    std::string why;
    wh::GlWindow::Options options;
    options.Width = W;
    options.Height = H;
    options.Visible = false;
    options.VSync = false;
    auto window = wh::GlWindow::Open(options, why);
    if (!window) {
        state.SkipWithError(("no GL window: " + why).c_str());
        return;
    }
    auto backend = wh::GlRenderBackend::Create({W, H}, why);
    if (!backend) {
        state.SkipWithError(why.c_str());
        return;
    }
    wh::Graphics::SetBackend(std::move(backend));
    wh::Graphics::SetCanvasSource(&wh::GlRenderBackend::CollectCanvases);
    wh::Screen::SetSize(W, H);
    wh::Input::Reset();
    {
        wh::World world;
        world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
        wh::UiSystem::Of(world);
        BuildBattle(world);
        BuildScreenOfUi(world);
        world.Step(1.0 / 60.0);
        for (auto _ : state) {
            world.Step(1.0 / 60.0);
            glFinish(); // the frame is done only when the (software) GPU is
        }
    }
    wh::Graphics::SetBackend(nullptr);
    wh::Graphics::SetCanvasSource(nullptr);
    wh::Screen::Reset();
}
BENCHMARK(BM_WindowedFrame400UnitsAndFullUi)->Unit(benchmark::kMillisecond);

} // namespace
#endif
