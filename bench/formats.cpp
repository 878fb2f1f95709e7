// The file formats on the start-up and save paths: reading a large design
// table, and writing plus reading back a large save section through JSON,
// the cipher and Base64.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfTable.h"
#include "engine/formats/NrbfWriter.h"
#include "engine/formats/SaveCodec.h"

namespace {

// Times two format paths on data built in memory. MakeTableBytes serialises a made-up table once,
// and the first benchmark then measures parsing those bytes, collecting the rows and looking up
// one field in each. MakeSection grows a JSON section to a wanted size, and the second benchmark
// measures encoding and decoding it as a pair with one cipher. Building the data stays outside
// both timed loops.
constexpr int kRows = 2000;
constexpr int kColumns = 30;

std::vector<std::uint8_t> MakeTableBytes() {
    wh::NrbfTable::Builder builder("Bench.ConfigTable", "Bench.RowData");
    builder.AddColumn("ID", wh::NrbfMemberType::Of(wh::NrbfPrimitive::UInt32));
    for (int c = 1; c < kColumns; ++c) {
        const std::string name = "Col" + std::to_string(c);
        // The cell switch further down has to follow the same c % 3 rule, or values would no
        // longer match their column's type. With c from 1 to 29 this gives 9 Int32, 10 Single and
        // 10 string columns beside ID.
        switch (c % 3) {
        case 0: builder.AddColumn(name, wh::NrbfMemberType::Of(wh::NrbfPrimitive::Int32)); break;
        case 1: builder.AddColumn(name, wh::NrbfMemberType::Of(wh::NrbfPrimitive::Single)); break;
        default: builder.AddColumn(name, wh::NrbfMemberType::String()); break;
        }
    }
    for (int r = 0; r < kRows; ++r) {
        std::vector<wh::NrbfTable::Cell> cells;
        cells.emplace_back(wh::NrbfValue::UInt32(std::uint32_t(r + 1)));
        for (int c = 1; c < kColumns; ++c) {
            switch (c % 3) {
            case 0: cells.emplace_back(wh::NrbfValue::Int32(r * c)); break;
            case 1: cells.emplace_back(wh::NrbfValue::Single(float(r) * 0.5f)); break;
            // At most 500 different texts occur, so strings repeat across rows; r = 1, c = 2 gives
            // "text 9".
            default: cells.emplace_back(std::string("text ") + std::to_string((r * 7 + c) % 500)); break;
            }
        }
        builder.AddRow(std::uint32_t(r + 1), std::move(cells));
    }
    return *wh::NrbfWriter::Write(builder.Build());
}

void BM_ReadTable2000Rows30Columns(benchmark::State& state) {
    const auto bytes = MakeTableBytes();
    for (auto _ : state) {
        auto result = wh::NrbfReader::Read(bytes);
        auto rows = wh::NrbfTable::Read(*result.Graph, "Bench.ConfigTable");
        std::int64_t sum = 0;
        for (const auto& row : *rows) {
            std::int32_t v = 0;
            // Col3 is an Int32 column because 3 % 3 is 0, which matches the type of v; row r holds
            // r * 3.
            wh::NrbfTable::Field(*result.Graph, *row.Object, "Col3", v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(BM_ReadTable2000Rows30Columns)->Unit(benchmark::kMillisecond);

wh::OrderedJson MakeSection(std::size_t targetBytes) {
    wh::OrderedJson section = wh::OrderedJson::object();
    wh::OrderedJson& heroes = section["HeroList"] = wh::OrderedJson::array();
    int i = 0;
    // The size is tested once per batch of 50 heroes, on text indented by 4, so the section
    // reaches the target and overshoots it by less than one batch. i runs on across batches, which
    // keeps the IDs distinct.
    while (section.dump(4).size() < targetBytes) {
        for (int k = 0; k < 50; ++k, ++i)
            heroes.push_back({{"ID", 11 + i}, {"Level", i % 200}, {"Exp", i * 13.5}, {"Name", "hero " + std::to_string(i)},
                              {"Skills", {1001 + i, 2001 + i, 3001 + i}}, {"Wear", i % 2 == 0}});
    }
    return section;
}

void BM_SaveAndLoad200KBSection(benchmark::State& state) {
    const auto section = MakeSection(200 * 1024);
    const auto cipher = wh::SaveCipher::Configured();
    std::size_t size = 0;
    for (auto _ : state) {
        auto text = wh::SaveCodec::Encode(section, cipher);
        auto back = wh::SaveCodec::Decode(*text, cipher);
        size = text->size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_SaveAndLoad200KBSection)->Unit(benchmark::kMillisecond);

} // namespace
