#include "engine/formats/JsonReferences.h"

namespace wh {

JsonRefWriter::Visit JsonRefWriter::Next(const void* object) {
    auto count = Counts_.find(object);
    if (count == Counts_.end() || count->second < 2) {
        return {};
    }
    auto [it, first] = Ids_.try_emplace(object);
    if (first) {
        it->second = std::to_string(++LastId_);
        return {true, it->second};
    }
    return {false, it->second};
}

bool JsonRefReader::IsRef(const nlohmann::ordered_json& value, std::string& id) {
    if (!value.is_object() || value.size() != 1) {
        return false;
    }
    auto it = value.find("$ref");
    if (it == value.end() || !it->is_string()) {
        return false;
    }
    id = it->get<std::string>();
    return true;
}

bool JsonRefReader::HasId(const nlohmann::ordered_json& value, std::string& id) {
    if (!value.is_object()) {
        return false;
    }
    auto it = value.find("$id");
    if (it == value.end() || !it->is_string()) {
        return false;
    }
    id = it->get<std::string>();
    return true;
}

bool JsonRefReader::RegisterRaw(const std::string& id, std::shared_ptr<void> object,
                                const std::type_info& type, std::string* error) {
    if (!Entries_.emplace(id, Entry{std::move(object), &type}).second) {
        if (error) {
            *error = "\"$id\" " + id + " appears twice";
        }
        return false;
    }
    return true;
}

std::shared_ptr<void> JsonRefReader::ResolveRaw(const std::string& id, const std::type_info& type,
                                                std::string* error) const {
    auto it = Entries_.find(id);
    if (it == Entries_.end()) {
        if (error) {
            *error = "\"$ref\" " + id + " names no object written before it";
        }
        return nullptr;
    }
    if (*it->second.Type != type) {
        if (error) {
            *error = "\"$ref\" " + id + " names an object of another type";
        }
        return nullptr;
    }
    return it->second.Object;
}

} // namespace wh
