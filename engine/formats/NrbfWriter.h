#pragma once
// Writes an NrbfGraph as a binary object-graph stream (MS-NRBF) that a
// runtime-style loader reads: header, the libraries, then the objects in the
// order the runtime's own writer uses. Objects that members reference are
// written after their referrer as top-level records (so the stream holds
// forward references), strings inline at their first use and by reference
// afterwards, value types (NrbfClass::ValueType) inline in the slot that holds
// them, class metadata in full once and by id (ClassWithId) for every
// later object of an equal class, and runs of nulls in arrays as one record.
// NrbfReader::Read of the output gives back an equal graph.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/NrbfGraph.h"

namespace wh {

class NrbfWriter {
public:
    /// Empty with `error` set when the graph is inconsistent: a reference to a
    /// missing object, a value count that differs from the class's member
    /// count, a primitive slot holding something else, an undefined library.
    static std::optional<std::vector<std::uint8_t>> Write(const NrbfGraph& graph,
                                                          std::string* error = nullptr);
};

} // namespace wh
