/*
 * Feeds hand-built byte streams to NrbfReader::Read and checks either the graph it returns or the
 * error it reports. TwoRows is read whole and then cut at every length, and Nested is read both
 * below and above the depth limit. BadStreams pairs small malformed streams with a fragment of the
 * message each must produce. Byte offsets in those fragments count from the start of the stream,
 * so changing a fixture's leading records shifts them.
 */
#include "engine/formats/NrbfReader.h"

#include <gtest/gtest.h>

#include "NrbfBytes.h"

namespace wh {
namespace {

using test::NrbfBytes;

// Root row 1 { Name: "alpha" inline, Next: forward reference to 4, Count: 7, Tag: null },
// row 4 by ClassWithId { Name: reference to the string 3, Next: null, Count: -2, Tag: "β" }.
NrbfBytes TwoRows() {
    NrbfBytes b;
    b.Header(1).Library(2, "Warhost.Design");
    // Record 5 defines object 1 together with its class: member names first, then one type code
    // per member, then extra details for the members that need them, in the same order. Name and
    // Tag add nothing, Next adds a class name and library id, and Count adds its primitive code.
    b.U8(5).I32(1).Str("Assets.Config.Row").I32(4).Str("Name").Str("Next").Str("Count").Str("Tag");
    b.U8(1).U8(4).U8(0).U8(1);               // String, Class, Primitive, String
    b.Str("Assets.Config.Row").I32(2).U8(8); // Next's class, Count is Int32
    b.I32(2);                                // library of the row class
    b.U8(6).I32(3).Str("alpha");
    // Object 4 is not defined yet, so the reader has to keep the id until row 4 arrives.
    b.U8(9).I32(4);
    b.I32(7);
    b.U8(10);
    // Object 4 borrows the layout of object 1, so its four values follow with no names or types.
    b.U8(1).I32(4).I32(1);
    b.U8(9).I32(3);
    b.U8(10);
    b.I32(-2);
    b.U8(6).I32(5).Str("\xCE\xB2");
    b.End();
    return b;
}

TEST(NrbfReader, ReadsForwardReferencesMetadataReuseNullsAndStringReferences) {
    const auto bytes = TwoRows();
    auto result = NrbfReader::Read(bytes.Data);
    ASSERT_TRUE(result.Ok()) << result.Error.Message();
    const NrbfGraph& g = *result.Graph;
    EXPECT_EQ(g.Libraries.at(2), "Warhost.Design");
    const NrbfObject* first = g.Root();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Kind, NrbfObjectKind::Class);
    EXPECT_EQ(first->Class->Name, "Assets.Config.Row");
    EXPECT_EQ(g.StringOf(*first->Member("Name")), "alpha");
    EXPECT_EQ(first->Member("Count")->AsInt64(), 7);
    EXPECT_TRUE(first->Member("Tag")->IsNull());

