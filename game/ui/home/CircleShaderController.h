#pragma once
// The tutorial overlay's hole mask and touch filter, on the full-screen
// overlay image. The overlay dims the screen except a round or rectangular
// hole over the highlighted control (materials "Material/Mat_Circle" with
// "_Center" and "_Radius", "Material/Mat_Rectangle" with "_Center" and
// "_RectangleSize", both in the Top canvas's local space) and decides, for
// every touch on it, whether it takes the touch or lets it through to what
// lies under the hole (GuideRaycastType).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/home/GuideData.h"

namespace wh {
class Material;
class ScreenProjection;
} // namespace wh

namespace game {

class CircleShaderController : public wh::Behaviour {
public:
    static constexpr float ClearRadius = 1500.0f; ///< a hole over the whole screen: nothing dimmed

    /// Layout fields "Mat_Circle", "Mat_Rectangle": material asset paths.
    std::string Mat_CirclePath = "Material/Mat_Circle";
    std::string Mat_RectanglePath = "Material/Mat_Rectangle";

    /// Keeps the target, hole, finger and raycast type; the overlay takes
    /// the rectangle material for RECTANGLE, else the circle (none is drawn
    /// as a circle); the hole is placed `delay` seconds later (0: next tick).
    void SetShowGuide(wh::RectTransform* trans, GuideHoleType holetype, wh::SceneObject* finger,
                      GuideRaycastType raycasttype, float delay);
    /// Places the hole (and the finger, unless OnlyBG) over the target.
    void UpdateShow();
    /// No target; a hole over the whole screen (nothing dimmed).
    void ClearCircle();
    /// No target; everything dimmed.
    void FullCircle();

    GuideRaycastType RaycastType() const { return RaycastType_; }
    GuideHoleType HoleType() const { return HoleType_; }
    wh::RectTransform* Target() const { return Target_.Get(); }
    bool HasTarget() const { return Target_.Get() != nullptr; }
    /// The material in use (own copy of the circle or rectangle material).
    wh::Material* CurrentMaterial() const { return Current_.get(); }
    wh::Material* CircleMaterial() const { return Circle_.get(); }
    wh::Material* RectangleMaterial() const { return Rectangle_.get(); }

    /// The overlay's touch filter: true when the overlay takes the touch.
    /// Without a target it takes every touch; OnlyBG takes every touch;
    /// LightValid and AllValid take only touches outside the target's rect.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const wh::ScreenProjection* camera) const;

    void Awake() override;
    void OnDestroy() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

    static void Register();

private:
    void Bind();
    void Use(const std::shared_ptr<wh::Material>& material);

    wh::Ref<wh::Image> ImgGuideBG;
    wh::Ref<wh::SceneObject> Finger;
    wh::Ref<wh::RectTransform> Target_;
    GuideHoleType HoleType_ = GuideHoleType::ROUND;
    GuideRaycastType RaycastType_ = GuideRaycastType::LightValid;
    float _radius = 0;
    glm::vec4 _RectangleSize{0.0f};
    std::shared_ptr<wh::Material> Circle_, Rectangle_, Current_;
    bool Bound_ = false;
};

} // namespace game
