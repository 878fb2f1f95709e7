#pragma once
// The headless renderer: draws nothing, but keeps the sizes and counts of
// what it was asked to draw, and reads back blank (black) pictures of the
// right size, so screenshots and captures work without a window.
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace wh {

class NullRenderBackend final : public RenderBackend {
public:
    static constexpr std::size_t MaxBlitRecords = 256; ///< oldest dropped first

    struct CameraDraw {
        std::string Camera; ///< the camera's object name
        int Renderers = 0;
        int TargetWidth = 0; ///< pixels of the target drawn into
        int TargetHeight = 0;
        bool ToScreen = true;
    };
    struct BlitRecord {
        int SourceWidth = 0, SourceHeight = 0; ///< 0 x 0: the screen... read as its size
        int DestinationWidth = 0, DestinationHeight = 0;
        bool ToScreen = false;
        std::string Shader; ///< "" without a material
        int Pass = -1;
    };

    const char* Name() const override { return "null"; }
    glm::ivec2 ScreenSize() const override;
    void BeginFrame(const RenderFrame& frame) override;
    void DrawCamera(const CameraView& view, RenderTexture* target) override;
    void DrawCanvas(const CanvasView& canvas) override;
    void EndFrame() override { ++Frames_; }
    void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
              int pass) override;
    Picture ReadPixels(const RenderTexture* source) override;

    std::int64_t FramesDrawn() const { return Frames_; }
    /// Cameras and canvases drawn in the last frame, in draw order.
    const std::vector<CameraDraw>& LastCameras() const { return LastCameras_; }
    int LastCanvasCount() const { return LastCanvases_; }
    const std::vector<BlitRecord>& Blits() const { return Blits_; }

private:
    std::int64_t Frames_ = 0;
    std::vector<CameraDraw> LastCameras_;
    int LastCanvases_ = 0;
    std::vector<BlitRecord> Blits_;
};

} // namespace wh
