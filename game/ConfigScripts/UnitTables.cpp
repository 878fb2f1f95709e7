/*
 * Builds units and armies from their table rows: cells are split into skill lists and maps, and
 * ids are resolved into shared pointers to other rows. GroupData resolves its chief and soldiers
 * through the ConfigManager while it is being deserialized, so the GroupNPCData table has to be
 * loaded first. GetGroupDataByLevel then hands out copies, and GetSoldierData may extend a copy's
 * soldier map. CheckConfig is a separate pass that follows each slot through the equipment tables
 * and counts what it cannot resolve.
 */
#include "game/ConfigScripts/UnitTables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"

namespace wh {
namespace {

constexpr std::uint32_t LevelIdMultiplier = 1000; // composite ids: owner * 1000 + level

// Reports a bad cell under the row's key and column name but still returns the parsed list, so
// loading goes on.
std::vector<std::uint32_t> UintList(const ConfigDataBase& row, const std::string& cell, char separator,
                                    const char* column) {
    bool bad = false;
    auto list = ConfigParse::ToUintList(cell, separator, &bad);
    if (bad) ConfigDataBase::ReportBadCell(row.Key(), std::string(column) + " holds a non-number: \"" + cell + "\"");
    return list;
}

} // namespace

void NPCData::DeserializeMember() {
    Skills = UintList(*this, Skill, ':', "Skill");
    bool bad = false;
    ShowActions = ConfigParse::ToIntList(Action, ',', &bad);
    if (bad) ReportBadCell(ID, "Action holds a non-number: \"" + Action + "\"");
}

// Follows the unlock chain one step: the result is the first row naming curunlock as its
// predecessor, and null means nothing follows it.
NPCData* NPCDataConfig::GetNextUnlockHero(std::uint32_t curunlock) const {
    for (NPCData* row : GetDataList()) {
        if (row->PreID == curunlock) return row;
    }
    return nullptr;
}

std::vector<NPCData*> NPCDataConfig::GetAllHeroInlist() const {
    std::vector<NPCData*> out;
    for (NPCData* row : GetDataList()) {
        if (row->Inlist == 1) out.push_back(row);
    }
    return out;
}

GroupNPCData::GroupNPCData(std::uint32_t npcid, std::int32_t lv)
    : GroupNPCData(npcid, lv, std::make_shared<SkillLevelMap>()) {}

// Unit 105 at level 7 gets NPCLevelID 105007. Levels must stay below 1000, or the id would decode
// as another unit. A null skill map is replaced by an empty one; a given map is shared with the
// caller, not cloned.
GroupNPCData::GroupNPCData(std::uint32_t npcid, std::int32_t lv, std::shared_ptr<SkillLevelMap> skill) {
    NPCID = npcid;
    NPCLevel = lv;
    NPCLevelID = npcid * LevelIdMultiplier + static_cast<std::uint32_t>(lv);
    SkillLevel = skill ? std::move(skill) : std::make_shared<SkillLevelMap>();
}

// The skill map is shared with the source, so a change made through either object shows in both.
// NPCID and NPCLevel are decoded again from NPCLevelID rather than copied, which makes that id the
// authority. Other columns keep their defaults.
std::shared_ptr<GroupNPCData> GroupNPCData::CopyOf(const GroupNPCData& data) {
    auto copy = std::make_shared<GroupNPCData>();
    copy->NPCLevelID = data.NPCLevelID;
    copy->SkillLevel = data.SkillLevel;
    copy->NPCID = data.NPCLevelID / LevelIdMultiplier;
    copy->NPCLevel = static_cast<std::int32_t>(data.NPCLevelID % LevelIdMultiplier);
    return copy;
}

// Returns 0 for a skill the unit lacks, and also when there is no map.
std::int32_t GroupNPCData::GetSkillLvByID(std::uint32_t id) const {
    const std::int32_t* lv = SkillLevel ? SkillLevel->Find(id) : nullptr;
    return lv ? *lv : 0;
}

void GroupNPCData::DeserializeMember() {
    SkillLevel = std::make_shared<SkillLevelMap>();
    // The cell holds id,level pairs split by semicolons: "301,2;302,1" gives skill 301 level 2 and
    // skill 302 level 1. Parts after the second are ignored.
    if (auto pairs = ConfigParse::ToStringList(Skill, ';')) {
        for (const auto& item : *pairs) {
            const auto parts = ConfigParse::ToStringList(item, ',');
            if (!parts || parts->size() < 2) continue; // a lone item is no pair
            const auto id = ConfigParse::ParseUint((*parts)[0]);
            const auto lv = ConfigParse::ParseInt((*parts)[1]);
            // Only the faulty pair is dropped; the rest of the cell still loads.
            if (!id || !lv) {
                ReportBadCell(ID, "Skill holds a pair that is not two numbers: \"" + item + "\"");
                continue;
            }
            // Add refuses a present key, so the first pair wins: "301,2;301,5" keeps level 2.
            if (!SkillLevel->Add(*id, *lv)) {
                ReportBadCell(ID, "Skill names skill " + std::to_string(*id) + " twice");
            }
        }
    }
    NPCID = NPCLevelID / LevelIdMultiplier;
    NPCLevel = static_cast<std::int32_t>(NPCLevelID % LevelIdMultiplier);
}

// Only the members assigned here carry over; the copy's ID, for one, does not come from the
// source. Chief, slots and group skills stay shared with the source, and so do the soldier entries
// inside the new map, so editing one of them in place reaches the design row.
std::shared_ptr<GroupData> GroupData::CopyOf(const GroupData& data) {
    auto copy = std::make_shared<GroupData>();
    copy->ChiefData = data.ChiefData;
    copy->ChiefProps = data.ChiefProps;
    copy->GroupName = data.GroupName;
    copy->GroupColor = data.GroupColor;
    // The soldier map is the copy's own: a battle adds kinds to its army
    // (GetSoldierData), which must not reach the shared design row.
    copy->SoldierData = std::make_shared<SoldierMap>(data.SoldierData ? *data.SoldierData : SoldierMap{});
    copy->GroupSkill = data.GroupSkill;
    return copy;
}

// Finds or creates: a missing kind is added at level 1 with no skills and stored, so later calls
// return that same entry.
std::shared_ptr<GroupNPCData> GroupData::GetSoldierData(std::uint32_t npcid) {
    if (!SoldierData) SoldierData = std::make_shared<SoldierMap>();
    if (auto* found = SoldierData->Find(npcid)) return *found;
    auto entry = std::make_shared<GroupNPCData>(npcid, 1);
    SoldierData->Add(npcid, entry);
    return entry;
}

void GroupData::DeserializeMember() {
    AllSoldier = UintList(*this, SoldierID, ',', "SoldierID");
    GroupSkill = std::make_shared<GroupSkillMap>();
    // Splits a level id, so 4003 is group skill 4 at level 3. Zero marks an unused column and is
    // skipped.
    auto addSkill = [this](std::uint32_t levelId) {
        if (levelId == 0) return;
        const std::uint32_t id = levelId / LevelIdMultiplier;
        if (!GroupSkill->Add(id, static_cast<std::int32_t>(levelId % LevelIdMultiplier))) {
            ReportBadCell(ID, "names group skill " + std::to_string(id) + " twice");
        }
    };
    // The three columns go in before the passive list: the first entry wins when a skill is
    // repeated, and the map enumerates in this order.
    addSkill(GS_LevelID_1);
    addSkill(GS_LevelID_2);
    addSkill(GS_LevelID_3);
    for (std::uint32_t levelId : UintList(*this, PassiveSkill, ',', "PassiveSkill")) addSkill(levelId);

    // Without the unit table the chief is null and the soldier map stays empty.
    const GroupNPCDataConfig* units = ConfigManager::Instance().GroupNPCData.get();
    ChiefData = units ? units->GetShared(ChiefID) : nullptr;
    SoldierData = std::make_shared<SoldierMap>();
    for (std::uint32_t id : AllSoldier) {
        auto row = units ? units->GetShared(id) : nullptr;
        if (!row) continue;
        const std::uint32_t npcid = row->NPCLevelID / LevelIdMultiplier;
        // Soldiers are keyed by kind, not by level, so 105001 and 105002 collide on 105. The first
        // listed stays and the other is logged.
        if (SoldierData->Contains(npcid)) {
            Log::Info("错误id = " + std::to_string(ID) + "  , key = " + std::to_string(row->NPCLevelID));
            continue;
        }
        SoldierData->Add(npcid, row);
    }
    ChiefProps = std::make_shared<std::array<SlotData, 6>>(std::array<SlotData, 6>{
        SlotData(Slot_1, SlotLevel_1), SlotData(Slot_2, SlotLevel_2), SlotData(Slot_3, SlotLevel_3),
        SlotData(Slot_4, SlotLevel_4), SlotData(Slot_5, SlotLevel_5), SlotData(Slot_6, SlotLevel_6)});
    // The cells are converted to float for AttributeData.
    HelpAttrData = AttributeData(static_cast<float>(HelpAttack), static_cast<float>(HelpDefence),
                                 static_cast<float>(HelpHP), 0, 0, 0);
}

std::shared_ptr<GroupData> GroupDataConfig::GetGroupDataByLevel(std::int32_t level) const {
    const auto& rows = GetDataList();
    if (rows.empty()) return nullptr; // the shipped table always holds armies; an empty one has none to copy
    std::vector<GroupData*> candidates;
    for (GroupData* row : rows) {
        if (row->GroupLevel == level) candidates.push_back(row);
    }
    // When no army has the requested level, the last stored row stands in. Both paths return a
    // copy, so the caller can add soldier kinds without changing the table.
    if (candidates.empty()) return GroupData::CopyOf(*rows.back());
    const int pick = Random::Global().Range(0, static_cast<int>(candidates.size()));
    return GroupData::CopyOf(*candidates[static_cast<std::size_t>(pick)]);
}

// Run it once the equipment tables are loaded, since an unset table makes every lookup in it fail.
// Each slot adds at most one to the result.
int GroupDataConfig::CheckConfig() const {
    const ConfigManager& config = ConfigManager::Instance();
    int logged = 0;
    for (const GroupData* row : GetDataList()) {
        if (!row->ChiefProps) continue;
        for (const SlotData& slot : *row->ChiefProps) {
            const EquipDegreeData* degree =
                config.EquipDegreeData ? config.EquipDegreeData->GetData(slot.DegreeID) : nullptr;
            if (!degree) {
                Log::Error(std::to_string(row->ID) + "   配置错误  degeeid = " + std::to_string(slot.DegreeID));
                ++logged;
                continue;
            }
            // The strengthen row of the degree at the slot's level, capped by its colour and stars.
            const EquipColorData* color =
                config.EquipColorData ? config.EquipColorData->GetData(static_cast<std::uint32_t>(degree->ColorType))
                                      : nullptr;
            const EquipLevelData* level = nullptr;
            if (color && degree->StarNum >= 0) {
                // MaxLevel has six entries, so a StarNum of 7 uses index 5. The test above has
                // already excluded negative values, which the cast would make huge.
                const std::size_t star = std::min<std::size_t>(static_cast<std::size_t>(degree->StarNum), 5);
                const float cap = static_cast<float>(color->MaxLevel[star]);
                // With a cap of 20, a slot at level 35 is checked as level 20; LevelType 3 then
                // looks up row 3020. The slot itself keeps 35.
                const auto effective = static_cast<std::uint32_t>(std::min(cap, static_cast<float>(slot.Level)));
                level = config.EquipLevelData
                            ? config.EquipLevelData->GetData(degree->LevelType * LevelIdMultiplier + effective)
                            : nullptr;
            }
            // Catches a missing colour, a negative star count and an absent strengthen row alike,
            // since each leaves level null.
            if (!level) {
                Log::Error(std::to_string(row->ID) + "   配置错误  degeeid = " + std::to_string(slot.DegreeID) +
                           "  , level =" + std::to_string(slot.Level));
                ++logged;
            }
        }
    }
    return logged;
}

} // namespace wh
