#pragma once
// The motion and hits of a skill object: it moves by a fixed velocity along
// its own axes each frame (turning to its target first when it homes), and
// every Gap seconds of game time, in the fixed step, runs a hit test: the
// single-target test against a live homing target, else the area test.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/LifeHandle.h"

namespace game {

class SkillUnit;

class SkillUnitAIControler : public wh::Behaviour {
public:
    void AIInit(SkillUnit* unit);
    /// No target, no velocity, no more hits.
    void AIStop();

    EAIMotionType MotionType() const { return _motionType; }
    ESummonStopType StopType() const { return _stopType; }
    glm::vec3 Speed() const { return _speed; }
    Unit* Target() const { return _target.Get(); }
    const HitData& Hit() const { return _hitData; }
    bool IsStopped() const { return isStop; }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    bool LiveTarget() const;

    SkillUnit* _skillUnit = nullptr;
    UnitHandle _unitHandle;
    EAIMotionType _motionType = EAIMotionType::Line;
    ESummonStopType _stopType = ESummonStopType::Touch;
    GroupHandle selfGroup;
    glm::vec3 _speed{0.0f}; ///< units per second along the object's own axes
    HitData _hitData;
    UnitHandle _target;
    float _nextHit = 0; ///< game time of the next hit test
    bool isStop = true;
};

} // namespace game
