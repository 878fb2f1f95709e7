#pragma once
// Skill and buff tables: unit skills and their levels, buffs, group skills
// and their levels.
#include <cstdint>
#include <vector>

#include "game/ConfigScripts/ConfigBase.h"
#include "game/ConfigScripts/ConfigEnums.h"

namespace wh {

class SkillData : public ConfigDataBase {
    WH_CONFIG_ROW(SkillData)
    ESkillType SkillType = ESkillType::Active;            ///< = Type
    ESkillTargetEnum SkillTarget = ESkillTargetEnum::None; ///< = TargetType
    bool NeedTarget = false;                              ///< isTarget is 1
    void DeserializeMember() override;
};

class SkillDataConfig : public ConfigBase<SkillData> {
public:
    /// The first row in stored order whose ID is `skillID`; a negative id finds nothing.
    SkillData* GetSkillDataByID(std::int32_t skillID) const;
};

/// A unit skill at one level; key skill id * 1000 + level.
class SkillLevel : public ConfigDataBase {
    WH_CONFIG_ROW(SkillLevel)
    float UseRadius = 0; ///< world units: Radius / 1000
    void DeserializeMember() override;
};

class SkillLevelConfig : public ConfigBase<SkillLevel> {
public:
    /// Null for level 0; otherwise the row skillID * 1000 + level.
    SkillLevel* GetSkillLevel(std::uint32_t skillID, std::int32_t level) const;
    /// Number of rows of the skill: its number of levels.
    int GetAllSkillLevelCount(std::uint32_t skillID) const;
};

class BuffData : public ConfigDataBase {
    WH_CONFIG_ROW(BuffData)
    wh::BuffType mBuffType = wh::BuffType::None; ///< = Type
    /// Name and Des in the current language (the cells name localized strings).
    std::string NameText() const { return ConfigLanguage::Shown(Name); }
    std::string DesText() const { return ConfigLanguage::Shown(Des); }
    void DeserializeMember() override;
};

class BuffDataConfig : public ConfigBase<BuffData> {};

class GroupSkillData : public ConfigDataBase {
    WH_CONFIG_ROW(GroupSkillData)
    std::vector<std::int32_t> AIPlay; ///< from aiPlay
    ESkillType mType = ESkillType::Active; ///< = Type
    /// The value line's format in the current language (the cell names a localized string).
    std::string Des3Text() const { return ConfigLanguage::Shown(Des3); }
    void DeserializeMember() override;
};

class GroupSkillDataConfig : public ConfigBase<GroupSkillData> {};

/// A group skill at one level; key group skill id * 1000 + level.
class GroupSkillUpgradeData : public ConfigDataBase {
    WH_CONFIG_ROW(GroupSkillUpgradeData)
    wh::GroupSkillType SkillType = wh::GroupSkillType::None; ///< = GroupSkillType
    ESkillType mType = ESkillType::Active;                   ///< = Type
    void DeserializeMember() override;
};

class GroupSkillUpgradeDataConfig : public ConfigBase<GroupSkillUpgradeData> {
public:
    /// The row id * 1000 + level of the table the ConfigManager holds, or null.
    static GroupSkillUpgradeData* GetSkillUpgradeData(std::uint32_t id, std::int32_t level);
};

} // namespace wh
