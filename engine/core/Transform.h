#pragma once
// Placement of a scene object and its place in the hierarchy. Rotations are
// quaternions; Euler angles are degrees applied Z, then X, then Y. Forward is
// +Z, up is +Y, right is +X.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace wh {

class Transform : public Component {
public:
    glm::vec3 LocalPosition() const { return LocalPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    glm::quat LocalRotation() const { return LocalRotation_; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalScale() const { return LocalScale_; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    /// Turns so that Forward points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    /// Rotates by Euler degrees about the local axes.
    void Rotate(const glm::vec3& degrees);

    Transform* Parent() const { return Parent_; }
    /// Moves under `parent` (null: to the root of its scene). With
    /// worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const { return int(Children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return Children_; }
    /// Descendant by relative path ("Canvas/Btn_Return"), inactive ones included.
    Transform* Find(std::string_view path) const;
    /// Path from the root, "/UIRoot/TopCanvas/Name".
    std::string Path() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class SceneObject;
    friend class World;
    /// Forgets the world matrices kept for this transform and its subtree.
    /// A transform whose matrices are stale has stale descendants too (a
    /// matrix is only ever kept after its parent's), so the walk stops at the
    /// first one already stale.
    void Invalidate();
    void InvalidateSubtree();

    glm::vec3 LocalPosition_{0.0f};
    glm::quat LocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 LocalScale_{1.0f};
    Transform* Parent_ = nullptr;
    std::vector<Transform*> Children_;
    // The world matrix and its inverse, worked out on first use after a change
    // here or above: reading positions is far more frequent than moving.
    mutable glm::mat4 World_{1.0f};
    mutable glm::mat4 WorldInverse_{1.0f};
    mutable bool WorldValid_ = false;
    mutable bool InverseValid_ = false;
};

} // namespace wh