    const NrbfObject* second = g.Deref(*first->Member("Next"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Id, 4);
    EXPECT_EQ(second->Class.get(), first->Class.get()) << "ClassWithId shares the first row's metadata";
    EXPECT_EQ(second->Member("Name")->RefId(), 3) << "the repeated text is the same string object";
    EXPECT_TRUE(second->Member("Next")->IsNull());
    EXPECT_EQ(second->Member("Count")->AsInt64(), -2);
    EXPECT_EQ(g.StringOf(*second->Member("Tag")), "\xCE\xB2");
    // An unknown name gives a null pointer, while a stored null gives a value whose IsNull is
    // true.
    EXPECT_EQ(first->Member("Missing"), nullptr);
}

TEST(NrbfReader, ReadsArraysAndNullRuns) {
    NrbfBytes b;
    b.Header(1);
    // The six slots are filled by one boxed float, a run of three nulls and two arrays written in
    // place: 1 + 3 + 1 + 1.
    b.U8(16).I32(1).I32(6);       // object[6]
    b.U8(8).U8(11).F32(1.5f);     // boxed Single
    b.U8(13).U8(3);               // three nulls
    // The length counts characters, not bytes: these two take one and three UTF-8 bytes.
    b.U8(15).I32(2).I32(2).U8(3); // inline char[2]
    b.U8('a').U8(0xE4).U8(0xB8).U8(0xAD);
    b.U8(17).I32(3).I32(3); // inline string[3]
    b.U8(6).I32(4).Str("x").U8(14).I32(2);
    // The root's slots are full by now, so this array stands at the top level with nothing
    // referring to it, and the test looks it up by id.
    b.U8(7).I32(5).U8(0).I32(1).I32(2).U8(0).U8(15).I32(10).I32(20); // BinaryArray of UInt32
    b.End();
    auto result = NrbfReader::Read(b.Data);
    ASSERT_TRUE(result.Ok()) << result.Error.Message();
    const NrbfGraph& g = *result.Graph;
    const NrbfObject* root = g.Root();
    ASSERT_EQ(root->Values.size(), 6u);
    EXPECT_EQ(root->Values[0], NrbfValue::Single(1.5f));
    EXPECT_TRUE(root->Values[1].IsNull() && root->Values[2].IsNull() && root->Values[3].IsNull());
    const NrbfObject* chars = g.Deref(root->Values[4]);
    ASSERT_NE(chars, nullptr);
    EXPECT_EQ(chars->ArrayKind, NrbfArrayKind::Primitive);
    EXPECT_EQ(chars->Values[1], NrbfValue::Char(U'\u4E2D'));
    const NrbfObject* strings = g.Deref(root->Values[5]);
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->Values.size(), 3u);
    EXPECT_EQ(g.StringOf(strings->Values[0]), "x");
    EXPECT_TRUE(strings->Values[2].IsNull());
    const NrbfObject* binary = g.Find(5);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->ElementType, NrbfMemberType::Of(NrbfPrimitive::UInt32));
    EXPECT_EQ(binary->Values[1], NrbfValue::UInt32(20));
}

TEST(NrbfReader, EveryTruncationFailsCleanly) {
    const auto full = TwoRows().Data;
    // The longest prefix lacks just the final MessageEnd byte, so complete objects alone are not
    // enough. The error offset may equal n, the end of the cut, but not pass it.
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        auto result = NrbfReader::Read(cut);
        ASSERT_FALSE(result.Ok()) << "prefix of " << n << " bytes";
        EXPECT_LE(result.Error.Offset, n) << result.Error.Message();
        EXPECT_FALSE(result.Error.Reason.empty());
    }
}

struct BadStream {
    const char* Name;
    NrbfBytes Bytes;
    const char* Expected; ///< fragment of NrbfError::Message()
};

// Builds a chain in which each object is written inside the Child slot of the one before.
// Nested(3) writes object 1 with its class, objects 2 and 3 as ClassWithId records using metadata
// 1, and a null as the Child of object 3.
NrbfBytes Nested(int depth) {
    NrbfBytes b;
    b.Header(1).Library(100, "L");
    // Type code 2 needs no extra details, so the library id follows it directly.
    b.U8(5).I32(1).Str("N").I32(1).Str("Child").U8(2).I32(100);
    for (int i = 2; i <= depth; ++i) {
        b.U8(1).I32(i).I32(1);
    }
    b.U8(10).End();
    return b;
}

