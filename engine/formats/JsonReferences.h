#pragma once
// Shared-object references in JSON: an object reached from more than one place
// is written in full once with "$id": "N" (N = 1, 2, ... in write order) and
// every other place holds {"$ref": "N"}; an object reached from one place
// carries neither. Loading maps each number back to one shared object.
//
// JsonRefWriter works in two passes over the same walk: Count() every object
// reached, then Visit() it again while writing to learn what to write.
// JsonRefReader remembers the objects read with an "$id" and hands them out for
// a "$ref", checking that the type asked for is the type registered.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

namespace wh {

class JsonRefWriter {
public:
    /// Pass 1: the walk reached `object` once more.
    void Count(const void* object) { ++Counts_[object]; }

    struct Visit {
        bool WriteFull = true; ///< false: write RefObject(Id) instead
        std::string Id;        ///< "$id" to add when writing in full; empty when not shared
    };
    /// Pass 2: what to write at this occurrence of `object`.
    Visit Next(const void* object);

    static nlohmann::ordered_json RefObject(const std::string& id) { return {{"$ref", id}}; }

private:
    std::map<const void*, int> Counts_;
    std::map<const void*, std::string> Ids_;
    int LastId_ = 0;
};

class JsonRefReader {
public:
    /// The "$ref" number when `value` is a reference object ({"$ref": "N"}, nothing else).
    static bool IsRef(const nlohmann::ordered_json& value, std::string& id);
    /// The "$id" number when `value` is an object carrying one.
    static bool HasId(const nlohmann::ordered_json& value, std::string& id);

    /// False (with `error`) when the number is already taken.
    template <class T>
    bool Register(const std::string& id, const std::shared_ptr<T>& object, std::string* error = nullptr) {
        return RegisterRaw(id, std::shared_ptr<void>(object, object.get()), typeid(T), error);
    }
    /// Null (with `error`) for an unknown number or an object of another type.
    template <class T> std::shared_ptr<T> Resolve(const std::string& id, std::string* error = nullptr) const {
        return std::static_pointer_cast<T>(ResolveRaw(id, typeid(T), error));
    }

private:
    struct Entry {
        std::shared_ptr<void> Object;
        const std::type_info* Type;
    };
    bool RegisterRaw(const std::string& id, std::shared_ptr<void> object, const std::type_info& type,
                     std::string* error);
    std::shared_ptr<void> ResolveRaw(const std::string& id, const std::type_info& type,
                                     std::string* error) const;
    std::map<std::string, Entry> Entries_;
};

} // namespace wh
