#pragma once
// A battle unit's attributes: HP, attack and defence with their bonuses, the
// worn equipment, the learned skills and their cooldowns, and the combat
// shares of equipment, skills and the assist hero. Everything is single
// precision with truncation toward zero, in the order the formulas give.
//
// Cooldowns are absolute: AttackCD holds the game time (seconds, scaled) at
// which a skill is ready again; NeverReady marks a skill used up for the
// match. Maps keep insertion order, so walking them never depends on hashing.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/ConfigScripts/OrderedMap.h"

namespace wh {
class AttributeData;
class EquipDegreeData;
class EquipLevelData;
class NPCData;
class NPCLevelData;
class SkillData;
class SkillLevel;
} // namespace wh

namespace game {

class BattleUnitData {
public:
    static constexpr float NeverReady = std::numeric_limits<float>::max(); ///< 3.4028235e38
    using SkillLevelMap = wh::OrderedMap<int, const wh::SkillLevel*>;
    using SkillDataMap = wh::OrderedMap<int, const wh::SkillData*>;
    using TimeMap = wh::OrderedMap<int, float>;

    std::uint32_t NPCID = 0;
    int Level = 0;
    int BaseMaxHP = 0, BaseAttack = 0, BaseDefence = 0;
    float Distance = 0; ///< world units of attack reach
    int NowAttack = 0, NowDefence = 0;
    float _add_per_Attack = 0; ///< fraction: 0.15 = +15 %
    int _add_real_Attack = 0;
    float _add_per_Def = 0;
    float _add_real_Def = 0;
    float _add_per_HP = 0;
    int _add_real_HP = 0;
    std::vector<const wh::EquipDegreeData*> Equips;
    std::vector<const wh::EquipLevelData*> EquipLevelDatas;
    bool HasEquips = false;    ///< equipment was set before (the lists exist)
    TimeMap AttackCD;          ///< skill id -> game time it is ready again
    TimeMap CDTime;            ///< skill id -> cooldown length last started; kept across Init
    SkillLevelMap SkillLevels; ///< learned skills, in the kind's skill order
    SkillDataMap SkillDatas;   ///< every skill of the kind
    const wh::NPCData* _npcData = nullptr;
    const wh::NPCLevelData* _npcLevelData = nullptr;
    int ActiveSkillID = 0;
    float EquipCombat = 0, SkillCombat = 0, HelpCombat = 0;
    int NowHP = 0;

    int MaxHP() const { return _maxHP; }

    /// Base values from the level row; bonuses zeroed; cooldowns and skill rows emptied.
    void Init(const wh::NPCData& npcData, const wh::NPCLevelData& levelData);
    /// The assist hero's attributes as flat bonuses (applied by the next Fix).
    void AddHeroHelp(const wh::AttributeData* help);
    /// Learns the kind's skills unlocked at Level; `skills` = skill id -> learned level.
    void InitSkill(const wh::OrderedMap<std::uint32_t, std::int32_t>& skills);
    /// Replaces the equipment bonuses with those of the given rows (paired by index) and refills HP.
    void SetEquipData(const std::vector<const wh::EquipDegreeData*>& degrees,
                      const std::vector<const wh::EquipLevelData*>& levels);

    void FixAtt();
    void FixDef();
    void FixMaxHp();
    void FillHP() { NowHP = _maxHP; }
    void ChangeRealAtt(int v) { _add_real_Attack += v; }
    void ChangeRealDef(int v) { _add_real_Def += float(v); }
    void ChangeRealMaxHP(int v) { _add_real_HP += v; }
    void ChangePerAtt(float v) { _add_per_Attack += v; }
    void ChangePerDef(float v) { _add_per_Def += v; }
    void ChangePerMaxHP(float v) { _add_per_HP += v; }

    /// Ready when the skill has a cooldown entry that is not NeverReady and now has reached it.
    bool CheckCD(int id) const;
    /// The skill was used: ready again after its CDTime, or never when CDTime <= 0.
    void SetCD(int id);
    /// Restarts every skill with a positive CDTime from now, by the length last started.
    void ResetCD();
    void ReduceSkillCD(float seconds);

    const wh::SkillLevel* GetSkillLevelByID(int id) const;
    const wh::SkillData* GetSkillData(int id) const;

private:
    void ComputeAddEQ(float sign);
    int _maxHP = 0;
};

} // namespace game
