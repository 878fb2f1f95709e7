/*
 * Exercises PreferenceStore, a typed key-value store kept in prefs.json inside a given folder, and
 * Preferences, the static front to one open store. A store loads its file on construction and
 * reports the outcome through LoadStatus; setters change memory, and Save writes the file. Most
 * tests therefore open a second store on the same folder to see what really reached the disk. The
 * damaged-file tests check that the old content is kept in a .bad file before new values can
 * replace it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "support/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"

namespace wh {
namespace {

using test::TempFolder;

// GoogleTest builds a new fixture for each test, so each one starts with its own TempFolder and no
// prefs.json.
class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return Dir.Path() / "prefs.json"; }
    TempFolder Dir;
};

TEST_F(PreferenceStoreTest, EachKeyHoldsOneTypeAndOtherGettersGiveTheDefault) {
    PreferenceStore store(Dir.Path());
    // A first start without a file is a normal state of its own, distinct from Bad.
    EXPECT_EQ(store.LoadStatus(), PreferenceLoad::Missing);
    store.SetString("game_version", "1.1.2");
    store.SetInt("key_VibatorState", 0);
    store.SetFloat("LOCAL_KEY_MUSIC", 0.5f);

    EXPECT_EQ(store.GetString("game_version", "0.0"), "1.1.2");
    EXPECT_EQ(store.GetInt("key_VibatorState", 1), 0);
    EXPECT_FLOAT_EQ(store.GetFloat("LOCAL_KEY_MUSIC", 1.0f), 0.5f);

    // Getters do not convert between types. The stored int 0 read as a float gives the default
    // 2.5, not 0, and the float 0.5 read as an int gives -1, not a rounded value.
    EXPECT_EQ(store.GetInt("game_version", 7), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("key_VibatorState", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("LOCAL_KEY_MUSIC", "none"), "none");
    EXPECT_EQ(store.GetInt("LOCAL_KEY_MUSIC", -1), -1);
    EXPECT_EQ(store.GetString("absent", "0.0"), "0.0");
    // Without a default argument a missing string reads as empty.
    EXPECT_EQ(store.GetString("absent"), "");

    // Setting another type replaces the value and its type.
    store.SetInt("game_version", 3);
    EXPECT_EQ(store.GetInt("game_version"), 3);
    EXPECT_EQ(store.GetString("game_version", "gone"), "gone");
}

TEST_F(PreferenceStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    PreferenceStore store(Dir.Path());
    store.SetFloat("LOCAL_KEY_SOUND", 1.0f);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasKey("LOCAL_KEY_SOUND"));
    EXPECT_FALSE(store.HasKey("LOCAL_KEY_MUSIC"));
    store.DeleteKey("LOCAL_KEY_SOUND");
    EXPECT_FALSE(store.HasKey("LOCAL_KEY_SOUND"));
    store.DeleteKey("never-there");
    // Deleting an absent key does nothing, so "a" is the one entry left.
    EXPECT_EQ(store.Count(), 1u);
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    {
        // The inner scope destroys this store before the second one opens the same folder, which
        // stands in for a restart.
        PreferenceStore store(Dir.Path());
        store.SetString("game_version", "1.1.2");
        // Bytes outside ASCII and embedded quotes must come back unchanged from JSON escaping.
        store.SetString("unicode", "\xE6\x9C\xAA\xE5\xA4\x84\xE7\x90\x86 \"quoted\"");
        // Both ends of the int32 range are stored, as a detour through float would round them.
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("third", 1.0f / 3.0f);
        store.SetFloat("whole", 1.0f);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
        store.SetInt("unsaved", 5); // lost: the store is dropped without saving
    }
    PreferenceStore store(Dir.Path());
    EXPECT_EQ(store.LoadStatus(), PreferenceLoad::Loaded);
    EXPECT_EQ(store.GetString("game_version"), "1.1.2");
    EXPECT_EQ(store.GetString("unicode"), "\xE6\x9C\xAA\xE5\xA4\x84\xE7\x90\x86 \"quoted\"");
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f); // bit-exact
    // A whole float stays a float, not an integer.
    EXPECT_EQ(store.GetFloat("whole", -1.0f), 1.0f);
    // The type must survive the file as well: if 1.0 were written as 1, it would load as an int
    // and this getter would return 1 instead of the default.
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, SaveWritesReadableJsonAtomically) {
    // Neither folder exists yet; Save has to create the whole path.
    PreferenceStore store(Dir.Path() / "nested" / "folder");
    store.SetInt("b", 2);
    store.SetString("a", "x");
    ASSERT_TRUE(store.Save());
    const std::filesystem::path file = Dir.Path() / "nested" / "folder" / "prefs.json";
    const auto json = nlohmann::ordered_json::parse(TempFolder::Read(file));
    // ordered_json keeps the order found in the file, so this also pins the key order: "b" was set
    // first, yet "a" is written first.
    EXPECT_EQ(json.dump(), R"({"a":"x","b":2})");
    // No temporary file may be left behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // DeleteAll is saved too: the file holds an empty object, not the old keys.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(nlohmann::ordered_json::parse(TempFolder::Read(file)).dump(), "{}");
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheOldFileReportsAndRetries) {
    {
        PreferenceStore store(Dir.Path());
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(Dir.Path());
    store.SetInt("kept", 2);
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(Dir.Path() / "prefs.json.tmp");
    // The entry inside makes the folder non-empty, so a plain remove or a rename over it fails too
    // and the save cannot clear its way.
    std::filesystem::create_directory(Dir.Path() / "prefs.json.tmp" / "x");
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains((Dir.Path() / "prefs.json").string(), LogLevel::Error));
    // The store must stay dirty after a failed save, or the change would look saved and a later
    // Save could skip it.
    EXPECT_TRUE(store.IsDirty());
    // A separate store reads the disk: the file still holds 1 although memory holds 2.
    EXPECT_EQ(PreferenceStore(Dir.Path()).GetInt("kept"), 1);

    std::filesystem::remove_all(Dir.Path() / "prefs.json.tmp");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(Dir.Path()).GetInt("kept"), 2);
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefused) {
    PreferenceStore store(Dir.Path());
    store.SetFloat("f", 2.0f);
    LogCapture log;
    // JSON has no notation for NaN or infinity, so such a value could not be read back.
    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("g", std::numeric_limits<float>::infinity());
    // A refused value leaves the earlier one in place, and a refused new key is not created.
    EXPECT_EQ(store.GetFloat("f"), 2.0f);
    EXPECT_FALSE(store.HasKey("g"));
    EXPECT_TRUE(log.Contains("non-finite", LogLevel::Warning));
}

struct BadFileCase {
    const char* Name;
    std::string Content;
    const char* Reason; ///< a fragment of the logged reason
};

TEST_F(PreferenceStoreTest, BadFilesAreSetAsideAndTheStoreStartsEmpty) {
    // The first three cases fail to parse; the last two are valid JSON with the wrong top-level
    // type. An empty file counts as bad, not as missing.
    const BadFileCase cases[] = {
        {"truncated", R"({"game_version": "1.1)", "not valid JSON"},
        {"garbage", "\x01\x02\xff binary", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"array", R"(["game_version", 1])", "array, not an object"},
        {"number", "42", "number, not an object"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own folder, because a .bad file from the case before would change the
        // name expected below.
        TempFolder dir;
        const std::filesystem::path file = dir.Path() / "prefs.json";
        TempFolder::Write(file, c.Content);
        // The capture must exist before the store, as loading and its messages happen in the
        // constructor.
        LogCapture log;
        PreferenceStore store(dir.Path());
        EXPECT_EQ(store.LoadStatus(), PreferenceLoad::Bad);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(log.Contains(file.string(), LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.Reason, LogLevel::Error));
        EXPECT_EQ(store.SetAsidePath(), dir.Path() / "prefs.json.bad");
        EXPECT_EQ(TempFolder::Read(dir.Path() / "prefs.json.bad"), c.Content);
        // The bad file is moved, not copied, so the next Save starts from a free path.
        EXPECT_FALSE(std::filesystem::exists(file));

        // The game goes on: new values save over a clean file.
        store.SetString("game_version", "1.1.2");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(dir.Path()).GetString("game_version"), "1.1.2");
    }
}

TEST_F(PreferenceStoreTest, RepeatedBadFilesDoNotOverwriteEarlierCopies) {
    TempFolder::Write(File(), "first {");
    { PreferenceStore store(Dir.Path()); }
    TempFolder::Write(File(), "second {");
    PreferenceStore store(Dir.Path());
    // The first store already took prefs.json.bad, so the second copy gets the suffix .1 and both
    // contents survive.
    EXPECT_EQ(store.SetAsidePath(), Dir.Path() / "prefs.json.bad.1");
    EXPECT_EQ(TempFolder::Read(Dir.Path() / "prefs.json.bad"), "first {");
    EXPECT_EQ(TempFolder::Read(Dir.Path() / "prefs.json.bad.1"), "second {");
}

TEST_F(PreferenceStoreTest, AFolderOrAHugeFileInPlaceOfTheFileIsBad) {
    std::filesystem::create_directory(File());
    {
        LogCapture log;
        PreferenceStore store(Dir.Path());
        EXPECT_EQ(store.LoadStatus(), PreferenceLoad::Bad);
        EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Error));
        // A folder in the way is renamed as a whole, just like a bad file, which lets the Save
        // below succeed.
        EXPECT_TRUE(std::filesystem::is_directory(Dir.Path() / "prefs.json.bad"));
        store.SetInt("x", 1);
        EXPECT_TRUE(store.Save());
    }
    // resize_file needs an existing file, here the one just saved. It grows to one byte past the
    // limit without the test having to write that much data.
    std::filesystem::resize_file(File(), PreferenceStore::MaxFileBytes + 1);
    LogCapture log;
    PreferenceStore store(Dir.Path());
    EXPECT_EQ(store.LoadStatus(), PreferenceLoad::Bad);
    EXPECT_TRUE(log.Contains("limit", LogLevel::Error));
}

TEST_F(PreferenceStoreTest, UnsupportedEntriesAreDroppedAndTheOriginalIsCopiedAside) {
    // Beside the types that are not supported, three numbers are out of range: 3000000000 is above
    // the int32 maximum 2147483647, -3000000000 is below the minimum -2147483648, and 1e300 is
    // beyond the float maximum of about 3.4e38.
    const std::string content =
        R"({"ok": 1, "flag": true, "list": [1], "big": 3000000000, "neg": -3000000000, "huge": 1e300, "name": "x"})";
    TempFolder::Write(File(), content);
    LogCapture log;
    PreferenceStore store(Dir.Path());
    EXPECT_EQ(store.LoadStatus(), PreferenceLoad::Partial);
    EXPECT_EQ(store.GetInt("ok"), 1);
    EXPECT_EQ(store.GetString("name"), "x");
    for (const char* dropped : {"flag", "list", "big", "neg", "huge"}) {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
        // Each dropped entry is named in its own warning, with the key in quotes.
        EXPECT_TRUE(log.Contains(std::string("\"") + dropped + "\"", LogLevel::Warning)) << dropped;
    }
    // Unlike a bad file, a partly usable one is copied aside and stays in place, so the dropped
    // entries can still be recovered after a save overwrites it.
    EXPECT_EQ(TempFolder::Read(Dir.Path() / "prefs.json.bad"), content);
    EXPECT_EQ(TempFolder::Read(File()), content); // untouched until the next save
    // Memory no longer matches the file, so the store counts as changed though no setter ran.
    EXPECT_TRUE(store.IsDirty());
}

class PreferencesFacadeTest : public ::testing::Test {
protected:
    // Runs before Dir is destroyed, so the static store is closed while its folder still exists.
    // Both calls undo global state that the next test would otherwise inherit.
    void TearDown() override {
        Preferences::Close();
        DataFolder::Reset();
    }
    TempFolder Dir;
};

TEST_F(PreferencesFacadeTest, CloseSavesAndReopeningRestoresTheValues) {
    Preferences::Open(Dir.Path());
    EXPECT_TRUE(Preferences::IsOpen());
    EXPECT_EQ(Preferences::GetString("game_version", "0.0"), "0.0");
    Preferences::SetString("game_version", "1.1.2");
    Preferences::SetFloat("LOCAL_KEY_MUSIC", 0.0f);
    Preferences::SetInt("key_LivenessCount_3", 4);
    // No Save was called before this; Close writes the pending values itself and returns whether
    // that worked.
    EXPECT_TRUE(Preferences::Close());
    EXPECT_FALSE(Preferences::IsOpen());

    Preferences::Open(Dir.Path());
    EXPECT_EQ(Preferences::GetString("game_version", "0.0"), "1.1.2");
    EXPECT_TRUE(Preferences::HasKey("LOCAL_KEY_MUSIC"));
    // The stored 0 differs from the default 1, so this shows that a zero is kept and not taken for
    // a missing value.
    EXPECT_EQ(Preferences::GetFloat("LOCAL_KEY_MUSIC", 1.0f), 0.0f);
    EXPECT_EQ(Preferences::GetInt("key_LivenessCount_3"), 4);
    Preferences::DeleteAll();
    Preferences::SetString("game_version", "1.1.3");
    EXPECT_TRUE(Preferences::Save());
    // Opening while a store is open replaces it, and the values are read from the file again.
    Preferences::Open(Dir.Path()); // a restart without a quit: the save above holds
    EXPECT_FALSE(Preferences::HasKey("LOCAL_KEY_MUSIC"));
    EXPECT_EQ(Preferences::GetString("game_version"), "1.1.3");
    Preferences::DeleteKey("game_version");
    EXPECT_FALSE(Preferences::HasKey("game_version"));
}

TEST_F(PreferencesFacadeTest, FirstUseOpensTheStoreInTheDataFolder) {
    // The folder must be set before the first access, since that access decides where the store is
    // opened. Setting it opens nothing yet.
    DataFolder::Set(Dir.Path() / "data");
    EXPECT_FALSE(Preferences::IsOpen());
    // A setter alone is enough to open the store.
    Preferences::SetInt("key_VibatorState", 0);
    EXPECT_EQ(Preferences::FilePath(), Dir.Path() / "data" / "prefs.json");
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::exists(Dir.Path() / "data" / "prefs.json"));
}

} // namespace
} // namespace wh
