/*
 * Records what it is asked to draw instead of drawing it. BeginFrame resets the camera and canvas
 * records, the draw calls refill them, and blits go into a separate bounded history. Wherever a
 * texture pointer is null, the size comes from Screen.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/core/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/ui/Screen.h"

namespace wh {

glm::ivec2 NullRenderBackend::ScreenSize() const {
    return {Screen::Width(), Screen::Height()};
}

void NullRenderBackend::BeginFrame(const RenderFrame&) {
    // Blits_ is left alone here, so the blit history spans frames while these two describe only
    // the current one.
    LastCameras_.clear();
    LastCanvases_ = 0;
}

void NullRenderBackend::DrawCamera(const CameraView& view, RenderTexture* target) {
    CameraDraw d;
    // A view without a source camera is still recorded, with an empty name.
    d.Camera = view.Source ? view.Source->GetObject().Name() : std::string();
    d.Renderers = int(view.Renderers.size());
    const glm::ivec2 screen = ScreenSize();
    d.TargetWidth = target ? target->Width() : screen.x;
    d.TargetHeight = target ? target->Height() : screen.y;
    d.ToScreen = target == nullptr;
    LastCameras_.push_back(std::move(d));
}

void NullRenderBackend::DrawCanvas(const CanvasView&) {
    ++LastCanvases_;
}

void NullRenderBackend::Blit(const RenderTexture* source, RenderTexture* destination,
                             const Material* material, int pass) {
    const glm::ivec2 screen = ScreenSize();
    BlitRecord r;
    r.SourceWidth = source ? source->Width() : screen.x;
    r.SourceHeight = source ? source->Height() : screen.y;
    r.DestinationWidth = destination ? destination->Width() : screen.x;
    r.DestinationHeight = destination ? destination->Height() : screen.y;
    r.ToScreen = destination == nullptr;
    r.Shader = material ? material->Shader() : std::string();
    r.Pass = pass;
    // Dropping the front entry before the push keeps at most MaxBlitRecords entries, oldest first.
    if (Blits_.size() >= MaxBlitRecords) Blits_.erase(Blits_.begin());
    Blits_.push_back(std::move(r));
}

Picture NullRenderBackend::ReadPixels(const RenderTexture* source) {
    const glm::ivec2 size = source ? glm::ivec2(source->Width(), source->Height()) : ScreenSize();
    // Three channels with the constructor's default fill give black, and the alpha of that fill is
    // not stored.
    return Picture(size.x, size.y, 3);
}

} // namespace wh
