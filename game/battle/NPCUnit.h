#pragma once
// A soldier or neutral soldier (and, through PlayerUnit, a chief): a unit
// with a kind row, an animation character, an AI, an optional HP bar, and
// the rules that turn hits into damage and damage into death.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/ConfigScripts/OrderedMap.h"
#include "game/ConfigScripts/SlotData.h"
#include "game/battle/Unit.h"

namespace wh {
class AttributeData;
class NPCData;
class NPCLevelData;
class SceneObject;
class Transform;
} // namespace wh

namespace game {

class HPProItem;
class UnitAIControler;
class UnitCharacter;

class NPCUnit : public Unit {
public:
    bool IsBoss = false;
    const wh::NPCData* nPCData = nullptr;
    wh::Ref<UnitAIControler> AIControler; ///< the unit AI on the same model; none without one
    UnitCharacter* Character = nullptr;   ///< on the same model, found at first creation
    wh::Ref<HPProItem> HpPro;
    bool _canHurt = false; ///< invincible: positive damage is ignored
    GroupHandle _attackerGroup;
    bool _isPasue = false;
    const wh::NPCLevelData* mNPCLevelData = nullptr;
    wh::Ref<wh::SceneObject> FreezeEffect;
    wh::Transform* headTransform = nullptr;

    std::uint32_t NPCID() const;
    int NPCType() const;
    bool IsFreeze() const;
    bool IsDizziness() const;

    // ---- overrides
    glm::vec3 Size() const override;
    bool IsDead() const override;
    bool CanHurt() const override { return _canHurt; }
    bool CanControl() const override;
    void ActionEvent(const EventData& event) override;
    void Hurt(const HitData& hit, Unit* attacker, const wh::SkillLevel* skill) override;
    void Activate() override;
    void Born() override;
    void Dizziness(bool on) override;
    void ChangeSpeed(float delta) override;
    void ChangeGroup(PlayerGroup* target) override;
    void ChangeBattleState(EBattleState state) override;
    void AddBuff(Unit* attacker, int buffId) override;
    void RemoveBuff(BuffBase* buff) override;
    void Damage(int damage, int attackLayer, PlayerGroup* attackerGroup, Unit* attacker) override;
    /// Stun and invincibility are held by counts: each `true` is one holder
    /// (a buff, an aura), each `false` lets one go, and the state lasts while
    /// any holder is left.
    void SetInvincible(bool v) override;
    void Action(int skillId) override;
    void DistroyUnit() override;
    virtual void Dead();
    /// Its army died while it still stood (an arena army falls with its
    /// chief): it dies too, crediting nobody and leaving no army behind.
    void LeaveBattle();

    // ---- set-up
    void InitNPCData(const wh::NPCData& row);
    /// Builds the attributes for `level` with the learned skill levels and
    /// the assist hero's attributes (may be null). False, logged, when the
    /// unit's level row is missing: the unit then keeps its old attributes.
    bool Init(int level, const wh::OrderedMap<std::uint32_t, std::int32_t>& skills,
              const wh::AttributeData* help);
    /// The chief's equipment from the army's slots.
    void SetEquipData(const std::array<wh::SlotData, 6>& equips);
    /// Keeps the AI and binds it to this unit.
    void SetAIControler(UnitAIControler* ai);
    void SetHpPro(HPProItem* bar);

    /// The player's manual skill: queued when the unit is alive, not stunned
    /// or frozen and the skill is ready; `callback` gets whether it was.
    /// Without a character nothing happens and `callback` is not called.
    void UseSkill(int skillId, const std::function<void(bool)>& callback);
    void ReduceSkillCD(float seconds) { BattleData->ReduceSkillCD(seconds); }
    void PlayCheer();
    void EnableNavMeshAgent();
    void ChangeSpeedPer(float fraction);
    void OnPause(bool pause);
    /// False when a buff with this id from this attacker is on the unit already.
    bool CheckAddBuff(Unit* attacker, int buffId) const;
    /// Ends every buff, last first, and empties the list.
    void ExitAllBuff();
    /// The position of the model part named "HP" (the unit's own without one).
    glm::vec3 HPPosition() const;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int DizzinessHolders_ = 0;
    int InvincibleHolders_ = 0;
    std::vector<std::shared_ptr<BuffBase>> BuffPass_; ///< the list as a tick started, reused
};

} // namespace game
