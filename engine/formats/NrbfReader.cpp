/*
 * Decodes a byte stream into an NrbfGraph, or stops at the first problem and reports the record,
 * the byte offset and the reason. Read runs a one-shot Parser whose Parse loop takes the header
 * and then records up to MessageEnd. ObjectRecord picks the decoder for a class, string or array;
 * their values go through Slot, which calls ObjectRecord again one level deeper for inline
 * objects. The methods share the cursor Pos_ and pass failure up as false. References and the
 * libraries of member types may point forward, so they are collected and checked after the last
 * record.
 */
#include "engine/formats/NrbfReader.h"

#include <bit>
#include <cstring>
#include <map>
#include <vector>

namespace wh {

// Takes the raw byte, not the enum, because the parser also names codes it does not know in its
// errors. Those fall out of the switch and are printed as two hex digits: 0x2A gives digits[2] and
// digits[10], so "record 0x2A".
std::string NrbfRecordName(std::uint8_t code) {
    switch (static_cast<NrbfRecord>(code)) {
    case NrbfRecord::SerializationHeader:
        return "SerializationHeader";
    case NrbfRecord::ClassWithId:
        return "ClassWithId";
    case NrbfRecord::SystemClassWithMembers:
        return "SystemClassWithMembers";
    case NrbfRecord::ClassWithMembers:
        return "ClassWithMembers";
    case NrbfRecord::SystemClassWithMembersAndTypes:
        return "SystemClassWithMembersAndTypes";
    case NrbfRecord::ClassWithMembersAndTypes:
        return "ClassWithMembersAndTypes";
    case NrbfRecord::BinaryObjectString:
        return "BinaryObjectString";
    case NrbfRecord::BinaryArray:
        return "BinaryArray";
    case NrbfRecord::MemberPrimitiveTyped:
        return "MemberPrimitiveTyped";
    case NrbfRecord::MemberReference:
        return "MemberReference";
    case NrbfRecord::ObjectNull:
        return "ObjectNull";
    case NrbfRecord::MessageEnd:
        return "MessageEnd";
    case NrbfRecord::BinaryLibrary:
        return "BinaryLibrary";
    case NrbfRecord::ObjectNullMultiple256:
        return "ObjectNullMultiple256";
    case NrbfRecord::ObjectNullMultiple:
        return "ObjectNullMultiple";
    case NrbfRecord::ArraySinglePrimitive:
        return "ArraySinglePrimitive";
    case NrbfRecord::ArraySingleObject:
        return "ArraySingleObject";
    case NrbfRecord::ArraySingleString:
        return "ArraySingleString";
    case NrbfRecord::MethodCall:
        return "MethodCall";
    case NrbfRecord::MethodReturn:
        return "MethodReturn";
    }
    static const char* digits = "0123456789ABCDEF";
    std::string name = "record 0x";
    name += digits[code >> 4];
    name += digits[code & 15];
    return name;
}

// Reads, for example, "MemberReference at byte 120: object id 7 is never defined". Offset counts
// from the start of the stream, with the header's record code at byte 0.
std::string NrbfError::Message() const {
    return Record + " at byte " + std::to_string(Offset) + ": " + Reason;
}

namespace {

// Holds the state of one read. The span is a view, so the caller's bytes must outlive the parser;
// names and texts are copied into the graph, which does not refer back to them.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits)
        : Bytes_(bytes), Limits_(limits) {}

    // Works once per Parser, since the graph is moved out and Pos_ is not reset. On failure the
    // partly built graph stays behind and is dropped with the parser; the result carries the error
    // instead.
    NrbfReader::Result Run() {
        NrbfReader::Result result;
        if (Parse()) {
            result.Graph = std::move(Graph_);
        } else {
            result.Error = Error_;
        }
        return result;
    }

private:
    std::span<const std::uint8_t> Bytes_;
    NrbfReadLimits Limits_;
    // Offset of the next unread byte. It must not pass Bytes_.size(), because Left subtracts the
    // two as unsigned numbers and would wrap to a huge count; so each advance follows a check of
    // the bytes left.
    std::size_t Pos_ = 0;
    NrbfGraph Graph_;
    NrbfError Error_;
    // A ClassWithId record looks its layout up here and shares the same NrbfClass rather than
    // carrying member names and types again. The shared_ptr keeps the layout alive in the graph's
    // objects once the parser is gone.
    std::map<std::int32_t, std::shared_ptr<const NrbfClass>>
        Metadata_; ///< by the id of the object that defined it
    // An object may be referenced before its record arrives, so references are queued here and
    // Parse checks them at the end. The offset lets the error point at the reference itself.
    std::vector<std::pair<std::int32_t, std::size_t>> PendingRefs_; ///< id, offset of the reference
    // Class members and array elements counted so far, over the whole graph. CountValues keeps it
    // at or below Limits_.MaxValues.
    std::size_t ValueCount_ = 0;
    // Unlike the library of a class record itself, which must already be known, a library named by
    // a member or element type may be defined later in the stream. Each use keeps its place and
    // record name for the check at the end of Parse.
    struct LibraryUse {
        std::int32_t Id;
        std::size_t Offset;
        std::string Record;
    };
    std::vector<LibraryUse> LibraryUses_; ///< library ids named by member and element types

