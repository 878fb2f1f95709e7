// The loader: every column kind survives the trip through the file format,
// rows keep their stored order, and broken tables fail start-up by name.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "tests/game/ConfigScripts/ConfigTestTables.h"

namespace wh {
namespace {

using test::FakeDesignData;
using test::TableBytes;

// Most tables here are loaded on their own and held by the test, but one case also plants a table
// in the ConfigManager singleton, which would outlive it. Clearing in TearDown keeps it from
// reaching the next test.
class ConfigLoader : public ::testing::Test {
protected:
    void TearDown() override { ConfigManager::Instance().Clear(); }
    FakeDesignData Data;
};

// The numbers sit at the limits of their types: 4294967295 is the largest UInt key, -2147483648
// the smallest Int and 255 the largest Byte. A cell read with the wrong sign or width would show
// up here.
TEST_F(ConfigLoader, EveryColumnKindRoundTrips) {
    // UInt, Int, Float, Text and localized text (NPCData), Byte (SkillData), Bool (GroupData).
    Data.Set("NPCData", {{{"ID", "4294967295"}, {"NPCType", "-2147483648"}, {"UnlockPlay", "-1.5e30"},
                          {"ShowScale", "0.1"}, {"Icon", "hero_11"}, {"Name_CNSimplified", "简"},
                          {"Name_CNTraditional", "繁體"}, {"Name_EN", "Knight"}}});
    Data.Set("SkillData", {{{"ID", "3001"}, {"Type", "255"}, {"TargetType", "0"}}});
    Data.Set("GroupData", {{{"ID", "1"}, {"IsBoss", "1"}}, {{"ID", "2"}, {"IsBoss", "0"}}});
    std::string error;
    auto npc = ConfigLoadTool::LoadConfig<NPCDataConfig, NPCData>(&error);
    ASSERT_TRUE(npc) << error;
    const NPCData* row = npc->GetData(4294967295u);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NPCType, std::numeric_limits<std::int32_t>::min());
    // Exact comparison is meant: the text is parsed to a float and stored as one, so the value
    // must come back equal to the literal.
    EXPECT_EQ(row->UnlockPlay, -1.5e30f);
    EXPECT_EQ(row->ShowScale, 0.1f);
    EXPECT_EQ(row->Icon, "hero_11");
    EXPECT_EQ(row->Name_CNSimplified, "简");
    EXPECT_EQ(row->Name_CNTraditional, "繁體");
    EXPECT_EQ(row->Name_EN, "Knight");
    EXPECT_EQ(row->Model, ""); // an absent text reads as empty

    auto skills = ConfigLoadTool::LoadConfig<SkillDataConfig, SkillData>(&error);
    ASSERT_TRUE(skills) << error;
    EXPECT_EQ(skills->GetData(3001)->Type, 255);

    // Group rows look up their units in the manager's GroupNPCData, so that table has to be there
    // before GroupData is loaded alone. An empty one is enough, as these rows name no units.
    ConfigManager::Instance().GroupNPCData = std::make_unique<GroupNPCDataConfig>();
    auto groups = ConfigLoadTool::LoadConfig<GroupDataConfig, GroupData>(&error);
    ASSERT_TRUE(groups) << error;
    EXPECT_TRUE(groups->GetData(1)->IsBoss);
    EXPECT_FALSE(groups->GetData(2)->IsBoss);
}

// The keys 5, 2, 9 are unsorted on purpose: a list built from a sorted map would come out as 2, 5,
// 9.
TEST_F(ConfigLoader, RowsKeepStoredOrderAndTheListIsBuiltOnce) {
    Data.Set("RankDropRateData", {{{"ID", "5"}, {"DropRate", "1"}}, {{"ID", "2"}, {"DropRate", "2"}},
                                  {{"ID", "9"}, {"DropRate", "3"}}});
    auto table = ConfigLoadTool::LoadConfig<RankDropRateDataConfig, RankDropRateData>();
    ASSERT_TRUE(table);
    const auto& list = table->GetDataList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->ID, 5u);
    EXPECT_EQ(list[1]->ID, 2u);
    EXPECT_EQ(list[2]->ID, 9u);
    // The same address on a second call shows that the list is kept in the table and not rebuilt.
    EXPECT_EQ(&table->GetDataList(), &list);
    EXPECT_EQ(table->GetData(2)->DropRate, 2.0f);
    EXPECT_EQ(table->GetData(7), nullptr);
}

// A duplicate key is refused with false and changes neither the stored row nor the count. A null
// row is refused the same way.
TEST_F(ConfigLoader, AddDataKeepsTheFirstRowOfAKey) {
    RankDropRateDataConfig table;
    auto first = std::make_shared<RankDropRateData>();
    first->ID = 3;
    first->DropRate = 1;
    auto second = std::make_shared<RankDropRateData>();
    second->ID = 3;
    second->DropRate = 2;
    EXPECT_TRUE(table.AddData(first));
    EXPECT_FALSE(table.AddData(second));
    EXPECT_FALSE(table.AddData(nullptr));
    EXPECT_EQ(table.GetData(3)->DropRate, 1.0f);
    EXPECT_EQ(table.Count(), 1u);
}

// The table type is SkillLevelConfig and the manager's field is SkillLevelData, but the resource
// path comes from the row class name. Removing the table makes the loader report the path it
// looked for.
TEST_F(ConfigLoader, SkillLevelTableIsReadFromItsRowClassName) {
    EXPECT_EQ(ConfigLoadTool::ResourcePath(SkillLevel::RowClassName), "Config/SkillLevel");
    Data.Remove("SkillLevel");
    std::string error;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((ConfigLoadTool::LoadConfig<SkillLevelConfig, SkillLevel>(&error)));
    EXPECT_NE(error.find("Config/SkillLevel"), std::string::npos) << error;
}

