/*
 * Stores an army's move target as either a scene object or a fixed point, where setting one drops
 * the other.
 */
#include "game/battle/GroupMoveBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void GroupMoveBase::Init(bool, std::function<void()>, std::function<void()>) {
    mGroupTrans = &GetTransform();
}

void GroupMoveBase::SetMoveTarget(wh::Transform* target) {
    MoveTarget = wh::Ref<wh::Transform>(target);
    HasTargetPoint_ = false;
}

void GroupMoveBase::SetMoveTarget(const glm::vec3& point) {
    MoveTarget.Reset();
    HasTargetPoint_ = true;
    TargetPoint_ = point;
}

void GroupMoveBase::ClearMoveTarget() {
    MoveTarget.Reset();
    HasTargetPoint_ = false;
}

bool GroupMoveBase::HasMoveTarget() const {
    return HasTargetPoint_ || MoveTarget.Get();
}

glm::vec3 GroupMoveBase::MoveTargetPosition() const {
    // The object's position is read anew on each call, so a moving target is tracked, whereas a
    // point stays where it was set.
    if (const wh::Transform* t = MoveTarget.Get()) return t->Position();
    if (HasTargetPoint_) return TargetPoint_;
    return mGroupTrans ? mGroupTrans->Position() : GetTransform().Position();
}

} // namespace game
