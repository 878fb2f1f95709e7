#pragma once
// In-memory object graph of the binary object-graph format the design tables
// are stored in (MS-NRBF). The reader produces it, the writer consumes it, and
// both agree on it exactly: reading what the writer wrote gives an equal graph.
//
// Every class instance, array and string is an object with an id; a member or
// element holds a primitive, a null, or a reference to an object id. Inline
// objects in the stream become objects with their own id like any other, so
// a reference is the one way to reach another object.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wh {

/// PrimitiveTypeEnumeration values of the format.
enum class NrbfPrimitive : std::uint8_t {
    None = 0, ///< not a primitive (placeholder in member types that have none)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12, ///< 64-bit tick count, kept as Int64 data
    DateTime = 13, ///< 64-bit packed ticks and kind, kept as UInt64 data
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// Name of a primitive type ("Int32"); "?" for values outside the enumeration.
std::string_view NrbfPrimitiveName(NrbfPrimitive type);
/// Bytes a primitive occupies in the stream; 0 for Char (1-4, UTF-8) and unsupported types.
int NrbfPrimitiveSize(NrbfPrimitive type);
/// True for the primitive types the reader and writer handle.
bool NrbfPrimitiveSupported(std::uint8_t code);

/// BinaryTypeEnumeration: how a member's value is stored.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,      ///< raw value of `Primitive`, no record
    String = 1,         ///< string record, reference or null
    Object = 2,         ///< any record (boxed primitives as MemberPrimitiveTyped)
    SystemClass = 3,    ///< instance of the runtime's class `ClassName`
    Class = 4,          ///< instance of `ClassName` from library `LibraryId`
    ObjectArray = 5,    ///< object[]
    StringArray = 6,    ///< string[]
    PrimitiveArray = 7, ///< array of `Primitive`
};

struct NrbfMemberType {
    NrbfBinaryType Binary = NrbfBinaryType::Object;
    NrbfPrimitive Primitive = NrbfPrimitive::None; ///< for Primitive and PrimitiveArray
    std::string ClassName;                         ///< for SystemClass and Class
    std::int32_t LibraryId = 0;                    ///< for Class

    static NrbfMemberType Of(NrbfPrimitive type) { return {NrbfBinaryType::Primitive, type, {}, 0}; }
    static NrbfMemberType String() { return {NrbfBinaryType::String, NrbfPrimitive::None, {}, 0}; }
    static NrbfMemberType AnyObject() { return {NrbfBinaryType::Object, NrbfPrimitive::None, {}, 0}; }
    static NrbfMemberType ObjectArray() { return {NrbfBinaryType::ObjectArray, NrbfPrimitive::None, {}, 0}; }
    static NrbfMemberType StringArray() { return {NrbfBinaryType::StringArray, NrbfPrimitive::None, {}, 0}; }
    static NrbfMemberType ArrayOf(NrbfPrimitive type) {
        return {NrbfBinaryType::PrimitiveArray, type, {}, 0};
    }
    static NrbfMemberType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::None, std::move(name), 0};
    }
    static NrbfMemberType Class(std::string name, std::int32_t libraryId) {
        return {NrbfBinaryType::Class, NrbfPrimitive::None, std::move(name), libraryId};
    }
    friend bool operator==(const NrbfMemberType&, const NrbfMemberType&) = default;
};

/// Metadata of a class record, shared by every object that reuses it.
struct NrbfClass {
    std::string Name;                        ///< full name, "Assets.Config.NPCData"
    bool System = false;                     ///< runtime class: no library
    /// A value type (a struct such as a dictionary's KeyValuePair`2): the
    /// runtime writes it inline in the slot that holds it, never by reference,
    /// and its own reader expects it there. The reader sets it for class
    /// records it meets inline.
    bool ValueType = false;
    std::int32_t LibraryId = 0;              ///< when not System
    std::vector<std::string> MemberNames;    ///< in stored order
    std::vector<NrbfMemberType> MemberTypes; ///< same length as MemberNames

    /// Index of a member, or -1.
    int MemberIndex(std::string_view name) const;
    friend bool operator==(const NrbfClass&, const NrbfClass&) = default;
};

struct NrbfRef {
    std::int32_t Id = 0;
    friend bool operator==(const NrbfRef&, const NrbfRef&) = default;
};

/// A member value or array element.
class NrbfValue {
public:
    using Data = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, NrbfRef>;

