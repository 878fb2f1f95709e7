/*
 * Keeps a flat object on the ground under a followed transform, updated in LateUpdate. Follow
 * first decides whether anything is to be shown, then turns the height above the ground into a
 * scale factor, and sets position, yaw, size and opacity. Hiding switches off the renderers on the
 * same object and remembers them, so they can be handed back when the target returns or the
 * component is disabled.
 */
#include "engine/fx/PlanarShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/Renderer.h"

namespace wh {

namespace {
constexpr float kMinDown = 1e-3f; ///< a light flatter than this casts straight down

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

Transform* PlanarShadow::Target() const {
    return Target_.Get();
}

void PlanarShadow::SetTarget(Transform* target) {
    Target_ = target;
}

Transform* PlanarShadow::Followed() const {
    if (Transform* t = Target_.Get()) return t;
    return GetTransform().Parent();
}

// Light (1, -1, 0) through a point at (0, 2, 0) meets ground 0 at (2, 0, 0). A point below the
// plane gets a negative t and is moved back up along the ray.
glm::vec3 PlanarShadow::ProjectToPlane(const glm::vec3& point, const glm::vec3& direction, float groundY) {
    glm::vec3 d = direction;
    const float len = glm::length(d);
    if (!(len > 0.0f) || !Finite(d))
        d = glm::vec3(0.0f, -1.0f, 0.0f);
    else
        d /= len;
    // At this limit the shadow already lies about 1000 units sideways per unit of height; the test
    // also keeps the division below away from zero.
    if (d.y > -kMinDown) d = glm::vec3(0.0f, -1.0f, 0.0f);
    const float t = (groundY - point.y) / d.y;
    glm::vec3 hit = point + d * t;
    hit.y = groundY; // exact, whatever the rounding of the step
    return hit;
}

// With MinScale 0.4 and FadeHeight 4, height 2 gives 1 - 0.6 * 0.5 = 0.7, and from 4 upward it
// stays 0.4. A FadeHeight of 0 or less gives the smallest scale as soon as the target leaves the
// ground.
float PlanarShadow::ScaleAt(float height) const {
    const float lowest = std::clamp(MinScale, 0.0f, 1.0f);
    if (!(FadeHeight > 0.0f) || !(height > 0.0f)) return height > 0.0f ? lowest : 1.0f;
    const float u = std::min(height / FadeHeight, 1.0f);
    return 1.0f + (lowest - 1.0f) * u;
}

void PlanarShadow::Follow() {
    Transform* followed = Followed();
    const bool visible = followed && followed->GetObject().ActiveInHierarchy();
    Show(visible);
    if (!visible) return;

    const glm::vec3 p = followed->Position();
    if (!Finite(p)) return; // keep the last good placement
    Height_ = std::max(0.0f, p.y - GroundHeight);
    ScaleFactor_ = ScaleAt(Height_);

    Transform& self = GetTransform();
    glm::vec3 at = ProjectToPlane(p, LightDirection_, GroundHeight);
    at.y += std::max(0.0f, Lift);
    self.SetPosition(at);

    float yaw = 0.0f;
    if (FollowYaw) {
        const glm::vec3 f = followed->Forward();
        // A target facing straight up or down has no heading, so yaw stays 0. Forward along +X
        // gives 90 degrees.
        if (std::fabs(f.x) + std::fabs(f.z) > 1e-6f) yaw = std::atan2(f.x, f.z);
    }
    self.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));

    // The wanted size is in world units; undo the parent's scale.
    const float across = std::max(0.0f, Size) * ScaleFactor_;
    glm::vec3 parentScale(1.0f);
    if (Transform* parent = self.Parent()) parentScale = parent->LossyScale();
    // Size 1 under a parent scaled by 2 needs a local scale of 0.5. A parent scale near zero
    // cannot be undone, so the wanted size is used directly.
    auto undo = [](float want, float parent) { return std::fabs(parent) > 1e-6f ? want / parent : want; };
    self.SetLocalScale(
        glm::vec3(undo(across, parentScale.x), undo(1.0f, parentScale.y), undo(across, parentScale.z)));

    const float opacity = Opacity();
    for (Renderer* r : GetObject().GetComponents<Renderer>())
        r->PropertyOverrides().SetFloat(StrengthProperty, opacity);
}

void PlanarShadow::Show(bool visible) {
    Visible_ = visible;
    // Follow calls this on each update, so Hiding_ makes the renderers be collected once per
    // hidden spell. Only enabled ones are recorded, so one that was already off is not switched on
    // by Restore.
    if (!visible && !Hiding_) {
        Hiding_ = true;
        for (Renderer* r : GetObject().GetComponents<Renderer>())
            if (r->Enabled()) {
                r->SetEnabled(false);
                Hidden_.emplace_back(r);
            }
    } else if (visible && Hiding_) {
        Restore();
    }
}

void PlanarShadow::Restore() {
    for (auto& r : Hidden_)
        if (r) r->SetEnabled(true);
    Hidden_.clear();
    Hiding_ = false;
}

void PlanarShadow::LateUpdate() {
    Follow();
}

void PlanarShadow::OnDisable() {
    // Hand back the renderers this shadow hid; a switched-off shadow is just a quad.
    Restore();
    Visible_ = false;
}

void PlanarShadow::LoadFields(FieldReader& f) {
    if (f.Has("target")) {
        SceneObject* o = f.ObjectRef("target");
        // A reference that finds no object clears the target, and the shadow follows its parent.
        SetTarget(o ? &o->GetTransform() : nullptr);
    }
    GroundHeight = f.Float("groundHeight", GroundHeight);
    Lift = std::max(0.0f, f.Float("lift", Lift));
    Size = std::max(0.0f, f.Float("size", Size));
    FadeHeight = f.Float("fadeHeight", FadeHeight);
    if (!(FadeHeight > 0.0f)) {
        f.Error("fadeHeight must be above 0");
        FadeHeight = 4.0f;
    }
    MinScale = std::clamp(f.Float("minScale", MinScale), 0.0f, 1.0f);
    Strength = std::clamp(f.Float("strength", Strength), 0.0f, 1.0f);
    FollowYaw = f.Bool("followYaw", FollowYaw);
    if (f.Has("lightDirection")) SetLightDirection(f.Vec3("lightDirection", LightDirection_));
}

void PlanarShadow::CopyFieldsFrom(const Component& source) {
    const auto* o = dynamic_cast<const PlanarShadow*>(&source);
    if (!o) return;
    GroundHeight = o->GroundHeight;
    Lift = o->Lift;
    Size = o->Size;
    FadeHeight = o->FadeHeight;
    MinScale = o->MinScale;
    Strength = o->Strength;
    FollowYaw = o->FollowYaw;
    LightDirection_ = o->LightDirection_;
    Target_ = o->Target_; // an unset target still means "the parent", the clone's own
}

} // namespace wh
