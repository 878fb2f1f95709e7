/*
 * Holds an obstacle's shape settings in local units and turns them into the world-space shape that
 * the navigation system places. Setters store a usable value and then notify the system, which
 * takes the old placement away and makes a new one. Enabling registers the obstacle; until then
 * changes are only stored.
 */
#include "engine/nav/NavObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSystem.h"

namespace wh {

namespace {
// Zero, negative, infinite and NaN values give the fallback; larger ones are capped at MaxExtent.
float Positive(float v, float fallback) { return std::isfinite(v) && v > 0.0f ? std::min(v, NavBuildInput::MaxExtent) : fallback; }
} // namespace

void NavObstacle::Changed() {
    if (System_) System_->ObstacleChanged(*this);
}

void NavObstacle::SetShape(Shape shape) {
    Shape_ = shape;
    Changed();
}
void NavObstacle::SetCenter(const glm::vec3& local) {
    if (!std::isfinite(local.x) || !std::isfinite(local.y) || !std::isfinite(local.z)) return;
    Center_ = local;
    Changed();
}
void NavObstacle::SetSize(const glm::vec3& local) {
    Size_ = glm::vec3(Positive(local.x, Size_.x), Positive(local.y, Size_.y), Positive(local.z, Size_.z));
    Changed();
}
void NavObstacle::SetRadius(float radius) {
    Radius_ = Positive(radius, Radius_);
    Changed();
}
void NavObstacle::SetHeight(float height) {
    Height_ = Positive(height, Height_);
    Changed();
}
void NavObstacle::SetCarving(bool carve) {
    if (Carving_ == carve) return;
    Carving_ = carve;
    Changed();
}

NavShape NavObstacle::WorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const glm::vec3 fwd = t.Forward();
    // Only the heading survives, so pitch and roll are dropped: a forward of (1, 0, 0) gives
    // atan2(1, 0), a yaw of 90 degrees.
    const float yaw = glm::degrees(std::atan2(fwd.x, fwd.z));
    const glm::vec3 middle = t.TransformPoint(Center_);
    if (Shape_ == Shape::Cylinder) {
        // An upright cylinder stays round, so under uneven scale the wider horizontal axis sets
        // the radius.
        const float r = Radius_ * std::max(scale.x, scale.z);
        const float h = Height_ * scale.y;
        // Center_ is the middle but NavShape takes the base: height 2 at scale 1.5 is 3 units
        // tall, so the base lies 1.5 below the middle.
        return NavShape::Cylinder(middle - glm::vec3(0.0f, h * 0.5f, 0.0f), r, h);
    }
    const glm::vec3 size = Size_ * scale;
    return NavShape::Box(middle - glm::vec3(0.0f, size.y * 0.5f, 0.0f), size, yaw);
}

void NavObstacle::OnEnable() { NavSystem::Of(GetObject().GetWorld()).Register(*this); }

void NavObstacle::OnDisable() {
    if (System_) System_->Unregister(*this);
}

// After OnDisable this does nothing, because unregistering cleared System_.
void NavObstacle::OnDestroy() {
    if (System_) System_->Unregister(*this);
}

void NavObstacle::LoadFields(FieldReader& f) {
    const std::string shape = f.String("shape", Shape_ == Shape::Box ? "box" : "cylinder");
    if (shape == "box") Shape_ = Shape::Box;
    else if (shape == "cylinder") Shape_ = Shape::Cylinder;
    else f.Error("shape must be \"box\" or \"cylinder\"");
    Center_ = f.Vec3("center", Center_);
    const glm::vec3 size = f.Vec3("size", Size_);
    // A bad loaded value falls back to the fixed default, not to the current size as in SetSize.
    Size_ = glm::vec3(Positive(size.x, 1.0f), Positive(size.y, 1.0f), Positive(size.z, 1.0f));
    Radius_ = Positive(f.Float("radius", Radius_), 0.5f);
    Height_ = Positive(f.Float("height", Height_), 2.0f);
    Carving_ = f.Bool("carve", Carving_);
    SetMoveThreshold(f.Float("moveThreshold", MoveThreshold_));
    Changed();
}

void NavObstacle::CopyFieldsFrom(const Component& source) {
    const auto* o = dynamic_cast<const NavObstacle*>(&source);
    if (!o) return;
    Shape_ = o->Shape_;
    Center_ = o->Center_;
    Size_ = o->Size_;
    Radius_ = o->Radius_;
    Height_ = o->Height_;
    Carving_ = o->Carving_;
    MoveThreshold_ = o->MoveThreshold_;
    Changed();
}

} // namespace wh
