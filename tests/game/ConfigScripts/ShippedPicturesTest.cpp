// Every picture the game names is in the built asset tree: the design
// tables' picture columns (read from the loaded tables, column by column, so
// a new table or row is covered as it is added), the quality frames the
// tables and the code ask for, the code's own icons and the layouts' sprites.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigColumns.h"
#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/framework/ColorType.h"
#include "game/framework/GlobalConst.h"
#include "game/ui/progression/HeroUI.h"

namespace wh {
namespace {

namespace fs = std::filesystem;

// Collects picture names from the design tables, the code and the layouts, then checks that each
// has a PNG in the Image folder of the asset tree. The tables are loaded once for the suite into
// the shared ConfigManager, and each test stops in SetUp if that failed. The collecting methods
// put each name into Names together with the place that uses it, so they must run before
// ExpectAllPresent, which sees nothing else. Names is a member of the fixture object, so each test
// starts with an empty list.
const fs::path Assets{WARHOST_TEST_ASSETS};

/// A PNG of some size: the signature and a non-empty IHDR.
bool IsPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Just enough for the check: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then
    // width and height of 4 each. A missing file or one shorter than this fails the read and is no
    // picture.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != signature[i]) return false;
    // PNG stores its numbers with the high byte first, so the bytes 0, 0, 1, 0 give 256.
    auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return std::string_view(reinterpret_cast<const char*>(head + 12), 4) == "IHDR" && word(16) > 0 && word(20) > 0;
}

class ShippedPictures : public ::testing::Test {
protected:
    // The root has to be set before LoadConfig, which reads from it. A failed load is only
    // recorded here, and SetUp then reports it for each test.
    static void SetUpTestSuite() {
        OldRoot = ConfigLoadTool::AssetRoot();
        ConfigLoadTool::SetAssetRoot(WARHOST_TEST_ASSETS);
        LoadError.clear();
        Loaded = ConfigManager::Instance().LoadConfig(&LoadError);
    }
    static void TearDownTestSuite() {
        ConfigManager::Instance().Clear();
        ConfigLoadTool::SetAssetRoot(OldRoot);
    }
    // A fatal failure in SetUp skips the test body, so the bodies may use the manager's tables
    // without checking the load again.
    void SetUp() override { ASSERT_TRUE(Loaded) << LoadError; }

    /// Records that `where` names the picture "Image/<name>".
    void Named(const std::string& name, const std::string& where) { Names.emplace(name, where); }

    /// One stored cell: the picture columns ("Icon", "Icon_<language>") name
    /// a picture unless empty or "0"; "ColorType" names the frame "color_<n>".
    template <class T>
    void Cell(const char* table, std::string_view column, std::uint32_t id, const T& value) {
        // Reads like "PropData 1101 Icon". The column stands last after a space, and the first
        // test finds columns by that ending.
        const std::string where = std::string(table) + " " + std::to_string(id) + " " + std::string(column);
        // Chosen at compile time, so a cell of any type can be passed in: what is neither text nor
        // an integer is ignored without needing a conversion.
        if constexpr (std::is_same_v<T, std::string>) {
            if ((column == "Icon" || column.substr(0, 5) == "Icon_") && !ConfigParse::StringIsNull(value))
                Named(value, where);
        } else if constexpr (std::is_integral_v<T>) {
            if (column == "ColorType") Named("color_" + std::to_string(value), where);
        }
    }

