#pragma once
// Unit and army tables: units (heroes and soldier kinds), their levels, the
// units of prepared armies with their skill levels, and the armies.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/ConfigBase.h"
#include "game/ConfigScripts/OrderedMap.h"
#include "game/ConfigScripts/SlotData.h"

namespace wh {

/// A unit: a hero (NPCType 100) or a soldier kind (NPCType below 10).
class NPCData : public ConfigDataBase {
    WH_CONFIG_ROW(NPCData)
    std::vector<std::uint32_t> Skills;   ///< from Skill, ":"-separated skill ids
    std::vector<std::int32_t> ShowActions; ///< from Action, ","-separated preview animation indices
    void DeserializeMember() override;
};

class NPCDataConfig : public ConfigBase<NPCData> {
public:
    /// The first row whose PreID is `curunlock`: the hero offered after it.
    NPCData* GetNextUnlockHero(std::uint32_t curunlock) const;
    /// Rows shown in the hero list (Inlist 1), in stored order.
    std::vector<NPCData*> GetAllHeroInlist() const;
};

/// A unit's stats at one level; key unit id * 1000 + level.
class NPCLevelData : public ConfigDataBase {
    WH_CONFIG_ROW(NPCLevelData)
};

class NPCLevelDataConfig : public ConfigBase<NPCLevelData> {};

using SkillLevelMap = OrderedMap<std::uint32_t, std::int32_t>; ///< skill id -> level

/// A unit at a level with its skill levels: a row of the army-unit table, or a unit entry of an army.
class GroupNPCData : public ConfigDataBase {
    WH_CONFIG_ROW(GroupNPCData)
    std::uint32_t NPCID = 0;  ///< NPCLevelID / 1000
    std::int32_t NPCLevel = 0; ///< NPCLevelID mod 1000
    std::shared_ptr<SkillLevelMap> SkillLevel = std::make_shared<SkillLevelMap>(); ///< from Skill; shared by copies

    GroupNPCData() = default;
    GroupNPCData(std::uint32_t npcid, std::int32_t lv);
    /// Shares `skill` (not a copy).
    GroupNPCData(std::uint32_t npcid, std::int32_t lv, std::shared_ptr<SkillLevelMap> skill);
    /// A copy that takes NPCLevelID and the skill map (shared) of `data`.
    static std::shared_ptr<GroupNPCData> CopyOf(const GroupNPCData& data);

    /// The level of skill `id`, 0 when the unit lacks it.
    std::int32_t GetSkillLvByID(std::uint32_t id) const;
    void DeserializeMember() override;
};

class GroupNPCDataConfig : public ConfigBase<GroupNPCData> {};

using SoldierMap = OrderedMap<std::uint32_t, std::shared_ptr<GroupNPCData>>; ///< unit id -> soldier entry
using GroupSkillMap = OrderedMap<std::uint32_t, std::int32_t>;                 ///< group skill id -> level

/// A prepared army: chief, six equipment slots, soldier kinds, group skills, assist bonus.
class GroupData : public ConfigDataBase {
    WH_CONFIG_ROW(GroupData)
    std::shared_ptr<GroupNPCData> ChiefData;                 ///< the chief's row (shared); null when missing
    std::shared_ptr<std::array<SlotData, 6>> ChiefProps;    ///< slots 1 to 6
    std::vector<std::uint32_t> AllSoldier;                   ///< from SoldierID
    std::shared_ptr<SoldierMap> SoldierData = std::make_shared<SoldierMap>();
    std::shared_ptr<GroupSkillMap> GroupSkill = std::make_shared<GroupSkillMap>();
    std::string GroupName;         ///< set by the battle
    glm::vec4 GroupColor{1.0f};    ///< set by the battle
    glm::vec4 GroupColor_MSG{1.0f}; ///< set by the battle: colour of the name in messages
    std::optional<AttributeData> HelpAttrData; ///< the assist bonus; absent on copies
    std::int32_t EmbattleIdx = 0;  ///< formation index; nothing assigns it

    GroupData() = default;
    /// A copy sharing exactly ChiefData, ChiefProps and GroupSkill (the same
    /// objects), with its own soldier map holding the same soldier entries,
    /// and taking GroupName and GroupColor; all else zero.
    static std::shared_ptr<GroupData> CopyOf(const GroupData& data);

    /// The soldier entry of unit `npcid`; adds a level-1 entry first when the army has none.
    std::shared_ptr<GroupNPCData> GetSoldierData(std::uint32_t npcid);
    void DeserializeMember() override;
};

class GroupDataConfig : public ConfigBase<GroupData> {
public:
    /// A copy of a random row of `level` (uniform in stored order); the last row's copy when none has it.
    std::shared_ptr<GroupData> GetGroupDataByLevel(std::int32_t level) const;
    /// Logs every chief slot whose degree or strengthen row is missing; returns how many were logged.
    int CheckConfig() const;
};

} // namespace wh
