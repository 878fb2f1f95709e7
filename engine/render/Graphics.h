#pragma once
// The frame driver and the renderer backend it talks to. While a World has
// an enabled camera, its render phase builds the frame (cameras in depth
// order with the renderers each sees, then the canvases the UI reports) and
// hands it to the backend; a camera with image effects draws into a
// temporary texture that the effects pass along to its target. Blits and
// read-backs go to the same backend. The backend is the null renderer
// until the window host installs another.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace wh {

class World;

class Graphics {
public:
    using CanvasSource = std::function<void(const World&, std::vector<CanvasView>&)>;

    static RenderBackend& Backend();
    /// Null: the null renderer.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);

    static void Blit(const RenderTexture* source, RenderTexture* destination,
                     const Material* material = nullptr, int pass = -1);
    /// The screen as it was left by the last frame (blank with the null renderer).
    static Picture ReadScreen() { return Backend().ReadPixels(nullptr); }
    /// Writes the screen to a PNG; false and `error` on failure.
    static bool CaptureScreenshot(const std::filesystem::path& path, std::string& error);

    /// Where the UI's canvases come from (set by the UI or the game).
    static void SetCanvasSource(CanvasSource source);
    /// The frame the next render would draw.
    static RenderFrame BuildFrame(const World& world);
    /// Builds and draws one frame now (the render phase does this each frame).
    static void Render(const World& world);
    static std::int64_t FramesRendered();
    /// Off: the render phase draws nothing and builds no frame (a run where
    /// nobody looks at the pictures); cameras and blits stay as they are.
    static void SetDrawing(bool on);
    static bool Drawing();

    // Camera bookkeeping, for Camera itself.
    static void AddCamera(World& world, Camera& camera);
    static void RemoveCamera(Camera& camera);
    static std::vector<Camera*> Cameras(const World& world);
};

} // namespace wh
