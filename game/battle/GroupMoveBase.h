#pragma once
// How an army moves as one and lays out its formation: a component on the
// army's object. This base stands still and hands out no slots; the arena's
// movement (joystick, move target, following the flag soldier, the slots)
// derives from it.
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class Transform;
}

namespace game {

class PlayerGroup;

class GroupMoveBase : public wh::Behaviour {
public:
    PlayerGroup* group = nullptr;
    wh::Ref<wh::Transform> MoveTarget; ///< where the army's AI wants it to go (an object)
    bool moveFlag = false;             ///< catching up with the flag soldier
    float _rolesize = 1.5f;            ///< world units between formation slots
    wh::Transform* mGroupTrans = nullptr;
    bool _inManual = false; ///< the player's finger is on the joystick

    /// `ismanual`: the player's army; `onManualChange`: the finger went down or
    /// up; `onArrive`: the move target was reached.
    virtual void Init(bool ismanual, std::function<void()> onManualChange, std::function<void()> onArrive);
    virtual void Clear() {}
    virtual void Move() {}
    virtual void UpdateSoldierPos(const std::vector<UnitHandle>& /*units*/) {}
    virtual void UpdateSoldierPosImmedly(const std::vector<UnitHandle>& /*units*/,
                                         const glm::quat& /*rotation*/) {}
    virtual void ResetSoldierPos(const std::vector<UnitHandle>& /*units*/) {}
    void UpdateRolesize(float r) { _rolesize = r; }

    // ---- the move target: an object (an enemy army, a soldier, the zone's
    // marker) or a fixed point (the zone's centre when it has no marker).
    void SetMoveTarget(wh::Transform* target);
    void SetMoveTarget(const glm::vec3& point);
    void ClearMoveTarget();
    /// An object that still exists, or a point.
    bool HasMoveTarget() const;
    /// The target's world position; the army's own without a target.
    glm::vec3 MoveTargetPosition() const;

private:
    bool HasTargetPoint_ = false;
    glm::vec3 TargetPoint_{0.0f};
};

} // namespace game
