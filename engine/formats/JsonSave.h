#pragma once
// The save sections' JSON mapping. A section type describes its members once,
//
//     template <class Archive> void Describe(Archive& a) {
//         a("TaskID", TaskID);
//         a("State", State);
//     }
//
// and JsonSave turns it into JSON and back with these conventions:
//  - members in described order; whole numbers as integers, floating-point as
//    numbers (a float prints as its shortest single-precision text), booleans,
//    strings; NaN and infinity cannot be written and fail the save;
//  - enumerations by value name when the enum has an ADL-visible
//    `EnumNames(E)` returning pairs {E, "Name"} (a number otherwise);
//  - std::vector as arrays, std::optional as null or the value;
//  - maps (anything with key_type/mapped_type, emplace and clear) with text
//    keys as objects, with other keys as arrays of {"Key", "Value"};
//  - std::shared_ptr objects reached from two or more places written once with
//    "$id" and elsewhere as {"$ref"} (JsonReferences.h), one object on load;
//  - other types through a JsonSaveTraits<T> specialisation (IsoDateTime has one).
// Loading ignores unknown members and leaves missing ones at their defaults; a
// value of the wrong type is an error naming the member's path.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/IsoDateTime.h"
#include "engine/formats/JsonReferences.h"

namespace wh {

using OrderedJson = nlohmann::ordered_json;

/// Specialise for value types with their own text form:
///   static OrderedJson Write(const T&);
///   static bool Read(const OrderedJson&, T&, std::string& reason);
template <class T> struct JsonSaveTraits;

template <> struct JsonSaveTraits<IsoDateTime> {
    static OrderedJson Write(const IsoDateTime& value) { return value.ToString(); }
    static bool Read(const OrderedJson& json, IsoDateTime& value, std::string& reason);
};

namespace json_save_detail {

template <class T>
concept HasTraits = requires(const T& v, const OrderedJson& j, T& out, std::string& r) {
    { JsonSaveTraits<T>::Write(v) } -> std::convertible_to<OrderedJson>;
    { JsonSaveTraits<T>::Read(j, out, r) } -> std::same_as<bool>;
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    {EnumNames(e)};
};

template <class T>
concept MapLike = requires(T m) {
    typename T::key_type;
    typename T::mapped_type;
    m.clear();
    m.emplace(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
    m.begin();
    m.end();
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

/// A float as the double whose shortest text equals the float's shortest text,
/// so 0.1f is written "0.1" rather than "0.10000000149011612".
double FloatForJson(float value);
std::string KindName(const OrderedJson& json);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Shared by every archive of one run.
struct State {
    JsonRefWriter Refs;
    JsonRefReader Resolver;
    std::set<const void*> Walked; ///< shared objects already walked by the counting pass
    std::string Error;
    bool Failed() const { return !Error.empty(); }
};

} // namespace json_save_detail

/// Walks a described object: in the counting pass it notes every shared
/// object reached, in the writing pass it builds the JSON.
class JsonSaveWriter {
public:
    JsonSaveWriter(json_save_detail::State& state, bool counting, OrderedJson* object, std::string path)
        : State_(state), Counting_(counting), Object_(object), Path_(std::move(path)) {}

    template <class T> void operator()(std::string_view name, const T& member) {
        if (State_.Failed()) {
            return;
        }
        OrderedJson value =
            Value(member, Path_.empty() ? std::string(name) : Path_ + "." + std::string(name));
        if (!Counting_) {
            (*Object_)[std::string(name)] = std::move(value);
        }
    }

    template <class T> OrderedJson Value(const T& v, const std::string& path) {
        using namespace json_save_detail;
        if constexpr (HasTraits<T>) {
            return Counting_ ? OrderedJson() : OrderedJson(JsonSaveTraits<T>::Write(v));
        } else if constexpr (std::is_same_v<T, bool>) {
            return v;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (HasEnumNames<T>) {
                for (const auto& [value, name] : EnumNames(v)) {
                    if (value == v) {
                        return std::string(name);
                    }
                }
            }
            return static_cast<std::underlying_type_t<T>>(v);
        } else if constexpr (std::is_integral_v<T>) {
            return v;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(v)) {
                Fail(path, "NaN or infinity cannot be saved");
                return {};
            }
            if constexpr (std::is_same_v<T, float>) {
                return FloatForJson(v);
            } else {
                return static_cast<double>(v);
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else if constexpr (IsOptional<T>::value) {
            return v ? Value(*v, path) : OrderedJson();
        } else if constexpr (IsVector<T>::value) {
            OrderedJson array = OrderedJson::array();
            std::size_t i = 0;
            for (const auto& element : v) {
                OrderedJson item = Value(element, path + "[" + std::to_string(i++) + "]");
                if (!Counting_) {
                    array.push_back(std::move(item));
                }
            }
            return array;
        } else if constexpr (MapLike<T>) {
            return Map(v, path);
        } else if constexpr (IsShared<T>::value) {
            return Shared(v, path);
        } else {
            return Described(v, path, {});
        }
    }

private:
    json_save_detail::State& State_;
    bool Counting_;
    OrderedJson* Object_;
    std::string Path_;

    void Fail(const std::string& path, const std::string& reason) {
        if (!State_.Failed()) {
            State_.Error = path + ": " + reason;
        }
    }

    template <class M> OrderedJson Map(const M& map, const std::string& path) {
        using Key = std::remove_cvref_t<typename M::key_type>;
        constexpr bool textKeys = std::is_convertible_v<const Key&, std::string_view>;
        OrderedJson out = textKeys ? OrderedJson::object() : OrderedJson::array();
        std::size_t i = 0;
        for (const auto& [key, value] : map) {
            if constexpr (textKeys) {
                const std::string name{std::string_view(key)};
                OrderedJson item = Value(value, path + "[\"" + name + "\"]");
                if (!Counting_) {
                    out[name] = std::move(item);
                }
            } else {
                const std::string at = path + "[" + std::to_string(i++) + "]";
                OrderedJson k = Value(key, at + ".Key");
                OrderedJson item = Value(value, at + ".Value");
                if (!Counting_) {
                    OrderedJson pair = OrderedJson::object();
                    pair["Key"] = std::move(k);
                    pair["Value"] = std::move(item);
                    out.push_back(std::move(pair));
                }
            }
        }
        return out;
    }

    template <class T> OrderedJson Shared(const std::shared_ptr<T>& ptr, const std::string& path) {
        if (!ptr) {
            return nullptr;
        }
        if (Counting_) {
            State_.Refs.Count(ptr.get());
            // Walk the object the first time only: later visits add no new sharing
            // (and a cycle of shared objects ends here).
            if (!State_.Walked.insert(ptr.get()).second) {
                return {};
            }
            return Described(*ptr, path, {});
        }
        const auto visit = State_.Refs.Next(ptr.get());
        if (!visit.WriteFull) {
            return JsonRefWriter::RefObject(visit.Id);
        }
        return Described(*ptr, path, visit.Id);
    }

    template <class T> OrderedJson Described(const T& v, const std::string& path, const std::string& id) {
        OrderedJson object = OrderedJson::object();
        if (!id.empty()) {
            object["$id"] = id;
        }
        JsonSaveWriter inner(State_, Counting_, &object, path);
        // Describe is shared with loading, so it takes a mutable object; writing only reads it.
        const_cast<T&>(v).Describe(inner);
        return object;
    }
};

class JsonSaveReader {
public:
    JsonSaveReader(json_save_detail::State& state, const OrderedJson* object, std::string path)
        : State_(state), Object_(object), Path_(std::move(path)) {}

    template <class T> void operator()(std::string_view name, T& member) {
        if (State_.Failed()) {
            return;
        }
        auto it = Object_->find(std::string(name));
        if (it == Object_->end()) {
            return; // missing members keep their defaults
        }
        Value(*it, member, Path_.empty() ? std::string(name) : Path_ + "." + std::string(name));
    }

    template <class T> void Value(const OrderedJson& json, T& out, const std::string& path) {
        using namespace json_save_detail;
        if (State_.Failed()) {
            return;
        }
        if constexpr (HasTraits<T>) {
            std::string reason;
            if (!JsonSaveTraits<T>::Read(json, out, reason)) {
                Fail(path, reason);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) {
                return Mismatch(path, "a boolean", json);
            }
            out = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            Enum(json, out, path);
        } else if constexpr (std::is_integral_v<T>) {
            Integer(json, out, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) {
                return Mismatch(path, "a number", json);
            }
            const double d = json.get<double>();
            if (std::is_same_v<T, float> && std::isfinite(d) &&
                std::fabs(d) > std::numeric_limits<float>::max()) {
                return Fail(path, "number out of range for a float");
            }
            out = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_null()) {
                out.clear();
            } else if (!json.is_string()) {
                return Mismatch(path, "a string", json);
            } else {
                out = json.get<std::string>();
            }
        } else if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                out.reset();
            } else {
                typename T::value_type value{};
                Value(json, value, path);
                out = std::move(value);
            }
        } else if constexpr (IsVector<T>::value) {
            out.clear();
            if (json.is_null()) {
                return;
            }
            if (!json.is_array()) {
                return Mismatch(path, "an array", json);
            }
            out.reserve(json.size());
            std::size_t i = 0;
            for (const auto& item : json) {
                typename T::value_type value{};
                Value(item, value, path + "[" + std::to_string(i++) + "]");
                if (State_.Failed()) {
                    return;
                }
                out.push_back(std::move(value));
            }
        } else if constexpr (MapLike<T>) {
            Map(json, out, path);
        } else if constexpr (IsShared<T>::value) {
            Shared(json, out, path);
        } else {
            if (!json.is_object()) {
                return Mismatch(path, "an object", json);
            }
            JsonSaveReader inner(State_, &json, path);
            out.Describe(inner);
        }
    }

private:
    json_save_detail::State& State_;
    const OrderedJson* Object_;
    std::string Path_;

