/*
 * Models an object graph as a table keyed by id, where objects point at each other through
 * reference values instead of pointers. The Add methods draw a number from NewId, store the new
 * entry under it and hand the number or a reference back for use in other objects. Lookups go the
 * other way, from a reference value through Deref and Find to the object, and give null or an
 * empty optional when a step does not match. Equality compares ids as well as content, so two
 * graphs of the same shape but different numbering are unequal.
 */
#include "engine/formats/NrbfGraph.h"

#include <bit>
#include <cmath>
#include <limits>

namespace wh {

std::string_view NrbfPrimitiveName(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::None:
        return "None";
    case NrbfPrimitive::Boolean:
        return "Boolean";
    case NrbfPrimitive::Byte:
        return "Byte";
    case NrbfPrimitive::Char:
        return "Char";
    case NrbfPrimitive::Double:
        return "Double";
    case NrbfPrimitive::Int16:
        return "Int16";
    case NrbfPrimitive::Int32:
        return "Int32";
    case NrbfPrimitive::Int64:
        return "Int64";
    case NrbfPrimitive::SByte:
        return "SByte";
    case NrbfPrimitive::Single:
        return "Single";
    case NrbfPrimitive::TimeSpan:
        return "TimeSpan";
    case NrbfPrimitive::DateTime:
        return "DateTime";
    case NrbfPrimitive::UInt16:
        return "UInt16";
    case NrbfPrimitive::UInt32:
        return "UInt32";
    case NrbfPrimitive::UInt64:
        return "UInt64";
    }
    return "?";
}

// Zero means no fixed width, and that covers Char as well as None, so check for it before using
// the result as a byte count.
int NrbfPrimitiveSize(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte:
        return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16:
        return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single:
        return 4;
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::Double:
    case NrbfPrimitive::TimeSpan:
    case NrbfPrimitive::DateTime:
        return 8;
    default:
        return 0;
    }
}

// Takes the raw byte rather than the enum, so a code can be tested before it is cast. Code 0
// (None) is refused too.
bool NrbfPrimitiveSupported(std::uint8_t code) {
    // 4 is unused by the format, 5 (Decimal), 17 (Null) and 18 (String) are not raw primitives here.
    return (code >= 1 && code <= 3) || (code >= 6 && code <= 16);
}

