/*
 * Builds a picture of the world for each frame and hands it to the render backend. Render asks
 * BuildFrame for the sorted cameras, their visible renderers and the canvases, then draws the
 * cameras, through their image effects if they have any, and the canvases last. Cameras enter and
 * leave through AddCamera and RemoveCamera, and the list they join carries the callback that runs
 * Render. Backend, canvas source, frame count and drawing switch are shared by all worlds.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/Material.h"
#include "engine/core/PerWorldList.h"
#include "engine/fx/Renderer.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/NullRenderBackend.h"

namespace wh {

namespace {
struct State {
    std::unique_ptr<RenderBackend> Backend;
    Graphics::CanvasSource Canvases;
    std::int64_t Frames = 0;
    bool Drawing = true;
};
State& S() {
    static State s;
    return s;
}

PerWorldList<Camera>& CameraList() {
    static PerWorldList<Camera> list(
        FramePhase::Render, [](World& world, const std::vector<Camera*>&) { Graphics::Render(world); });
    return list;
}

// Without effects the camera draws straight to its target. Otherwise it draws into a temporary
// texture and each effect reads the previous result: with two effects, camera to A, A to B, B to
// target.
void DrawWithEffects(RenderBackend& backend, const CameraView& view, Camera& camera) {
    RenderTexture* target = camera.TargetTexture().get();
    const auto effects = camera.ImageEffects();
    if (effects.empty()) {
        backend.DrawCamera(view, target);
        return;
    }
    const int w = std::max(1, int(view.PixelRect.z)), h = std::max(1, int(view.PixelRect.w));
    auto source = RenderTexture::GetTemporary(w, h, 24);
    backend.DrawCamera(view, source.get());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // Only the last effect writes to the real target, where null stands for the screen.
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTexture> next = last ? nullptr : RenderTexture::GetTemporary(w, h, 0);
        RenderTexture* destination = last ? target : next.get();
        ImageEffect* effect = effects[i];
        GuardedCall(effect, "OnRenderImage", [&] { effect->OnRenderImage(*source, destination); });
        // Handed back as soon as its effect has run, so the chain holds at most two temporaries
        // however long it is.
        RenderTexture::ReleaseTemporary(std::move(source));
        source = std::move(next);
    }
}
} // namespace

RenderBackend& Graphics::Backend() {
    if (!S().Backend) S().Backend = std::make_unique<NullRenderBackend>();
    return *S().Backend;
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // Null brings back the null backend, so Backend() has an object to return. References obtained
    // from Backend() earlier are invalid after this.
    S().Backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void Graphics::Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                    int pass) {
    // With 2 passes, 0 and 1 are accepted and 2 is logged without drawing. A null material skips
    // the check.
    if (material && pass >= material->PassCount()) {
        Log::Error("Blit: pass " + std::to_string(pass) + " of shader '" + material->Shader() +
                   "' does not exist");
        return;
    }
    Backend().Blit(source, destination, material, pass);
}

bool Graphics::CaptureScreenshot(const std::filesystem::path& path, std::string& error) {
    return ReadScreen().WritePng(path, error);
}

void Graphics::SetCanvasSource(CanvasSource source) {
    S().Canvases = std::move(source);
}

// The views hold plain pointers to cameras and renderers, so the frame is only good while those
// objects live.
RenderFrame Graphics::BuildFrame(const World& world) {
    RenderFrame frame;
    frame.Index = S().Frames;
    const glm::ivec2 screen = Backend().ScreenSize();
    frame.Width = screen.x;
    frame.Height = screen.y;
    auto cameras = Cameras(world);
    // The stable sort keeps enable order among equals: depths 0, -1, 0 draw as second, first,
    // third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const auto renderers = Renderer::AllRenderers(world);
    for (Camera* c : cameras) {
        CameraView v;
        v.Source = c;
        v.PixelRect = c->PixelRect();
        v.View = c->WorldToCameraMatrix();
        v.Projection = c->ProjectionMatrix();
        v.Clear = c->ClearFlags();
        v.ClearColor = c->BackgroundColor();
        for (Renderer* r : renderers)
            if (r->IsVisible() && c->SeesLayer(r->GetObject().Layer())) v.Renderers.push_back(r);
        frame.Cameras.push_back(std::move(v));
    }
    // The source is optional; without one the frame has no canvases.
    if (S().Canvases) {
        S().Canvases(world, frame.Canvases);
        std::stable_sort(frame.Canvases.begin(), frame.Canvases.end(),
                         [](const CanvasView& a, const CanvasView& b) { return a.SortOrder < b.SortOrder; });
    }
    return frame;
}

void Graphics::Render(const World& world) {
    // Leaves before the counter, so FramesRendered stands still while drawing is off.
    if (!S().Drawing) return;
    RenderFrame frame = BuildFrame(world);
    RenderBackend& backend = Backend();
    backend.BeginFrame(frame);
    // An image effect of one camera may disable or destroy another that is still waiting in the
    // frame, so each is looked up in the list again before it is used.
    for (const CameraView& v : frame.Cameras)
        if (CameraList().Contains(world, *v.Source)) DrawWithEffects(backend, v, *v.Source);
    for (const CanvasView& c : frame.Canvases)
        backend.DrawCanvas(c);
    backend.EndFrame();
    // Raised after the frame ends, so Index is the number of frames finished before it: 0 for the
    // first.
    ++S().Frames;
}

std::int64_t Graphics::FramesRendered() {
    return S().Frames;
}

void Graphics::SetDrawing(bool on) {
    S().Drawing = on;
}
bool Graphics::Drawing() {
    return S().Drawing;
}

void Graphics::AddCamera(World& world, Camera& camera) {
    CameraList().Add(world, camera);
}
void Graphics::RemoveCamera(Camera& camera) {
    CameraList().Remove(camera);
}
// Returns a copy, which lets BuildFrame sort by depth without disturbing the enable order that
// Camera::Main relies on.
std::vector<Camera*> Graphics::Cameras(const World& world) {
    return CameraList().Items(world);
}

} // namespace wh
