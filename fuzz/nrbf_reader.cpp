// Feeds arbitrary bytes to the object-graph reader. Whatever it accepts must
// survive a write and a second read unchanged, and the table view must cope.
//
// WARHOST_FUZZ_WRITE_SEEDS=<dir> writes the seed corpus (fuzz/corpus/nrbf_reader).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfTable.h"
#include "engine/formats/NrbfWriter.h"

namespace {

// Aborts when a hand-built graph does not write, since that is a mistake in the seed and not an
// input to explore. The directory must already exist, because ofstream does not create one.
void WriteSeed(const std::string& dir, const char* name, const wh::NrbfGraph& graph) {
    auto bytes = wh::NrbfWriter::Write(graph);
    if (!bytes) {
        std::abort();
    }
    std::ofstream(dir + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

// Builds two seeds that between them reach many record kinds: a table made by the builder, and a
// small graph of linked objects.
void WriteSeeds(const std::string& dir) {
    wh::NrbfTable::Builder table("Assets.Config.NPCDataConfig", "Assets.Config.NPCData");
    table.AddColumn("ID", wh::NrbfMemberType::Of(wh::NrbfPrimitive::UInt32));
    table.AddColumn("Name_EN", wh::NrbfMemberType::String());
    table.AddColumn("Speed", wh::NrbfMemberType::Of(wh::NrbfPrimitive::Single));
    table.AddColumn("IsHero", wh::NrbfMemberType::Of(wh::NrbfPrimitive::Boolean));
    table.AddTableMember("Extra", wh::NrbfMemberType::ObjectArray());
    table.AddRow(11, {wh::NrbfValue::UInt32(11), std::string("Knight"), wh::NrbfValue::Single(3.5f),
                      wh::NrbfValue::Bool(true)});
    table.AddRow(12, {wh::NrbfValue::UInt32(12), wh::NrbfValue::Null(), wh::NrbfValue::Single(1),
                      wh::NrbfValue::Bool(false)});
    // Repeats the name of row 11, so the seed holds two equal strings; row 12 has a null in the
    // same column.
    table.AddRow(13, {wh::NrbfValue::UInt32(13), std::string("Knight"), wh::NrbfValue::Single(2),
                      wh::NrbfValue::Bool(false)});
    WriteSeed(dir, "table", table.Build());

    wh::NrbfGraph g;
    const auto lib = g.AddLibrary("L");
    auto cls = std::make_shared<wh::NrbfClass>();
    cls->Name = "Node";
    cls->LibraryId = lib;
    cls->MemberNames = {"C", "D", "Any", "Items", "Next"};
    cls->MemberTypes = {wh::NrbfMemberType::Of(wh::NrbfPrimitive::Char),
                        wh::NrbfMemberType::Of(wh::NrbfPrimitive::Double), wh::NrbfMemberType::AnyObject(),
                        wh::NrbfMemberType::StringArray(), wh::NrbfMemberType::Class("Node", lib)};
    // One string followed by three empty entries, so the array has a run of slots without a value.
    const auto items = g.AddArray(wh::NrbfArrayKind::String, {}, {g.AddString("a"), {}, {}, {}});
    const auto binary =
        g.AddArray(wh::NrbfArrayKind::Binary, wh::NrbfMemberType::Of(wh::NrbfPrimitive::Int16),
                   {wh::NrbfValue::Int16(-3), wh::NrbfValue::Int16(4)});
    // Created before the root because the root's Next needs its id. Both objects share cls, and
    // their values follow the five MemberNames in order.
    const auto second = g.AddClassObject(cls, {wh::NrbfValue::Char(U'z'),
                                               wh::NrbfValue::Double(0.5),
                                               wh::NrbfValue::Ref(binary),
                                               wh::NrbfValue::Ref(items),
                                               {}});
    // Any holds an Int64 here and an array reference in the other node, so one AnyObject member is
    // seen with both. U+4E2D takes three bytes in UTF-8, where 'z' takes one.
    g.RootId = g.AddClassObject(cls, {wh::NrbfValue::Char(U'\u4E2D'),
                                      wh::NrbfValue::Double(-1),
                                      wh::NrbfValue::Int64(7),
                                      {},
                                      wh::NrbfValue::Ref(second)});
    WriteSeed(dir, "graph", g);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // libFuzzer calls this once before the first input. The run goes on after the seeds are
    // written.
    if (const char* dir = std::getenv("WARHOST_FUZZ_WRITE_SEEDS")) {
        WriteSeeds(dir);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = wh::NrbfReader::Read({data, size});
    if (!result.Ok()) {
        // A rejection must carry a reason and an offset within the input. The end itself is
        // allowed: for 10 bytes, offset 10 passes and 11 aborts.
        if (result.Error.Offset > size || result.Error.Reason.empty()) {
            std::abort();
        }
        return 0;
    }
    std::string error;
    auto bytes = wh::NrbfWriter::Write(*result.Graph, &error);
    if (!bytes) {
        std::fprintf(stderr, "accepted graph does not write: %s\n", error.c_str());
        std::abort();
    }
    auto again = wh::NrbfReader::Read(*bytes);
    // The order matters: the second graph is dereferenced only once the read is known to have
    // succeeded.
    if (!again.Ok() || !(*again.Graph == *result.Graph)) {
        std::fprintf(stderr, "round trip differs: %s\n",
                     again.Ok() ? "graphs differ" : again.Error.Message().c_str());
        std::abort();
    }
    (void)wh::NrbfTable::Read(*result.Graph, "");
    return 0;
}
