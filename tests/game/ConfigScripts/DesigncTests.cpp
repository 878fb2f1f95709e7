// The table compiler as the build runs it: sources in, tables out, and every
// bad source refused with its file, line and column.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ConfigScripts/ConfigLoadTool.h"
#include "game/ConfigScripts/ConfigManager.h"

namespace wh {
namespace {

namespace fs = std::filesystem;

// Runs the table compiler as a child process over source folders made afresh for each test, then
// checks its status, its messages and, for good input, the tables it wrote. The fixture gives two
// input folders, src and gen, and one output folder under the temp directory; a test fills the
// inputs with Write, calls Compile and looks at the DesigncRun it gets. Loading the output goes
// through ConfigLoadTool, whose asset root is shared by the process, so the fixture saves the root
// before a test and puts it back after.
const fs::path Designc = fs::path(WARHOST_TEST_ASSETS) / ".." / "tools" / "designc" / "designc";
const fs::path Fixtures = fs::path(WARHOST_SOURCE_DIR) / "tests" / "game" / "ConfigScripts" / "data";

// Status is what pclose returns, a wait status and not the bare exit code, so the tests only
// compare it with 0: a normal exit with code 0. It stays -1 when the pipe could not be opened,
// which is also "not 0"; that is why the refusal tests look for a message in Errors as well.
struct DesigncRun {
    int Status = -1;
    std::string Errors;
};

DesigncRun RunDesignc(const std::string& args) {
    // popen reads standard output alone, so standard error is joined to it here. The string is
    // split by the shell, so the paths in it must hold no spaces or shell characters.
    const std::string command = Designc.string() + " " + args + " 2>&1";
    DesigncRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // fgets takes at most 511 characters at a time; a longer line arrives in pieces, which the +=
    // joins again. Reading on to the end of the stream also keeps the child from blocking on a
    // full pipe.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.Errors += buffer.data();
    // Waits for the child to exit, so its output files are complete once a DesigncRun is returned.
    run.Status = pclose(pipe);
    return run;
}

class DesigncTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests apart. In a parameterised test it holds a slash, as in
        // "FailWithFileLineAndColumn/UnknownColumn", so Dir is then two levels deep and
        // create_directories makes both.
        Dir = fs::temp_directory_path() / ("designc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left, since an old source would be compiled along
        // with the new ones. A missing folder is no error here.
        fs::remove_all(Dir);
        fs::create_directories(Dir / "src");
        fs::create_directories(Dir / "gen");
        OldRoot = ConfigLoadTool::AssetRoot();
    }
    void TearDown() override {
        fs::remove_all(Dir);
        ConfigLoadTool::SetAssetRoot(OldRoot);
    }
    // Binary mode keeps "\n" a single byte on every platform. The stream is a temporary, closed at
    // the end of the statement, so the text is on disk before Compile starts the tool. A file of
    // the same name is replaced.
    void Write(const std::string& name, const std::string& text, const char* folder = "src") {
        std::ofstream(Dir / folder / name, std::ios::binary) << text;
    }
    // Neither "out" nor "out/Config" is made by SetUp; the tool has to create them. The tables go
    // into a Config folder so that "out" itself can serve as the asset root.
    DesigncRun Compile() {
        return RunDesignc("--input " + (Dir / "src").string() + " --input " + (Dir / "gen").string() + " --output " +
                          (Dir / "out" / "Config").string());
    }
    fs::path Dir;
    fs::path OldRoot;
};

TEST_F(DesigncTool, CompilesSourcesAndGeneratedRowsThatTheGameLoads) {
    for (const auto& entry : fs::directory_iterator(Fixtures)) fs::copy_file(entry.path(), Dir / "src" / entry.path().filename());
    // A generated table in the second folder, as the generator scripts write them.
    Write("RankDropRateData.tsv", "ID\tDropRate\n1\t2.5\n2\t1.5\n", "gen");
    const DesigncRun run = Compile();
    // A fatal check, because the lines below dereference rows that exist only if the compile
    // succeeded.
    ASSERT_EQ(run.Status, 0) << run.Errors;

    ConfigLoadTool::SetAssetRoot(Dir / "out");
    std::string error;
    auto strings = ConfigLoadTool::LoadConfig<ConstStringDataConfig, ConstStringData>(&error);
    ASSERT_TRUE(strings) << error;
    EXPECT_EQ(strings->GetData(27)->EN, "Not enough gold\nGo and earn some");
    EXPECT_EQ(strings->GetData(27)->CNTraditional, "金幣不足");
    auto levels = ConfigLoadTool::LoadConfig<NPCLevelDataConfig, NPCLevelData>(&error);
    ASSERT_TRUE(levels) << error;
    // 12.5 and 2.5 have exact float forms, so plain equality holds without a tolerance.
    EXPECT_EQ(levels->GetData(101002)->SpendNum, 12.5f);
    EXPECT_EQ(levels->GetData(101002)->Attack, -3);
    auto rates = ConfigLoadTool::LoadConfig<RankDropRateDataConfig, RankDropRateData>(&error);
    ASSERT_TRUE(rates) << error;
    EXPECT_EQ(rates->GetData(1)->DropRate, 2.5f);
    // The manager is one instance for the whole process: it is emptied before use so no earlier
    // table takes part, and again at the end so none of these rows reach another test.
    ConfigManager::Instance().Clear();
    ConfigManager::Instance().GroupNPCData = ConfigLoadTool::LoadConfig<GroupNPCDataConfig, GroupNPCData>(&error);
    ASSERT_TRUE(ConfigManager::Instance().GroupNPCData) << error;
    EXPECT_EQ(ConfigManager::Instance().GroupNPCData->GetData(2)->GetSkillLvByID(3001), 4);
    ConfigManager::Instance().Clear();
}

// One refused source: File and Text are written into src, and Where and Reason are matched against
// separate parts of the tool's output. Name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
struct BadSource {
    const char* Name;
    const char* File;
    const char* Text;
    const char* Where;  ///< "file:line:column"
    const char* Reason; ///< a fragment of the message
};

class DesigncErrors : public DesigncTool, public ::testing::WithParamInterface<BadSource> {};

TEST_P(DesigncErrors, FailWithFileLineAndColumn) {
    // Referenced tables, so only the source under test is wrong.
    Write("NPCLevelData.tsv", "ID\tType\tLevel\tSpendType\tSpendNum\tSpeed\tAttack\tDefence\tHP\tAttackDistance\n"
                              "101001\t0\t1\t3\t1\t1\t1\t1\t1\t1\n");
    // Gives the skill lists something to refer to: skill 3001 has a row here and 3002 has none,
    // which the DanglingListReference case depends on.
    fs::copy_file(Fixtures / "SkillData.tsv", Dir / "src" / "SkillData.tsv");
    Write(GetParam().File, GetParam().Text);
    const DesigncRun run = Compile();
    EXPECT_NE(run.Status, 0);
    // The whole prefix is matched, folder included, so a right message at a wrong position fails.
    EXPECT_NE(run.Errors.find((Dir / "src").generic_string() + "/" + GetParam().Where + ": error: "), std::string::npos)
        << run.Errors;
    EXPECT_NE(run.Errors.find(GetParam().Reason), std::string::npos) << run.Errors;
    // Tells something in the cases whose source is GroupNPCData.tsv: a refused table must not be
    // written.
    EXPECT_FALSE(fs::exists(Dir / "out" / "Config" / "GroupNPCData.bytes"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, DesigncErrors,
    ::testing::Values(
        BadSource{"UnknownColumn", "RankDropRateData.tsv", "ID\tDropRate\tBonus\n1\t1\t1\n", "RankDropRateData.tsv:1:13",
                  "no column \"Bonus\""},
        BadSource{"MissingColumn", "RankDropRateData.tsv", "ID\n1\n", "RankDropRateData.tsv:1:1",
                  "lacks column \"DropRate\""},
        BadSource{"UnparsableNumber", "RankDropRateData.tsv", "ID\tDropRate\n1\t2.5\n2\tfast\n",
                  "RankDropRateData.tsv:3:3", "\"fast\" is not a finite number"},
        BadSource{"NegativeUnsigned", "GroupNPCData.tsv", "ID\tNPCLevelID\tSkill\n-4\t101001\t\n",
                  "GroupNPCData.tsv:2:1", "not an unsigned 32-bit number"},
        BadSource{"DuplicateKey", "GroupNPCData.tsv", "ID\tNPCLevelID\tSkill\n1\t101001\t\n# note\n1\t101001\t\n",
                  "GroupNPCData.tsv:4:1", "already used on line 2"},
        BadSource{"DanglingReference", "GroupNPCData.tsv", "ID\tNPCLevelID\tSkill\n1\t101001\t\n2\t101099\t\n",
                  "GroupNPCData.tsv:3:3", "NPCLevelData has no row 101099"},
        BadSource{"DanglingListReference", "GroupNPCData.tsv", "ID\tNPCLevelID\tSkill\n1\t101001\t3001,2;3002,1\n",
                  "GroupNPCData.tsv:2:10", "SkillData has no row 3002"},
        BadSource{"BadListItem", "GroupNPCData.tsv", "ID\tNPCLevelID\tSkill\n1\t101001\t3001,x\n",
                  "GroupNPCData.tsv:2:10", "is not an id,level pair"},
        BadSource{"UnknownTable", "HeroData.tsv", "ID\n1\n", "HeroData.tsv:1:1", "no design table is named HeroData"},
        BadSource{"TooManyCells", "RankDropRateData.tsv", "ID\tDropRate\n1\t1\t9\n", "RankDropRateData.tsv:2:5",
                  "3 cells for 2 columns"}),
    [](const auto& info) { return std::string(info.param.Name); });

/// A source of `row` with every column in the header and the given leading cells.
std::string SourceOf(const char* row, const std::vector<std::vector<std::string>>& lines) {
    // The header comes from the schema, so a new column needs no change here, but cells are
    // matched by position and row must name a table the schema knows. Rows may be shorter than the
    // header; the tests rely on the tool accepting missing trailing cells.
    std::string text;
    for (const auto& column : ConfigSchema::Find(row)->Columns)
        text += (text.empty() ? "" : "\t") + column.Name;
    text += "\n";
    for (const auto& cells : lines) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += (i ? "\t" : "") + cells[i];
        text += "\n";
    }
    return text;
}

TEST_F(DesigncTool, RewardsAndBossesNameAHeroOrAHeroWithItsLevel) {
    // The reward code grants id 22005 as hero 22 at level 5; the compiler accepts what the game grants.
    struct Case {
        const char* HeroReward;
        const char* Boss;
        const char* Refusal; ///< nullptr: compiles
    };
    // The last three digits are the level: 22005 is hero 22 at level 5, and 22030 is hero 22 at
    // level 30. So 23005 must be refused for hero 23 and 9001 for hero 9, as hero 22 has the only
    // NPCData row.
    for (const Case& c :
         {Case{"22", "22", nullptr}, Case{"22005", "22030", nullptr},
          Case{"23005", "22", "DropData.tsv:2:5: error: column PropID1: NPCData has no row 23"},
          Case{"22", "9001", "error: column EnimyHero: NPCData has no row 9"}}) {
        // Drops the sources of the previous case. The output folder is kept, so a case is judged
        // by status and message, not by the files there.
        fs::remove_all(Dir / "src");
        fs::create_directories(Dir / "src");
        Write("NPCData.tsv", SourceOf("NPCData", {{"22", "100"}}));
        // The hero id is the third cell: after "1", a tab, "6" and a tab it starts at column 5,
        // the position the refusal names.
        Write("DropData.tsv", SourceOf("DropData", {{"1", "6", c.HeroReward, "1", "10000"}}));
        // The boss is the fourteenth cell, column EnimyHero; an inserted column in the schema
        // would shift it.
        Write("LevelData.tsv", SourceOf("LevelData", {{"1001", "", "", "", "", "", "0", "", "0", "0", "0",
                                                       "0", "0", c.Boss}}));
        const DesigncRun run = Compile();
        if (!c.Refusal) {
            EXPECT_EQ(run.Status, 0) << c.HeroReward << " " << c.Boss << ": " << run.Errors;
        } else {
            EXPECT_NE(run.Status, 0) << c.HeroReward << " " << c.Boss;
            EXPECT_NE(run.Errors.find(c.Refusal), std::string::npos) << run.Errors;
        }
    }
}

TEST_F(DesigncTool, ShownSingleLanguageTextsNameTheirLocalizedString) {
    struct Case {
        const char* Name;
        const char* Refusal; ///< nullptr: compiles
    };
    // The string fixture has a row 27 and none with 29. "#29" is well formed and fails on the
    // lookup, while "#x" and "Iron Ore" fail on the form; an empty cell needs no string.
    for (const Case& c :
         {Case{"#27", nullptr}, Case{"", nullptr},
          Case{"Iron Ore", "PropData.tsv:2:3: error: column Name: a shown text is written as #<"},
          Case{"#29", "PropData.tsv:2:3: error: column Name: ConstStringData has no row 29"},
          Case{"#x", "PropData.tsv:2:3: error: column Name: a shown text"}}) {
        fs::remove_all(Dir / "src");
        fs::create_directories(Dir / "src");
        fs::copy_file(Fixtures / "ConstStringData.tsv", Dir / "src" / "ConstStringData.tsv");
        Write("PropData.tsv", SourceOf("PropData", {{"1", c.Name}}));
        const DesigncRun run = Compile();
        if (!c.Refusal) {
            EXPECT_EQ(run.Status, 0) << c.Name << ": " << run.Errors;
        } else {
            EXPECT_NE(run.Status, 0) << c.Name;
            EXPECT_NE(run.Errors.find(c.Refusal), std::string::npos) << run.Errors;
        }
    }
}

// Both files have the same content, so the refusal can only come from the table being given twice,
// not from rows that differ.
TEST_F(DesigncTool, SameTableFromTwoFoldersIsRefused) {
    Write("RankDropRateData.tsv", "ID\tDropRate\n1\t1\n");
    Write("RankDropRateData.tsv", "ID\tDropRate\n1\t1\n", "gen");
    const DesigncRun run = Compile();
    EXPECT_NE(run.Status, 0);
    EXPECT_NE(run.Errors.find("already comes from"), std::string::npos) << run.Errors;
}

} // namespace
} // namespace wh
