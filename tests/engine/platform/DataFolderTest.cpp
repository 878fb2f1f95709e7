/*
 * Checks how the data folder is chosen, overridden and created. The default is worked out from two
 * environment values passed as arguments, so those cases leave the real environment alone. Set
 * replaces the default for the whole process until Reset, and creating folders is a separate step
 * that logs its failures.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace wh {
namespace {

using test::TempFolder;

class DataFolderTest : public ::testing::Test {
protected:
    // The override outlives a test, so it is dropped here, before the temporary folder it may
    // point into is destroyed.
    void TearDown() override { DataFolder::Reset(); }
    TempFolder Dir;
};

struct DefaultCase {
    // Null stands for a variable that is not set.
    const char* Xdg;
    const char* Home;
    // An empty path means that no default could be formed.
    const char* Expected;
};

TEST_F(DataFolderTest, DefaultFollowsTheXdgRules) {
    const DefaultCase cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/warhost"},
        {nullptr, "/home/u", "/home/u/.local/share/warhost"},
        {"", "/home/u", "/home/u/.local/share/warhost"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/warhost"}, // relative XDG values are ignored
        {"/data/xdg", nullptr, "/data/xdg/warhost"},
        {nullptr, nullptr, ""},
        {"relative", "", ""},
    };
    // The message swaps null for a word, since streaming a null char pointer is undefined.
    for (const DefaultCase& c : cases)
        EXPECT_EQ(DataFolder::DefaultPathFor(c.Xdg, c.Home), std::filesystem::path(c.Expected))
            << (c.Xdg ? c.Xdg : "(null)") << " / " << (c.Home ? c.Home : "(null)");
    EXPECT_FALSE(DataFolder::DefaultPath().empty());
}

TEST_F(DataFolderTest, SetOverridesTheDefaultUntilReset) {
    const std::filesystem::path chosen = Dir.Path() / "chosen";
    DataFolder::Set(chosen);
    EXPECT_EQ(DataFolder::Path(), chosen);
    EXPECT_EQ(DataFolder::Resolve("GameDB"), chosen / "GameDB");
    EXPECT_FALSE(std::filesystem::exists(chosen)); // nothing is made until asked
    DataFolder::Set(Dir.Path().string() + "/with-slash//");
    // Trailing slashes are cut, however many were given.
    EXPECT_EQ(DataFolder::PersistentDataPath(), Dir.Path().string() + "/with-slash");
    DataFolder::Reset();
    EXPECT_EQ(DataFolder::Path(), DataFolder::DefaultPath());
}

TEST_F(DataFolderTest, EnsureCreatesNestedFoldersAndReportsAFileInTheWay) {
    DataFolder::Set(Dir.Path() / "a" / "b" / "c");
    EXPECT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(Dir.Path() / "a" / "b" / "c"));
    EXPECT_TRUE(DataFolder::Ensure()); // already there

    TempFolder::Write(Dir.Path() / "file", "x");
    LogCapture log;
    // Something exists at this path, but it is a file, so it does not count as the folder.
    EXPECT_FALSE(DataFolder::EnsureFolder(Dir.Path() / "file"));
    EXPECT_FALSE(DataFolder::EnsureFolder(Dir.Path() / "file" / "below"));
    EXPECT_TRUE(log.Contains((Dir.Path() / "file").string(), LogLevel::Error));
}

} // namespace
} // namespace wh