    std::size_t Left() const { return Bytes_.size() - Pos_; }

    // Returns false so that callers can write "return Fail(...)". Callers hand that false straight
    // up without reading on, so the error that reaches Run is the first one found.
    bool Fail(const std::string& record, std::size_t offset, std::string reason) {
        Error_.Record = record;
        Error_.Offset = offset;
        Error_.Reason = std::move(reason);
        return false;
    }

    // Checks that count bytes remain but does not move the cursor. Code that indexes Bytes_
    // directly relies on this having passed for the full range it touches.
    bool Need(const std::string& record, std::size_t count, const char* what) {
        if (Left() < count) {
            return Fail(record, Pos_,
                        std::string("stream ends inside ") + what + " (" + std::to_string(count) +
                            " bytes needed, " + std::to_string(Left()) + " left)");
        }
        return true;
    }

    bool U8(const std::string& record, std::uint8_t& out, const char* what) {
        if (!Need(record, 1, what)) {
            return false;
        }
        out = Bytes_[Pos_++];
        return true;
    }

    // Copies the bytes with memcpy because a value can start at any offset in the stream, and
    // reading through a cast pointer would need an aligned address.
    template <class T> bool Fixed(const std::string& record, T& out, const char* what) {
        if (!Need(record, sizeof(T), what)) {
            return false;
        }
        // The stream is little-endian; so is every machine we build for.
        static_assert(std::endian::native == std::endian::little);
        std::memcpy(&out, Bytes_.data() + Pos_, sizeof(T));
        Pos_ += sizeof(T);
        return true;
    }

    bool I32(const std::string& record, std::int32_t& out, const char* what) {
        return Fixed(record, out, what);
    }

    // An Int32 that must not be negative. Callers convert the result to std::size_t, where -1
    // would turn into an enormous count. The offset is taken before the read so the error points
    // at the number and not behind it.
    bool Count(const std::string& record, std::int32_t& out, const char* what) {
        const std::size_t at = Pos_;
        if (!I32(record, out, what)) {
            return false;
        }
        if (out < 0) {
            return Fail(record, at, std::string(what) + " is negative (" + std::to_string(out) + ")");
        }
        return true;
    }

