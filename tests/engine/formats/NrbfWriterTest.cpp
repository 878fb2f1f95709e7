/*
 * Builds graphs in memory, writes them with NrbfWriter, reads the bytes back with NrbfReader and
 * compares the two graphs. RoundTrip carries that path, so a failure in it can come from either
 * side; where the layout itself matters, RecordEnd and References scan the written bytes.
 * NrbfTableTest works one level up, adding rows to a table builder and reading them back as typed
 * fields. Error tests match message fragments, so rewording a message can break them.
 */
#include "engine/formats/NrbfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfTable.h"

namespace wh {
namespace {

// The ASSERT macros need a void function, so failures are recorded with EXPECT and an empty graph
// is returned for the caller's comparisons to run against. The result is a copy that outlives the
// reader's local result.
NrbfGraph RoundTrip(const NrbfGraph& graph) {
    std::string error;
    auto bytes = NrbfWriter::Write(graph, &error);
    EXPECT_TRUE(bytes) << error;
    if (!bytes) {
        return {};
    }
    auto result = NrbfReader::Read(*bytes);
    EXPECT_TRUE(result.Ok()) << result.Error.Message();
    return result.Ok() ? *result.Graph : NrbfGraph{};
}

// Splits the pairs into two parallel lists, where entry i of the names belongs to entry i of the
// types. System and ValueType keep their defaults, so a class that needs either is built by hand.
std::shared_ptr<NrbfClass> MakeClass(std::string name, std::int32_t library,
                                     std::vector<std::pair<std::string, NrbfMemberType>> members) {
    auto cls = std::make_shared<NrbfClass>();
    cls->Name = std::move(name);
    cls->LibraryId = library;
    for (auto& [n, t] : members) {
        cls->MemberNames.push_back(n);
        cls->MemberTypes.push_back(t);
    }
    return cls;
}

TEST(NrbfWriter, RoundTripsEveryPrimitiveAndRecordKind) {
    NrbfGraph g;
    const std::int32_t lib = g.AddLibrary("Warhost.Design");
    // The 18 members line up by position with the 18 entries of values below. Adding or moving one
    // means changing both lists and the indexes 6, 12 and 13 used for the second object.
    auto all = MakeClass("All", lib,
                         {{"B", NrbfMemberType::Of(NrbfPrimitive::Boolean)},
                          {"U8", NrbfMemberType::Of(NrbfPrimitive::Byte)},
                          {"I8", NrbfMemberType::Of(NrbfPrimitive::SByte)},
                          {"C", NrbfMemberType::Of(NrbfPrimitive::Char)},
                          {"I16", NrbfMemberType::Of(NrbfPrimitive::Int16)},
                          {"U16", NrbfMemberType::Of(NrbfPrimitive::UInt16)},
                          {"I32", NrbfMemberType::Of(NrbfPrimitive::Int32)},
                          {"U32", NrbfMemberType::Of(NrbfPrimitive::UInt32)},
                          {"I64", NrbfMemberType::Of(NrbfPrimitive::Int64)},
                          {"U64", NrbfMemberType::Of(NrbfPrimitive::UInt64)},
                          {"F", NrbfMemberType::Of(NrbfPrimitive::Single)},
                          {"D", NrbfMemberType::Of(NrbfPrimitive::Double)},
                          {"S", NrbfMemberType::String()},
                          {"Any", NrbfMemberType::AnyObject()},
                          {"Ints", NrbfMemberType::ArrayOf(NrbfPrimitive::Int32)},
                          {"Texts", NrbfMemberType::StringArray()},
                          {"Objects", NrbfMemberType::ObjectArray()},
                          {"Sys", NrbfMemberType::SystemClass("System.Version")}});
    auto version = std::make_shared<NrbfClass>();
    version->Name = "System.Version";
    version->System = true;
    version->MemberNames = {"_Major"};
    version->MemberTypes = {NrbfMemberType::Of(NrbfPrimitive::Int32)};

    // Used in three places: the text array, the object array and member S of the first object. All
    // three must still name one string object after reading.
    const NrbfValue shared = g.AddString("shared \xE4\xB8\xAD");
    const std::int32_t ints =
        g.AddArray(NrbfArrayKind::Primitive, NrbfMemberType::Of(NrbfPrimitive::Int32),
                   {NrbfValue::Int32(-1), NrbfValue::Int32(std::numeric_limits<int>::max())});
    std::vector<NrbfValue> texts{shared, NrbfValue::Null(), g.AddString("t")};
    const std::int32_t textArray = g.AddArray(NrbfArrayKind::String, {}, texts);
    // Default-constructed values are null. A one-byte count stops at 255, so 300 nulls cannot fit
    // in a single ObjectNullMultiple256 record.
    std::vector<NrbfValue> objects(300); // a run of nulls longer than 255
    // NaN differs from itself under plain floating-point comparison, so the graph comparison below
    // can hold only if NrbfValue equality accepts it.
    objects.push_back(NrbfValue::Double(std::nan("")));
    objects.push_back(NrbfValue::Null());
    objects.push_back(shared);
    const std::int32_t objectArray = g.AddArray(NrbfArrayKind::Object, {}, objects);
    const std::int32_t sys = g.AddClassObject(version, {NrbfValue::Int32(4)});
    // Left empty because it will hold the second object, which itself refers to this array. The
    // slots are filled once both ids are known.
    const std::int32_t binary = g.AddArray(NrbfArrayKind::Binary, NrbfMemberType::Class("All", lib), {});

    // Many values sit where truncation or a lost sign would show: 4000000000 turns negative as a
    // signed 32-bit number, and U+1F600 does not fit in one UTF-16 unit.
    std::vector<NrbfValue> values{NrbfValue::Bool(true),
                                  NrbfValue::Byte(255),
                                  NrbfValue::SByte(-128),
                                  NrbfValue::Char(U'\U0001F600'),
                                  NrbfValue::Int16(-32768),
                                  NrbfValue::UInt16(65535),
                                  NrbfValue::Int32(-5),
                                  NrbfValue::UInt32(4000000000u),
                                  NrbfValue::Int64(std::numeric_limits<std::int64_t>::min()),
                                  NrbfValue::UInt64(std::numeric_limits<std::uint64_t>::max()),
                                  NrbfValue::Single(0.1f),
                                  NrbfValue::Double(-2.5e300),
                                  shared,
                                  NrbfValue::Int32(9),
                                  NrbfValue::Ref(ints),
                                  NrbfValue::Ref(textArray),
                                  NrbfValue::Ref(objectArray),
                                  NrbfValue::Ref(sys)};
    const std::int32_t first = g.AddClassObject(all, values);
    // Index 6 is I32, 12 is S and 13 is Any, which thus carries a boxed number in the first object
    // and a reference in the second.
    values[6] = NrbfValue::Int32(6);
    values[12] = NrbfValue::Null();
    values[13] = NrbfValue::Ref(binary);
    const std::int32_t second = g.AddClassObject(all, values);
    // Closes a cycle between second and binary. Nothing leads to either from the root, so the
    // writer must also cover objects the root does not reach.
    g.Objects.at(binary).Values = {NrbfValue::Ref(second), NrbfValue::Null()};
    g.RootId = first;

    const NrbfGraph back = RoundTrip(g);
    // The reader makes its own class objects, so this comparison has to go by content; sharing is
    // checked separately below.
    EXPECT_EQ(back, g);
    ASSERT_NE(back.Find(second), nullptr);
    EXPECT_EQ(back.Find(first)->Class.get(), back.Find(second)->Class.get())
        << "the second object of a class is written by class id";
    EXPECT_EQ(back.StringOf(back.Find(first)->Values[12]), "shared \xE4\xB8\xAD");
}

TEST(NrbfWriter, ReportsInconsistentGraphs) {
    struct Case {
        const char* Name;
        // Gets the class as a shared pointer, so the library case can alter the class that the
        // graph already holds.
        std::function<void(NrbfGraph&, std::shared_ptr<NrbfClass>)> Break;
        const char* Expected;
    };
    const std::vector<Case> cases = {
        {"missing target", [](NrbfGraph& g, auto) { g.Objects.at(g.RootId).Values[1] = NrbfValue::Ref(99); },
         "reference to missing object 99"},
        {"value count", [](NrbfGraph& g, auto) { g.Objects.at(g.RootId).Values.pop_back(); },
         "differ in count"},
        {"primitive slot", [](NrbfGraph& g, auto) { g.Objects.at(g.RootId).Values[0] = NrbfValue::Int64(1); },
         "expected a Int32 value"},
        {"library", [](NrbfGraph&, auto cls) { cls->LibraryId = 77; }, "library 77 does not exist"},
        {"root", [](NrbfGraph& g, auto) { g.RootId = 55; }, "root object 55"},
    };
    for (const auto& c : cases) {
        // A new graph and class per case keeps one breakage out of the next. The lambdas rely on
        // slot 0 being the Int32 member N and slot 1 the string S.
        NrbfGraph g;
        const std::int32_t lib = g.AddLibrary("L");
        auto cls = MakeClass(
            "C", lib, {{"N", NrbfMemberType::Of(NrbfPrimitive::Int32)}, {"S", NrbfMemberType::String()}});
        g.RootId = g.AddClassObject(cls, {NrbfValue::Int32(1), NrbfValue::Null()});
        c.Break(g, cls);
        std::string error;
        EXPECT_FALSE(NrbfWriter::Write(g, &error)) << c.Name;
        EXPECT_NE(error.find(c.Expected), std::string::npos) << c.Name << ": " << error;
    }
}

// A dictionary as the runtime stores it: the holder references an array of
// key/value pair structs. The runtime's own reader only fills a struct's
// members when the struct is written inline in its slot.
struct PairsGraph {
    NrbfGraph Graph;
    // Array and Pairs hold object ids within Graph, and Pairs follows the order of the array's
    // slots.
    std::int32_t Array = 0;
    std::vector<std::int32_t> Pairs;
};

// The valueType argument changes just one flag on the pair class, so the writer's choice between
// inline and referenced pairs hangs on that flag alone.
PairsGraph MakePairs(bool valueType) {
    PairsGraph p;
    NrbfGraph& g = p.Graph;
    const std::int32_t lib = g.AddLibrary("Warhost.Data");
    const std::string pairName =
        "System.Collections.Generic.KeyValuePair`2[[System.UInt32],[System.String]]";
    auto pair = std::make_shared<NrbfClass>();
    pair->Name = pairName;
    pair->System = true;
    pair->ValueType = valueType;
    pair->MemberNames = {"key", "value"};
    pair->MemberTypes = {NrbfMemberType::Of(NrbfPrimitive::UInt32), NrbfMemberType::String()};
    auto holder = MakeClass("Holder", lib, {{"KeyValuePairs", NrbfMemberType::ObjectArray()}});
    // The array does not exist yet, so its slot holds null until the reference is stored at the
    // end.
    g.RootId = g.AddClassObject(holder, {NrbfValue::Null()});
    p.Pairs.push_back(g.AddClassObject(pair, {NrbfValue::UInt32(7), g.AddString("seven")}));
    p.Pairs.push_back(g.AddClassObject(pair, {NrbfValue::UInt32(9), g.AddString("nine")}));
    p.Array = g.AddArray(NrbfArrayKind::Binary, NrbfMemberType::SystemClass(pairName),
                         {NrbfValue::Ref(p.Pairs[0]), NrbfValue::Ref(p.Pairs[1])});
    g.Objects.at(g.RootId).Values[0] = NrbfValue::Ref(p.Array);
    return p;
}

/// Offset just past the first record of `code` that defines object `id`.
std::size_t RecordEnd(const std::vector<std::uint8_t>& bytes, std::uint8_t code, std::int32_t id) {
    // Tries successive byte offsets without parsing records. A hit is the code byte followed by
    // the four id bytes, and the result is the offset after those five, where the record's next
    // field begins: a hit at 40 gives 45. Zero means no hit, since a hit gives at least 5. Writing
    // the bound as i + 5 also keeps it right for buffers shorter than 5 bytes.
    for (std::size_t i = 0; i + 5 <= bytes.size(); ++i) {
        std::int32_t v = 0;
        std::memcpy(&v, &bytes[i + 1], 4);
        if (bytes[i] == code && v == id) return i + 5;
    }
    return 0;
}

// Uses the same scan as RecordEnd, looking for a MemberReference code directly followed by the id.
bool References(const std::vector<std::uint8_t>& bytes, std::int32_t id) {
    for (std::size_t i = 0; i + 5 <= bytes.size(); ++i) {
        std::int32_t v = 0;
        std::memcpy(&v, &bytes[i + 1], 4);
        if (bytes[i] == std::uint8_t(NrbfRecord::MemberReference) && v == id) return true;
    }
    return false;
}

TEST(NrbfWriter, ValueTypesAreWrittenInlineInTheirSlotAndBothFormsReadBack) {
    for (const bool valueType : {true, false}) {
        SCOPED_TRACE(valueType ? "value-type pairs" : "pairs of a reference type (the older form)");
        const PairsGraph p = MakePairs(valueType);
        std::string error;
        const auto bytes = NrbfWriter::Write(p.Graph, &error);
        ASSERT_TRUE(bytes) << error;
        // Inline pairs must leave no reference to themselves in the bytes, while pairs of a
        // reference type must be pointed at.
        for (std::int32_t pair : p.Pairs) EXPECT_EQ(References(*bytes, pair), !valueType) << pair;
        if (valueType) {
            // The array's header (rank, length, element type) is followed at once by
            // the first pair's full record; the second reuses its metadata inline.
            const std::size_t header = RecordEnd(*bytes, std::uint8_t(NrbfRecord::BinaryArray), p.Array);
            ASSERT_GT(header, 0u);
            // After the id come the array type (1 byte), rank (4), length (4), element type code
            // (1), name length (1) and the name. The name has 74 characters, so first is header +
            // 85. The single byte for the name length holds only for names under 128 bytes.
            const std::size_t first = header + 1 + 4 + 4 + 1 + 1 + p.Graph.Find(p.Array)->ElementType.ClassName.size();
            ASSERT_LT(first, bytes->size());
            EXPECT_EQ((*bytes)[first], std::uint8_t(NrbfRecord::SystemClassWithMembersAndTypes));
            EXPECT_GT(RecordEnd(*bytes, std::uint8_t(NrbfRecord::ClassWithId), p.Pairs[1]), first);
        }
        // Read back, every pair keeps its key and value, and the graph is the one written.
        const NrbfGraph back = RoundTrip(p.Graph);
        EXPECT_EQ(back, p.Graph);
        const NrbfObject* array = back.Find(p.Array);
        ASSERT_TRUE(array);
        ASSERT_EQ(array->Values.size(), 2u);
        const char* texts[] = {"seven", "nine"};
        for (std::size_t i = 0; i < 2; ++i) {
            const NrbfObject* pair = back.Deref(array->Values[i]);
            ASSERT_TRUE(pair);
            // The format stores no such flag, so the reader has to recover it from how the pair
            // was written: inline gives true, by reference gives false.
            EXPECT_EQ(pair->Class->ValueType, valueType);
            EXPECT_EQ(pair->Member("key")->AsUInt64(), i == 0 ? 7u : 9u);
            EXPECT_EQ(back.StringOf(*pair->Member("value")), texts[i]);
        }
    }
}

// GoogleTest creates a new fixture for each test, so each one starts with the same six columns and
// no rows.
class NrbfTableTest : public ::testing::Test {
protected:
    NrbfTable::Builder Table{"Assets.Config.NPCDataConfig", "Assets.Config.NPCData"};
    void SetUp() override {
        Table.AddColumn("ID", NrbfMemberType::Of(NrbfPrimitive::UInt32));
        Table.AddColumn("Name_EN", NrbfMemberType::String());
        Table.AddColumn("Speed", NrbfMemberType::Of(NrbfPrimitive::Single));
        Table.AddColumn("IsHero", NrbfMemberType::Of(NrbfPrimitive::Boolean));
        Table.AddColumn("Quality", NrbfMemberType::Of(NrbfPrimitive::Byte));
        Table.AddColumn("Attack", NrbfMemberType::Of(NrbfPrimitive::Int32));
        // Belongs to the table object, not to its rows, so it adds no cell to AddRow.
        Table.AddTableMember("AllCardWeight", NrbfMemberType::AnyObject());
    }
    // Cells follow the order of the AddColumn calls. IsHero is true for id 5 alone, and Attack is
    // the negated id, so 9 gives -9. The cast comes before the minus because negating an unsigned
    // 9 would wrap to 4294967287.
    bool Row(std::uint32_t id, NrbfTable::Cell name, std::string* error = nullptr) {
        return Table.AddRow(id,
                            {NrbfValue::UInt32(id), std::move(name), NrbfValue::Single(1.25f),
                             NrbfValue::Bool(id == 5), NrbfValue::Byte(3),
                             NrbfValue::Int32(-static_cast<int>(id))},
                            error);
    }
};

TEST_F(NrbfTableTest, RowsKeepStoredOrderAndShareRepeatedTexts) {
    // The keys 5, 2, 9 are out of order on purpose: sorting anywhere on the way would show.
    ASSERT_TRUE(Row(5, std::string("Archer")));
    ASSERT_TRUE(Row(2, NrbfValue::Null()));
    ASSERT_TRUE(Row(9, std::string("Archer")));
    const NrbfGraph built = Table.Build();
    const NrbfGraph g = RoundTrip(built);
    EXPECT_EQ(g, built);
    std::string error;
    auto rows = NrbfTable::Read(g, "Assets.Config.NPCDataConfig", &error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].Key, 5u);
    EXPECT_EQ((*rows)[1].Key, 2u);
    EXPECT_EQ((*rows)[2].Key, 9u);
    EXPECT_EQ((*rows)[0].Object->Class->Name, "Assets.Config.NPCData");
    EXPECT_EQ(g.StringOf(*(*rows)[0].Object->Member("Name_EN")), "Archer");
    EXPECT_TRUE((*rows)[1].Object->Member("Name_EN")->IsNull());
    // Equal ids mean both rows point at one stored string, though the builder was given two
    // separate texts.
    EXPECT_EQ((*rows)[0].Object->Member("Name_EN")->RefId(), (*rows)[2].Object->Member("Name_EN")->RefId());
    EXPECT_EQ((*rows)[2].Object->Member("Attack")->AsInt64(), -9);
    EXPECT_EQ((*rows)[0].Object->Member("IsHero")->AsBool(), true);
    EXPECT_EQ((*rows)[0].Object->Class.get(), (*rows)[2].Object->Class.get());
    EXPECT_TRUE(g.Root()->Member("AllCardWeight")->IsNull());
}

TEST_F(NrbfTableTest, FieldsReadIntoRowsWithDefaultsAndTypeChecks) {
    ASSERT_TRUE(Row(5, std::string("Archer")));
    ASSERT_TRUE(Row(2, NrbfValue::Null()));
    const NrbfGraph g = RoundTrip(Table.Build());
    auto rows = NrbfTable::Read(g, "");
    ASSERT_TRUE(rows);
    const NrbfObject& archer = *(*rows)[0].Object;
    std::uint32_t id = 0;
    std::string name;
    float speed = 0;
    bool hero = false;
    std::uint8_t quality = 0;
    std::int32_t attack = 0;
    // Filled from the UInt32 column ID, as a target may be wider than the stored type.
    std::int64_t wide = 0;
    int missing = 77;
    std::string error;
    // The chain stops at the first field that fails, leaving its message in error for the output
    // below.
    EXPECT_TRUE(NrbfTable::Field(g, archer, "ID", id, &error) &&
                NrbfTable::Field(g, archer, "Name_EN", name, &error) &&
                NrbfTable::Field(g, archer, "Speed", speed, &error) &&
                NrbfTable::Field(g, archer, "IsHero", hero, &error) &&
                NrbfTable::Field(g, archer, "Quality", quality, &error) &&
                NrbfTable::Field(g, archer, "Attack", attack, &error) &&
                NrbfTable::Field(g, archer, "ID", wide, &error) &&
                NrbfTable::Field(g, archer, "NotStored", missing, &error))
        << error;
    EXPECT_EQ(id, 5u);
    EXPECT_EQ(name, "Archer");
    EXPECT_EQ(speed, 1.25f);
    EXPECT_TRUE(hero);
    EXPECT_EQ(quality, 3);
    EXPECT_EQ(attack, -5);
    EXPECT_EQ(wide, 5);
    EXPECT_EQ(missing, 77) << "a member the row lacks keeps its default";

    // Starts non-empty, so the check shows that a null text clears the optional.
    std::optional<std::string> absent = "x";
    EXPECT_TRUE(NrbfTable::Field(g, *(*rows)[1].Object, "Name_EN", absent, &error));
    EXPECT_FALSE(absent) << "a null text";
    EXPECT_FALSE(NrbfTable::Field(g, archer, "Attack", id, &error)) << "-5 does not fit a uint";
    EXPECT_NE(error.find("Assets.Config.NPCData"), std::string::npos) << error;
    EXPECT_NE(error.find(".Attack: value out of range"), std::string::npos) << error;
    EXPECT_FALSE(NrbfTable::Field(g, archer, "Name_EN", attack, &error));
    EXPECT_NE(error.find("expected a whole number, found an object"), std::string::npos) << error;
    // A stored float is converted neither to text nor to bool.
    EXPECT_FALSE(NrbfTable::Field(g, archer, "Speed", name, &error));
    EXPECT_FALSE(NrbfTable::Field(g, archer, "Speed", hero, &error));
}

TEST_F(NrbfTableTest, BuilderRejectsBadRowsAndReaderRejectsOtherTables) {
    std::string error;
    ASSERT_TRUE(Row(1, std::string("a")));
    EXPECT_FALSE(Row(1, std::string("b"), &error));
    EXPECT_NE(error.find("already used"), std::string::npos) << error;
    EXPECT_FALSE(Table.AddRow(2, {NrbfValue::UInt32(2)}, &error));
    EXPECT_NE(error.find("1 cells for 6 columns"), std::string::npos) << error;
    // The other five cells match their columns; the first is an Int32 where ID wants a UInt32, and
    // equal width is not enough.
    EXPECT_FALSE(Table.AddRow(3,
                              {NrbfValue::Int32(3), std::string("x"), NrbfValue::Single(0),
                               NrbfValue::Bool(false), NrbfValue::Byte(0), NrbfValue::Int32(0)},
                              &error));
    EXPECT_NE(error.find("column ID: expected a UInt32"), std::string::npos) << error;
    // The three rejected rows must leave nothing behind.
    EXPECT_EQ(Table.RowCount(), 1u);

    const NrbfGraph g = Table.Build();
    EXPECT_FALSE(NrbfTable::Read(g, "Assets.Config.SkillLevelConfig", &error));
    EXPECT_NE(error.find("not a Assets.Config.SkillLevelConfig"), std::string::npos) << error;

    NrbfGraph broken = g;
    // Objects is ordered by id, so this erases the highest one. A reference to it remains in the
    // graph, and the write must fail on that.
    broken.Objects.erase(broken.Objects.rbegin()->first); // the last row
    EXPECT_FALSE(NrbfWriter::Write(broken));
}

} // namespace
} // namespace wh
