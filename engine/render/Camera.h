#pragma once
// A camera: what part of the world is seen (perspective or orthographic,
// near and far planes, layers), where it lands (normalised viewport rect of
// the screen or of a target render texture, depth order among cameras) and
// how the picture starts (clear flags and colour). It converts points
// between world, viewport (0..1 of its rect) and screen pixels (origin
// bottom-left), and serves the UI as its screen projection.
//
// The camera looks along its transform's Forward (+Z) with Up (+Y) up and
// Right (+X) to the right. A screen point's z is the distance in front of
// the camera along Forward (negative behind it).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/ScreenProjection.h"

namespace wh {

class World;
class ImageEffect;

enum class CameraClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

struct ViewportRect {
    float X = 0, Y = 0, Width = 1, Height = 1; ///< fractions of the target, from the bottom-left
};

class Camera : public Behaviour, public ScreenProjection {
public:
    static constexpr const char* MainTag = "MainCamera";

    ~Camera() override;

    /// The first enabled camera tagged "MainCamera" (in enable order), or null.
    static Camera* Main();
    static Camera* Main(const World& world);
    /// Enabled cameras of `world` in enable order.
    static std::vector<Camera*> AllCameras(const World& world);

    bool Orthographic() const { return Orthographic_; }
    void SetOrthographic(bool ortho) { Orthographic_ = ortho; }
    /// Vertical field of view in degrees, 1e-3..179.
    float FieldOfView() const { return FieldOfView_; }
    void SetFieldOfView(float degrees);
    /// Half the visible height in world units (orthographic), > 0.
    float OrthographicSize() const { return OrthographicSize_; }
    void SetOrthographicSize(float size);
    float NearClipPlane() const { return Near_; }
    float FarClipPlane() const { return Far_; }
    /// Near > 0 (perspective) and far > near; bad values are adjusted.
    void SetClipPlanes(float nearPlane, float farPlane);

    ViewportRect Rect() const { return Rect_; }
    /// Clamped into 0..1.
    void SetRect(const ViewportRect& rect);
    /// The rect in pixels of the target: x, y (bottom-left), width, height; at least 1 x 1.
    glm::vec4 PixelRect() const;
    int PixelWidth() const { return int(PixelRect().z); }
    int PixelHeight() const { return int(PixelRect().w); }
    /// Width over height of the pixel rect.
    float Aspect() const;

    /// Cameras draw in increasing depth; equal depths in enable order.
    float Depth() const { return Depth_; }
    void SetDepth(float depth) { Depth_ = depth; }
    /// Bit n set: layer n is drawn.
    std::uint32_t CullingMask() const { return CullingMask_; }
    void SetCullingMask(std::uint32_t mask) { CullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (CullingMask_ >> layer) & 1u; }
    CameraClearFlags ClearFlags() const { return ClearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { ClearFlags_ = flags; }
    glm::vec4 BackgroundColor() const { return Background_; }
    void SetBackgroundColor(const glm::vec4& c) { Background_ = c; }
    /// Draw into a render texture instead of the screen (null: the screen).
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return Target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { Target_ = std::move(target); }

    /// World to camera space (OpenGL convention: the view looks down -z).
    glm::mat4 WorldToCameraMatrix() const;
    /// Camera space to clip space (OpenGL depth range -1..1).
    glm::mat4 ProjectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const override;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const override;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    /// From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const override;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    /// Enabled image effects on this camera's object, in component order.
    std::vector<ImageEffect*> ImageEffects() const;

    void OnEnable() override;
    void OnDisable() override;
    /// Fields: "orthographic", "fieldOfView", "orthographicSize", "near", "far",
    /// "rect" [x, y, w, h], "depth", "cullingMask" (number or list of layer
    /// names), "clearFlags" ("Skybox", "SolidColor", "Depth", "Nothing"), "backgroundColor".
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    /// Camera-space offsets (right, up) at `depth` for viewport (vx, vy).
    glm::vec2 ViewOffset(float vx, float vy, float depth) const;

    bool Orthographic_ = false;
    float FieldOfView_ = 60.0f;
    float OrthographicSize_ = 5.0f;
    float Near_ = 0.3f;
    float Far_ = 1000.0f;
    ViewportRect Rect_;
    float Depth_ = 0;
    std::uint32_t CullingMask_ = 0xFFFFFFFFu;
    CameraClearFlags ClearFlags_ = CameraClearFlags::Skybox;
    glm::vec4 Background_{0.19f, 0.30f, 0.47f, 0.0f};
    std::shared_ptr<RenderTexture> Target_;
    World* Listed_ = nullptr;
};

} // namespace wh