    // Reads a length prefix and then that many bytes of UTF-8. The prefix holds seven bits per
    // byte, lowest group first, with the top bit set while more follow: AC 02 gives 0x2C + (2 <<
    // 7) = 44 + 256 = 300.
    bool String(const std::string& record, std::string& out, const char* what) {
        const std::size_t at = Pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (!U8(record, b, what)) {
                return false;
            }
            // The fifth byte can add only bits 28 to 30, which caps the length at 2^31 - 1. The
            // test also refuses a set continuation bit here, so the loop ends after at most five
            // bytes and the shift stays below 32.
            if (shift == 28 && b > 0x07) {
                return Fail(record, at, std::string("length prefix of ") + what + " is too large");
            }
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) {
                break;
            }
        }
        // Compared before the copy, so a corrupt length cannot cause a large allocation or a read
        // past the end.
        if (length > Left()) {
            return Fail(record, at,
                        std::string(what) + " of " + std::to_string(length) + " bytes exceeds the " +
                            std::to_string(Left()) + " bytes left");
        }
        out.assign(reinterpret_cast<const char*>(Bytes_.data() + Pos_), length);
        // The cursor moves only after this check, so Pos_ in the error is the first byte of the
        // text, behind the length prefix.
        if (!ValidUtf8(out)) {
            return Fail(record, Pos_, std::string(what) + " is not valid UTF-8");
        }
        Pos_ += length;
        return true;
    }

    // Decodes each sequence to its code point and then checks the range. E2 82 AC has two extra
    // bytes: 2, then (2 << 6) | 2 = 130, then (130 << 6) | 0x2C = 0x20AC, which is above the
    // minimum of 0x800 and accepted. Empty text is valid.
    static bool ValidUtf8(std::string_view s) {
        std::size_t i = 0;
        while (i < s.size()) {
            const auto c = static_cast<unsigned char>(s[i]);
            int extra = 0;
            char32_t cp = 0;
            if (c < 0x80) {
                ++i;
                continue;
            } else if ((c & 0xE0) == 0xC0) {
                extra = 1;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                extra = 2;
                cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                extra = 3;
                cp = c & 0x07;
            } else {
                return false;
            }
            // The last continuation byte sits at i + extra and must lie inside the text. A
            // three-byte lead at index 0 therefore needs a size of at least 3.
            if (i + static_cast<std::size_t>(extra) >= s.size()) {
                return false;
            }
            for (int k = 1; k <= extra; ++k) {
                const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
                if ((cc & 0xC0) != 0x80) {
                    return false;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
            static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
            // The minimum per length refuses overlong forms: C0 80 decodes to 0, below the 0x80
            // that a two-byte sequence must reach. Surrogates and values above 0x10FFFF are
            // refused as well.
            if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                return false;
            }
            i += static_cast<std::size_t>(extra) + 1;
        }
        return true;
    }

    // Reads the raw bytes of one value with no record code in front; the type comes from the
    // member, the array or a MemberPrimitiveTyped record. The factory called for each case stores
    // the exact type with the value, so TimeSpan and Int64 stay distinct although their bytes are
    // read alike.
    bool Primitive(const std::string& record, NrbfPrimitive type, NrbfValue& out) {
        switch (type) {
        case NrbfPrimitive::Boolean: {
            std::uint8_t v = 0;
            if (!U8(record, v, "Boolean")) return false;
            // Other non-zero bytes are refused rather than taken as true, since a bool could not
            // keep them and writing the graph back would change the byte.
            if (v > 1)
                return Fail(record, Pos_ - 1, "Boolean byte " + std::to_string(v) + " is neither 0 nor 1");
            out = NrbfValue::Bool(v != 0);
            return true;
        }
        case NrbfPrimitive::Byte: {
            std::uint8_t v = 0;
            if (!U8(record, v, "Byte")) return false;
            out = NrbfValue::Byte(v);
            return true;
        }
        case NrbfPrimitive::SByte: {
            std::int8_t v = 0;
            if (!Fixed(record, v, "SByte")) return false;
            out = NrbfValue::SByte(v);
            return true;
        }
        case NrbfPrimitive::Char:
            return Char(record, out);
        case NrbfPrimitive::Int16: {
            std::int16_t v = 0;
            if (!Fixed(record, v, "Int16")) return false;
            out = NrbfValue::Int16(v);
            return true;
        }
        case NrbfPrimitive::UInt16: {
            std::uint16_t v = 0;
            if (!Fixed(record, v, "UInt16")) return false;
            out = NrbfValue::UInt16(v);
            return true;
        }
        case NrbfPrimitive::Int32: {
            std::int32_t v = 0;
            if (!Fixed(record, v, "Int32")) return false;
            out = NrbfValue::Int32(v);
            return true;
        }
        case NrbfPrimitive::UInt32: {
            std::uint32_t v = 0;
            if (!Fixed(record, v, "UInt32")) return false;
            out = NrbfValue::UInt32(v);
            return true;
        }
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::TimeSpan: {
            std::int64_t v = 0;
            if (!Fixed(record, v, "Int64")) return false;
            out = type == NrbfPrimitive::Int64 ? NrbfValue::Int64(v) : NrbfValue::TimeSpan(v);
            return true;
        }
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::DateTime: {
            std::uint64_t v = 0;
            if (!Fixed(record, v, "UInt64")) return false;
            out = type == NrbfPrimitive::UInt64 ? NrbfValue::UInt64(v) : NrbfValue::DateTime(v);
            return true;
        }
        case NrbfPrimitive::Single: {
            float v = 0;
            if (!Fixed(record, v, "Single")) return false;
            out = NrbfValue::Single(v);
            return true;
        }
        case NrbfPrimitive::Double: {
            double v = 0;
            if (!Fixed(record, v, "Double")) return false;
            out = NrbfValue::Double(v);
            return true;
        }
        case NrbfPrimitive::None:
            break;
        }
        return Fail(record, Pos_, "unsupported primitive type " + std::to_string(static_cast<int>(type)));
    }

    // A Char has no length prefix, so the lead byte decides how many bytes follow. Zero marks a
    // byte that cannot start a sequence, such as a lone continuation byte.
    bool Char(const std::string& record, NrbfValue& out) {
        const std::size_t at = Pos_;
        std::uint8_t lead = 0;
        if (!U8(record, lead, "Char")) return false;
        std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
        if (length == 0) return Fail(record, at, "Char is not valid UTF-8");
        if (!Need(record, length - 1, "Char")) return false;
        std::string_view text(reinterpret_cast<const char*>(Bytes_.data() + at), length);
        if (!ValidUtf8(text)) return Fail(record, at, "Char is not valid UTF-8");
        // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
        }
        // U8 moved the cursor past the lead byte only, so the new position is counted from the
        // start of the character.
        Pos_ = at + length;
        out = NrbfValue::Char(cp);
        return true;
    }

    // Checks the code before the cast, so member types, element types and boxed values hold a
    // primitive type that the reader handles.
    bool PrimitiveType(const std::string& record, NrbfPrimitive& out) {
        std::uint8_t code = 0;
        if (!U8(record, code, "primitive type")) return false;
        if (!NrbfPrimitiveSupported(code)) {
            return Fail(record, Pos_ - 1, "unsupported primitive type " + std::to_string(code));
        }
        out = static_cast<NrbfPrimitive>(code);
        return true;
    }

    // Called before storage for the values is allocated. Subtracting on the limit's side avoids
    // the overflow that ValueCount_ + count could have: with a limit of 1000 and 990 used, 10 more
    // pass and 11 fail.
    bool CountValues(const std::string& record, std::size_t at, std::size_t count) {
        if (count > Limits_.MaxValues - ValueCount_) {
            return Fail(record, at, "graph holds more than " + std::to_string(Limits_.MaxValues) + " values");
        }
        ValueCount_ += count;
        return true;
    }

    // Enters a new object in the graph under its id and hands back its node. Claiming happens
    // before members or elements are read, so an inline object that repeats the id of the object
    // around it is caught as a duplicate. Std::map nodes do not move, so the pointer survives
    // later insertions.
    bool ClaimId(const std::string& record, std::size_t at, std::int32_t id, NrbfObject*& out) {
        if (id == 0) return Fail(record, at, "object id 0 is not allowed");
        auto [it, inserted] = Graph_.Objects.try_emplace(id);
        if (!inserted) return Fail(record, at, "object id " + std::to_string(id) + " is defined twice");
        it->second.Id = id;
        out = &it->second;
        return true;
    }

    // Order matters here: the header comes first, then records until MessageEnd, and last the
    // checks that need the complete graph.
    bool Parse() {
        std::uint8_t code = 0;
        if (!U8("stream", code, "the first record")) return false;
        if (code != static_cast<std::uint8_t>(NrbfRecord::SerializationHeader)) {
            return Fail(NrbfRecordName(code), 0, "the stream must start with SerializationHeader");
        }
        const std::string rec = "SerializationHeader";
        std::int32_t major = 0;
        std::int32_t minor = 0;
        if (!I32(rec, Graph_.RootId, "root id") || !I32(rec, Graph_.HeaderId, "header id") ||
            !I32(rec, major, "major version") || !I32(rec, minor, "minor version")) {
            return false;
        }
        // Both version numbers have been read by now, four bytes each, so Pos_ - 8 is the offset
        // of the major version: 17 - 8 = 9.
        if (major != 1 || minor != 0) {
            return Fail(rec, Pos_ - 8,
                        "version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        }
        for (;;) {
            const std::size_t start = Pos_;
            // A stream that runs out without MessageEnd fails here, so a file cut off between two
            // records is not taken for a complete one.
            if (!U8("stream", code, "a record (no MessageEnd)")) return false;
            const auto type = static_cast<NrbfRecord>(code);
            if (type == NrbfRecord::MessageEnd) break;
            if (type == NrbfRecord::BinaryLibrary) {
                if (!Library(start)) return false;
                continue;
            }
            std::int32_t id = 0;
            // The id is not needed at top level, because the object is already in Graph_ and is
            // reached by reference or as the root.
            if (!ObjectRecord(code, start, 0, id)) return false;
        }
        if (Left() != 0) {
            return Fail("MessageEnd", Pos_, std::to_string(Left()) + " bytes follow the end of the message");
        }
        // Runs after the last record, when a missing id can no longer turn up. From here on a Ref
        // in the graph leads to an object that exists.
        for (const auto& [id, at] : PendingRefs_) {
            if (!Graph_.Find(id)) {
                return Fail("MemberReference", at, "object id " + std::to_string(id) + " is never defined");
            }
        }
        for (const auto& use : LibraryUses_) {
            if (!Graph_.Libraries.contains(use.Id)) {
                return Fail(use.Record, use.Offset,
                            "library id " + std::to_string(use.Id) + " of a member type is never defined");
            }
        }
        // The root id is the first field behind the header's code byte, hence offset 1. A root id
        // of 0 also fails here, since ClaimId lets no object have that id.
        if (!Graph_.Root()) {
            return Fail("SerializationHeader", 1,
                        "root object " + std::to_string(Graph_.RootId) + " is never defined");
        }
        return true;
    }

    // The record code has been consumed by the caller; start is its offset, so start + 1 is where
    // the library id lies.
    bool Library(std::size_t start) {
        const std::string rec = "BinaryLibrary";
        std::int32_t id = 0;
        std::string name;
        if (!I32(rec, id, "library id") || !String(rec, name, "library name")) return false;
        if (!Graph_.Libraries.emplace(id, std::move(name)).second) {
            return Fail(rec, start + 1, "library id " + std::to_string(id) + " is defined twice");
        }
        return true;
    }

    /// Class, string and array records, at top level or inline in a value.
    bool ObjectRecord(std::uint8_t code, std::size_t start, int depth, std::int32_t& idOut) {
        const std::string rec = NrbfRecordName(code);
        // Inline records recurse through Slot, and each level uses native stack. The limit turns a
        // deeply nested stream into an ordinary error. Parse passes 0 and Slot adds 1, so with a
        // limit of 2 a record at depth 3 is refused.
        if (depth > Limits_.MaxDepth) {
            return Fail(rec, start,
                        "records nest deeper than " + std::to_string(Limits_.MaxDepth) + " levels");
        }
        switch (static_cast<NrbfRecord>(code)) {
        case NrbfRecord::ClassWithId:
            return ClassWithId(rec, depth, idOut);
        case NrbfRecord::SystemClassWithMembersAndTypes:
            return ClassWithTypes(rec, true, depth, idOut);
        case NrbfRecord::ClassWithMembersAndTypes:
            return ClassWithTypes(rec, false, depth, idOut);
        case NrbfRecord::BinaryObjectString: {
            const std::size_t at = Pos_;
            NrbfObject* object = nullptr;
            std::string text;
            if (!I32(rec, idOut, "object id") || !String(rec, text, "string value")) return false;
            // The text is read into a local first and the id claimed afterwards, so a duplicate id
            // is reported at the id, not behind the text.
            if (!ClaimId(rec, at, idOut, object)) return false;
            object->Kind = NrbfObjectKind::String;
            object->Text = std::move(text);
            return true;
        }
        case NrbfRecord::BinaryArray:
            return BinaryArray(rec, depth, idOut);
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString:
            return SingleArray(rec, static_cast<NrbfRecord>(code), depth, idOut);
        case NrbfRecord::SerializationHeader:
            return Fail(rec, start, "a second SerializationHeader");
        case NrbfRecord::SystemClassWithMembers:
        case NrbfRecord::ClassWithMembers:
            return Fail(rec, start, "class records without member types are not supported");
        case NrbfRecord::MethodCall:
        case NrbfRecord::MethodReturn:
            return Fail(rec, start, "remote method records are not supported");
        case NrbfRecord::MemberPrimitiveTyped:
        case NrbfRecord::MemberReference:
        case NrbfRecord::ObjectNull:
        case NrbfRecord::ObjectNullMultiple256:
        case NrbfRecord::ObjectNullMultiple:
            return Fail(rec, start, "a value record outside any object");
        // Parse and Slot deal with these two themselves before they call this method. A code that
        // matches no case reaches the same failure.
        case NrbfRecord::MessageEnd:
        case NrbfRecord::BinaryLibrary:
            break;
        }
        return Fail(rec, start, "unknown record type " + std::to_string(code));
    }

    // Reads the part that both class records with types begin with: id, name, member count and
    // member names. idAt is handed back because the id is claimed later, once the whole layout is
    // known, and a duplicate should still be reported at its own offset.
    bool ClassInfo(const std::string& rec, NrbfClass& cls, std::int32_t& id, std::size_t& idAt) {
        idAt = Pos_;
        std::int32_t count = 0;
        if (!I32(rec, id, "object id") || !String(rec, cls.Name, "class name")) return false;
        const std::size_t countAt = Pos_;
        if (!Count(rec, count, "member count")) return false;
        // Each member needs at least a name byte and a type byte.
        if (static_cast<std::size_t>(count) > Left() / 2) {
            return Fail(rec, countAt,
                        "member count " + std::to_string(count) + " exceeds the " + std::to_string(Left()) +
                            " bytes left");
        }
        cls.MemberNames.resize(static_cast<std::size_t>(count));
        for (auto& name : cls.MemberNames) {
            if (!String(rec, name, "member name")) return false;
        }
        return true;
    }

    bool MemberTypeInfo(const std::string& rec, NrbfClass& cls) {
        const std::size_t count = cls.MemberNames.size();
        cls.MemberTypes.resize(count);
        // One check covers the type codes of all members, which is why the loop below may index
        // Bytes_ without asking again.
        if (!Need(rec, count, "member types")) return false;
        for (auto& type : cls.MemberTypes) {
            const std::uint8_t code = Bytes_[Pos_];
            if (code > 7) return Fail(rec, Pos_, "unknown binary type " + std::to_string(code));
            type.Binary = static_cast<NrbfBinaryType>(code);
            ++Pos_;
        }
        // The stream holds all type codes first and then the extra data of those members that have
        // any, so this needs a second pass. Members Int32, String, Boolean are stored as 00 01 00
        // followed by 08 01.
        for (auto& type : cls.MemberTypes) {
            if (!AdditionalTypeInfo(rec, type)) return false;
        }
        return true;
    }

    bool AdditionalTypeInfo(const std::string& rec, NrbfMemberType& type) {
        switch (type.Binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return PrimitiveType(rec, type.Primitive);
        case NrbfBinaryType::SystemClass:
            return String(rec, type.ClassName, "system class name");
        case NrbfBinaryType::Class:
            if (!String(rec, type.ClassName, "class name")) return false;
            // The entry is added before the id is read so that Pos_ is still the id's offset, and
            // the id is filled in afterwards. If the read fails the whole parse fails, and the 0
            // is not looked at.
            LibraryUses_.push_back({0, Pos_, rec});
            if (!I32(rec, type.LibraryId, "library id")) return false;
            LibraryUses_.back().Id = type.LibraryId;
            return true;
        // The remaining kinds, String, Object, ObjectArray and StringArray, have no extra data,
        // and no bytes are consumed for them.
        default:
            return true;
        }
    }

    bool ClassWithTypes(const std::string& rec, bool system, int depth, std::int32_t& idOut) {
        auto cls = std::make_shared<NrbfClass>();
        std::size_t idAt = 0;
        if (!ClassInfo(rec, *cls, idOut, idAt) || !MemberTypeInfo(rec, *cls)) return false;
        cls->System = system;
        cls->ValueType = depth > 0; // met inline: only value types are written so
        if (!system) {
            const std::size_t at = Pos_;
            if (!I32(rec, cls->LibraryId, "library id")) return false;
            if (!Graph_.Libraries.contains(cls->LibraryId)) {
                return Fail(rec, at,
                            "library id " + std::to_string(cls->LibraryId) + " is not defined before use");
            }
        }
        NrbfObject* object = nullptr;
        if (!ClaimId(rec, idAt, idOut, object)) return false;
        // Registered before the members are read, because an inline object among them may be a
        // ClassWithId record that names this very layout.
        Metadata_[idOut] = cls;
        object->Kind = NrbfObjectKind::Class;
        object->Class = cls;
        return Members(rec, *cls, depth, idOut);
    }

    bool ClassWithId(const std::string& rec, int depth, std::int32_t& idOut) {
        const std::size_t at = Pos_;
        std::int32_t metadataId = 0;
        if (!I32(rec, idOut, "object id") || !I32(rec, metadataId, "metadata id")) return false;
        // The id names an earlier object whose record carried the full layout, so that record must
        // come first in the stream. The iterator stays valid while members add more layouts, since
        // std::map insertions do not disturb it.
        auto it = Metadata_.find(metadataId);
        if (it == Metadata_.end()) {
            return Fail(rec, at + 4, "metadata id " + std::to_string(metadataId) + " was never defined");
        }
        NrbfObject* object = nullptr;
        if (!ClaimId(rec, at, idOut, object)) return false;
        object->Kind = NrbfObjectKind::Class;
        object->Class = it->second;
        return Members(rec, *it->second, depth, idOut);
    }

    // Reads one value per member type, in stored order. The values collect in a local vector and
    // reach the object only when all were read; nulls starts at zero for each object, so a null
    // run cannot spill into another one.
    bool Members(const std::string& rec, const NrbfClass& cls, int depth, std::int32_t id) {
        if (!CountValues(rec, Pos_, cls.MemberTypes.size())) return false;
        std::vector<NrbfValue> values(cls.MemberTypes.size());
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!Slot(rec, cls.MemberTypes[i], depth, values[i], nulls, values.size() - i)) return false;
        }
        // Inline members may have added objects; the map keeps our node where it was.
        Graph_.Objects.at(id).Values = std::move(values);
        return true;
    }

    /// One member or element. `nulls` carries what is left of a null run.
    bool Slot(const std::string& owner, const NrbfMemberType& type, int depth, NrbfValue& out,
              std::size_t& nulls, std::size_t slotsLeft) {
        // A primitive member has no record code in front of it, so it must be told apart by its
        // declared type before any code byte is read. For other types the record code decides how
        // the value is decoded.
        if (type.Binary == NrbfBinaryType::Primitive) {
            return Primitive(owner, type.Primitive, out);
        }
        // An earlier record already covers this slot, so nothing is read from the stream.
        if (nulls > 0) {
            --nulls;
            out = NrbfValue::Null();
            return true;
        }
        for (;;) {
            const std::size_t start = Pos_;
            std::uint8_t code = 0;
            if (!U8(owner, code, "a member value")) return false;
            const std::string rec = NrbfRecordName(code);
            switch (static_cast<NrbfRecord>(code)) {
            case NrbfRecord::BinaryLibrary:
                // Libraries may come just before the first class record that uses them.
                if (!Library(start)) return false;
                continue;
            case NrbfRecord::ObjectNull:
                out = NrbfValue::Null();
                return true;
            case NrbfRecord::ObjectNullMultiple256:
            case NrbfRecord::ObjectNullMultiple: {
                std::size_t count = 0;
                if (code == static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256)) {
                    std::uint8_t n = 0;
                    if (!U8(rec, n, "null count")) return false;
                    count = n;
                } else {
                    std::int32_t n = 0;
                    if (!Count(rec, n, "null count")) return false;
                    count = static_cast<std::size_t>(n);
                }
                // Zero must be refused because count - 1 would wrap. slotsLeft includes the
                // current slot, so a run may reach the last slot but not pass it.
                if (count == 0 || count > slotsLeft) {
                    return Fail(rec, start + 1,
                                "null count " + std::to_string(count) + " does not fit the " +
                                    std::to_string(slotsLeft) + " slots left");
                }
                // This slot uses one null and the rest wait for the next calls. A count of 3 with
                // 5 slots left makes this slot null and leaves 2 for the following slots.
                nulls = count - 1;
                out = NrbfValue::Null();
                return true;
            }
            case NrbfRecord::MemberReference: {
                std::int32_t id = 0;
                if (!I32(rec, id, "reference id")) return false;
                PendingRefs_.emplace_back(id, start);
                out = NrbfValue::Ref(id);
                return true;
            }
            case NrbfRecord::MemberPrimitiveTyped: {
                NrbfPrimitive primitive = NrbfPrimitive::None;
                // A boxed primitive brings its own type code, so slots of the same array or class
                // can hold different primitive types.
                return PrimitiveType(rec, primitive) && Primitive(rec, primitive, out);
            }
            case NrbfRecord::MessageEnd:
                return Fail(rec, start, "message ends inside " + owner);
            // An inline object becomes a graph object of its own and the slot keeps just a
            // reference to it. It needs no entry in PendingRefs_, since ObjectRecord has already
            // claimed the id when it succeeds.
            default: {
                std::int32_t id = 0;
                if (!ObjectRecord(code, start, depth + 1, id)) return false;
                out = NrbfValue::Ref(id);
                return true;
            }
            }
        }
    }

    bool Elements(const std::string& rec, const NrbfMemberType& type, std::size_t length, int depth,
                  std::int32_t id) {
        const std::size_t at = Pos_;
        if (type.Binary == NrbfBinaryType::Primitive) {
            const int size = NrbfPrimitiveSize(type.Primitive);
            const std::size_t minimum = size == 0 ? 1 : static_cast<std::size_t>(size);
            // Refuses an impossible length before allocating. Dividing avoids overflow in length *
            // size: with 399 bytes left, Int32 arrays may have 399 / 4 = 99 elements, so 100 fail.
            // Char counts as one byte, its shortest form.
            if (length > Left() / minimum) {
                return Fail(rec, at,
                            "length " + std::to_string(length) + " exceeds the " + std::to_string(Left()) +
                                " bytes left");
            }
        }
        if (!CountValues(rec, at, length)) return false;
        std::vector<NrbfValue> values;
        // Non-primitive arrays can be longer than the bytes left, because one short record may
        // stand for many nulls; the value limit bounds them instead. Capping the reservation keeps
        // a long claimed length from taking memory up front, and the vector grows if the elements
        // do arrive.
        values.reserve(std::min(length, Left()));
        std::size_t nulls = 0;
        for (std::size_t i = 0; i < length; ++i) {
            values.emplace_back();
            if (!Slot(rec, type, depth, values.back(), nulls, length - i)) return false;
        }
        Graph_.Objects.at(id).Values = std::move(values);
        return true;
    }

    bool SingleArray(const std::string& rec, NrbfRecord kind, int depth, std::int32_t& idOut) {
        const std::size_t at = Pos_;
        std::int32_t length = 0;
        if (!I32(rec, idOut, "object id") || !Count(rec, length, "array length")) return false;
        // Local type that tells Slot how to read the elements. ElementType on the object is set
        // for primitive arrays alone, because for the other two kinds ArrayKind already says
        // everything and the default is left in place.
        NrbfMemberType type =
            kind == NrbfRecord::ArraySingleString ? NrbfMemberType::String() : NrbfMemberType::AnyObject();
        if (kind == NrbfRecord::ArraySinglePrimitive) {
            type.Binary = NrbfBinaryType::Primitive;
            if (!PrimitiveType(rec, type.Primitive)) return false;
        }
        NrbfObject* object = nullptr;
        if (!ClaimId(rec, at, idOut, object)) return false;
        object->Kind = NrbfObjectKind::Array;
        object->ArrayKind = kind == NrbfRecord::ArraySinglePrimitive ? NrbfArrayKind::Primitive
                            : kind == NrbfRecord::ArraySingleString  ? NrbfArrayKind::String
                                                                     : NrbfArrayKind::Object;
        if (object->ArrayKind == NrbfArrayKind::Primitive) {
            object->ElementType = NrbfMemberType::Of(type.Primitive);
        }
        return Elements(rec, type, static_cast<std::size_t>(length), depth, idOut);
    }

    bool BinaryArray(const std::string& rec, int depth, std::int32_t& idOut) {
        const std::size_t at = Pos_;
        std::uint8_t arrayType = 0;
        std::int32_t rank = 0;
        std::int32_t length = 0;
        if (!I32(rec, idOut, "object id") || !U8(rec, arrayType, "array type")) return false;
        // Kept because several checks below report against it: the rank starts here and the array
        // type is the byte just before.
        const std::size_t rankAt = Pos_;
        if (!I32(rec, rank, "rank")) return false;
        if (arrayType > 5) return Fail(rec, rankAt - 1, "unknown array type " + std::to_string(arrayType));
        // The rank decides how many lengths and lower bounds follow, so it has to be checked
        // before any of them is read. With rank 1 there is one of each at most.
        if (rank != 1) return Fail(rec, rankAt, "rank " + std::to_string(rank) + " arrays are not supported");
        if (!Count(rec, length, "array length")) return false;
        // Array types 3 to 5 store a lower bound after the length. It must be consumed even though
        // zero is the one accepted value, or the element type would be read from the wrong place.
        if (arrayType >= 3) {
            const std::size_t boundAt = Pos_;
            std::int32_t lower = 0;
            if (!I32(rec, lower, "lower bound")) return false;
            if (lower != 0) return Fail(rec, boundAt, "non-zero lower bound " + std::to_string(lower));
        }
        if (arrayType == 2 || arrayType == 5) {
            return Fail(rec, rankAt - 1, "rectangular arrays are not supported");
        }
        NrbfMemberType type;
        std::uint8_t code = 0;
        if (!U8(rec, code, "element type")) return false;
        if (code > 7) return Fail(rec, Pos_ - 1, "unknown binary type " + std::to_string(code));
        type.Binary = static_cast<NrbfBinaryType>(code);
        if (!AdditionalTypeInfo(rec, type)) return false;
        NrbfObject* object = nullptr;
        if (!ClaimId(rec, at, idOut, object)) return false;
        object->Kind = NrbfObjectKind::Array;
        object->ArrayKind = NrbfArrayKind::Binary;
        object->ElementType = type;
        return Elements(rec, type, static_cast<std::size_t>(length), depth, idOut);
    }
};

} // namespace

// Each call gets its own Parser, so calls share no parsing state. The bytes are needed only until
// this returns.
NrbfReader::Result NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfReadLimits& limits) {
    return Parser(bytes, limits).Run();
}

} // namespace wh
