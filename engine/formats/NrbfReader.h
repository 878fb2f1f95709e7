#pragma once
// Reads a binary object graph (MS-NRBF) from memory into an NrbfGraph.
// The input is untrusted: every length and count is checked against the bytes
// left and the limits below, nesting is bounded, and a failure names the
// record and the byte offset where it happened. Nothing is thrown.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/formats/NrbfGraph.h"

namespace wh {

/// RecordTypeEnumeration values.
enum class NrbfRecord : std::uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

/// Record name ("ClassWithId"); "record 0xNN" for unknown codes.
std::string NrbfRecordName(std::uint8_t code);

struct NrbfReadLimits {
    int MaxDepth = 64;                            ///< inline records nested inside member values
    std::size_t MaxValues = std::size_t{1} << 22; ///< members + elements in the whole graph
};

struct NrbfError {
    std::string Record;     ///< record being read ("BinaryArray"), or "stream"
    std::size_t Offset = 0; ///< byte offset of the failing field
    std::string Reason;
    /// "ClassWithId at byte 42: metadata id 7 was never defined"
    std::string Message() const;
};

class NrbfReader {
public:
    struct Result {
        std::optional<NrbfGraph> Graph;
        NrbfError Error; ///< set when Graph is empty
        bool Ok() const { return Graph.has_value(); }
    };

    /// Parses a whole stream: header first, records, MessageEnd last, nothing after it.
    /// Every reference must name an object defined somewhere in the stream.
    static Result Read(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits = {});
};

} // namespace wh
