// NPCUnit: a hit becomes damage, damage passes the protection filters and
// changes HP, and a unit at 0 HP dies.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleEventData.h"
#include "game/battle/BattleLog.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/EffectTint.h"
#include "game/battle/GroupControl.h"
#include "game/battle/HP.h"
#include "game/battle/HPProItem.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitAIControler.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/ui/home/GuideManager.h"

namespace game {

// A summoned unit's hit is credited to its summoner: buffs and the attacking group come from
// there, while the damage uses the summoned unit's own attack. Buffs go on first and do not depend
// on the skill dealing damage.
void NPCUnit::Hurt(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) {
    if (!skill || !attacker || IsDead()) return;
    Unit* credited = attacker->Summoner() ? attacker->Summoner() : attacker;
    if (hit.TriggerBuff && CheckAddBuff(credited, skill->BuffID)) {
        credited->AddBuff(credited, skill->SelfBuffID);
        AddBuff(credited, skill->BuffID);
    }
    PlayerGroup* attackerGroup = credited->selfGroup.Get();
    // Either part alone is enough to deal damage. SkillAttackValue is in thousandths, so 1500 is
    // passed on as 1.5.
    if (skill->SkillAttackValue > 0 || skill->SkillAttack > 0) {
        const int damage =
            CommonFunction::GetDamage(BattleData->NowDefence, attacker->BattleData->NowAttack,
                                      float(skill->SkillAttackValue) / 1000.0f, skill->SkillAttack);
        const int layer = attackerGroup ? attackerGroup->mGroupLayer : wh::GlobalConst::LAYER_NO;
        Damage(damage, layer, attackerGroup, attacker);
    }
}

// Positive amounts hurt and negative ones heal. A set _canHurt blocks only positive amounts, so
// healing still gets through.
void NPCUnit::Damage(int damage, int attackLayer, PlayerGroup* attackerGroup, Unit* attacker) {
    if (IsDead() || (damage > 0 && _canHurt)) return;
    PlayerGroup* group = selfGroup.Get();
    const bool isChief = group && group->IsChief(*this);
    // In PVP a chief keeps its HP while its group's HasAtLeast(2) holds, except against LAYER_FOG
    // damage. The isChief test comes before the group is used again because it is false without a
    // group.
    const bool isProtected =
        PlayerData::BattleIs(EGameType::PVP) && isChief && group->HasAtLeast(2) && attackLayer != wh::GlobalConst::LAYER_FOG;
    if (!isProtected) {
        BattleUnitData& d = *BattleData;
        // Clamped at both ends: 30 HP minus 50 gives 0, and 90 HP healed by 20 with a maximum of
        // 100 gives 100.
        d.NowHP = std::min(std::max(0, d.NowHP - damage), d.MaxHP());
        const bool self = group && group->IsLocalPlayer();
        // Damage with a real group layer but no single attacker is shown as group damage; Hurt
        // always passes its attacker, so its hits never are.
        const bool isGroup = attackLayer != wh::GlobalConst::LAYER_FOG &&
                             attackLayer != wh::GlobalConst::LAYER_NO && attacker == nullptr;
        HP::ShowHP(HPPosition(), float(-damage), self, isGroup);
        if (HPProItem* bar = HpPro.Get()) bar->SetHP(d.NowHP, float(d.NowHP) / float(std::max(1, d.MaxHP())));
        if (group) group->NeedUpdateCombat = true;
    }
    if (BattleData->NowHP > 0) return;
    // During the first guide every unit of the local player's group, not just its chief, is held
    // at 1 HP instead of dying.
    if (GuideManager::InFirstGuide() && group && group->IsLocalPlayer()) {
        BattleData->NowHP = 1;
        return;
    }
    // Stored before Dead runs, which reads it to name the killer if this death ends the group.
    _attackerGroup = GroupHandle(attackerGroup);
    if (BubbleManager* bubbles = BubbleManager::Instance())
        bubbles->OnPlayerDamage(*this, attackerGroup, dynamic_cast<NPCUnit*>(attacker));
    // Fog and layerless deaths shorten no cooldown; otherwise the amount comes from the fallen
    // unit's own data.
    if (attackLayer != wh::GlobalConst::LAYER_FOG && attackLayer != wh::GlobalConst::LAYER_NO && nPCData)
        if (GroupControl* registry = GroupControl::Instance())
            registry->ReduceSkillCD(attackLayer, nPCData->ReduceSkillCD);
    Dead();
}

// The group is read once at the start, because selfGroup is cleared before the end. Effects are
// placed while the character and group are still at hand, and handing the unit to the spawner
// comes last, so nothing here touches it afterwards.
void NPCUnit::Dead() {
    PlayerGroup* group = selfGroup.Get();
    if (Character && group) {
        const glm::vec4 tint = group->GroupColor();
        const wh::Transform* hint = Character->mHintEffectPart();
        const wh::Transform& self = GetTransform();
        // Without a hint part the first effect appears at the unit's own position and rotation.
        const glm::vec3 hintAt = hint ? hint->Position() : self.Position();
        const glm::quat hintRot = hint ? hint->Rotation() : self.Rotation();
        if (wh::SceneObject* fx = CommonFunction::GetEffect(10001, nullptr, hintAt, hintRot))
            TintEffect(*fx, tint);
        if (wh::SceneObject* fx = CommonFunction::GetEffect(10002, nullptr, self.Position(), self.Rotation()))
            TintEffect(*fx, tint);
        Character->Dead();
        if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->ShowBattle(6, *group);
    }
    if (UnitAIControler* ai = AIControler.Get()) ai->SetmEnable(false);
    ExitAllBuff();
    if (group) {
        // Must come before IsDie, so that the group is judged without this unit.
        group->RemoveSoldier(*this);
        if (group->IsDie()) {
            if (HPProItem* bar = HpPro.Get()) HP::DesHPPro(bar);
            HpPro.Reset();
            // Null when no group was credited or when that group's life has since ended, so the
            // calls below can receive no killer.
            PlayerGroup* killer = _attackerGroup.Get();
            if (GroupControl* registry = GroupControl::Instance())
                registry->GroupAKillGroupB(killer, *group);
            else
                BattleLog::ReportOnce("no battle registry: the defeat of a group is not credited");
            if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->OnKillGroup(killer, *group);
        }
    }
    selfGroup.Reset();
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->RemoveSoldier(*this);
}

void NPCUnit::LeaveBattle() {
    if (IsDead()) return;
    // Its army fell with its chief: it goes down with it, without a killer,
    // and without going back to the army that is already gone.
    selfGroup.Reset();
    _attackerGroup.Reset();
    // HP is set directly instead of through Damage, so no number pops up, no cooldown is shortened
    // and no kill is credited. The IsDead check above keeps a fallen unit from being torn down
    // twice.
    BattleData->NowHP = 0;
    if (Character) Character->Dead();
    if (UnitAIControler* ai = AIControler.Get()) ai->SetmEnable(false);
    ExitAllBuff();
    if (HPProItem* bar = HpPro.Get()) HP::DesHPPro(bar);
    HpPro.Reset();
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->RemoveSoldier(*this);
}

} // namespace game
