// One windowed frame at battle scale on the OpenGL renderer: 400 lit units
// under a perspective camera and a full screen of UI over them; once as
// plain boxes, once as the shipped unit models (hero and soldier parts,
// planar shadows) animated by their controllers' clip curves: standing,
// walking, running and attacking. Needs a display: run under
// `xvfb-run -s "-screen 0 540x960x24"`.
#include <benchmark/benchmark.h>

#ifdef WARHOST_WINDOWED
#include <map>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorResolver.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/fx/FxComponents.h"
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

// Renders whole world steps into a hidden window and times them until the GPU has finished.
// RunFrames does the work for both benchmarks: it opens the window, installs the renderer in
// process-wide state, fills a world with one of the two battles plus the UI, steps it in the timed
// loop and then undoes the global set-up. Window, backend, world and teardown depend on that
// order, because GL resources need their context for as long as they live.
constexpr int W = 540;
constexpr int H = 960;

// Places the boxes 20 to a row, 3 units apart: i = 0 stands at x = z = -30 and i = 399 at x = z =
// 27. The camera and spacing equal those in BuildAnimatedBattle, which keeps the two results
// comparable; change them together.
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

/// 400 models in a 20 x 20 block: a hero for every 20 soldiers; a third
/// stand, a third walk, a third run, and every fourth keeps attacking.
bool BuildAnimatedBattle(wh::World& world, wh::AssetDatabase& db, std::string& why) {
    wh::SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(wh::Camera::MainTag);
    cam.GetTransform().SetPosition({0, 40, -45});
    cam.GetTransform().LookAt({0, 0, 0});
    cam.AddComponent<wh::Camera>()->SetFieldOfView(50.0f);
    for (int i = 0; i < 400; ++i) {
        // Heroes fall on i = 0, 20, 40 and so on, one at the start of each row, which makes 20
        // heroes and 380 soldiers.
        const bool hero = i % 20 == 0;
        wh::SceneObject* unit = db.Instantiate(hero ? "Models/Hero_11" : "Models/Soldier_101");
        if (!unit) {
            why = db.LastError();
            return false;
        }
        unit->GetTransform().SetPosition({float(i % 20) * 3.0f - 30.0f, 0.0f, float(i / 20) * 3.0f - 30.0f});
        auto* animator = unit->GetComponent<wh::Animator>();
        // A model without a controller would stand still and make the frame look cheaper than it
        // is, so it ends the set-up with a reason in why.
        if (!animator || !animator->Controller()) {
            why = "the model has no animation controller";
            return false;
        }
        animator->SetBool("Freeze", false);
        animator->SetBool("OnGround", true);
        // Speed is 0, 1 or 2 and does not depend on the attack choice below: i = 7 gets Speed 1
        // and an Action as well.
        animator->SetFloat("Speed", float(i % 3));
        if (i % 4 == 3) animator->SetInteger("Action", hero ? 1101 : 10101);
        // Spread the cycles so the units do not move in step.
        animator->Advance(float(i % 17) * 0.05f);
    }
    return true;
}

// Fills one canvas with 120 cells in 6 columns and 20 rows, each an image with a text child. Every
// label has its own number, so no two texts are equal.
void BuildScreenOfUi(wh::World& world) {
    wh::SceneObject& canvas = world.CreateObject("MiddleCanvas");
    canvas.AddComponent<wh::Canvas>();
    for (int i = 0; i < 120; ++i) {
        wh::SceneObject& cell = world.CreateObject("Cell", &canvas.GetTransform());
        auto* rect = cell.AddComponent<wh::RectTransform>();
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect->SetSizeDelta({160.0f, 120.0f});
        // Rows are 92 apart while a cell is 120 high, so neighbouring rows overlap by 28; columns
        // are 180 apart and leave a gap of 20.
        rect->SetAnchoredPosition({90.0f + float(i % 6) * 180.0f, 80.0f + float(i / 6) * 92.0f});
        cell.AddComponent<wh::Image>();
        wh::SceneObject& label = world.CreateObject("Label", &cell.GetTransform());
        label.AddComponent<wh::RectTransform>()->SetSizeDelta({160.0f, 40.0f});
        auto* text = label.AddComponent<wh::Text>();
        text->SetText("Lv." + std::to_string(i + 1) + " 士兵");
        text->SetFontSize(28);
    }
}

