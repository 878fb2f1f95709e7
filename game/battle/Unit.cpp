#include "game/battle/Unit.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitManager.h"
#include "game/framework/CommonFunction.h"

namespace game {

float Unit::Orientation() const {
    // The Euler Y angle of the rotation (Z, then X, then Y) is the heading of
    // its forward vector; hit tests ask for it per unit, so it is read from
    // the quaternion directly rather than through a full Euler conversion.
    const glm::quat q = GetTransform().Rotation();
    float y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) / DegToRad;
    if (y < 0) y += 360.0f;
    if (y >= 360.0f) y -= 360.0f;
    return y * DegToRad;
}

void Unit::ChangeGroup(PlayerGroup* target) {
    targetGroup = GroupHandle(target);
}

void Unit::Action(int skillId) {
    if (BattleData) BattleData->SetCD(skillId);
}

void Unit::DistroyUnit() {
    for (const auto& effect : _effectObjects)
        if (wh::SceneObject* o = effect.Get()) GetObject().GetWorld().Destroy(*o);
    _effectObjects.clear();
    UnitManager::Instance().RecycleUnit(*this);
}

float Unit::Combat() const {
    const PlayerGroup* group = selfGroup.Get();
    if (!group || !BattleData) return 0.0f;
    const BattleUnitData& d = *BattleData;
    const float value = float(CommonFunction::CombatNPC(d.NowAttack, d.NowDefence, d.NowHP, unitLevel));
    if (static_cast<const Unit*>(group->Chief()) != this) return value;
    float sum = d.EquipCombat;
    sum += d.SkillCombat;
    sum += d.HelpCombat;
    sum += value;
    return sum;
}

void Unit::AddEffectObj(wh::SceneObject& effect) {
    _effectObjects.emplace_back(&effect);
}

} // namespace game
