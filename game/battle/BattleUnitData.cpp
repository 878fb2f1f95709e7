/*
 * Derives a unit's fighting values from config rows. Init must come first, because InitSkill
 * depends on its Level and kind row. Bonuses gather in the _add_ fields and show in NowAttack,
 * NowDefence and the maximum HP only once FixAtt, FixDef and FixMaxHp run; SetEquipData triggers
 * those itself when there is equipment. The rows are held as plain pointers and never freed here,
 * so the config tables must outlive the unit's use of them.
 */
#include "game/battle/BattleUnitData.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"

namespace game {

namespace {

float Now() {
    return wh::Time::GameTime();
}

/// Truncation toward zero of a single-precision value, as the formulas ask.
int Trunc(float v) {
    return static_cast<int>(v);
}

const wh::SkillData* SkillRow(int id) {
    const auto& table = wh::ConfigManager::Instance().SkillData;
    return table ? table->GetSkillDataByID(id) : nullptr;
}

const wh::SkillLevel* SkillLevelRow(std::uint32_t id, std::int32_t level) {
    const auto& table = wh::ConfigManager::Instance().SkillLevelData;
    return table ? table->GetSkillLevel(id, level) : nullptr;
}

} // namespace

void BattleUnitData::Init(const wh::NPCData& npcData, const wh::NPCLevelData& levelData) {
    _npcData = &npcData;
    _npcLevelData = &levelData;
    NPCID = npcData.ID;
    Level = levelData.Level;
    _maxHP = NowHP = BaseMaxHP = levelData.HP;
    BaseAttack = NowAttack = levelData.Attack;
    BaseDefence = NowDefence = levelData.Defence;
    Distance = levelData.AttackDistance;
    _add_per_Attack = 0;
    _add_real_Attack = 0;
    _add_per_Def = 0;
    _add_real_Def = 0;
    _add_per_HP = 0;
    _add_real_HP = 0;
    AttackCD.clear();
    // SkillLevels is not emptied here; InitSkill does that before it learns anything.
    SkillDatas.clear();
    // A pooled unit keeps its equipment rows until the chief's next SetEquipData;
    // a soldier of this life wears none, so it starts without any.
    Equips.clear();
    EquipLevelDatas.clear();
    HasEquips = false;
    EquipCombat = 0;
    HelpCombat = 0;
    ActiveSkillID = 0;
}

void BattleUnitData::AddHeroHelp(const wh::AttributeData* help) {
    if (!help) return;
    _add_real_HP += Trunc(help->HP);
    _add_real_Attack += Trunc(help->Attack);
    // Cut to a whole number although the field is a float: a Defense of 12.9 adds 12. HelpCombat
    // below is computed from the uncut attributes.
    _add_real_Def += float(Trunc(help->Defense));
    HelpCombat = CommonFunction::CombatHeroHelp(help->Attack, help->Defense, help->HP);
}

void BattleUnitData::InitSkill(const wh::OrderedMap<std::uint32_t, std::int32_t>& skills) {
    SkillLevels.clear();
    SkillCombat = 0;
    if (!_npcData) return;
    for (std::uint32_t id : _npcData->Skills) {
        const wh::SkillData* row = SkillRow(int(id));
        if (!row) {
            wh::Log::Error("skill row missing: " + std::to_string(id));
            continue;
        }
        // Stored before the unlock test, so a locked skill can be found through GetSkillData but
        // has no level row and no cooldown entry, and CheckCD answers false for it.
        SkillDatas.Set(int(id), row);
        if (row->UnlockLV > Level) continue;
        const std::int32_t* learned = skills.Find(id);
        // A skill missing from `skills` counts as level 1, not as unlearned.
        const std::int32_t level = learned ? *learned : 1;
        const wh::SkillLevel* lv = SkillLevelRow(id, level);
        if (!lv) {
            wh::Log::Error(std::to_string(CommonFunction::GetSkillLevelID(id, std::uint32_t(level))));
            continue;
        }
        SkillLevels.Set(int(id), lv);
        SkillCombat += lv->Combat;
        // Skills begin with a wait: an InitCDTime of 3 learned at game time 100 is ready at 103.
        // CDTime remembers the 3, which ResetCD uses until SetCD stores the regular length.
        AttackCD.Set(int(id), Now() + lv->InitCDTime);
        CDTime.Set(int(id), lv->InitCDTime);
        // With several active skills, the last one in the kind's order wins.
        if (row->SkillType == wh::ESkillType::Active) ActiveSkillID = int(id);
    }
}

void BattleUnitData::SetEquipData(const std::vector<const wh::EquipDegreeData*>& degrees,
                                  const std::vector<const wh::EquipLevelData*>& levels) {
    if (HasEquips) {
        // Must run while the old rows are still in the lists, since it subtracts exactly what they
        // added.
        ComputeAddEQ(-1.0f);
        Equips.clear();
        EquipLevelDatas.clear();
    }
    HasEquips = true;
    Equips.insert(Equips.end(), degrees.begin(), degrees.end());
    EquipLevelDatas.insert(EquipLevelDatas.end(), levels.begin(), levels.end());
    ComputeAddEQ(1.0f);
    EquipCombat = 0;
    const std::size_t pairs = std::min(Equips.size(), EquipLevelDatas.size());
    for (std::size_t i = 0; i < pairs; ++i)
        EquipCombat += Equips[i]->Combat + EquipLevelDatas[i]->Combat;
}

void BattleUnitData::ComputeAddEQ(float sign) {
    // With no equipment this returns before the Fix calls, so pending bonuses such as the hero's
    // help wait for a separate Fix.
    if (Equips.empty()) return;
    const int s = sign > 0 ? 1 : -1;
    const std::size_t pairs = std::min(Equips.size(), EquipLevelDatas.size());
    // The HPAdd, AttackAdd and DefenseAdd columns are thousandths: 150 becomes a fraction of 0.15.
    // The -1 pass mirrors the +1 pass, so a new bonus must be signed in the same way.
    auto add = [&](const auto& row) {
        _add_real_HP += s * row.HP;
        _add_per_HP += sign * (float(row.HPAdd) / 1000.0f);
        _add_real_Attack += s * row.Attack;
        _add_per_Attack += sign * (float(row.AttackAdd) / 1000.0f);
        _add_real_Def += sign * float(row.Defense);
        _add_per_Def += sign * (float(row.DefenseAdd) / 1000.0f);
    };
    for (std::size_t i = 0; i < pairs; ++i) {
        add(*Equips[i]);
        add(*EquipLevelDatas[i]);
    }
    FixAtt();
    FixDef();
    FixMaxHp();
    if (sign > 0) NowHP = _maxHP;
}

void BattleUnitData::FixAtt() {
    // Flat bonuses are added before the fraction applies: base 100, flat 20 and 0.25 give 1.25 *
    // 120 = 150. Adding the flat part afterwards would give 145.
    NowAttack = Trunc((_add_per_Attack + 1.0f) * float(BaseAttack + _add_real_Attack));
}

void BattleUnitData::FixDef() {
    NowDefence = Trunc((_add_real_Def + float(BaseDefence)) * (_add_per_Def + 1.0f));
}

void BattleUnitData::FixMaxHp() {
    // Only the maximum changes; NowHP is left to FillHP or the adding pass of ComputeAddEQ.
    _maxHP = Trunc((_add_per_HP + 1.0f) * float(BaseMaxHP + _add_real_HP));
}

bool BattleUnitData::CheckCD(int id) const {
    if (id <= 0) return false;
    const float* ready = AttackCD.Find(id);
    return ready && *ready != NeverReady && Now() >= *ready;
}

void BattleUnitData::SetCD(int id) {
    const wh::SkillLevel* const* lv = SkillLevels.Find(id);
    if (!lv || !*lv) return;
    const float length = (*lv)->CDTime;
    AttackCD.Set(id, length > 0 ? Now() + length : NeverReady);
    CDTime.Set(id, length);
}

void BattleUnitData::ResetCD() {
    for (const auto& [id, length] : CDTime) {
        const wh::SkillLevel* const* lv = SkillLevels.Find(id);
        // Tests the level row, not the stored length, so single-use skills are left alone. The
        // lookup also drops ids that CDTime kept from an earlier life and that are not learned
        // now.
        if (!lv || !*lv || (*lv)->CDTime <= 0) continue;
        AttackCD.Set(id, Now() + length);
    }
}

void BattleUnitData::ReduceSkillCD(float seconds) {
    for (const auto& entry : SkillDatas) {
        // The walk includes locked skills, which have no cooldown entry, hence the null test
        // below. A time pushed into the past simply means ready.
        float* ready = AttackCD.Find(entry.first);
        // A skill used up for the match stays used up.
        if (ready && *ready != NeverReady) *ready -= seconds;
    }
}

const wh::SkillLevel* BattleUnitData::GetSkillLevelByID(int id) const {
    const wh::SkillLevel* const* lv = SkillLevels.Find(id);
    return lv ? *lv : nullptr;
}

const wh::SkillData* BattleUnitData::GetSkillData(int id) const {
    const wh::SkillData* const* row = SkillDatas.Find(id);
    return row ? *row : nullptr;
}

} // namespace game
