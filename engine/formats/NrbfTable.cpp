/*
 * Converts between a design table and its object graph, in both directions. Read checks the root
 * and its rows object and pairs each key with its row, and the Field overloads then turn single
 * members of such a row into typed variables. The other way round, a Builder is given its columns
 * first, then rows that are checked against them, and Build makes a graph of the result. Rows
 * returned by Read point into the graph, so the graph has to outlive them. Failures come back as
 * false or an empty optional, with a message if the caller passed a string for it.
 */
#include "engine/formats/NrbfTable.h"

#include <limits>
#include <map>
#include <set>
#include <type_traits>

namespace wh {
namespace {

// Returns false so that a bool function can fail in one statement; Read uses it for the message
// alone and returns nullopt itself. A null error drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

} // namespace

// Stops at the first mismatch, so a failure yields no partial list. Row i pairs keys[i] with the
// object that values[i] references: keys 9 and 5 give rows 9 and 5, in that order, without
// sorting.
std::optional<std::vector<NrbfTable::Row>> NrbfTable::Read(const NrbfGraph& graph,
                                                           std::string_view tableClass, std::string* error) {
    const NrbfObject* root = graph.Root();
    // Class is tested along with Kind because the checks and messages below read the name through
    // it.
    if (!root || root->Kind != NrbfObjectKind::Class || !root->Class) {
        Fail(error, "the root is not a class object");
        return std::nullopt;
    }
    if (!tableClass.empty() && root->Class->Name != tableClass) {
        Fail(error, "the root is a " + root->Class->Name + ", not a " + std::string(tableClass));
        return std::nullopt;
    }
    const NrbfValue* member = root->Member(RowsMember);
    if (!member) {
        Fail(error, root->Class->Name + " has no member " + std::string(RowsMember));
        return std::nullopt;
    }
    std::vector<Row> rows;
    // A null member counts as an empty table, while a missing one has already failed above. The
    // result is an engaged optional holding an empty vector, so callers must not take "no rows"
    // for an error.
    if (member->IsNull()) {
        return rows; // a table without rows
    }
    const NrbfObject* dict = graph.Deref(*member);
    if (!dict || dict->Kind != NrbfObjectKind::Class) {
        Fail(error, std::string(RowsMember) + " is not a class object");
        return std::nullopt;
    }
    // Each lookup can fail twice, at the member and at the object it refers to. Both cases end as
    // a null pointer here, so one test below covers them.
    const NrbfValue* keysValue = dict->Member("Keys");
    const NrbfValue* valuesValue = dict->Member("Values");
    const NrbfObject* keys = keysValue ? graph.Deref(*keysValue) : nullptr;
    const NrbfObject* values = valuesValue ? graph.Deref(*valuesValue) : nullptr;
    if (!keys || keys->Kind != NrbfObjectKind::Array || !values || values->Kind != NrbfObjectKind::Array) {
        Fail(error, std::string(RowsMember) + " lacks its Keys and Values arrays");
        return std::nullopt;
    }
    // The loop uses one index for both arrays, so equal sizes must be settled first; a shorter
    // values array would be read past its end.
    if (keys->Values.size() != values->Values.size()) {
        Fail(error, std::string(RowsMember) + " holds " + std::to_string(keys->Values.size()) + " keys but " +
                        std::to_string(values->Values.size()) + " rows");
        return std::nullopt;
    }
    std::set<std::uint32_t> seen;
    rows.reserve(keys->Values.size());
    for (std::size_t i = 0; i < keys->Values.size(); ++i) {
        const auto key = keys->Values[i].AsUInt64();
        // The limit is tested on the 64-bit value, before the casts below. 4294967295 passes;
        // 4294967296 fails here, where a cast would have turned it into key 0.
        if (!key || *key > 0xFFFFFFFFu) {
            Fail(error, "key " + std::to_string(i) + " is not an unsigned 32-bit number");
            return std::nullopt;
        }
        const NrbfObject* row = graph.Deref(values->Values[i]);
        if (!row || row->Kind != NrbfObjectKind::Class) {
            Fail(error, "the row of key " + std::to_string(*key) + " is not a class object");
            return std::nullopt;
        }
        // The second member of the insert result is false when the key was already there. A
        // duplicate fails the whole table instead of dropping one of the rows.
        if (!seen.insert(static_cast<std::uint32_t>(*key)).second) {
            Fail(error, "key " + std::to_string(*key) + " appears twice");
            return std::nullopt;
        }
        rows.push_back({static_cast<std::uint32_t>(*key), row});
    }
    return rows;
}

namespace {

// Builds the place name for messages, such as "Item 12.Price" for member Price of object 12 of
// class Item. The number is the object's id in the graph, not the key of the table row.
std::string Where(const NrbfObject& row, std::string_view member) {
    return (row.Class ? row.Class->Name : std::string("row")) + " " + std::to_string(row.Id) + "." +
           std::string(member);
}

// Shared by the integer overloads of Field. It filters by stored type, then checks the range of T,
// and writes out only after both, so a failed read leaves the caller's value as it was.
template <class T>
bool IntegerField(const NrbfObject& row, std::string_view member, T& out, std::string* error) {
    const NrbfValue* value = row.Member(member);
    if (!value) {
        return true;
    }
    const auto type = value->Type();
    // Values are refused by type, not by content: a Single holding 3.0 fails for an integer target
    // although it is a whole number.
    const bool integer = value->IsPrimitive() && type != NrbfPrimitive::Single &&
                         type != NrbfPrimitive::Double && type != NrbfPrimitive::Boolean &&
                         type != NrbfPrimitive::Char;
    if (!integer) {
        return Fail(error, Where(row, member) + ": expected a whole number, found " +
                               (value->IsNull()  ? std::string("null")
                                : value->IsRef() ? std::string("an object")
                                                 : std::string(NrbfPrimitiveName(type))));
    }
    // Signed targets go through a 64-bit signed value and unsigned ones through an unsigned one,
    // so each comparison stays within one signedness. The check comes before the cast: for a uint8
    // target 255 passes and 256 is out of range, where casting first would give 0.
    if constexpr (std::is_signed_v<T>) {
        const auto v = value->AsInt64();
        if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max()) {
            return Fail(error, Where(row, member) + ": value out of range");
        }
        out = static_cast<T>(*v);
    } else {
        const auto v = value->AsUInt64();
        if (!v || *v > std::numeric_limits<T>::max()) {
            return Fail(error, Where(row, member) + ": value out of range");
        }
        out = static_cast<T>(*v);
    }
    return true;
}

template <class T>
bool RealField(const NrbfObject& row, std::string_view member, T& out, std::string* error) {
    const NrbfValue* value = row.Member(member);
    if (!value) {
        return true;
    }
    // Booleans are excluded by type before AsDouble is asked, so true is not read as a number.
    const auto d =
        value->IsPrimitive() && value->Type() != NrbfPrimitive::Boolean ? value->AsDouble() : std::nullopt;
    if (!d) {
        return Fail(error, Where(row, member) + ": expected a number");
    }
    // For a float target this cast rounds: a stored Double 0.1 becomes the nearest float.
    out = static_cast<T>(*d);
    return true;
}

} // namespace

bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, bool& out,
                      std::string* error) {
    const NrbfValue* value = row.Member(member);
    if (!value) {
        return true;
    }
    // This asks whether AsBool gave a value at all, not whether the value is true, so a stored
    // false passes and is assigned below.
    if (!value->AsBool()) {
        return Fail(error, Where(row, member) + ": expected a Boolean");
    }
    out = *value->AsBool();
    return true;
}
// The numeric and bool overloads take the graph just to share one signature with the text
// overloads, which need it to resolve a string.
bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, std::uint8_t& out,
                      std::string* error) {
    return IntegerField(row, member, out, error);
}
bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, std::int32_t& out,
                      std::string* error) {
    return IntegerField(row, member, out, error);
}
bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, std::uint32_t& out,
                      std::string* error) {
    return IntegerField(row, member, out, error);
}
bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, std::int64_t& out,
                      std::string* error) {
    return IntegerField(row, member, out, error);
}
bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, float& out,
                      std::string* error) {
    return RealField(row, member, out, error);
}
bool NrbfTable::Field(const NrbfGraph&, const NrbfObject& row, std::string_view member, double& out,
                      std::string* error) {
    return RealField(row, member, out, error);
}
// The text is looked up through the graph and copied into out, so the result does not depend on
// the graph's lifetime.
bool NrbfTable::Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::optional<std::string>& out, std::string* error) {
    const NrbfValue* value = row.Member(member);
    if (!value) {
        return true;
    }
    if (value->IsNull()) {
        out.reset();
        return true;
    }
    const auto text = graph.StringOf(*value);
    if (!text) {
        return Fail(error, Where(row, member) + ": expected a text");
    }
    out = std::string(*text);
    return true;
}
bool NrbfTable::Field(const NrbfGraph& graph, const NrbfObject& row, std::string_view member,
                      std::string& out, std::string* error) {
    // Seeding text with out carries the caller's default through the optional overload. With out
    // at "abc", a missing member leaves "abc", while a null resets text and gives an empty string.
    // An unseeded optional would erase the default in both cases.
    std::optional<std::string> text = out;
    if (!Field(graph, row, member, text, error)) {
        return false;
    }
    out = text.value_or(std::string());
    return true;
}

