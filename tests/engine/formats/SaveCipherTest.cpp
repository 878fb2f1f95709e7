/*
 * Checks the save-file chain from the bottom up: Base64 text, the block cipher that outputs such
 * text, the key setting, and whole sections on disk. The plain tests work in memory, while those
 * on the SaveFiles fixture use a temporary folder. A section goes from Describe to JSON, through
 * the configured cipher to one Base64 line and then to AtomicFile; loading runs the same path
 * backwards. The configured key is static state, so the test that changes it puts the built-in one
 * back for the file tests.
 */
#include "engine/formats/SaveCipher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/formats/AtomicFile.h"
#include "engine/formats/Base64.h"
#include "engine/formats/SaveCodec.h"

namespace wh {
namespace {

TEST(Base64, EncodesAndDecodesStandardVectors) {
    // The lengths cover the three padding cases: one byte left over ends in "==", two end in "=",
    // and a multiple of three needs none. The explicit length 3 in the last row keeps its trailing
    // zero byte, which a plain C string would drop.
    const std::pair<std::string, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {std::string("\xFF\xFE\x00", 3), "//4A"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(std::string(back->begin(), back->end()), bytes) << text << ": padding is not data";
    }
    // Traced by hand, FF FE 00 splits into the six-bit groups 63, 63, 56 and 0, which are '/',
    // '/', '4' and 'A'.
    auto binary = Base64::Decode("//4A");
    ASSERT_TRUE(binary);
    EXPECT_EQ(*binary, (std::vector<std::uint8_t>{0xFF, 0xFE, 0x00}));
}

TEST(Base64, RejectsMalformedText) {
    // The reasons show the order of the checks: a line break as fifth character fails on the
    // length, while one within four characters gets past that and fails on the alphabet. The '-'
    // belongs to the URL variant of Base64 and is refused here.
    const std::pair<const char*, const char*> cases[] = {
        {"Zg=", "not a multiple of 4"},     {"Z===", "padding '=' inside"},
        {"Zg==Zg==", "padding '=' inside"}, {"Zg=a", "data after padding"},
        {"Zm9v\n", "not a multiple of 4"},  {"Zm9\n", "outside the alphabet"},
        {"Zm-v", "outside the alphabet"}};
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Base64::Decode(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << ": " << error;
    }
}

TEST(SaveCipher, KnownAnswerAndDeterminism) {
    const SaveCipher cipher(SaveCipher::BuiltInKey());
    auto once = cipher.Encrypt("abc");
    ASSERT_TRUE(once);
    // This fixed text pins key, algorithm and padding together; if one of them changed, files
    // written earlier would no longer decrypt.
    EXPECT_EQ(*once, "wUI/0smj/BlG/03tWHM67g==");
    EXPECT_EQ(Base64::Decode(*once)->size(), 16u) << "three letters are one block";
    // Equal input must give equal text, because the key tests further down compare ciphertexts.
    EXPECT_EQ(cipher.Encrypt("abc"), once) << "no initialisation vector";
    EXPECT_EQ(cipher.Decrypt(*once), "abc");
    // Even a full block is padded: 16 bytes become 16 + 16 = 32, just as 3 become 3 + 13 = 16.
    // Without the extra block, the end of the data could be mistaken for padding.
    const std::string block16(16, 'x');
    EXPECT_EQ(Base64::Decode(*cipher.Encrypt(block16))->size(), 32u) << "a full block gets a padding block";
    const std::string text = "{\n    \"Name\": \"\xE4\xB8\xAD\"\n}";
    EXPECT_EQ(cipher.Decrypt(*cipher.Encrypt(text)), text);
}

TEST(SaveCipher, DamagedInputFails) {
    const SaveCipher cipher(SaveCipher::BuiltInKey());
    const std::string good = *cipher.Encrypt("abc");
    std::string tampered = good;
    // Puts a different letter there whatever it was, here 'A' for '/', so the text stays valid
    // Base64 and the damage reaches the cipher. The message is a single block, so the garbled
    // block is also the one that holds the padding.
    tampered[3] = tampered[3] == 'A' ? 'B' : 'A';
    // Cuts of the 24-character text stop at different checks: 22 characters fail in Base64, while
    // 20 decode to 15 bytes and 16 to 12 bytes, which both fail the block-size check.
    const std::pair<std::string, const char*> cases[] = {
        {"", "nothing to decrypt"},
        {tampered, "wrong padding"},
        {good.substr(0, 22), "not a multiple of 4"},
        {good.substr(0, 20), "15 bytes is not a positive multiple of 16"},
        {"wUI/0smj/BlG/03t", "not a positive multiple of 16"},
        {"wUI/0smj*BlG/03tWHM67g==", "outside the alphabet"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(cipher.Decrypt(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(cipher.Encrypt("", &error));
    // The constructor takes a key of any length; a wrong one is reported only when the cipher is
    // used.
    EXPECT_FALSE(SaveCipher("short").Encrypt("abc", &error));
    EXPECT_NE(error.find("32 bytes"), std::string::npos);
    const SaveCipher other("00000000000000000000000000000000");
    auto foreign = other.Encrypt("abc");
    ASSERT_TRUE(foreign);
    EXPECT_NE(*foreign, good);
    // A wrong key may fail on the padding or happen to yield other bytes, so only the return of
    // the original text is ruled out.
    EXPECT_NE(cipher.Decrypt(*foreign), "abc");
}

TEST(SaveCipher, ConfiguredKeyIsASetting) {
    EXPECT_EQ(SaveCipher::ConfiguredKey(), SaveCipher::BuiltInKey());
    // A refused key leaves the current one in force, as the next line confirms.
    EXPECT_FALSE(SaveCipher::SetConfiguredKey("too short"));
    EXPECT_EQ(SaveCipher::ConfiguredKey(), SaveCipher::BuiltInKey());
    const std::string key = "abcdefghijklmnopqrstuvwxyz012345";
    ASSERT_TRUE(SaveCipher::SetConfiguredKey(key));
    EXPECT_EQ(SaveCipher::Configured().Encrypt("abc"), SaveCipher(key).Encrypt("abc"));
    // The setting outlives this test, and the file tests encrypt and decrypt through Configured().
    ASSERT_TRUE(SaveCipher::SetConfiguredKey(SaveCipher::BuiltInKey()));
    EXPECT_EQ(SaveCipher::Configured().Encrypt("abc"), "wUI/0smj/BlG/03tWHM67g==");
}

// One Describe serves both directions: the visitor gets names and references, reads them on save
// and fills them on load. The order of the calls is the key order in the printed JSON.
struct Section {
    int GoldNum = 0;
    std::string Name;
    template <class A> void Describe(A& a) {
        a("GoldNum", GoldNum);
        a("Name", Name);
    }
};

// JSON has no way to write NaN, so saving this type must fail.
struct Broken {
    double Value = std::nan("");
    template <class A> void Describe(A& a) { a("Value", Value); }
};

class SaveFiles : public ::testing::Test {
protected:
    std::filesystem::path Dir;
    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's folder.
        Dir = std::filesystem::temp_directory_path() /
              ("wh_formats_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers but does not create the folder, so the first write of a test has to
        // make it.
        std::filesystem::remove_all(Dir);
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }
};

TEST_F(SaveFiles, SectionRoundTripsThroughOneBase64Line) {
    const auto path = Dir / "GameDB" / "PlayBaseData.dat";
    EXPECT_FALSE(SaveCodec::LoadSection<Section>(path)) << "nothing saved yet";
    ASSERT_TRUE(SaveCodec::SaveSection(path, Section{42, "\xE4\xB8\xAD"})) << "creates the missing folder";
    auto text = AtomicFile::Read(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(*text)->size() % 16, 0u);
    auto json = SaveCodec::Decode(*text, SaveCipher::Configured());
    ASSERT_TRUE(json);
    // The print is indented by four spaces and keeps UTF-8 text as it is instead of escaping it.
    EXPECT_EQ(JsonSave::Print(*json), "{\n    \"GoldNum\": 42,\n    \"Name\": \"\xE4\xB8\xAD\"\n}");
    auto back = SaveCodec::LoadSection<Section>(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GoldNum, 42);
    EXPECT_EQ(back->Name, "\xE4\xB8\xAD");
    // The temporary file has been renamed to the final name, so none may remain.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(SaveFiles, DamagedFilesLoadAsNothingWithAnError) {
    const auto path = Dir / "PlayerDataHero.dat";
    ASSERT_TRUE(SaveCodec::SaveSection(path, Section{1, "x"}));
    const std::string good = *AtomicFile::Read(path);
    const SaveCipher cipher = SaveCipher::Configured();
    // The rows fail one stage later each time: empty text, broken blocks, broken JSON, a wrong
    // root type, a wrong field type. Dropping four characters keeps the Base64 length valid but
    // takes bytes from the last block.
    const std::pair<std::string, const char*> cases[] = {
        {"", "nothing to decrypt"},
        {good.substr(0, good.size() - 4), "multiple of 16"},
        {*cipher.Encrypt("{\"GoldNum\": "), "damaged JSON"},
        {*cipher.Encrypt("[1, 2]"), "not a JSON object"},
        {*cipher.Encrypt("{\"GoldNum\": \"many\"}"), "GoldNum: expected an integer"},
    };
    for (const auto& [content, expected] : cases) {
        ASSERT_TRUE(AtomicFile::Write(path, content));
        // A fresh capture for each row, so an earlier message cannot satisfy a later check.
        LogCapture log;
        EXPECT_FALSE(SaveCodec::LoadSection<Section>(path)) << expected;
        EXPECT_TRUE(log.Contains(expected, LogLevel::Error)) << expected;
        EXPECT_TRUE(log.Contains(path.string(), LogLevel::Error));
    }
}

TEST_F(SaveFiles, FailedWriteKeepsThePreviousFile) {
    const auto path = Dir / "PlayerDataMap.dat";
    ASSERT_TRUE(AtomicFile::Write(path, "old"));
    // A folder squatting on the temporary name makes the write fail before the rename.
    std::filesystem::create_directories(path.string() + ".tmp");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(path, "new", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::Read(path), "old");
    // With the folder gone, the next save can only fail because of its value.
    std::filesystem::remove(path.string() + ".tmp");

    LogCapture log;
    EXPECT_FALSE(SaveCodec::SaveSection(path, Broken{}));
    EXPECT_TRUE(log.Contains("Value: NaN or infinity cannot be saved", LogLevel::Error));
    EXPECT_EQ(AtomicFile::Read(path), "old");
    ASSERT_TRUE(AtomicFile::Write(path, "new"));
    EXPECT_EQ(AtomicFile::Read(path), "new");
    // The file holds three bytes and the bound is two: it is refused, not cut short.
    EXPECT_FALSE(AtomicFile::Read(path, 2, &error)) << "larger than the bound";
    EXPECT_FALSE(AtomicFile::Read(Dir / "absent", AtomicFile::DefaultMaxRead, &error));
}

} // namespace
} // namespace wh
