/*
 * Drives a hole in a dimming image through the properties of two materials, one for a round and
 * one for a rectangular hole. SetShowGuide stores the step and sets a timer; UpdateShow then
 * measures the target and writes centre and size into the material. The touch filter reads the
 * same stored target, but on every touch, so it does not wait for the timer. Bind has to come
 * first and is therefore called by each entry point.
 */
#include "game/ui/home/CircleShaderController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/fx/MaterialAsset.h"
#include "engine/ui/UiSpace.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"

namespace game {

namespace {

/// An own copy of the material at `path` (the overlay changes its
/// properties), or a plain one of `shader` when the asset is missing.
std::shared_ptr<wh::Material> OwnCopy(const std::string& path, const char* shader) {
    ResourceManager* resources = ResourceManager::Instance();
    auto asset = resources ? resources->Load<wh::MaterialAsset>(path) : nullptr;
    // An asset that loads with an empty Value also falls through to the plain material, so the
    // result is never null.
    if (asset && asset->Value) return std::make_shared<wh::Material>(*asset->Value);
    wh::Log::Error("CircleShaderController: no material \"" + path + "\"; the hole is drawn plain");
    return std::make_shared<wh::Material>(shader, path);
}

} // namespace

void CircleShaderController::Register() {
    if (!wh::ComponentRegistry::Contains("CircleShaderController"))
        wh::ComponentRegistry::Register<CircleShaderController>("CircleShaderController");
}

void CircleShaderController::LoadFields(wh::FieldReader& fields) {
    Mat_CirclePath = fields.String("Mat_Circle", Mat_CirclePath);
    Mat_RectanglePath = fields.String("Mat_Rectangle", Mat_RectanglePath);
}

// Takes over just the paths. Bind reads them once, so a copy made after the receiver's Bind no
// longer changes its materials.
void CircleShaderController::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* other = dynamic_cast<const CircleShaderController*>(&source)) {
        Mat_CirclePath = other->Mat_CirclePath;
        Mat_RectanglePath = other->Mat_RectanglePath;
    }
}

void CircleShaderController::Awake() {
    Bind();
}

// Runs once, from Awake or from an earlier call of SetShowGuide, ClearCircle or FullCircle,
// whichever comes first.
void CircleShaderController::Bind() {
    if (Bound_) return;
    Bound_ = true;
    ImgGuideBG = GetObject().GetComponent<wh::Image>();
    Circle_ = OwnCopy(Mat_CirclePath, "UI/HoleCircle");
    Rectangle_ = OwnCopy(Mat_RectanglePath, "UI/HoleRectangle");
    Use(Circle_);
    if (wh::Image* bg = ImgGuideBG.Get())
        bg->TouchFilter = [this](glm::vec2 point, const wh::ScreenProjection* camera) {
            return IsRaycastLocationValid(point, camera);
        };
    else
        wh::Log::Error("CircleShaderController: \"" + GetObject().Name() + "\" has no Image to mask");
}

// The timer and the touch filter both hold this object's plain pointer, so both have to go before
// it does.
void CircleShaderController::OnDestroy() {
    if (Scheduler::HasInstance())
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &CircleShaderController::UpdateShow));
    if (wh::Image* bg = ImgGuideBG.Get()) bg->TouchFilter = nullptr;
}

// The image and Current_ share one material object, so a property set later through Current_ shows
// on the image without another assignment.
void CircleShaderController::Use(const std::shared_ptr<wh::Material>& material) {
    Current_ = material;
    if (wh::Image* bg = ImgGuideBG.Get()) bg->SharedMaterial = material;
}

void CircleShaderController::SetShowGuide(wh::RectTransform* trans, GuideHoleType holetype,
                                          wh::SceneObject* finger, GuideRaycastType raycasttype,
                                          float delay) {
    Bind();
    // Counts for touches at once, while the drawn hole keeps its old place until the timer fires.
    Target_ = trans;
    HoleType_ = holetype;
    Finger = finger;
    RaycastType_ = raycasttype;
    Use(holetype == GuideHoleType::RECTANGLE ? Rectangle_ : Circle_);
    Scheduler& scheduler = Scheduler::Instance();
    const OnScheduler show(this, &CircleShaderController::UpdateShow);
    scheduler.RemoveTimer(show); // a newer step's hole replaces a pending one
    scheduler.AddTimer(std::max(0.0f, delay), false, show);
}

void CircleShaderController::UpdateShow() {
    wh::RectTransform* target = Target_.Get();
    // The target may be gone by the time the timer fires, or cleared by ClearCircle or FullCircle;
    // the hole then stays as they left it.
    if (!target) return;
    wh::Transform* canvas = UIManager::HasInstance() ? UIManager::Instance().TopCanvas() : nullptr;
    const wh::Rect rect = target->GetRect();
    // Starts from the rectangle's centre, not the transform's origin, so a pivot off the centre
    // does not shift the hole.
    const glm::vec3 world = target->GetTransform().TransformPoint(glm::vec3(rect.Center(), 0.0f));
    const glm::vec3 local = canvas ? canvas->InverseTransformPoint(world) : world;
    if (RaycastType_ != GuideRaycastType::OnlyBG) {
        if (wh::SceneObject* finger = Finger.Get()) {
            finger->GetTransform().SetPosition(world);
            finger->SetActive(true);
        }
    }
    if (HoleType_ == GuideHoleType::RECTANGLE) {
        // Half extents: a target of 200 x 80 gives (100, 40).
        _RectangleSize = glm::vec4(rect.Width / 2.0f, rect.Height / 2.0f, 0.0f, 0.0f);
        if (Rectangle_) Rectangle_->SetVector("_RectangleSize", _RectangleSize);
    } else {
        // Half the longer side: a target of 200 x 80 gives a radius of 100. Touches are still
        // tested against the rectangle, not the circle.
        _radius = std::max(rect.Width, rect.Height) / 2.0f;
        if (Circle_) Circle_->SetFloat("_Radius", _radius);
    }
    if (Current_) Current_->SetVector("_Center", glm::vec4(local.x, local.y, 0.0f, 0.0f));
}

void CircleShaderController::ClearCircle() {
    Bind();
    Target_ = nullptr;
    Use(Circle_);
    if (Circle_) Circle_->SetFloat("_Radius", ClearRadius);
}

void CircleShaderController::FullCircle() {
    Bind();
    Target_ = nullptr;
    // Both materials are closed, so the screen is dimmed whichever of them is in use.
    if (Circle_) Circle_->SetFloat("_Radius", 0.0f);
    if (Rectangle_) Rectangle_->SetVector("_RectangleSize", glm::vec4(0.0f));
}

bool CircleShaderController::IsRaycastLocationValid(glm::vec2 screenPoint,
                                                    const wh::ScreenProjection* camera) const {
    const wh::RectTransform* target = Target_.Get();
    if (!target || RaycastType_ == GuideRaycastType::OnlyBG) return true;
    // Tests the target where it is now, so the touch area follows a moving target while the drawn
    // hole stays where UpdateShow put it.
    return !wh::UiSpace::RectangleContainsScreenPoint(*target, screenPoint, camera);
}

} // namespace game