    void Fail(const std::string& path, const std::string& reason) {
        if (!State_.Failed()) {
            State_.Error = (path.empty() ? std::string("(root)") : path) + ": " + reason;
        }
    }
    void Mismatch(const std::string& path, const char* expected, const OrderedJson& json) {
        Fail(path, std::string("expected ") + expected + ", found " + json_save_detail::KindName(json));
    }

    template <class T> void Integer(const OrderedJson& json, T& out, const std::string& path) {
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return Fail(path, std::to_string(v) + " is out of range");
            }
            out = static_cast<T>(v);
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) {
                    return Fail(path, std::to_string(v) + " is out of range");
                }
                if (static_cast<std::uint64_t>(v) >
                    static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                    return Fail(path, std::to_string(v) + " is out of range");
                }
            } else {
                if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                    return Fail(path, std::to_string(v) + " is out of range");
                }
            }
            out = static_cast<T>(v);
        } else if (json.is_number_float()) {
            // A whole number written with a fraction ("3.0") still reads.
            const double d = json.get<double>();
            if (!(d == std::floor(d)) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
                d >= std::ldexp(1.0, std::numeric_limits<T>::digits)) {
                return Fail(path, "expected a whole number in range, found " + json.dump());
            }
            out = static_cast<T>(d);
        } else {
            Mismatch(path, "an integer", json);
        }
    }

    template <class E> void Enum(const OrderedJson& json, E& out, const std::string& path) {
        using namespace json_save_detail;
        if (json.is_string()) {
            if constexpr (HasEnumNames<E>) {
                const auto& text = json.get_ref<const std::string&>();
                for (const auto& [value, name] : EnumNames(out)) {
                    if (EqualsIgnoreCase(name, text)) {
                        out = value;
                        return;
                    }
                }
                return Fail(path, "\"" + text + "\" is not a value name");
            } else {
                return Mismatch(path, "a number", json);
            }
        }
        std::underlying_type_t<E> raw{};
        Integer(json, raw, path);
        if (!State_.Failed()) {
            out = static_cast<E>(raw);
        }
    }

    template <class M> void Map(const OrderedJson& json, M& out, const std::string& path) {
        using Key = typename M::key_type;
        using Mapped = typename M::mapped_type;
        out.clear();
        if (json.is_null()) {
            return;
        }
        if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            if (!json.is_object()) {
                return Mismatch(path, "an object", json);
            }
            for (const auto& [name, item] : json.items()) {
                Mapped value{};
                Value(item, value, path + "[\"" + name + "\"]");
                if (State_.Failed()) {
                    return;
                }
                out.emplace(Key(name), std::move(value));
            }
        } else {
            if (!json.is_array()) {
                return Mismatch(path, "an array of Key/Value pairs", json);
            }
            std::size_t i = 0;
            for (const auto& pair : json) {
                const std::string at = path + "[" + std::to_string(i++) + "]";
                if (!pair.is_object() || !pair.contains("Key") || !pair.contains("Value")) {
                    return Fail(at, "expected an object with \"Key\" and \"Value\"");
                }
                Key key{};
                Mapped value{};
                Value(pair["Key"], key, at + ".Key");
                Value(pair["Value"], value, at + ".Value");
                if (State_.Failed()) {
                    return;
                }
                if (!out.emplace(std::move(key), std::move(value)).second) {
                    return Fail(at, "the key " + pair["Key"].dump() + " appears twice");
                }
            }
        }
    }

    template <class T>
    void Shared(const OrderedJson& json, std::shared_ptr<T>& out, const std::string& path) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        std::string id;
        std::string error;
        if (JsonRefReader::IsRef(json, id)) {
            out = State_.Resolver.Resolve<T>(id, &error);
            if (!out) {
                Fail(path, error);
            }
            return;
        }
        if (!json.is_object()) {
            return Mismatch(path, "an object", json);
        }
        auto object = std::make_shared<T>();
        if (JsonRefReader::HasId(json, id) && !State_.Resolver.Register(id, object, &error)) {
            return Fail(path, error);
        }
        JsonSaveReader inner(State_, &json, path);
        object->Describe(inner);
        out = std::move(object);
    }
};

