#pragma once
// A blurred, tinted picture of the game behind a pop-up, on the pop-up's raw
// image. When enabled (with `autoCapture`) it hides its own image, lets two
// frames render without it, copies the last frame at the main camera's pixel
// size, blurs it down (pass 1 into a 1/2^scale texture, then pass 0 into a
// half-size one) and shows the result. It stays static until enabled again
// or Refersh; disabling releases both textures.
//
// Headless the same steps run on the null renderer: sizes, states and the
// blit sequence are kept, the pixels are blank.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace wh {
class Camera;
class Material;
class RawImage;
class RenderTexture;
} // namespace wh

namespace game {

class UIScreenBlur : public wh::Behaviour {
public:
    static constexpr const char* BlurShader = "Hidden/Blur";
    static constexpr const char* BufferName = "Virtual BackGround";
    static constexpr int MaxScale = 8; ///< the small texture is at least 1/256 of the camera

    bool autoCapture = true;     ///< capture when enabled ("auto" in layouts)
    int scale = 2;               ///< the small texture is the camera size / 2^scale, 0..MaxScale
    float blurIntensity = 0.64f; ///< "_BlurIntensity" of the blur material
    bool froceFull = false;      ///< stretch the image over the root canvas when enabled
    glm::vec4 img_color{1.0f};   ///< tint of the shown picture

    /// The blur material shared by every instance, made on first use.
    static std::shared_ptr<wh::Material> BulrMat();

    /// Captures again.
    void Refersh();
    /// Stops a running capture and releases both textures.
    void Clear();

    bool IsCapturing() const { return Capturing_; }
    const std::shared_ptr<wh::RenderTexture>& BlurTexture() const { return bulrTex; }
    const std::shared_ptr<wh::RenderTexture>& CaptureTexture() const { return temp; }
    /// Size of the small texture of the last blur (zero before one).
    glm::ivec2 LastSmallSize() const { return SmallSize_; }

    void OnEnable() override;
    void OnDisable() override;
    /// Fields: "auto", "scale", "blurIntensity", "froceFull", "img_color".
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    wh::Routine ExcuteTask();
    bool SubmitCommandBuffer();
    void DestoryCommandBuffer();
    void SetFullScreen();
    wh::RawImage* Image() const;

    wh::RoutineHandle Task_;
    bool Buffer_ = false; ///< the capture is attached to cacheCamera
    bool Capturing_ = false;
    wh::Ref<wh::Camera> cacheCamera;
    std::shared_ptr<wh::RenderTexture> bulrTex;
    std::shared_ptr<wh::RenderTexture> temp;
    glm::ivec2 SmallSize_{0};
};

} // namespace game
