/*
 * Stores local position, rotation and scale, and derives world placement from the Parent_ chain.
 * Setters write a local value and call Invalidate; LocalToWorld and WorldToLocal rebuild their
 * cached matrices on the next read. World setters convert through the parent first, so the local
 * values stay the single source. SetParent changes Parent_ together with the parent's child list
 * or the scene's root list, and these must agree.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace wh {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Maps a finite angle to the range from 0 to just below 360: -30 gives 330, 725 gives 5, and
// 359.9998 gives 0.
float Normalize360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f; // fold the wrap-around rounding back to 0
    return d;
}
} // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // The product acts right to left. ToEuler picks its matrix elements for exactly this order, so
    // the two must change together.
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r23 = m[2][1];
    // For the order used in FromEuler this element is -sin(x). Rounding can push it slightly past
    // 1, where asin would return NaN, hence the clamp.
    float x = std::asin(std::clamp(-r23, -1.0f, 1.0f));
    float y, z;
    if (std::fabs(r23) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 the Y and Z turns share one axis and only their combination can be
        // recovered, so Y takes all of it: (90, 50, 20) comes back as (90, 30, 0), the same
        // rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Normalize360(x * kRadToDeg), Normalize360(y * kRadToDeg), Normalize360(z * kRadToDeg)};
}

void Transform::Invalidate() {
    if (!WorldValid_ && !InverseValid_) return;
    InvalidateSubtree();
}

// Clears this transform's own flags without the early return of Invalidate, then lets each child
// decide whether its branch is already stale.
void Transform::InvalidateSubtree() {
    WorldValid_ = false;
    InverseValid_ = false;
    for (Transform* child : Children_) child->Invalidate();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    LocalPosition_ = p;
    Invalidate();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    LocalRotation_ = glm::normalize(q);
    Invalidate();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    LocalScale_ = s;
    Invalidate();
}
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(LocalRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    LocalRotation_ = FromEuler(degrees);
    Invalidate();
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), LocalPosition_);
    m *= glm::mat4_cast(LocalRotation_);
    return glm::scale(m, LocalScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    if (!WorldValid_) {
        World_ = Parent_ ? Parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
        WorldValid_ = true;
    }
    return World_;
}
glm::mat4 Transform::WorldToLocal() const {
    if (!InverseValid_ || !WorldValid_) {
        WorldInverse_ = glm::inverse(LocalToWorld());
        InverseValid_ = true;
    }
    return WorldInverse_;
}

glm::vec3 Transform::Position() const {
    // The parent's matrix is enough, because an object's own rotation and scale do not move its
    // origin.
    if (!Parent_) return LocalPosition_;
    return glm::vec3(Parent_->LocalToWorld() * glm::vec4(LocalPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& p) {
    LocalPosition_ = Parent_ ? glm::vec3(Parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
    Invalidate();
}

glm::quat Transform::Rotation() const { return Parent_ ? Parent_->Rotation() * LocalRotation_ : LocalRotation_; }

void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for the local rotation; the order matters because quaternion
    // products do not commute.
    LocalRotation_ = glm::normalize(Parent_ ? glm::inverse(Parent_->Rotation()) * q : q);
    Invalidate();
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

// Multiplies the scales axis by axis and ignores rotations between the levels, so skew from a
// rotated child under an uneven scale is not represented.
glm::vec3 Transform::LossyScale() const { return Parent_ ? Parent_->LossyScale() * LocalScale_ : LocalScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target within about a millionth of a unit gives no usable direction to normalize, so the
    // rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 u = up;
    // An up vector almost parallel to dir would make the cross product vanish. World Y replaces
    // it, or Z when dir itself is steep: looking straight up with the default up takes (0, 0, 1).
    if (std::fabs(glm::dot(glm::normalize(u), dir)) > 0.9999f) u = std::fabs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(u, dir));
    const glm::vec3 realUp = glm::cross(dir, right);
    glm::mat3 m(right, realUp, dir);
    SetRotation(glm::quat_cast(m));
}

void Transform::Rotate(const glm::vec3& degrees) {
    LocalRotation_ = glm::normalize(LocalRotation_ * FromEuler(degrees));
    Invalidate();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->Parent_) t = t->Parent_;
    return t;
}

// Counts a transform as its own child, which lets SetParent refuse the object itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->Parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(Children_.size())) return nullptr;
    return Children_[std::size_t(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so A//B/ finds the same as A/B, and an empty path returns
        // this transform. World::Find relies on that for a bare root name.
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->Children_) {
            if (child->GetObject().Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

std::string Transform::Path() const {
    std::string path;
    for (const Transform* t = this; t; t = t->Parent_) path = "/" + t->GetObject().Name() + path;
    return path;
}

int Transform::SiblingIndex() const {
    if (Parent_) {
        auto it = std::find(Parent_->Children_.begin(), Parent_->Children_.end(), this);
        return int(it - Parent_->Children_.begin());
    }
    if (Scene* s = GetObject().GetScene()) {
        auto& roots = s->RootObjects();
        auto it = std::find(roots.begin(), roots.end(), &GetObject());
        return it == roots.end() ? 0 : int(it - roots.begin());
    }
    return 0;
}

namespace {
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
    // Out-of-range values land at the nearest end, which SetAsLastSibling uses.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, item);
}
} // namespace

void Transform::SetSiblingIndex(int index) {
    if (Parent_) {
        MoveWithin(Parent_->Children_, this, index);
    } else if (Scene* s = GetObject().GetScene()) {
        auto& roots = const_cast<std::vector<SceneObject*>&>(s->RootObjects());
        MoveWithin(roots, &GetObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == Parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + GetObject().Name() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before anything is relinked, since all three values depend on the old parent chain.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();

    SceneObject& self = GetObject();
    World& world = self.GetWorld();
    if (Parent_) {
        auto& siblings = Parent_->Children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        world.DetachRoot(self);
    }
    Parent_ = parent;
    InvalidateSubtree();
    if (parent) {
        parent->Children_.push_back(this);
        Scene* scene = parent->GetObject().GetScene();
        self.VisitSubtree(true, [scene](const SceneObject& o) {
            const_cast<SceneObject&>(o).Scene_ = scene;
            return true;
        });
    } else {
        world.AttachRoot(self, self.GetScene() ? *self.GetScene() : world.ActiveScene());
    }

    // The new parent is already linked, so the setters convert against it. Scale is divided per
    // axis: world scale 2 under a parent of 4 becomes 0.5, and a zero parent axis takes the world
    // value instead of dividing by zero.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i) LocalScale_[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
        InvalidateSubtree();
    }
    // The new parent may be active where the old one was not, or the reverse, so the active state
    // is worked out again once the links are in place.
    self.RefreshActiveInHierarchy();
}

} // namespace wh
