/*
 * Runs the asset database against small files written into a throw-away root. A request is a kind
 * plus a path: the kind's registered extensions pick the file, its loader turns the bytes into an
 * asset, and the result is cached under kind and path together. Failed loads give null and log the
 * path with a reason. Asynchronous requests share a pending load and finish when the world steps,
 * so those tests need a World beside the database. A test has to write a file before its first
 * load, because a cached asset does not follow later changes on disk.
 */
#include "engine/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace wh::test {
namespace {

// Adds nothing to the base; it gives these tests their own suite name, while SetUp and TearDown
// still make and remove a fresh Root around each test.
class AssetDatabaseTest : public AssetDirTest {};

/// A kind from outside this folder, as a later engine folder would add one.
struct Upper : Asset {
    // Load<Upper> is called with a path only, so the kind name has to come from the type.
    // Registration below passes this same constant, which keeps the two in step.
    static constexpr const char* Kind = "Upper";
    std::string Value;
};

// ---------------------------------------------------------------- resolving and typed loads

TEST_F(AssetDatabaseTest, ExtensionlessPathsFindTheirFileByKind) {
    Write("Notes/readme.txt", "plain");
    Write("Data/table.tsv", "a\tb");
    // The length is given because the second byte is zero; built from the pointer alone, the
    // string would stop after one byte.
    Write("Config/HeroData.bytes", std::string("\x01\x00\xff", 3));
    // One file serves three kinds below: Text, Bytes and Json all resolve Config/Both to it.
    Write("Config/Both.json", R"({"k": 1})");
    Write("Sound/click.ogg", "ogg");
    AssetDatabase db(Root);
    // Putting the extension in front of the bytes shows what the loader was handed: a file holding
    // "ogg" gives ".ogg:ogg", so the extension arrives with its dot. The loader returns a
    // TextAsset, yet KindName must be "Clip", so the kind follows the registration and not the C++
    // type.
    db.RegisterKind("Clip", {".ogg"}, [](const AssetFile& f, AssetDatabase&, std::string&) {
        auto a = std::make_shared<TextAsset>();
        a->Text = f.Extension + ":" + f.Bytes;
        return a;
    });

    struct Case {
        const char* Kind;
        const char* Path;
        const char* File;
    };
    const Case cases[] = {
        {"Text", "Notes/readme", "Notes/readme.txt"}, {"Text", "Data/table", "Data/table.tsv"},
        {"Text", "Config/Both", "Config/Both.json"},  {"Bytes", "Config/HeroData", "Config/HeroData.bytes"},
        {"Bytes", "Config/Both", "Config/Both.json"}, {"Json", "Config/Both", "Config/Both.json"},
        {"Clip", "Sound/click", "Sound/click.ogg"},   {"Clip", "Sound/click.ogg", "Sound/click.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + " " + c.Path);
        EXPECT_EQ(db.Resolve(c.Kind, c.Path), Root / c.File);
        auto asset = db.Load(c.Kind, c.Path);
        ASSERT_NE(asset, nullptr);
        // Path keeps the spelling of the request, not the resolved file: "Sound/click" and
        // "Sound/click.ogg" open the same file but report different paths.
        EXPECT_EQ(asset->Path(), c.Path);
        EXPECT_EQ(asset->KindName(), c.Kind);
    }

    EXPECT_EQ(db.Load<TextAsset>("Notes/readme")->Text, "plain");
    EXPECT_EQ(db.Load<BytesAsset>("Config/HeroData")->Bytes, (std::vector<std::uint8_t>{0x01, 0x00, 0xff}));
    EXPECT_EQ(db.Load<JsonAsset>("Config/Both")->Json["k"], 1);
    EXPECT_EQ(db.Load<TextAsset>("Sound/click"), nullptr)
        << "Text neither accepts .ogg nor sees the Clip entry";
    // The untyped Load returns a pointer to the base type; the static cast holds because the Clip
    // loader above builds a TextAsset.
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(db.Load("Clip", "Sound/click"))->Text, ".ogg:ogg");
}

TEST_F(AssetDatabaseTest, CacheIsKeyedByKindAndPath) {
    Write("Image/icon.json", R"({"w": 4})");
    AssetDatabase db(Root);

    auto text = db.Load<TextAsset>("Image/icon");
    auto json = db.Load<JsonAsset>("Image/icon");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(json, nullptr) << "a second kind at the same path is a different asset, not a miss";
    EXPECT_EQ(db.CacheSize(), 2u);
    // Comparing shared pointers compares addresses, so equality means the very same object and not
    // just equal text.
    EXPECT_EQ(db.Load<TextAsset>("Image/icon"), text) << "second load comes from the cache";

    // Changing the file is not seen until the asset is unloaded.
    Write("Image/icon.json", R"({"w": 8})");
    EXPECT_EQ(db.Load<JsonAsset>("Image/icon")->Json["w"], 4);
    db.Unload(JsonAsset::Kind, "Image/icon");
    EXPECT_FALSE(db.IsCached(JsonAsset::Kind, "Image/icon"));
    EXPECT_TRUE(db.IsCached(TextAsset::Kind, "Image/icon"));
    EXPECT_EQ(db.Load<JsonAsset>("Image/icon")->Json["w"], 8);

    // Only assets nobody holds are released.
    json.reset();
    // The pointer just reset held the first copy, already dropped by Unload. The cached copy with
    // 8 came from a temporary, so nobody holds it and it is the one counted; the Text entry stays
    // because `text` still holds it.
    EXPECT_EQ(db.UnloadUnused(), 1u);
    EXPECT_TRUE(db.IsCached(TextAsset::Kind, "Image/icon"));
    db.Unload("", "Image/icon");
    // Unlike UnloadUnused, Unload drops the entry although `text` still holds the asset, so the
    // count goes from 1 to 0.
    EXPECT_EQ(db.CacheSize(), 0u);
    EXPECT_EQ(text->Text, R"({"w": 4})") << "holders keep their copy";
}

TEST_F(AssetDatabaseTest, KindsPlugInWithoutTheDatabaseKnowingThem) {
    Write("Font/title.up", "abc");
    Write("Font/bad.up", "");
    AssetDatabase db(Root);
    EXPECT_FALSE(db.HasKind("Upper"));
    db.RegisterKind(Upper::Kind, {".up"},
                    [](const AssetFile& f, AssetDatabase&, std::string& reason) -> std::shared_ptr<Asset> {
                        // A loader fails by filling in the reason and returning null. The database
                        // puts the path in front, so "empty font" becomes "Font/bad: empty font"
                        // both in the log and in LastError.
                        if (f.Bytes.empty()) {
                            reason = "empty font";
                            return nullptr;
                        }
                        auto a = std::make_shared<Upper>();
                        // Shifts each letter from the lower-case to the upper-case range, so "abc"
                        // becomes "ABC"; it works for a to z only, which is all the file holds.
                        for (char c : f.Bytes)
                            a->Value += char(c - 'a' + 'A');
                        return a;
                    });
    ASSERT_TRUE(db.HasKind("Upper"));
    auto up = db.Load<Upper>("Font/title");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Value, "ABC");
    EXPECT_EQ(db.Load<TextAsset>("Font/title"), nullptr) << "Text does not accept .up files";