// Exact, case-sensitive search; with duplicate names the first one wins.
int NrbfClass::MemberIndex(std::string_view name) const {
    for (std::size_t i = 0; i < MemberNames.size(); ++i) {
        if (MemberNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Floating types yield nothing even for a whole value such as 3.0; AsDouble reads those. Booleans
// count as 1 and 0.
std::optional<std::int64_t> NrbfValue::AsInt64() const {
    if (Type_ == NrbfPrimitive::Single || Type_ == NrbfPrimitive::Double) {
        return std::nullopt;
    }
    if (const auto* b = std::get_if<bool>(&Data_)) {
        return *b ? 1 : 0;
    }
    if (const auto* i = std::get_if<std::int64_t>(&Data_)) {
        return *i;
    }
    if (const auto* u = std::get_if<std::uint64_t>(&Data_)) {
        // An unsigned value of 2^63 or more has no signed equivalent and falls through to the
        // empty result.
        if (*u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(*u);
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> NrbfValue::AsUInt64() const {
    // Tried first because AsInt64 would drop the upper half of the unsigned range. Everything else
    // goes through AsInt64, so true reads as 1 and -1 gives nothing.
    if (const auto* u = std::get_if<std::uint64_t>(&Data_)) {
        return *u;
    }
    auto i = AsInt64();
    if (i && *i >= 0) {
        return static_cast<std::uint64_t>(*i);
    }
    return std::nullopt;
}

// Integers beyond 2^53 in magnitude may be rounded here. Unlike AsInt64, a boolean gives nothing.
std::optional<double> NrbfValue::AsDouble() const {
    if (const auto* d = std::get_if<double>(&Data_)) {
        return *d;
    }
    if (const auto* i = std::get_if<std::int64_t>(&Data_)) {
        return static_cast<double>(*i);
    }
    if (const auto* u = std::get_if<std::uint64_t>(&Data_)) {
        return static_cast<double>(*u);
    }
    return std::nullopt;
}

// Strict: an integer 1 is not taken as true.
std::optional<bool> NrbfValue::AsBool() const {
    if (const auto* b = std::get_if<bool>(&Data_)) {
        return *b;
    }
    return std::nullopt;
}

bool operator==(const NrbfValue& a, const NrbfValue& b) {
    // Matching variant indexes are what let the std::get on `b` below succeed without throwing.
    if (a.Type_ != b.Type_ || a.Data_.index() != b.Data_.index()) {
        return false;
    }
    if (const auto* da = std::get_if<double>(&a.Data_)) {
        const double db = std::get<double>(b.Data_);
        if (std::isnan(*da) && std::isnan(db)) {
            return true; // signalling NaNs come back quiet from a float round trip
        }
        // Singles are held as doubles, so they are narrowed before comparing: 0.1 and
        // 0.10000000149011612 become the same float and count as equal.
        if (a.Type_ == NrbfPrimitive::Single) {
            return std::bit_cast<std::uint32_t>(static_cast<float>(*da)) ==
                   std::bit_cast<std::uint32_t>(static_cast<float>(db));
        }
        // Comparing bits keeps 0.0 and -0.0 apart, which `==` on doubles would not.
        return std::bit_cast<std::uint64_t>(*da) == std::bit_cast<std::uint64_t>(db);
    }
    return a.Data_ == b.Data_;
}

// The pointer refers into `Values`, so it lasts only until that vector is resized or destroyed.
const NrbfValue* NrbfObject::Member(std::string_view name) const {
    if (Kind != NrbfObjectKind::Class || !Class) {
        return nullptr;
    }
    const int index = Class->MemberIndex(name);
    // `Values` may be shorter than the class's name list, so the index is checked against it as
    // well.
    if (index < 0 || static_cast<std::size_t>(index) >= Values.size()) {
        return nullptr;
    }
    return &Values[static_cast<std::size_t>(index)];
}

bool operator==(const NrbfObject& a, const NrbfObject& b) {
    if (a.Id != b.Id || a.Kind != b.Kind || a.Values != b.Values) {
        return false;
    }
    // Id, kind and values are already equal here; what remains is the part specific to each kind.
    switch (a.Kind) {
    case NrbfObjectKind::Class:
        if (!a.Class || !b.Class) {
            // With at least one pointer null, this is true only when both are.
            return a.Class == b.Class;
        }
        return *a.Class == *b.Class;
    case NrbfObjectKind::String:
        return a.Text == b.Text;
    case NrbfObjectKind::Array:
        if (a.ArrayKind != b.ArrayKind) {
            return false;
        }
        // Only typed arrays carry an element type; the others imply theirs.
        return (a.ArrayKind != NrbfArrayKind::Primitive && a.ArrayKind != NrbfArrayKind::Binary) ||
               a.ElementType == b.ElementType;
    }
    return false;
}

const NrbfObject* NrbfGraph::Find(std::int32_t id) const {
    auto it = Objects.find(id);
    return it == Objects.end() ? nullptr : &it->second;
}

// A value that is not a reference and a reference to an id not in the table both give null.
const NrbfObject* NrbfGraph::Deref(const NrbfValue& value) const {
    return value.IsRef() ? Find(value.RefId()) : nullptr;
}

// The view points at the object's own `Text` and must not outlive it or a change to it.
std::optional<std::string_view> NrbfGraph::StringOf(const NrbfValue& value) const {
    const NrbfObject* object = Deref(value);
    if (!object || object->Kind != NrbfObjectKind::String) {
        return std::nullopt;
    }
    return std::string_view(object->Text);
}

// Names are not looked up first, so adding the same one twice makes two entries with different
// ids.
std::int32_t NrbfGraph::AddLibrary(std::string name) {
    std::int32_t id = NewId();
    Libraries[id] = std::move(name);
    return id;
}

std::int32_t NrbfGraph::NewId() {
    // Library ids and object ids share one counter, as the runtime's writer does.
    std::int32_t highest = LastId_;
    // The map is ordered by id, so its last key is the highest. Looking at both maps covers
    // entries put in without NewId: with LastId_ 3, object 10 and library 12, the next id is 13.
    if (!Objects.empty()) {
        highest = std::max(highest, Objects.rbegin()->first);
    }
    if (!Libraries.empty()) {
        highest = std::max(highest, Libraries.rbegin()->first);
    }
    // Remembering the number keeps it from being handed out again, even if its entry was never
    // stored or has been removed.
    LastId_ = highest + 1;
    return LastId_;
}

NrbfValue NrbfGraph::AddString(std::string text) {
    NrbfObject object;
    object.Id = NewId();
    object.Kind = NrbfObjectKind::String;
    object.Text = std::move(text);
    const std::int32_t id = object.Id;
    Objects.emplace(id, std::move(object));
    return NrbfValue::Ref(id);
}

// `values` line up by position with the class's member names, which is how Member finds them. The
// class description is shared, so many objects can point at one.
std::int32_t NrbfGraph::AddClassObject(std::shared_ptr<const NrbfClass> cls, std::vector<NrbfValue> values) {
    NrbfObject object;
    object.Id = NewId();
    object.Kind = NrbfObjectKind::Class;
    object.Class = std::move(cls);
    object.Values = std::move(values);
    const std::int32_t id = object.Id;
    Objects.emplace(id, std::move(object));
    return id;
}

std::int32_t NrbfGraph::AddArray(NrbfArrayKind kind, NrbfMemberType elementType,
                                 std::vector<NrbfValue> values) {
    NrbfObject object;
    object.Id = NewId();
    object.Kind = NrbfObjectKind::Array;
    object.ArrayKind = kind;
    // For other array kinds the argument is dropped, in line with operator==, which ignores the
    // element type for them.
    if (kind == NrbfArrayKind::Primitive || kind == NrbfArrayKind::Binary) {
        object.ElementType = std::move(elementType);
    }
    object.Values = std::move(values);
    const std::int32_t id = object.Id;
    Objects.emplace(id, std::move(object));
    return id;
}

// LastId_ is left out: graphs with the same content are equal even if they would hand out
// different ids next.
bool operator==(const NrbfGraph& a, const NrbfGraph& b) {
    return a.RootId == b.RootId && a.HeaderId == b.HeaderId && a.Libraries == b.Libraries &&
           a.Objects == b.Objects;
}

} // namespace wh
