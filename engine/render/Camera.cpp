/*
 * Turns the object's transform and the lens settings into matrices, rays and conversions between
 * world, viewport and screen points. Screen conversions are built on the viewport ones, and both
 * rest on PixelRect, so the size of the target texture or the screen feeds into the aspect as
 * well. The lens, clip plane and rect setters clamp their input to keep the later divisions valid,
 * and LoadFields goes through them for that reason. While enabled, the camera is registered with
 * Graphics, which finds and draws it from that list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/ui/Screen.h"

namespace wh {

namespace {
// Keeps a point on the camera plane from dividing by zero; its sign keeps
// the mirror image that points behind the camera are known for.
float SafeDepth(float z) {
    // A depth of 0 becomes 1e-6 and -1e-9 becomes -1e-6; anything at least 1e-6 in size passes
    // unchanged.
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0 ? -kMin : kMin;
}
} // namespace

// The Graphics list holds plain pointers, so a camera destroyed while still listed has to take
// itself out.
Camera::~Camera() {
    if (Listed_) Graphics::RemoveCamera(*this);
}

void Camera::OnEnable() {
    // Non-null means "in the list"; OnDisable clears it, so the destructor does not remove the
    // camera a second time.
    Listed_ = &GetObject().GetWorld();
    Graphics::AddCamera(*Listed_, *this);
}

void Camera::OnDisable() {
    if (Listed_) Graphics::RemoveCamera(*this);
    Listed_ = nullptr;
}

Camera* Camera::Main() {
    World* w = World::TryCurrent();
    return w ? Main(*w) : nullptr;
}

Camera* Camera::Main(const World& world) {
    // The list holds enabled cameras only, so a disabled one is passed over even if it has the
    // tag.
    for (Camera* c : Graphics::Cameras(world))
        if (c->GetObject().CompareTag(MainTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
    return Graphics::Cameras(world);
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the visible height would be zero and WorldToViewportPoint would divide by it;
    // towards 180 the tangent grows without bound.
    FieldOfView_ = std::clamp(degrees, 1e-3f, 179.0f);
}
void Camera::SetOrthographicSize(float size) {
    OrthographicSize_ = std::max(size, 1e-4f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Near is settled first because far is measured against the corrected value: (0, 0) gives near
    // 0.0001 and far 0.0011.
    Near_ = std::max(nearPlane, 1e-4f);
    Far_ = std::max(farPlane, Near_ + 1e-3f);
}

void Camera::SetRect(const ViewportRect& r) {
    // X and Y come first, since they limit the size: X 0.75 with Width 0.5 leaves a width of 0.25.
    Rect_.X = std::clamp(r.X, 0.0f, 1.0f);
    Rect_.Y = std::clamp(r.Y, 0.0f, 1.0f);
    Rect_.Width = std::clamp(r.Width, 0.0f, 1.0f - Rect_.X);
    Rect_.Height = std::clamp(r.Height, 0.0f, 1.0f - Rect_.Y);
}

glm::vec4 Camera::PixelRect() const {
    const float w = Target_ ? float(Target_->Width()) : float(Screen::Width());
    const float h = Target_ ? float(Target_->Height()) : float(Screen::Height());
    // X 0.5 and Width 0.5 on a target 1920 wide give x 960, width 960. The minimum of one pixel
    // keeps Aspect and ScreenToViewportPoint from dividing by zero when the rect is empty.
    return {Rect_.X * w, Rect_.Y * h, std::max(1.0f, Rect_.Width * w), std::max(1.0f, Rect_.Height * h)};
}

float Camera::Aspect() const {
    const glm::vec4 r = PixelRect();
    return r.z / r.w;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    const glm::vec3 p = t.Position(), r = t.Right(), u = t.Up(), f = t.Forward();
    // glm indexes by column, then row. The rows are right, up and minus forward, and the last
    // column moves the camera to the origin. Forward is negated because view space looks down -z:
    // a point 5 units ahead gets z = -5.
    glm::mat4 m(1.0f);
    m[0][0] = r.x, m[1][0] = r.y, m[2][0] = r.z, m[3][0] = -glm::dot(r, p);
    m[0][1] = u.x, m[1][1] = u.y, m[2][1] = u.z, m[3][1] = -glm::dot(u, p);
    m[0][2] = -f.x, m[1][2] = -f.y, m[2][2] = -f.z, m[3][2] = glm::dot(f, p);
    return m;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float a = Aspect();
    if (Orthographic_) {
        const float s = OrthographicSize_;
        // Size 5 at aspect 2 spans -10..10 across and -5..5 up.
        return glm::ortho(-s * a, s * a, -s, s, Near_, Far_);
    }
    return glm::perspective(glm::radians(FieldOfView_), a, Near_, Far_);
}

glm::vec2 Camera::ViewOffset(float vx, float vy, float depth) const {
    // The perspective half height grows with depth: 60 degrees at depth 10 gives tan(30°) * 10,
    // about 5.77. An orthographic view ignores depth.
    const float halfH =
        Orthographic_ ? OrthographicSize_ : std::tan(glm::radians(FieldOfView_) * 0.5f) * depth;
    const float halfW = halfH * Aspect();
    return {(vx * 2.0f - 1.0f) * halfW, (vy * 2.0f - 1.0f) * halfH};
}

// Inverse of ViewportToWorldPoint. With 90 degrees and depth 10 the half height is 10, so a point
// 5 units up lands at y = (5 / 10 + 1) / 2 = 0.75. The returned z is the true depth, not the one
// SafeDepth adjusted.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = GetTransform();
    const glm::vec3 d = world - t.Position();
    const float ex = glm::dot(d, t.Right()), ey = glm::dot(d, t.Up()), ez = glm::dot(d, t.Forward());
    float halfH = OrthographicSize_;
    if (!Orthographic_) halfH = std::tan(glm::radians(FieldOfView_) * 0.5f) * SafeDepth(ez);
    const float halfW = halfH * Aspect();
    return {(ex / halfW + 1.0f) * 0.5f, (ey / halfH + 1.0f) * 0.5f, ez};
}

// `v.z` is the distance along Forward, not the straight-line distance to the point. In
// perspective, z = 0 gives the camera's position whatever x and y are.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    const Transform& t = GetTransform();
    const glm::vec2 off = ViewOffset(v.x, v.y, v.z);
    return t.Position() + t.Right() * off.x + t.Up() * off.y + t.Forward() * v.z;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    const glm::vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

// Not clamped: a pixel outside the rect gives values below 0 or above 1.
glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    const glm::vec4 r = PixelRect();
    return {(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec2& v) const {
    const glm::vec3 origin = ViewportToWorldPoint({v.x, v.y, Near_});
    // Orthographic rays are parallel and differ only in origin. Perspective rays spread from the
    // camera's position, and near > 0 keeps `d` from being zero before it is normalised.
    if (Orthographic_) return {origin, GetTransform().Forward()};
    const glm::vec3 d = origin - GetTransform().Position();
    return {origin, d / std::sqrt(glm::dot(d, d))};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // The depth of 0 is a filler; ViewportPointToRay puts the origin on the near plane itself.
    const glm::vec3 v = ScreenToViewportPoint({screen, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

std::vector<ImageEffect*> Camera::ImageEffects() const {
    std::vector<ImageEffect*> out;
    for (ImageEffect* e : GetObject().GetComponents<ImageEffect>())
        if (e->IsActiveAndEnabled()) out.push_back(e);
    return out;
}

// Each current value serves as the default, so a field that is absent leaves its setting alone.
void Camera::LoadFields(FieldReader& f) {
    Orthographic_ = f.Bool("orthographic", Orthographic_);
    SetFieldOfView(f.Float("fieldOfView", FieldOfView_));
    SetOrthographicSize(f.Float("orthographicSize", OrthographicSize_));
    SetClipPlanes(f.Float("near", Near_), f.Float("far", Far_));
    if (f.Has("rect")) {
        const auto& r = f.Fields()["rect"];
        // Types are checked first because get<float>() throws on a non-number. A malformed rect is
        // reported and the old one kept.
        if (r.is_array() && r.size() == 4 && r[0].is_number() && r[1].is_number() && r[2].is_number() &&
            r[3].is_number())
            SetRect({r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
        else
            f.Error("'rect' is not [x, y, width, height]");
    }
    Depth_ = f.Float("depth", Depth_);
    if (auto it = f.Fields().find("cullingMask"); it != f.Fields().end()) {
        if (it->is_number_integer()) {
            // A negative number wraps: -1 becomes 0xFFFFFFFF, which is every layer.
            CullingMask_ = it->get<std::uint32_t>();
        } else if (it->is_array()) {
            // A list replaces the mask instead of adding to it: layers 0 and 5 give 33, and an
            // empty list gives 0, so no layer is seen. Unknown names are reported and skipped
            // while the rest still count.
            std::uint32_t mask = 0;
            for (const auto& name : *it) {
                const int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
                if (layer < 0)
                    f.Error("'cullingMask' names an unknown layer");
                else
                    mask |= 1u << layer;
            }
            CullingMask_ = mask;
        } else {
            f.Error("'cullingMask' is neither a number nor a list of layer names");
        }
    }
    if (f.Has("clearFlags")) {
        const std::string s = f.String("clearFlags");
        if (s == "Skybox")
            ClearFlags_ = CameraClearFlags::Skybox;
        else if (s == "SolidColor")
            ClearFlags_ = CameraClearFlags::SolidColor;
        else if (s == "Depth")
            ClearFlags_ = CameraClearFlags::Depth;
        else if (s == "Nothing")
            ClearFlags_ = CameraClearFlags::Nothing;
        else
            f.Error("clearFlags '" + s + "' is unknown");
    }
    Background_ = f.Color("backgroundColor", Background_);
}

void Camera::CopyFieldsFrom(const Component& source) {
    const auto* c = dynamic_cast<const Camera*>(&source);
    // A component of another type is ignored. Listed_ is left out below because it records this
    // camera's own registration, not a setting.
    if (!c) return;
    Orthographic_ = c->Orthographic_;
    FieldOfView_ = c->FieldOfView_;
    OrthographicSize_ = c->OrthographicSize_;
    Near_ = c->Near_;
    Far_ = c->Far_;
    Rect_ = c->Rect_;
    Depth_ = c->Depth_;
    CullingMask_ = c->CullingMask_;
    ClearFlags_ = c->ClearFlags_;
    Background_ = c->Background_;
    // The texture is shared, not duplicated: both cameras then draw into the same one.
    Target_ = c->Target_;
}

} // namespace wh
