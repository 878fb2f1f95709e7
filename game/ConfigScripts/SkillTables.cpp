/*
 * Converts the raw cells of skill, buff and group-skill rows into enums, flags and lists, and
 * finds rows by id or by a composite level key. SkillDataConfig and SkillLevelConfig search their
 * own rows, while the static GetSkillUpgradeData goes through the ConfigManager singleton.
 */
#include "game/ConfigScripts/SkillTables.h"

#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"

namespace wh {

void SkillData::DeserializeMember() {
    SkillType = static_cast<ESkillType>(Type);
    SkillTarget = static_cast<ESkillTargetEnum>(TargetType);
    NeedTarget = isTarget == 1;
}

SkillData* SkillDataConfig::GetSkillDataByID(std::int32_t skillID) const {
    // Must precede the cast below, which would turn -1 into 4294967295, a value that could match a
    // real ID.
    if (skillID < 0) return nullptr;
    for (SkillData* row : GetDataList()) {
        if (row->ID == static_cast<std::uint32_t>(skillID)) return row;
    }
    return nullptr;
}

// A Radius cell of 2500 becomes 2.5.
void SkillLevel::DeserializeMember() { UseRadius = static_cast<float>(Radius) / 1000.0f; }

SkillLevel* SkillLevelConfig::GetSkillLevel(std::uint32_t skillID, std::int32_t level) const {
    if (level == 0) return nullptr;
    // Skill 12 at level 3 reads row 12003.
    return GetData(skillID * 1000u + static_cast<std::uint32_t>(level));
}

int SkillLevelConfig::GetAllSkillLevelCount(std::uint32_t skillID) const {
    int count = 0;
    for (const SkillLevel* row : GetDataList()) {
        // The sign test keeps a negative SkillID from matching a large unsigned id after the cast.
        if (row->SkillID >= 0 && static_cast<std::uint32_t>(row->SkillID) == skillID) ++count;
    }
    return count;
}

void BuffData::DeserializeMember() { mBuffType = static_cast<wh::BuffType>(Type); }

void GroupSkillData::DeserializeMember() {
    Des_CNSimplified = ConfigParse::ReplaceNewLineSymbol(Des_CNSimplified);
    Des_CNTraditional = ConfigParse::ReplaceNewLineSymbol(Des_CNTraditional);
    Des_EN = ConfigParse::ReplaceNewLineSymbol(Des_EN);
    mType = static_cast<ESkillType>(Type);
    bool bad = false;
    AIPlay = ConfigParse::ToIntList(aiPlay, ',', &bad);
    if (bad) ReportBadCell(ID, "aiPlay holds a non-number: \"" + aiPlay + "\"");
}

void GroupSkillUpgradeData::DeserializeMember() {
    SkillType = static_cast<wh::GroupSkillType>(GroupSkillType);
    mType = static_cast<ESkillType>(Type);
}

GroupSkillUpgradeData* GroupSkillUpgradeDataConfig::GetSkillUpgradeData(std::uint32_t id, std::int32_t level) {
    // The table pointer can be unset, in which case the caller gets null just as for a missing
    // row.
    const auto& table = ConfigManager::Instance().GroupSkillUpgradeData;
    return table ? table->GetData(id * 1000u + static_cast<std::uint32_t>(level)) : nullptr;
}

} // namespace wh