    LogCapture log;
    EXPECT_EQ(db.Load<Upper>("Font/bad"), nullptr);
    EXPECT_TRUE(log.Contains("Font/bad: empty font", LogLevel::Error));
    EXPECT_EQ(db.LastError(), "Font/bad: empty font");
}

// ---------------------------------------------------------------- failures

TEST_F(AssetDatabaseTest, MissingAssetLogsThePathAndYieldsNull) {
    AssetDatabase db(Root);
    LogCapture log;
    EXPECT_EQ(db.Load<TextAsset>("Prefabs/UI/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/UI/Nope: not found", LogLevel::Error));
    // Same path, other message: an unknown kind is reported as such and not as a missing file.
    EXPECT_EQ(db.Load("NoSuchKind", "Prefabs/UI/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("unknown asset kind 'NoSuchKind'", LogLevel::Error));
    EXPECT_EQ(db.CacheSize(), 0u) << "a miss is not cached";
}

TEST_F(AssetDatabaseTest, PathsThatLeaveTheRootAreRejected) {
    // The file really exists one level above Root, so "../secret" would reach it if it were
    // followed. A null result therefore comes from the path check and not from a missing file.
    Write("secret.txt", "outside", /*underBase=*/true);
    Write("inside.txt", "inside");
    std::filesystem::create_directory_symlink(Base, Root / "link");
    AssetDatabase db(Root);

    struct Case {
        std::string Path;
        const char* Reason;
    };
    // In "Sub/../../secret" the depth goes 1, 0, -1: the second ".." is the one that leaves the
    // root. It shows that looking at the first segment alone is not enough.
    const Case cases[] = {
        {"../secret", "leaves the asset root"},
        {"Sub/../../secret", "leaves the asset root"},
        {"..", "leaves the asset root"},
        {(Base / "secret").string(), "absolute"},
        {"C:/secret", "absolute"},
        {"Sub\\..\\secret", "backslash"},
        {"a//inside", "empty path segment"},
        {"./inside", "'.' segment"},
        {"", "empty path"},
        {std::string("in\nside"), "control character"},
        {std::string(AssetDatabase::MaxPathLength + 1, 'a'), "longer than"},
        {"link/secret", "not found"}, // a link inside the tree that points out of it
    };
    for (const Case& c : cases) {
        // Cuts the trace to 40 characters, since one case is longer than MaxPathLength; substr
        // accepts shorter strings as they are.
        SCOPED_TRACE(c.Path.substr(0, 40));
        // A new capture for each case, so that a message from an earlier case with the same reason
        // cannot satisfy this one.
        LogCapture log;
        EXPECT_EQ(db.Load<TextAsset>(c.Path), nullptr);
        EXPECT_TRUE(log.Contains(c.Reason, LogLevel::Error)) << db.LastError();
    }
    EXPECT_NE(db.Load<TextAsset>("inside"), nullptr);
}

TEST_F(AssetDatabaseTest, MalformedJsonIsReportedAndWhatWasLoadedStays) {
    Write("Config/Good.json", R"({"ok": true})");
    Write("Config/Broken.json", R"({"ok": tru)");
    // The brackets balance, so this is valid JSON and only the depth limit can refuse it.
    Write("Config/Deep.json", std::string(1000, '[') + std::string(1000, ']'));
    AssetDatabase db(Root);
    auto good = db.Load<JsonAsset>("Config/Good");
    ASSERT_NE(good, nullptr);

    LogCapture log;
    EXPECT_EQ(db.Load<JsonAsset>("Config/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Config/Broken: invalid JSON", LogLevel::Error));
    EXPECT_EQ(db.Load<JsonAsset>("Config/Deep"), nullptr);
    EXPECT_TRUE(log.Contains("Config/Deep: nesting deeper than", LogLevel::Error));

    EXPECT_EQ(db.Load<JsonAsset>("Config/Good"), good);
    EXPECT_TRUE(good->Json["ok"].get<bool>());
    EXPECT_NE(db.Load<TextAsset>("Config/Broken"), nullptr) << "the same file is still fine as text";
}

// ---------------------------------------------------------------- asynchronous loads

TEST_F(AssetDatabaseTest, AsyncLoadCompletesOnTheNextFrame) {
    Write("Config/HeroData.bytes", "xyz");
    std::vector<std::string> calls;
    // The world is not passed to the database, yet its Step is what completes the requests.
    // Declared first, it is also destroyed last.
    World world;
    AssetDatabase db(Root);

    auto first = db.LoadAsync<BytesAsset>("Config/HeroData", [&](std::shared_ptr<BytesAsset> a) {
        calls.push_back(a ? "first:" + std::to_string(a->Bytes.size()) : "first:null");
    });
    auto second = db.LoadAsync<BytesAsset>("Config/HeroData", [&](std::shared_ptr<BytesAsset> a) {
        calls.push_back(a ? "second:" + std::to_string(a->Bytes.size()) : "second:null");
    });
    EXPECT_EQ(first, second) << "a request already in flight is shared";
    EXPECT_FALSE(first->IsDone());
    EXPECT_EQ(first->Progress(), 0.0f);
    EXPECT_EQ(first->Result(), nullptr);
    EXPECT_TRUE(calls.empty()) << "nothing completes inside the request";
    EXPECT_EQ(db.PendingCount(), 1u);

    world.Step(1.0 / 60);
    ASSERT_TRUE(first->IsDone());
    EXPECT_TRUE(first->Succeeded());
    EXPECT_EQ(first->Progress(), 1.0f);
    EXPECT_EQ(first->ResultAs<BytesAsset>()->Bytes.size(), 3u);
    // Callbacks on a shared request run in the order they were added; the 3 is the length of
    // "xyz".
    EXPECT_EQ(calls, (std::vector<std::string>{"first:3", "second:3"}));
    EXPECT_EQ(db.PendingCount(), 0u);
    EXPECT_TRUE(db.IsCached(BytesAsset::Kind, "Config/HeroData"));

    // A callback added after completion runs at once; a later request of a cached asset still waits a frame.
    first->OnDone([&](const std::shared_ptr<Asset>&) { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
    auto again = db.LoadAsync(BytesAsset::Kind, "Config/HeroData");
    EXPECT_FALSE(again->IsDone());
    world.Step(1.0 / 60);
    EXPECT_EQ(again->Result(), first->Result());
}

TEST_F(AssetDatabaseTest, AsyncFailuresCompleteWithNull) {
    std::vector<std::string> calls;
    World world;
    LogCapture log;
    // Declared outside the block so that the request outlives the database that made it.
    std::shared_ptr<AssetRequest> orphan;
    {
        AssetDatabase db(Root);
        auto missing = db.LoadAsync<TextAsset>(
            "Effect/E10001", [&](std::shared_ptr<TextAsset> a) { calls.push_back(a ? "found" : "missing"); });
        world.Step(1.0 / 60);
        EXPECT_TRUE(missing->IsDone());
        EXPECT_FALSE(missing->Succeeded());
        EXPECT_TRUE(log.Contains("Effect/E10001: not found", LogLevel::Error));

        // A callback that throws does not keep the other one from running.
        Write("Effect/E10002.txt", "fx");
        // The throwing callback is added first on purpose: the second one runs only if the
        // exception is caught around each callback. Its what() text ends up in the log line
        // checked below.
        db.LoadAsync(TextAsset::Kind, "Effect/E10002",
                     [](const std::shared_ptr<Asset>&) { throw std::runtime_error("bad"); });
        db.LoadAsync(TextAsset::Kind, "Effect/E10002",
                     [&](const std::shared_ptr<Asset>& a) { calls.push_back(a ? "found" : "missing"); });
        world.Step(1.0 / 60);
        EXPECT_TRUE(log.Contains("Effect/E10002: load callback failed: bad", LogLevel::Error));

        // The database goes away while a request waits for its frame.
        orphan = db.LoadAsync(TextAsset::Kind, "Effect/E10002", [&](const std::shared_ptr<Asset>& a) {
            // The file exists and was loaded a moment ago, so null can only mean that the database
            // is gone. The checks come after both its destruction and one more Step, so they do
            // not fix which of the two completes the request.
            calls.push_back(a ? "orphan found" : "orphan null");
        });
    }
    world.Step(1.0 / 60);
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_EQ(calls, (std::vector<std::string>{"missing", "found", "orphan null"}));
}

} // namespace
} // namespace wh::test