std::vector<BadStream> BadStreams() {
    std::vector<BadStream> cases;
    cases.push_back(
        {"no header", NrbfBytes().Library(1, "x").End(), "BinaryLibrary at byte 0: the stream must start"});
    cases.push_back(
        {"wrong version", NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "version 2.0 is not 1.0"});
    // Forward references are legal, so the id can be called missing only once the stream ends; the
    // message still points back at the reference, at 17 + 1 + 4 + 4 = 26.
    cases.push_back({"undefined forward reference",
                     NrbfBytes().Header().U8(16).I32(1).I32(1).U8(9).I32(9).End(),
                     "MemberReference at byte 26: object id 9 is never defined"});
    // The offset names the bad field, not the record: the record starts at 17 and its metadata id
    // at 17 + 1 + 4 = 22.
    cases.push_back({"unknown metadata", NrbfBytes().Header().U8(1).I32(1).I32(5).End(),
                     "ClassWithId at byte 22: metadata id 5 was never defined"});
    cases.push_back({"huge member count",
                     NrbfBytes().Header().Library(2, "L").U8(5).I32(1).Str("C").I32(1000000).End(),
                     "member count 1000000 exceeds"});
    cases.push_back({"string longer than the stream", NrbfBytes().Header().U8(6).I32(1).U8(50).U8('a').End(),
                     "BinaryObjectString at byte 22: string value of 50 bytes exceeds the 2 bytes left"});
    // Five groups of seven one-bits make 2^35 - 1, which does not fit in 32 bits.
    cases.push_back({"overlong length prefix",
                     NrbfBytes().Header().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).End(),
                     "length prefix of string value is too large"});
    cases.push_back({"unsupported primitive", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(18).End(),
                     "ArraySinglePrimitive at byte 26: unsupported primitive type 18"});
    cases.push_back(
        {"method call", NrbfBytes().Header().U8(21).End(), "MethodCall at byte 17: remote method records"});
    cases.push_back({"rank 2 array", NrbfBytes().Header().U8(7).I32(1).U8(2).I32(2).End(),
                     "rank 2 arrays are not supported"});
    cases.push_back({"duplicate id", NrbfBytes().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End(),
                     "object id 1 is defined twice"});
    // Offset 27 is the count byte, one past the record code at 26.
    cases.push_back({"null run too long", NrbfBytes().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End(),
                     "ObjectNullMultiple256 at byte 27: null count 3 does not fit the 2 slots left"});
    cases.push_back({"primitive array beyond the stream",
                     NrbfBytes().Header().U8(15).I32(1).I32(1000).U8(8).End(), "length 1000 exceeds"});
    cases.push_back(
        {"negative length", NrbfBytes().Header().U8(16).I32(1).I32(-1).End(), "array length is negative"});
    cases.push_back(
        {"bytes after the end", NrbfBytes().Header().U8(6).I32(1).Str("a").End().U8(0), "follow the end"});
    cases.push_back({"no message end", NrbfBytes().Header().U8(6).I32(1).Str("a"), "no MessageEnd"});
    cases.push_back(
        {"root never defined", NrbfBytes().Header(7).U8(6).I32(1).Str("a").End(), "root object 7"});
    // C3 opens a two-byte UTF-8 sequence, but the string is one byte long.
    cases.push_back({"bad utf-8", NrbfBytes().Header().U8(6).I32(1).Str("\xC3").End(), "not valid UTF-8"});
    cases.push_back(
        {"bad boolean", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(1).U8(2).End(), "neither 0 nor 1"});
    cases.push_back({"undefined library", NrbfBytes().Header().U8(5).I32(1).Str("C").I32(0).I32(3).End(),
                     "library id 3 is not defined"});
    cases.push_back({"deep nesting", Nested(100), "nest deeper than 64 levels"});
    cases.push_back({"unknown record", NrbfBytes().Header().U8(0x33).End(), "record 0x33"});
    return cases;
}

TEST(NrbfReader, RejectsBadStreamsNamingRecordAndOffset) {
    for (const auto& c : BadStreams()) {
        auto result = NrbfReader::Read(c.Bytes.Data);
        ASSERT_FALSE(result.Ok()) << c.Name;
        EXPECT_NE(result.Error.Message().find(c.Expected), std::string::npos)
            << c.Name << ": " << result.Error.Message();
    }
}

TEST(NrbfReader, NestingWithinTheLimitReads) {
    auto result = NrbfReader::Read(Nested(60).Data);
    ASSERT_TRUE(result.Ok()) << result.Error.Message();
    EXPECT_EQ(result.Graph->Objects.size(), 60u);
}

TEST(NrbfReader, ValueLimitBoundsNullExpansion) {
    // These 32 bytes ask for two billion slots. The null run matches the array length exactly, so
    // no count mismatch can reject the stream; a cap on the number of values has to.
    NrbfBytes b;
    b.Header().U8(16).I32(1).I32(2000000000).U8(14).I32(2000000000).End();
    auto result = NrbfReader::Read(b.Data);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error.Message().find("more than"), std::string::npos) << result.Error.Message();
}

} // namespace
} // namespace wh