NrbfTable::Builder::Builder(std::string tableClass, std::string rowClass, std::string library)
    : TableClass_(std::move(tableClass)), RowClass_(std::move(rowClass)), Library_(std::move(library)) {}

// Names and types are parallel vectors and grow together. Add all columns before the first row:
// AddRow checks against the columns known at that moment, so a later column would leave earlier
// rows one cell short.
void NrbfTable::Builder::AddColumn(std::string name, NrbfMemberType type) {
    ColumnNames_.push_back(std::move(name));
    ColumnTypes_.push_back(std::move(type));
}

// Since the stored value is null, the type should be a non-primitive one; the writer accepts
// nothing but a matching primitive value in a primitive slot.
void NrbfTable::Builder::AddTableMember(std::string name, NrbfMemberType type) {
    ExtraNames_.push_back(std::move(name));
    ExtraTypes_.push_back(std::move(type));
}

// All checks run before anything is stored, so a refused row leaves the builder unchanged and its
// key still free.
bool NrbfTable::Builder::AddRow(std::uint32_t key, std::vector<Cell> cells, std::string* error) {
    const std::string where = RowClass_ + " row " + std::to_string(key);
    for (std::uint32_t k : Keys_) {
        if (k == key) {
            return Fail(error, where + ": the key is already used");
        }
    }
    if (cells.size() != ColumnNames_.size()) {
        return Fail(error, where + ": " + std::to_string(cells.size()) + " cells for " +
                               std::to_string(ColumnNames_.size()) + " columns");
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const NrbfMemberType& type = ColumnTypes_[i];
        const std::string column = where + ", column " + ColumnNames_[i];
        if (const auto* value = std::get_if<NrbfValue>(&cells[i])) {
            // Object ids are handed out by Build, so at this point there is no object a reference
            // could name.
            if (value->IsRef()) {
                return Fail(error, column + ": references are not cells");
            }
            // The type must match exactly; an Int32 value is refused in a UInt32 column even when
            // it would fit. The writer makes the same demand, so a mismatch shows up here, with
            // the column name.
            if (type.Binary == NrbfBinaryType::Primitive && value->Type() != type.Primitive) {
                return Fail(error, column + ": expected a " + std::string(NrbfPrimitiveName(type.Primitive)));
            }
            // Object columns accept any primitive, which the writer tags with its type. The kinds
            // left over take just null as an NrbfValue.
            if (type.Binary != NrbfBinaryType::Primitive && type.Binary != NrbfBinaryType::Object &&
                !value->IsNull()) {
                return Fail(error, column + ": only null fits this column");
            }
        } else if (type.Binary != NrbfBinaryType::String && type.Binary != NrbfBinaryType::Object) {
            return Fail(error, column + ": a text does not fit this column");
        }
    }
    // Keys_ and Rows_ share their index, and Build relies on it to keep the two arrays parallel.
    Keys_.push_back(key);
    Rows_.push_back(std::move(cells));
    return true;
}

