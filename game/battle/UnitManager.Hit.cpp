// UnitManager: the effects, hit tests and summons the attack states ask for.
#include <cmath>
#include <string>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/MathUtility.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/data/EGameType.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GameHooks.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

namespace {

bool InPVP() {
    const auto& type = GameHooks::Get().GameType;
    return type && type() == int(EGameType::PVP);
}

/// The developer's view of an attack box; off in every build flow.
void ShowDebugBox(const glm::vec3& centre, const glm::quat& rotation, const glm::vec3& size) {
    if (!wh::GlobalConst::DEBUG_BOUNDING_BOX_ISOPEN) return;
    wh::SceneObject* box = CommonFunction::CreateSoldier(
        std::string("Debug/") + wh::GlobalConst::RESOURCE_DEBUG_NAME_ATTACKBOX, nullptr);
    if (!box) return;
    box->GetTransform().SetPosition(centre);
    box->GetTransform().SetRotation(rotation);
    box->GetTransform().SetLocalScale(size);
}

} // namespace

glm::vec3 UnitManager::HitCentre(const HitData& hit, const Unit& attacker) {
    const wh::Transform& t = attacker.GetTransform();
    return t.Position() + t.Rotation() * hit.Offset;
}

void UnitManager::PlayEffect(const EffectData& effect, Unit* user) {
    if (effect.EffectID == 0 || !user || user->IsDead()) return;
    wh::Transform* parent = nullptr;
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    bool attach = false;
    wh::Transform& self = user->GetTransform();
    switch (effect.Type) {
    case EEffectFollowType::Local:
        parent = &self;
        position = self.Position();
        rotation = self.Rotation();
        attach = true;
        break;
    case EEffectFollowType::World:
        position = self.Position();
        rotation = self.Rotation();
        break;
    case EEffectFollowType::Part:
        parent = &self;
        position = self.Position();
        rotation = self.Rotation();
        if (auto* npc = dynamic_cast<NPCUnit*>(user)) {
            attach = true;
            if (npc->Character)
                if (wh::Transform* part = npc->Character->FindPart(effect.Part)) {
                    parent = part;
                    position = part->Position();
                    rotation = part->Rotation();
                }
        }
        break;
    }
    position += self.Rotation() * effect.Offset;
    rotation = wh::Transform::FromEuler(wh::Transform::ToEuler(rotation) + effect.Angle);
    wh::SceneObject* fx = CommonFunction::GetEffect(effect.EffectID, parent, position, rotation);
    if (fx && attach) user->AddEffectObj(*fx);
}

void UnitManager::PlayEffect(int effectId, Unit* target, wh::Transform* parent) {
    if (effectId == 0 || !target) return;
    const wh::Transform& t = target->GetTransform();
    glm::vec3 at = t.Position();
    if (auto* npc = dynamic_cast<NPCUnit*>(target); npc && npc->Character)
        if (const wh::Transform* hint = npc->Character->mHintEffectPart()) at = hint->Position();
    CommonFunction::GetEffect(effectId, parent, at, t.Rotation());
}

bool UnitManager::PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) {
    if (!attacker || attacker->IsDead()) return false;
    PlayerGroup* attackerGroup = attacker->selfGroup.Get();
    if (!attackerGroup) return false;
    const glm::vec3 centre = HitCentre(hit, *attacker);
    const float yaw = attacker->Orientation();
    if (hit.TriggerBuff && !attacker->Summoner() && skill) attacker->AddBuff(attacker, skill->CastSelfBuffID);
    const bool pvp = InPVP();
    const int layer = attackerGroup->mGroupLayer;
    // Nothing farther than the two rectangles' half-diagonals can touch the
    // box: such units are passed over before the exact test.
    const float boxReach = 0.5f * std::sqrt(hit.Size.x * hit.Size.x + hit.Size.z * hit.Size.z);

    // A kill may create units (kill credit) or recycle them: walk a snapshot.
    std::vector<UnitHandle>& units = Snapshot();
    ++SnapshotDepth_;
    int count = 0;
    bool hurt = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Unit* unit = units[i].Get();
        if (!unit) continue;
        PlayerGroup* group = unit->selfGroup.Get();
        if (!group || unit->UnitCamp == EUnitCamp::Neutral || group == attackerGroup || unit->IsDead() ||
            group->mGroupLayer == layer)
            continue;
        if (pvp && group->Chief() && static_cast<Unit*>(group->Chief()) == unit && group->HasAtLeast(2))
            continue;
        const glm::vec3 at = unit->GetTransform().Position();
        const glm::vec3 bounds = unit->Size();
        const float reach = boxReach + 0.5f * std::sqrt(bounds.x * bounds.x + bounds.z * bounds.z);
        const float dx = at.x - centre.x, dz = at.z - centre.z;
        if (dx * dx + dz * dz > reach * reach * 1.0001f) continue;
        if (!MathUtility::RectangleHitDefineCollision(centre, yaw, hit.Size, at, unit->Orientation(), bounds))
            continue;
        ++count;
        if (hit.HitCount > 0 && count > hit.HitCount) break;
        unit->Hurt(hit, attacker, skill);
        PlayEffect(hit.HitEffectID, unit, nullptr);
        hurt = true;
    }
    --SnapshotDepth_;
    if (hurt && !hit.HitSoundName.empty()) PlaySound(hit.HitSoundName);
    ShowDebugBox(centre, attacker->GetTransform().Rotation(), hit.Size);
    return hurt;
}

bool UnitManager::PlayHit(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill, Unit* target) {
    if (!attacker || !target || target->IsDead()) return false;
    const glm::vec3 centre = HitCentre(hit, *attacker);
    if (!MathUtility::RectangleHitDefineCollision(centre, attacker->Orientation(), hit.Size,
                                                  target->GetTransform().Position(), target->Orientation(),
                                                  target->Size()))
        return false;
    target->Hurt(hit, attacker, skill);
    PlayEffect(hit.HitEffectID, target, nullptr);
    if (!hit.HitSoundName.empty()) PlaySound(hit.HitSoundName);
    return true;
}

void UnitManager::PlaySummon(const SummonData& summon, Unit* summoner, const wh::SkillLevel* skill) {
    if (summon.Type != ESummonType::SkillUnit || summon.ID == 0 || !summoner || !skill) return;
    if (Summon_) {
        Summon_(summon, *summoner, *skill);
        return;
    }
    if (!SummonReported_) {
        SummonReported_ = true;
        BattleHooks::ReportOnce("no skill objects yet: summon " + std::to_string(summon.ID) + " is not made");
    }
}

} // namespace game
