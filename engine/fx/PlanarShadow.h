#pragma once
// A blob shadow laid flat on the ground under a target: the cheap shadow
// units cast in battle. Each frame, after movement and animation, it puts its
// object on the ground plane where the light's ray through the target meets
// it, lies flat (turning with the target's yaw if asked), and shrinks and
// fades as the target rises above the ground. The drawing is left to the
// mesh or sprite renderer on the same object (a quad or plane), which gets
// the fade as the per-renderer float "_ShadowStrength"; while the target is
// missing or inactive those renderers are switched off.
//
// Without a target set, the shadow follows its parent, so a "Shadow" child
// in a unit model needs no reference.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace wh {

class Renderer;
class Transform;

class PlanarShadow : public Behaviour {
public:
    static constexpr const char* StrengthProperty = "_ShadowStrength";

    float GroundHeight = 0.0f; ///< world y of the ground plane
    float Lift = 0.01f;        ///< world units above the plane, so the shadow never fights the ground, >= 0
    float Size = 1.0f;         ///< world units across when the target stands on the ground, >= 0
    float FadeHeight = 4.0f;   ///< world units above the ground where the shadow is smallest, > 0
    float MinScale = 0.4f;     ///< fraction of Size (and of Strength) at FadeHeight and above, 0..1
    float Strength = 1.0f;     ///< opacity on the ground, 0..1
    bool FollowYaw = true;     ///< turns with the target about the vertical axis

    /// The direction light travels (normalised on use). One that does not
    /// point down (y >= 0) casts straight down instead.
    glm::vec3 LightDirection() const { return LightDirection_; }
    void SetLightDirection(const glm::vec3& direction) { LightDirection_ = direction; }

    /// The followed transform; null follows the parent.
    Transform* Target() const;
    void SetTarget(Transform* target);
    /// What is followed now: the target, else the parent, else nothing.
    Transform* Followed() const;

    /// Places the shadow for the followed transform now (LateUpdate does it each frame).
    void Follow();

    // ---- results of the last Follow
    /// The followed transform exists and is active; the shadow shows.
    bool Visible() const { return Visible_; }
    /// World units from the ground plane up to the target, >= 0.
    float Height() const { return Height_; }
    /// Fraction of Size the shadow has, MinScale..1.
    float ScaleFactor() const { return ScaleFactor_; }
    /// Strength times ScaleFactor: the opacity handed to the renderers.
    float Opacity() const { return Strength * ScaleFactor_; }

    /// Where the ray from `point` along `direction` meets the plane y = `groundY`
    /// (straight down when `direction` does not point down).
    static glm::vec3 ProjectToPlane(const glm::vec3& point, const glm::vec3& direction, float groundY);
    /// ScaleFactor for a height above the ground.
    float ScaleAt(float height) const;

    void LateUpdate() override;
    void OnDisable() override;
    /// Fields: "target" (reference), "groundHeight", "lift", "size",
    /// "fadeHeight", "minScale", "strength", "followYaw", "lightDirection" [x, y, z].
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    void Show(bool visible);
    void Restore();

    Ref<Transform> Target_;
    glm::vec3 LightDirection_{0.0f, -1.0f, 0.0f};
    bool Visible_ = false;
    float Height_ = 0.0f;
    float ScaleFactor_ = 1.0f;
    bool Hiding_ = false;               ///< the renderers below are switched off by this shadow
    std::vector<Ref<Renderer>> Hidden_; ///< renderers this shadow switched off
};

} // namespace wh