    NrbfValue() = default; ///< null
    static NrbfValue Null() { return {}; }
    static NrbfValue Ref(std::int32_t id) { return NrbfValue(NrbfPrimitive::None, NrbfRef{id}); }
    static NrbfValue Bool(bool v) { return NrbfValue(NrbfPrimitive::Boolean, v); }
    static NrbfValue Byte(std::uint8_t v) { return NrbfValue(NrbfPrimitive::Byte, std::uint64_t{v}); }
    static NrbfValue SByte(std::int8_t v) { return NrbfValue(NrbfPrimitive::SByte, std::int64_t{v}); }
    static NrbfValue Char(char32_t v) { return NrbfValue(NrbfPrimitive::Char, std::uint64_t{v}); }
    static NrbfValue Int16(std::int16_t v) { return NrbfValue(NrbfPrimitive::Int16, std::int64_t{v}); }
    static NrbfValue UInt16(std::uint16_t v) { return NrbfValue(NrbfPrimitive::UInt16, std::uint64_t{v}); }
    static NrbfValue Int32(std::int32_t v) { return NrbfValue(NrbfPrimitive::Int32, std::int64_t{v}); }
    static NrbfValue UInt32(std::uint32_t v) { return NrbfValue(NrbfPrimitive::UInt32, std::uint64_t{v}); }
    static NrbfValue Int64(std::int64_t v) { return NrbfValue(NrbfPrimitive::Int64, v); }
    static NrbfValue UInt64(std::uint64_t v) { return NrbfValue(NrbfPrimitive::UInt64, v); }
    static NrbfValue TimeSpan(std::int64_t ticks) { return NrbfValue(NrbfPrimitive::TimeSpan, ticks); }
    static NrbfValue DateTime(std::uint64_t packed) { return NrbfValue(NrbfPrimitive::DateTime, packed); }
    static NrbfValue Single(float v) { return NrbfValue(NrbfPrimitive::Single, double{v}); }
    static NrbfValue Double(double v) { return NrbfValue(NrbfPrimitive::Double, v); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(Data_); }
    bool IsRef() const { return std::holds_alternative<NrbfRef>(Data_); }
    bool IsPrimitive() const { return !IsNull() && !IsRef(); }
    /// Primitive type of a primitive value; None for null and references.
    NrbfPrimitive Type() const { return Type_; }
    std::int32_t RefId() const { return IsRef() ? std::get<NrbfRef>(Data_).Id : 0; }

    /// Any integer (and Char, Boolean) whose value fits; empty otherwise.
    std::optional<std::int64_t> AsInt64() const;
    std::optional<std::uint64_t> AsUInt64() const;
    /// Single, Double and integers.
    std::optional<double> AsDouble() const;
    std::optional<bool> AsBool() const;
    const Data& Raw() const { return Data_; }

    /// Equal type and value (bit for bit; any two NaNs are equal).
    friend bool operator==(const NrbfValue& a, const NrbfValue& b);

private:
    NrbfValue(NrbfPrimitive type, Data data) : Data_(data), Type_(type) {}
    Data Data_;
    NrbfPrimitive Type_ = NrbfPrimitive::None;
};

enum class NrbfObjectKind : std::uint8_t { Class, String, Array };

/// How an array is stored; all are single-dimension, zero-based.
enum class NrbfArrayKind : std::uint8_t {
    Primitive, ///< ArraySinglePrimitive: raw values of ElementType.Primitive
    Object,    ///< ArraySingleObject
    String,    ///< ArraySingleString
    Binary,    ///< BinaryArray of rank 1 with ElementType
};

struct NrbfObject {
    std::int32_t Id = 0;
    NrbfObjectKind Kind = NrbfObjectKind::Class;
    std::shared_ptr<const NrbfClass> Class; ///< Kind == Class
    std::vector<NrbfValue> Values;          ///< member values (class) or elements (array)
    std::string Text;                       ///< Kind == String, UTF-8
    NrbfArrayKind ArrayKind = NrbfArrayKind::Object;
    NrbfMemberType ElementType; ///< Primitive and Binary arrays

    /// Member by name (class objects); null when absent.
    const NrbfValue* Member(std::string_view name) const;
    /// Compares content, metadata by value (not by pointer).
    friend bool operator==(const NrbfObject& a, const NrbfObject& b);
};

class NrbfGraph {
public:
    std::int32_t RootId = 1;
    std::int32_t HeaderId = -1;
    std::map<std::int32_t, std::string> Libraries; ///< library id -> assembly name
    std::map<std::int32_t, NrbfObject> Objects;    ///< object id -> object

    const NrbfObject* Root() const { return Find(RootId); }
    const NrbfObject* Find(std::int32_t id) const;
    /// Object a reference value points at; null for anything else.
    const NrbfObject* Deref(const NrbfValue& value) const;
    /// Text of a value that references a string object; empty for null or anything else.
    std::optional<std::string_view> StringOf(const NrbfValue& value) const;

    // Building (the design-data compiler and tests). Ids count up from the
    // highest id in use, so a graph built this way never repeats one.
    std::int32_t AddLibrary(std::string name);
    std::int32_t NewId();
    /// Adds a string object and returns a reference to it.
    NrbfValue AddString(std::string text);
    /// Adds a class object (values in member order) and returns its id.
    std::int32_t AddClassObject(std::shared_ptr<const NrbfClass> cls, std::vector<NrbfValue> values);
    std::int32_t AddArray(NrbfArrayKind kind, NrbfMemberType elementType, std::vector<NrbfValue> values);

    /// Header, libraries and objects; the id counter is not part of the content.
    friend bool operator==(const NrbfGraph& a, const NrbfGraph& b);

private:
    std::int32_t LastId_ = 0;
};

} // namespace wh