// One way to damage BuffData. Break runs on a complete set of otherwise empty tables, so the
// damaged table is the only cause of failure.
struct BrokenTable {
    const char* Name;
    std::function<void(FakeDesignData&)> Break;
    const char* Reason; ///< a fragment of the message
};

class ConfigManagerFailures : public ::testing::TestWithParam<BrokenTable> {
protected:
    void TearDown() override { ConfigManager::Instance().Clear(); }
};

// The ConstStringData row gives the manager something valid to load, so the null check at the end
// means that it was dropped or never kept. The error must reach both the caller's string and the
// log.
TEST_P(ConfigManagerFailures, NameTheTableAndLoadNothing) {
    FakeDesignData data;
    data.Set("ConstStringData", {{{"ID", "1"}, {"EN", "ok"}}});
    GetParam().Break(data);
    LogCapture log(LogLevel::Error);
    std::string error;
    EXPECT_FALSE(ConfigManager::Instance().LoadConfig(&error));
    EXPECT_NE(error.find("Config/BuffData"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().Reason), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("Config/BuffData", LogLevel::Error));
    // Tables loaded before the broken one are dropped again: nothing is half-loaded.
    EXPECT_EQ(ConfigManager::Instance().ConstStringData, nullptr);
    EXPECT_FALSE(ConfigManager::Instance().Loaded());
}

// The four cases fail at different depths: no bytes at all, a graph cut in half, bytes that are no
// graph, and a well-formed graph of another table's class. Name becomes the test's suffix, so it
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Broken, ConfigManagerFailures,
    ::testing::Values(
        BrokenTable{"Missing", [](FakeDesignData& d) { d.Remove("BuffData"); }, "missing"},
        BrokenTable{"Truncated", [](FakeDesignData& d) { d.Bytes("BuffData").resize(d.Bytes("BuffData").size() / 2); },
                    "not a readable object graph"},
        BrokenTable{"Garbled", [](FakeDesignData& d) { d.SetBytes("BuffData", {0x42, 0x41, 0x44, 0x21}); },
                    "not a readable object graph"},
        BrokenTable{"OtherTable", [](FakeDesignData& d) { d.SetBytes("BuffData", TableBytes("PropData", {})); },
                    "not a Assets.Config.BuffDataConfig"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The file itself decodes here. The failure comes later, from parsing the "x" in a list cell, so
// the message has to name the column as well as the table.
TEST(ConfigManagerLoad, BadListCellFailsItsTable) {
    FakeDesignData data;
    data.Set("NPCData", {{{"ID", "11"}, {"Skill", "3001:x"}}});
    std::string error;
    EXPECT_FALSE(ConfigManager::Instance().LoadConfig(&error));
    EXPECT_NE(error.find("Config/NPCData"), std::string::npos) << error;
    EXPECT_NE(error.find("Skill"), std::string::npos) << error;
    ConfigManager::Instance().Clear();
}

TEST(ConfigManagerLoad, LoadsEveryTableInOrderAndBuildsThePrayPools) {
    FakeDesignData data;
    data.Set("WelfarePrayData", {{{"ID", "1"}, {"PrayType", "2"}, {"MinLevel", "1"}, {"MaxLevel", "9"}}});
    std::string error;
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(&error)) << error;
    const ConfigManager& m = ConfigManager::Instance();
// Expands once per entry of WH_CONFIG_TABLES, so a table added to that list is checked here
// without an edit.
#define WH_EXPECT_LOADED(field, Row) EXPECT_NE(m.field, nullptr) << #field;
    WH_CONFIG_TABLES(WH_EXPECT_LOADED)
#undef WH_EXPECT_LOADED
    EXPECT_EQ(m.WelfarePrayData->Pray10.size(), 1u);
    ConfigManager::Instance().Clear();
}

// A lone "0" or an empty text means no list, but a 0 among other numbers is kept. Empty pieces are
// dropped, so "3,,4" gives 3 and 4.
TEST(ConfigParseCells, NumberLists) {
    struct Case {
        const char* Text;
        std::vector<std::int32_t> Want;
    };
    for (const Case& c : {Case{"0", {}}, Case{"", {}}, Case{"5,0,7", {5, 0, 7}}, Case{"3,4,", {3, 4}},
                          Case{"3,,4", {3, 4}}, Case{"-2", {-2}}}) {
        EXPECT_EQ(ConfigParse::ToIntList(c.Text, ','), c.Want) << c.Text;
    }
    // A negative number in an unsigned list is left out and sets the flag, and parsing goes on:
    // "1,-2,3" still yields 1 and 3.
    bool bad = false;
    EXPECT_EQ(ConfigParse::ToUintList("1,-2,3", ',', &bad), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_TRUE(bad);
}

// Unlike number lists, string lists keep an empty item in the middle and drop only the one after
// the last comma. A lone "0" gives no list at all.
TEST(ConfigParseCells, StringListsAndTexts) {
    EXPECT_FALSE(ConfigParse::ToStringList("0", ','));
    EXPECT_EQ(*ConfigParse::ToStringList("a,,b,", ','), (std::vector<std::string>{"a", "", "b"}));
    // The text holds a backslash with n and then a slash with n. Both spellings become a real line
    // break.
    EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("a\\nb/nc"), "a\nb\nc");
    EXPECT_EQ(ConfigParse::DelQuotationMarks("\"quoted\""), "quoted");
    EXPECT_EQ(ConfigParse::DelQuotationMarks("\""), "");
    // Without an opening quote the text is left alone, closing quote included.
    EXPECT_EQ(ConfigParse::DelQuotationMarks("plain\""), "plain\"");
}

} // namespace
} // namespace wh
