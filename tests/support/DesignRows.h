#pragma once
// Design rows built in memory for game tests: a row of `Row` keyed by `id`
// in a table, the table made on first use. Returns the row to fill in.
#include <cstdint>
#include <memory>

template <class Table, class Row>
Row& AddTableRow(std::unique_ptr<Table>& table, std::uint32_t id) {
    if (!table) table = std::make_unique<Table>();
    auto row = std::make_shared<Row>();
    row->ID = id;
    Row& kept = *row;
    table->AddData(row);
    return kept;
}