class JsonSave {
public:
    /// The section as JSON; empty (with `error`) when a value cannot be written.
    template <class T>
    static std::optional<OrderedJson> ToJson(const T& section, std::string* error = nullptr) {
        json_save_detail::State state;
        OrderedJson scratch;
        JsonSaveWriter counter(state, true, &scratch, "");
        counter.Value(section, "");
        JsonSaveWriter writer(state, false, &scratch, "");
        OrderedJson out = writer.Value(section, "");
        if (state.Failed()) {
            if (error) {
                *error = state.Error;
            }
            return std::nullopt;
        }
        return out;
    }

    /// Fills `section` from `json`; false (with `error`, `section` partly filled)
    /// on the first value of the wrong type or a broken reference.
    template <class T>
    static bool FromJson(const OrderedJson& json, T& section, std::string* error = nullptr) {
        json_save_detail::State state;
        JsonSaveReader reader(state, &json, "");
        reader.Value(json, section, "");
        if (state.Failed()) {
            if (error) {
                *error = state.Error;
            }
            return false;
        }
        return true;
    }

    /// Four-space indentation, ": " after keys, one member or element per line.
    static std::string Print(const OrderedJson& json);
    /// Parses without throwing; nesting deeper than `maxDepth` is refused.
    static std::optional<OrderedJson> Parse(std::string_view text, std::string* error = nullptr,
                                            int maxDepth = 128);
    /// The byte where arrays and objects first nest deeper than `maxDepth`
    /// (brackets inside strings do not count), or nothing when they never do.
    /// Run before parsing: parsing and freeing a deep document costs stack in
    /// proportion to its depth.
    static std::optional<std::size_t> FindTooDeep(std::string_view text, int maxDepth);

    template <class T>
    static std::optional<std::string> Serialize(const T& section, std::string* error = nullptr) {
        auto json = ToJson(section, error);
        if (!json) {
            return std::nullopt;
        }
        return Print(*json);
    }
    template <class T>
    static bool Deserialize(std::string_view text, T& section, std::string* error = nullptr) {
        auto json = Parse(text, error);
        return json && FromJson(*json, section, error);
    }
};

} // namespace wh
