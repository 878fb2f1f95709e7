// Group skills (owned levels, the three equipped ones, the passive bonus
// record), the attributes lent by assist slots, and the player's army record.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/GroupColor.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/CommonFunction.h"
#include "game/skills/GroupSkillFactory.h"

namespace game {

namespace {

// Keeps the levels and the equipped list of the group skills, sums the passive ones into a bonus
// record, and builds the record that stands for the player's army. Unlocks and level-ups end in
// FixSkillValue, which empties mGroupSkillBonus and adds up the counting skills again.
// GetSelfGroupData draws on the rest: chief and soldier records, the equip order left by
// GroupSkillUse and GroupSkillUnload, and the sum from GetHeroHelpData. It refills one shared
// object on each call, so holders of an earlier pointer see the new contents.
constexpr std::uint32_t ArmySkillID = 1;      ///< the army's built-in group skill
constexpr std::int32_t ArmySkillLevel = 21;   ///< the level every player army carries it at
constexpr std::int32_t SoldierMaxNPCType = 9; ///< NPC types 0..9 are soldier kinds

const wh::GroupSkillData* GroupSkillRow(std::uint32_t id) {
    const auto& table = wh::ConfigManager::Instance().GroupSkillData;
    return table ? table->GetData(id) : nullptr;
}

// Copies the levels into a new map, so later level-ups of the hero or soldier reach the army
// record only when GetSelfGroupData runs again.
std::shared_ptr<wh::SkillLevelMap> SkillLevelsOf(const FHeroData& record) {
    auto levels = std::make_shared<wh::SkillLevelMap>();
    for (const auto& [skill, level] : record.SkillLevel)
        levels->Set(skill, level);
    return levels;
}

} // namespace

// ---- group skills -------------------------------------------------------------

std::int32_t PlayerData::GetGroupSkillByID(std::uint32_t id) {
    // Reading also unlocks: an id not owned yet is added at level 1 and read back as 1. The result
    // is 0 only when the section is not loaded.
    UnlockGroupSkill(id);
    const std::int32_t* level = groupSkillData ? groupSkillData->GroupSkill.Find(id) : nullptr;
    return level ? *level : 0;
}

void PlayerData::UnlockGroupSkill(std::uint32_t id) {
    if (!groupSkillData) return;
    // Relies on emplace leaving an owned id alone, because GetGroupSkillByID comes through here on
    // each read; an insert that overwrote would throw a level 7 skill back to 1.
    groupSkillData->GroupSkill.emplace(id, 1);
    FixSkillValue();
}

void PlayerData::GroupSkillLevelUp(std::uint32_t id) {
    std::int32_t* level = groupSkillData ? groupSkillData->GroupSkill.Find(id) : nullptr;
    if (!level) {
        wh::Log::Error("group skill " + std::to_string(id) + " is not owned; no level-up");
        return;
    }
    ++*level;
    SaveGroupSkillData();
    FixSkillValue();
    RedPointManager::RecountGroupSkill();
}

bool PlayerData::GroupSkillUse(std::uint32_t id) {
    if (!groupSkillData) return false;
    auto& used = groupSkillData->CurUseGroupSkill;
    // Refuses a full list or an id already in it, so the event below fires only when the list
    // changed.
    if (used.size() >= PlayerDataGroupSkill::MaxEquipped || GroupSkillIsUsing(id)) return false;
    used.push_back(id);
    eventUpdateGroupSkillUsing.Invoke();
    return true;
}

void PlayerData::GroupSkillUnload(std::uint32_t id) {
    if (groupSkillData) {
        auto& used = groupSkillData->CurUseGroupSkill;
        // std::remove keeps the order of the others, which matters since GetSelfGroupData adds
        // equipped skills in list order: 5, 8, 9 without 8 is 5, 9.
        used.erase(std::remove(used.begin(), used.end(), id), used.end());
    }
    eventUpdateGroupSkillUsing.Invoke();
}

bool PlayerData::GroupSkillIsUsing(std::uint32_t id) const {
    if (!groupSkillData) return false;
    const auto& used = groupSkillData->CurUseGroupSkill;
    return std::find(used.begin(), used.end(), id) != used.end();
}

void PlayerData::FixSkillValue() {
    // Without this the upgrade rows would pile up on the previous sum at each call. It comes
    // before the null check, so a missing section leaves an empty bonus, not a stale one.
    ClearSkillValue();
    if (!groupSkillData || !baseData) return;
    for (const auto& [id, level] : groupSkillData->GroupSkill) {
        // With a row, a skill counts if it is a Buff and its UnlockGrade is not above RankLV:
        // grade 5 counts at rank 5, not at rank 4. A change of rank shows in the bonus only after
        // the next call.
        const wh::GroupSkillData* row = GroupSkillRow(id);
        // The built-in skill has no row of its own; its level rows still apply.
        const bool counts =
            row ? row->mType == wh::ESkillType::Buff &&
                      static_cast<std::int64_t>(row->UnlockGrade) <= std::int64_t(baseData->RankLV)
                : id == ArmySkillID;
        if (counts)
            GroupSkillFactory::CreateGroupSkill(
                mGroupSkillBonus, wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(id, level));
    }
}

void PlayerData::ClearSkillValue() {
    mGroupSkillBonus.Clear();
}

// ---- assist slots and the army ----------------------------------------------------

wh::AttributeData PlayerData::GetHeroHelpData() const {
    wh::AttributeData sum;
    if (!helpData) return sum;
    const auto& helpTable = wh::ConfigManager::Instance().HeroHelpData;
    for (const auto& [slotId, slot] : helpData->HelpData) {
        if (!slot || slot->HeroUID == 0) continue;
        FHeroData* hero = GetHeroByUID(slot->HeroUID);
        const wh::NPCData* npc = hero ? CommonFunction::GetNPCData(hero->HeroID) : nullptr;
        // Slot and level make one row id: with the multiplier of 1000, slot 2 at level 3 gives row
        // 2003.
        const std::uint32_t rowId = slot->SlotID * CommonFunction::IdMultiplier + std::uint32_t(slot->SlotLv);
        const wh::HeroHelpData* row = helpTable ? helpTable->GetData(rowId) : nullptr;
        // A slot whose hero or rows are missing lends nothing.
        if (!hero || !npc || !row) {
            wh::Log::Error("assist slot " + std::to_string(slot->SlotID) + " lends nothing: hero " +
                           std::to_string(slot->HeroUID) + " or row " + std::to_string(rowId) +
                           " is missing");
            continue;
        }
        // HelpAdd counts in ten-thousandths: 1500 lends 15% of the hero's attributes.
        sum =
            sum + CommonFunction::HeroAttribute(*hero, *npc) * (static_cast<float>(row->HelpAdd) / 10000.0f);
    }
    return sum;
}

std::shared_ptr<wh::GroupData> PlayerData::GetSelfGroupData() {
    if (!selfGroupData) selfGroupData = std::make_shared<wh::GroupData>();
    wh::GroupData& army = *selfGroupData;

    // The chief and its six slots.
    FHeroData* chief = GetHeroByUID(CurUseHeroUID());
    if (!chief)
        wh::Log::Error("the army's chief " + std::to_string(CurUseHeroUID()) + " is not an owned hero");
    // When the chief is not found, CurUseHeroID falls back to StartHeroID, so ChiefData is still
    // filled, with that hero at level 1.
    army.ChiefData =
        chief ? std::make_shared<wh::GroupNPCData>(CurUseHeroID(), chief->Level, SkillLevelsOf(*chief))
              : std::make_shared<wh::GroupNPCData>(CurUseHeroID(), 1);
    auto props = std::make_shared<std::array<wh::SlotData, 6>>();
    if (chief) {
        // Slots run from 1 but the array from 0, so slot 1 lands in index 0; SlotCount must not
        // exceed the six entries. An empty slot keeps a default SlotData.
        for (std::int32_t slot = 1; slot <= FHeroData::SlotCount; ++slot) {
            const std::shared_ptr<FEquipData> piece = GetEquipByUID(chief->GetEquipUid(slot));
            if (piece)
                (*props)[std::size_t(slot - 1)] =
                    wh::SlotData(piece->DegreeID, chief->GetSlotLevel(piece->SlotType));
        }
    }
    army.ChiefProps = props;

    army.GroupName = CommonFunction::GetConstString(79);
    if (const GroupColor* palette = GroupColor::Instance()) {
        army.GroupColor = palette->GroupColor_Self();
        army.GroupColor_MSG = palette->GroupColorMsg_Self();
    }

    // Soldiers: every soldier kind of the unit table, in table order.
    if (army.SoldierData)
        army.SoldierData->clear();
    else
        army.SoldierData = std::make_shared<wh::SoldierMap>();
    if (const auto& npcs = wh::ConfigManager::Instance().NPCData) {
        for (const wh::NPCData* row : npcs->GetDataList()) {
            if (row->NPCType > SoldierMaxNPCType) continue;
            const FHeroData* soldier = GetSoldierData(row->ID);
            if (!soldier) continue;
            army.SoldierData->Set(row->ID, std::make_shared<wh::GroupNPCData>(row->ID, soldier->Level,
                                                                              SkillLevelsOf(*soldier)));
        }
    }

    // Group skills: equipped ones in equip order, then the unlocked non-active
    // ones, then the built-in skill; an id met twice keeps its first level.
    if (army.GroupSkill)
        army.GroupSkill->clear();
    else
        army.GroupSkill = std::make_shared<wh::GroupSkillMap>();
    if (groupSkillData && baseData) {
        // Equipped skills go in without the type and rank checks of the next loop; an equipped id
        // that has no owned level is left out.
        for (std::uint32_t id : groupSkillData->CurUseGroupSkill)
            if (const std::int32_t* level = groupSkillData->GroupSkill.Find(id))
                army.GroupSkill->Add(id, *level);
        for (const auto& [id, level] : groupSkillData->GroupSkill) {
            const wh::GroupSkillData* row = GroupSkillRow(id);
            if (row && row->mType != wh::ESkillType::Active &&
                static_cast<std::int64_t>(row->UnlockGrade) <= std::int64_t(baseData->RankLV))
                army.GroupSkill->Add(id, level);
        }
    }
    // Added last and outside the check above, so the army has this skill even without loaded
    // sections; if it is equipped and owned at level 3, it stays at 3 instead of 21.
    army.GroupSkill->Add(ArmySkillID, ArmySkillLevel);

    army.HelpAttrData = GetHeroHelpData();
    return selfGroupData;
}

} // namespace game