// Works on copies and fresh metadata, so it can be called repeatedly. The ids of the table and
// rows objects are reserved early, but the objects themselves are inserted last, when the ids they
// refer to exist.
NrbfGraph NrbfTable::Builder::Build() const {
    NrbfGraph graph;
    const std::int32_t library = graph.AddLibrary(Library_);

    auto tableClass = std::make_shared<NrbfClass>();
    tableClass->Name = TableClass_;
    tableClass->LibraryId = library;
    tableClass->MemberNames.push_back(std::string(RowsMember));
    tableClass->MemberTypes.push_back(NrbfMemberType::Class(std::string(DefaultRowsClass), library));
    // The extra members follow the rows member; the table's value list below has to keep the same
    // order and count.
    tableClass->MemberNames.insert(tableClass->MemberNames.end(), ExtraNames_.begin(), ExtraNames_.end());
    tableClass->MemberTypes.insert(tableClass->MemberTypes.end(), ExtraTypes_.begin(), ExtraTypes_.end());

    auto rowsClass = std::make_shared<NrbfClass>();
    rowsClass->Name = std::string(DefaultRowsClass);
    rowsClass->LibraryId = library;
    rowsClass->MemberNames = {"Keys", "Values"};
    rowsClass->MemberTypes = {NrbfMemberType::ArrayOf(NrbfPrimitive::UInt32), NrbfMemberType::ObjectArray()};

    // One metadata object serves all rows, so the writer recognises it by pointer and spells out
    // the columns once.
    auto rowClass = std::make_shared<NrbfClass>();
    rowClass->Name = RowClass_;
    rowClass->LibraryId = library;
    rowClass->MemberNames = ColumnNames_;
    rowClass->MemberTypes = ColumnTypes_;

    // Ids in writing order: table, rows object, keys, values, then the rows.
    const std::int32_t rootId = graph.NewId();
    const std::int32_t rowsId = graph.NewId();
    std::vector<NrbfValue> keyValues;
    keyValues.reserve(Keys_.size());
    for (std::uint32_t key : Keys_) {
        keyValues.push_back(NrbfValue::UInt32(key));
    }
    const std::int32_t keysId = graph.AddArray(
        NrbfArrayKind::Primitive, NrbfMemberType::Of(NrbfPrimitive::UInt32), std::move(keyValues));
    // Added empty to claim its id ahead of the rows, and filled after the loop once the row ids
    // are known.
    const std::int32_t valuesId = graph.AddArray(NrbfArrayKind::Object, {}, {});

    std::map<std::string, NrbfValue> texts; // repeated texts share one string object
    std::vector<NrbfValue> rowRefs;
    rowRefs.reserve(Rows_.size());
    for (const auto& cells : Rows_) {
        std::vector<NrbfValue> values;
        values.reserve(cells.size());
        for (const auto& cell : cells) {
            if (const auto* value = std::get_if<NrbfValue>(&cell)) {
                values.push_back(*value);
                continue;
            }
            const auto& text = std::get<std::string>(cell);
            auto it = texts.find(text);
            if (it == texts.end()) {
                it = texts.emplace(text, graph.AddString(text)).first;
            }
            values.push_back(it->second);
        }
        rowRefs.push_back(NrbfValue::Ref(graph.AddClassObject(rowClass, std::move(values))));
    }
    graph.Objects.at(valuesId).Values = std::move(rowRefs);

    std::vector<NrbfValue> tableValues{NrbfValue::Ref(rowsId)};
    // The new slots are default values, the nulls of the extra table members: two extras give a
    // reference to the rows object followed by two nulls.
    tableValues.resize(1 + ExtraNames_.size());
    NrbfObject table;
    table.Id = rootId;
    table.Kind = NrbfObjectKind::Class;
    table.Class = tableClass;
    table.Values = std::move(tableValues);
    graph.Objects.emplace(rootId, std::move(table));

    NrbfObject rows;
    rows.Id = rowsId;
    rows.Kind = NrbfObjectKind::Class;
    rows.Class = rowsClass;
    // The order must match MemberNames above, Keys before Values, since values are tied to members
    // by position.
    rows.Values = {NrbfValue::Ref(keysId), NrbfValue::Ref(valuesId)};
    graph.Objects.emplace(rowsId, std::move(rows));
    graph.RootId = rootId;
    return graph;
}

} // namespace wh
