/*
 * Moves a skill object each frame and makes it hit at intervals on the fixed step. AIInit takes
 * motion and hit data from the object's summon record; a hit that hurt someone is reported through
 * Touched, which may stop this controller or end the object. The handle guards both updates
 * against an object that is gone.
 */
#include "game/battle/SkillUnitAIControler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/battle/SkillUnit.h"
#include "game/battle/UnitManager.h"
#include "game/battle/WarExerciseSystem.h"

namespace game {

void SkillUnitAIControler::AIInit(SkillUnit* unit) {
    _skillUnit = unit;
    _unitHandle = UnitHandle(unit);
    if (!unit) return;
    const SummonData& s = unit->summonData;
    _motionType = s.MotionType;
    _stopType = s.StopType;
    selfGroup = unit->selfGroup;
    _speed = s.Speed;
    _nextHit = 0;
    _target = unit->mTarget;
    _hitData = HitData{};
    _hitData.Size = s.Size;
    _hitData.Value = s.Value;
    _hitData.HitEffectID = s.HitEffectID;
    _hitData.HitSoundName = s.HitSoundName;
    _hitData.HitForce = s.HitForce;
    _hitData.HitTimescale = s.HitTimescale;
    _hitData.TriggerBuff = s.TriggerHitBuff;
    _hitData.Offset = glm::vec3(0.0f);
    _hitData.HitCount = 0;
    isStop = false;
}

void SkillUnitAIControler::AIStop() {
    _target.Reset();
    _speed = glm::vec3(0.0f);
    isStop = true;
}

bool SkillUnitAIControler::LiveTarget() const {
    const Unit* t = _target.Get();
    return t && !t->IsDead();
}

void SkillUnitAIControler::Update() {
    if (isStop || !_unitHandle.Get()) return;
    wh::Transform& self = GetTransform();
    if (_motionType == EAIMotionType::Target && LiveTarget()) {
        const glm::vec3 at = _target.Get()->GetTransform().Position();
        // The aim point takes the object's own height, so it turns without tilting. The distance
        // check skips LookAt when both points coincide and there is no direction.
        const glm::vec3 to{at.x, self.Position().y, at.z};
        if (glm::distance(to, self.Position()) > 1e-5f) self.LookAt(to, {0, 1, 0});
    }
    // The speed is in the object's local axes, so turning it also turns its path.
    self.Translate(self.Rotation() * (_speed * wh::Time::DeltaTime()));
}

void SkillUnitAIControler::FixedUpdate() {
    SkillUnit* unit = _skillUnit;
    if (isStop || !unit || !_unitHandle.Get()) return;
    const float now = wh::Time::GameTime();
    if (now < _nextHit) return;
    // The wait begins whether or not the hit hurts: with Gap 0.5 a hit at 10.0 allows the next
    // from 10.5. _nextHit starts at 0, so the first comes without delay.
    _nextHit = now + unit->summonData.Gap;
    bool hurt = false;
    // Once the target dies, a homing object flies straight on and its hits no longer name a
    // target.
    const bool homing = _motionType == EAIMotionType::Target && LiveTarget();
    if (WarExerciseSystem* menu = MenuBattleOf(unit))
        hurt = homing ? menu->PlayHit(_hitData, unit, unit->skillLevel, _target.Get())
                      : menu->PlayHit(_hitData, unit, unit->skillLevel);
    else if (homing)
        hurt = UnitManager::Instance().PlayHit(_hitData, unit, unit->skillLevel, _target.Get());
    else
        hurt = UnitManager::Instance().PlayHit(_hitData, unit, unit->skillLevel);
    if (hurt) unit->Touched();
}

} // namespace game
