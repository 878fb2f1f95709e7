/*
 * Builds the description of each design table once and hands it out by row class name. Columns
 * come from the shared column macros; what those cannot tell is added by hand in Build: which text
 * cells are lists, which cells name rows of other tables and under what condition, and which texts
 * are shown to a player. ConfigReferences interprets these entries, and the loader decodes tables
 * against the schema that Find returns.
 */
#include "game/ConfigScripts/ConfigSchema.h"

#include <initializer_list>

#include "game/ConfigScripts/ConfigColumns.h"

namespace wh {
namespace {

// The kind token serves here as an enumerator and in WH_CONFIG_FIELD as part of a type alias, so a
// new kind has to exist in both places.
#define WH_SCHEMA_COLUMN(kind, name) ConfigColumn{#name, ConfigColumnKind::kind},
// One localized entry becomes three text columns, in the order WH_CONFIG_READ_LOCALIZED reads
// them. A lookup by column name therefore needs the suffix, as in "Name_EN".
#define WH_SCHEMA_LOCALIZED(name)                                                                                \
    ConfigColumn{#name "_CNSimplified", ConfigColumnKind::Text},                                                 \
        ConfigColumn{#name "_CNTraditional", ConfigColumnKind::Text},                                            \
        ConfigColumn{#name "_EN", ConfigColumnKind::Text},
#define WH_SCHEMA_COLUMNS(Row) std::vector<ConfigColumn>{WH_CONFIG_##Row(WH_SCHEMA_COLUMN, WH_SCHEMA_LOCALIZED)}

ConfigTableSchema Table(std::string row, std::vector<ConfigColumn> columns) {
    ConfigTableSchema t;
    // Has to come before the next line, which moves row away.
    t.TableClass = row + "Config";
    t.RowClass = std::move(row);
    t.Columns = std::move(columns);
    return t;
}

ConfigListCell List(std::string column, ConfigListFormat format, char separator) {
    return {std::move(column), format, separator};
}

// The empty condition column makes ConfigReferences::Applies accept every row.
ConfigReference Ref(std::string column, std::string table) { return {std::move(column), std::move(table), {}, 0}; }

ConfigReference RefWhen(std::string column, std::string table, std::string when, std::int64_t value) {
    return {std::move(column), std::move(table), std::move(when), value};
}

// Takes the reference by value, so it can wrap the result of Ref or RefWhen. The flag lets the
// cell hold either a unit id or unit * 1000 + level.
ConfigReference UnitOrLevel(ConfigReference ref) {
    ref.OrUnitLevel = true;
    return ref;
}

/// Single-language texts a player sees name their localized constant string.
void ShownTexts(ConfigTableSchema& t, std::initializer_list<const char*> columns) {
    for (const char* column : columns) {
        ConfigReference ref = Ref(column, "ConstStringData");
        // With this flag ConfigReferences::Of takes only "#<id>" as a valid text and reports plain
        // text as a problem.
        ref.TextKey = true;
        t.References.push_back(std::move(ref));
    }
}

/// Reward cells (kind, id) name an item, an equipment degree or a hero by their kind.
void RewardRefs(ConfigTableSchema& t, const std::string& kindColumn, const std::string& idColumn) {
    // The numbers are PropType's Prop, Equip and Hero. The three references share one id column
    // but differ in the kind they require, so at most one applies to a row; for other kinds, such
    // as Gold, these add no check of the id.
    t.References.push_back(RefWhen(idColumn, "PropData", kindColumn, 4));
    t.References.push_back(RefWhen(idColumn, "EquipDegreeData", kindColumn, 5));
    t.References.push_back(UnitOrLevel(RefWhen(idColumn, "NPCData", kindColumn, 6)));
}

std::vector<ConfigTableSchema> Build() {
    std::vector<ConfigTableSchema> all;
#define WH_SCHEMA_TABLE(field, Row) all.push_back(Table(#Row, WH_SCHEMA_COLUMNS(Row)));
    // All tables are added before at() hands out references into the vector; a later push_back
    // could reallocate it and leave them dangling.
    WH_CONFIG_TABLES(WH_SCHEMA_TABLE)
#undef WH_SCHEMA_TABLE
    auto at = [&all](std::string_view row) -> ConfigTableSchema& {
        // The name has to match the row class exactly, without the "Config" suffix of the table
        // class.
        for (auto& t : all) {
            if (t.RowClass == row) return t;
        }
        return all.front(); // unreachable: every name below is a table above
    };
    using F = ConfigListFormat;
    {
        auto& t = at("GroupNPCData");
        // The ';' separates the pairs; the comma inside a pair is fixed in ConfigReferences::Of.
        t.Lists = {List("Skill", F::SkillPairs, ';')};
        t.References = {Ref("NPCLevelID", "NPCLevelData"), Ref("Skill", "SkillData")};
    }
    {
        auto& t = at("GroupData");
        // The list entries are what makes the references below work for these text columns: "3,5"
        // then names rows 3 and 5.
        t.Lists = {List("SoldierID", F::UIntList, ','), List("PassiveSkill", F::UIntList, ',')};
        t.References = {Ref("ChiefID", "GroupNPCData"), Ref("SoldierID", "GroupNPCData"),
                        Ref("GS_LevelID_1", "GroupSkillUpgradeData"), Ref("GS_LevelID_2", "GroupSkillUpgradeData"),
                        Ref("GS_LevelID_3", "GroupSkillUpgradeData"), Ref("PassiveSkill", "GroupSkillUpgradeData")};
        for (int slot = 1; slot <= 6; ++slot) {
            t.References.push_back(Ref("Slot_" + std::to_string(slot), "EquipDegreeData"));
        }
    }
    at("LevelData").References = {Ref("AwardID", "DropData"), Ref("FirstAwardID", "DropData"),
                                  UnitOrLevel(Ref("EnimyHero", "NPCData"))};
    {
        auto& t = at("NPCData");
        // The two lists use different separators, ':' and ','. Action has a list format but no
        // reference, so its numbers are not taken as row ids.
        t.Lists = {List("Skill", F::UIntList, ':'), List("Action", F::IntList, ',')};
        // PreID points back into the same table, and a 0 there names no row. UnlockPropID counts
        // only in rows whose UnlockType is 6.
        t.References = {Ref("Skill", "SkillData"), Ref("PreID", "NPCData"),
                        RefWhen("UnlockPropID", "PropData", "UnlockType", 6)};
    }
    at("SkillLevel").References = {Ref("SkillID", "SkillData"), Ref("CastSelfBuffID", "BuffData"),
                                   Ref("BuffID", "BuffData"), Ref("SelfBuffID", "BuffData")};
    {
        auto& t = at("RankData");
        t.Lists = {List("AllNPCType", F::UIntList, ','), List("AllNPCTypeRate", F::IntList, ',')};
        t.References = {Ref("AwardID", "DropData"), Ref("BattleDrop", "DropData"), Ref("AllNPCType", "NPCData")};
    }
    at("GroupSkillData").Lists = {List("aiPlay", F::IntList, ',')};
    at("EquipData").References = {Ref("BaseID", "EquipDegreeData")};
    at("EquipDegreeData").References = {Ref("TargetID", "EquipDegreeData"), Ref("Prop1", "EquipDegreeData"),
                                        Ref("Prop2", "EquipDegreeData"), Ref("ColorType", "EquipColorData")};
    {
        auto& t = at("StoreData");
        // Three reward slots with three references each give nine entries before the price is
        // added.
        for (int k = 1; k <= 3; ++k) {
            RewardRefs(t, "PropType" + std::to_string(k), "PropID" + std::to_string(k));
        }
        // For SpendTypeEnum::Cash (8) the number is the id of a CashData row instead of an amount.
        t.References.push_back(RefWhen("SpendNum", "CashData", "SpendType", 8));
    }
    {
        auto& t = at("TreasureBoxData");
        for (int k = 1; k <= 5; ++k) {
            t.References.push_back(Ref("DropID" + std::to_string(k), "DropData"));
        }
    }
    {
        auto& t = at("DropData");
        for (int k = 1; k <= 6; ++k) {
            RewardRefs(t, "PropType" + std::to_string(k), "PropID" + std::to_string(k));
        }
    }
    RewardRefs(at("SpecialDropData"), "pType", "PropID");
    at("ChapterData").References = {Ref("PreID", "ChapterData"), Ref("AwardID", "DropData")};
    for (const char* task : {"MainTaskData", "DailyTaskData", "AchievementData"}) {
        // The loop name is also the target, so each task's PreID stays within its own table.
        at(task).References = {Ref("PreID", task), Ref("AwardID", "DropData")};
    }
    at("LivenessData").References = {Ref("AwardID", "DropData")};
    for (const char* bubble : {"BubbleFunnyData", "BubbleConditionData", "BubbleBattleData"}) {
        at(bubble).Lists = {List("NPCID", F::UIntList, ',')};
        at(bubble).References = {Ref("NPCID", "NPCData")};
    }
    at("CardData").TableMembers = {"AllCardWeight"};
    at("WelfareSignData").References = {Ref("AwardID", "DropData")};
    {
        auto& t = at("WelfarePrayData");
        t.TableMembers = {"Pray1", "Pray10", "PrayExtra"};
        RewardRefs(t, "PropType", "PropID");
    }
    {
        auto& t = at("WelfareDropData");
        // One cell may name several drops: "3,7" refers to DropData rows 3 and 7.
        t.Lists = {List("AwardID", F::UIntList, ',')};
        t.References = {Ref("AwardID", "DropData")};
    }
    // The shown texts are appended last because the assignments to References above replace the
    // whole list and would discard them.
    ShownTexts(at("LevelData"), {"LevelName", "LevelDes", "EnimyDes", "LevelTip"});
    ShownTexts(at("BuffData"), {"Name", "Des"});
    ShownTexts(at("EquipColorData"), {"Des"});
    ShownTexts(at("EquipData"), {"Des"});
    ShownTexts(at("PropData"), {"Name", "Des"});
    ShownTexts(at("ChapterData"), {"Name", "Des"});
    ShownTexts(at("CardData"), {"Name", "Word"});
    ShownTexts(at("GroupSkillData"), {"Des3"});
    return all;
}

} // namespace

std::string_view ConfigColumnKindName(ConfigColumnKind kind) {
    switch (kind) {
    case ConfigColumnKind::UInt: return "UInt";
    case ConfigColumnKind::Int: return "Int";
    case ConfigColumnKind::Byte: return "Byte";
    case ConfigColumnKind::Float: return "Float";
    case ConfigColumnKind::Bool: return "Bool";
    case ConfigColumnKind::Text: return "Text";
    }
    return "?";
}

// Each stored type matches the C++ type of the ConfigKind alias with the same name, for example
// Single with float and Byte with uint8_t. Changing one side alone would make the stored cell and
// the row's field disagree.
NrbfMemberType ConfigColumnMemberType(ConfigColumnKind kind) {
    switch (kind) {
    case ConfigColumnKind::UInt: return NrbfMemberType::Of(NrbfPrimitive::UInt32);
    case ConfigColumnKind::Int: return NrbfMemberType::Of(NrbfPrimitive::Int32);
    case ConfigColumnKind::Byte: return NrbfMemberType::Of(NrbfPrimitive::Byte);
    case ConfigColumnKind::Float: return NrbfMemberType::Of(NrbfPrimitive::Single);
    case ConfigColumnKind::Bool: return NrbfMemberType::Of(NrbfPrimitive::Boolean);
    case ConfigColumnKind::Text: return NrbfMemberType::String();
    }
    return NrbfMemberType::String();
}

std::string ConfigTableSchema::RowClassFullName() const { return std::string(ConfigSchema::Namespace) + RowClass; }

std::string ConfigTableSchema::TableClassFullName() const {
    return std::string(ConfigSchema::Namespace) + TableClass;
}

int ConfigTableSchema::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < Columns.size(); ++i) {
        if (Columns[i].Name == name) return static_cast<int>(i);
    }
    // Callers have to test for -1 before using the result as an index, as
    // ConfigReferences::Applies does.
    return -1;
}

std::span<const ConfigTableSchema> ConfigSchema::Tables() {
    // Built on the first call and kept until the program ends, so the span and the pointers from
    // Find stay valid.
    static const std::vector<ConfigTableSchema> tables = Build();
    return tables;
}

const ConfigTableSchema& ConfigSchema::TestTable() {
    // Built apart from Build, with columns only: it has no lists or references, and Find needs a
    // separate check for it.
    static const ConfigTableSchema table = Table("TestConfigData", WH_SCHEMA_COLUMNS(TestConfigData));
    return table;
}

const ConfigTableSchema* ConfigSchema::Find(std::string_view rowClass) {
    for (const auto& t : Tables()) {
        if (t.RowClass == rowClass) return &t;
    }
    if (rowClass == TestTable().RowClass) return &TestTable();
    // ConfigLoadTool::LoadConfig turns this null into its "no such table" error.
    return nullptr;
}

} // namespace wh