void RunFrames(benchmark::State& state, bool animated) {
    std::string why;
    wh::GlWindow::Options options;
    options.Width = W;
    options.Height = H;
    options.Visible = false;
    // Waiting for the display's refresh would otherwise be counted as frame time.
    options.VSync = false;
    auto window = wh::GlWindow::Open(options, why);
    if (!window) {
        // Both early returns come before any global state is changed, so there is nothing to undo.
        state.SkipWithError(("no GL window: " + why).c_str());
        return;
    }
    auto backend = wh::GlRenderBackend::Create({W, H}, why);
    if (!backend) {
        state.SkipWithError(why.c_str());
        return;
    }
    // From here on the function has no early return: later failures only mark the run as skipped,
    // so the resets at the end are still reached.
    wh::Graphics::SetBackend(std::move(backend));
    wh::Graphics::SetCanvasSource(&wh::GlRenderBackend::CollectCanvases);
    wh::Screen::SetSize(W, H);
    wh::Input::Reset();
    {
        // This scope ends the world and its asset database before the backend is dropped below;
        // the window, declared outside, outlives them all.
        wh::World world;
        world.AddHook(wh::FramePhase::Input, [] { wh::Input::BeginFrame(); });
        wh::UiSystem::Of(world);
        wh::AssetDatabase db(WARHOST_BENCH_ASSETS);
        if (animated) {
            wh::RegisterFxComponents();
            wh::RegisterAnimComponents();
            // The battle's hit behaviour is not part of the engine; a silent stand-in takes its place.
            wh::StateBehaviour::Register<wh::StateBehaviour>("PlayEvent");
            // Installed before BuildAnimatedBattle, whose models need their controllers. The
            // lambda holds a reference to the local db, so it must not be called once this scope
            // has ended.
            wh::SetAnimatorControllerResolver(
                [&db](const std::string& path) -> std::shared_ptr<const wh::AnimatorController> {
                    // Being static, the cache outlives each run's db. Paths keep their meaning
                    // because every run uses the same asset root.
                    static std::map<std::string, std::shared_ptr<const wh::AnimatorController>> cache;
                    if (auto it = cache.find(path); it != cache.end()) return it->second;
                    auto json = db.Load<wh::JsonAsset>(path);
                    auto c = json ? wh::LoadController(nlohmann::json(json->Json), path) : nullptr;
                    // Failed loads are not stored, so a later request tries again.
                    if (c) cache[path] = c;
                    return c;
                });
            if (!BuildAnimatedBattle(world, db, why)) state.SkipWithError(why.c_str());
        } else {
            BuildBattle(world);
        }
        BuildScreenOfUi(world);
        // One untimed step takes the first-frame work, such as Awake and Start, out of the
        // measurement.
        world.Step(1.0 / 60.0);
        // A filled why means the animated battle is incomplete, so no frame is timed.
        if (why.empty())
            for (auto _ : state) {
                world.Step(1.0 / 60.0);
                glFinish(); // the frame is done only when the (software) GPU is
            }
        // The cast holds because this function installed a GlRenderBackend above. The figures
        // describe the last frame only and must be read before the backend is removed.
        const auto& stats = static_cast<wh::GlRenderBackend&>(wh::Graphics::Backend()).LastStats();
        state.counters["draws"] = stats.DrawCalls;
        state.counters["renderers"] = stats.Renderers;
        state.counters["graphics"] = stats.Graphics;
    }
    // Clears the resolver that still refers to the destroyed db, then releases the backend while
    // the window is still open.
    wh::SetAnimatorControllerResolver(nullptr);
    wh::Graphics::SetBackend(nullptr);
    wh::Graphics::SetCanvasSource(nullptr);
    wh::Screen::Reset();
}

// The library may call this several times while it settles on an iteration count; each call
// repeats the whole set-up and teardown, outside the timed loop.
void BM_WindowedFrame400UnitsAndFullUi(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_WindowedFrame400UnitsAndFullUi)->Unit(benchmark::kMillisecond);

void BM_WindowedFrame400AnimatedUnitsAndFullUi(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_WindowedFrame400AnimatedUnitsAndFullUi)->Unit(benchmark::kMillisecond);

} // namespace
#endif