    // WH_CONFIG_TABLES applies the table macro to each table, and WH_CONFIG_<Row> applies one of
    // two macros to each column of that row type. The column macros use the names table and row,
    // so they work only inside the loop of WH_PICTURE_TABLE.
    void NameTablePictures() {
        const ConfigManager& data = ConfigManager::Instance();
#define WH_PICTURE_COLUMN(kind, name) Cell(table, #name, row->ID, row->name);
// One localized column is stored as three members, so a localized Icon is passed on as
// Icon_CNSimplified, Icon_CNTraditional and Icon_EN, which Cell knows by their "Icon_" start.
#define WH_PICTURE_LOCALIZED(name)                                                                               \
    Cell(table, #name "_CNSimplified", row->ID, row->name##_CNSimplified);                                       \
    Cell(table, #name "_CNTraditional", row->ID, row->name##_CNTraditional);                                     \
    Cell(table, #name "_EN", row->ID, row->name##_EN);
// A table that is not loaded is skipped without a failure.
#define WH_PICTURE_TABLE(field, Row)                                                                             \
    if (data.field)                                                                                              \
        for (const auto* row : data.field->GetDataList()) {                                                      \
            const char* table = #Row;                                                                            \
            WH_CONFIG_##Row(WH_PICTURE_COLUMN, WH_PICTURE_LOCALIZED)                                             \
        }
        WH_CONFIG_TABLES(WH_PICTURE_TABLE)
#undef WH_PICTURE_TABLE
#undef WH_PICTURE_LOCALIZED
#undef WH_PICTURE_COLUMN
    }

    void NameCodePictures() {
        for (const char* icon : {GlobalConst::ICON_GOLD, GlobalConst::ICON_GEM, GlobalConst::ICON_VIT,
                                 GlobalConst::ICON_GRADEEXP, GlobalConst::ICON_SPECIAL})
            Named(icon, "GlobalConst");
        // ICON_RANKEXP picks one of the two by the language.
        Named("icon_Rank_CN", "GlobalConst::ICON_RANKEXP");
        Named("icon_Rank_EN", "GlobalConst::ICON_RANKEXP");
        // The colours are listed by hand; a new ColorType value has to be added here to have its
        // frame checked.
        for (ColorType c : {ColorType::None, ColorType::Green, ColorType::Blue, ColorType::Purple, ColorType::Yellow,
                            ColorType::Orange, ColorType::Hero})
            Named(Format(GlobalConst::ICON_COLOR, static_cast<int>(c)), "ColorType");
        // The hero screen's badge of each hero's kind.
        for (const NPCData* npc : ConfigManager::Instance().NPCData->GetDataList())
            if (npc && npc->NPCType == 100)
                Named(Format(game::HeroUI::HeroTypeSprite, npc->EquipType),
                      "HeroUI::HeroTypeSprite, NPCData " + std::to_string(npc->ID));
    }

    /// Every "sprite" field of every layout in the tree that names an "Image/" picture.
    void NameLayoutPictures() {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(Assets))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            // With exceptions turned off, a bad file gives a discarded value. It is reported and
            // passed over, so the remaining files are still checked. Every .json file in the tree
            // goes through here, whether it is a layout or not.
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (doc.is_discarded()) {
                ADD_FAILURE() << file.generic_string() << " is no JSON";
                continue;
            }
            Walk(doc, fs::relative(file, Assets).generic_string());
        }
    }
    // Visits every object and array at any depth. A "sprite" member counts only if it is a string,
    // and scalar values end the recursion.
    void Walk(const nlohmann::json& node, const std::string& where) {
        if (node.is_object()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (it.key() == "sprite" && it.value().is_string()) {
                    std::string value = it.value().get<std::string>();
                    // "Image/icon.png" and plain "icon" both become "icon", the form in which the
                    // tables name pictures. What still holds a slash afterwards lies in another
                    // folder and is left out.
                    if (value.rfind("Image/", 0) == 0) value.erase(0, 6);
                    if (value.size() > 4 && value.compare(value.size() - 4, 4, ".png") == 0) value.resize(value.size() - 4);
                    if (!value.empty() && value.find('/') == std::string::npos) Named(value, where);
                }
                Walk(it.value(), where);
            }
        } else if (node.is_array()) {
            for (const auto& item : node) Walk(item, where);
        }
    }

    void ExpectAllPresent() {
        int missing = 0;
        // Goes through uses, not distinct pictures: one missing picture named by three rows counts
        // as three. Only the first 20 are printed, and the last line gives the full count.
        for (const auto& [name, where] : Names)
            if (!IsPicture(Assets / "Image" / (name + ".png")))
                if (++missing <= 20) ADD_FAILURE() << "Image/" << name << " (named by " << where << ") is not in the built tree";
        EXPECT_EQ(missing, 0) << "pictures named but not built";
    }

    static fs::path OldRoot;
    static std::string LoadError;
    static bool Loaded;
    // A multimap, so that every place naming the same picture is kept for the messages.
    std::multimap<std::string, std::string> Names;
};
fs::path ShippedPictures::OldRoot;
std::string ShippedPictures::LoadError;
bool ShippedPictures::Loaded = false;

TEST_F(ShippedPictures, EveryPictureTheTablesNameIsBuilt) {
    NameTablePictures();
    // Plain, localized and colour columns were all read, or the check below proves nothing.
    for (std::string_view column : {" Icon", " Icon_EN", " ColorType"}) {
        // The leading space makes the whole column name match: " Icon" fits "PropData 5 Icon" but
        // not a column that merely ends in Icon. The size test comes first because the subtraction
        // would wrap around for a shorter text.
        bool seen = false;
        for (const auto& [name, where] : Names)
            seen = seen || (where.size() > column.size() && where.compare(where.size() - column.size(), column.size(), column) == 0);
        EXPECT_TRUE(seen) << "no picture read from a" << column << " column";
    }
    ExpectAllPresent();
}

TEST_F(ShippedPictures, EveryPictureTheCodeAndTheLayoutsNameIsBuilt) {
    // Needs the loaded tables too, since the hero badges come from the NPCData rows.
    NameCodePictures();
    NameLayoutPictures();
    ExpectAllPresent();
}

} // namespace
} // namespace wh
