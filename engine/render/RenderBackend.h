#pragma once
// What a renderer backend draws each frame, and the calls it answers. The
// frame driver (Graphics) builds the frame: the enabled cameras in depth
// order, each with the renderers it sees, then the UI canvases in sort
// order; the backend draws them. The null backend keeps only sizes and
// counts; the OpenGL backend of the window host draws for real.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTexture.h"

namespace wh {

class Material;
class Renderer;
class SceneObject;

struct CameraView {
    Camera* Source = nullptr;
    glm::vec4 PixelRect{0.0f};  ///< x, y (bottom-left), width, height in target pixels
    glm::mat4 View{1.0f};       ///< world to camera
    glm::mat4 Projection{1.0f}; ///< camera to clip
    CameraClearFlags Clear = CameraClearFlags::Skybox;
    glm::vec4 ClearColor{0.0f};
    std::vector<Renderer*> Renderers; ///< visible and on a layer the camera sees, in enable order
};

struct CanvasView {
    SceneObject* Root = nullptr; ///< the canvas object
    int SortOrder = 0;           ///< lower first
};

struct RenderFrame {
    std::int64_t Index = 0; ///< frames rendered before this one
    int Width = 0;          ///< screen pixels
    int Height = 0;
    std::vector<CameraView> Cameras; ///< increasing depth, ties in enable order
    std::vector<CanvasView> Canvases;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* Name() const = 0;
    /// The drawable size in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;

    virtual void BeginFrame(const RenderFrame& frame) = 0;
    /// Draws one camera into `target` (null: the screen).
    virtual void DrawCamera(const CameraView& view, RenderTexture* target) = 0;
    virtual void DrawCanvas(const CanvasView& canvas) = 0;
    virtual void EndFrame() = 0;

    /// Copies `source` (null: the screen) into `destination` (null: the
    /// screen), through `material`'s pass `pass` when a material is given.
    virtual void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
                      int pass) = 0;
    /// Reads back `source` (null: the screen) as RGB.
    virtual Picture ReadPixels(const RenderTexture* source) = 0;
};

} // namespace wh
