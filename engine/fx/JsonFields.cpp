/*
 * Adapts a bare JSON value to the FieldReader interface, logging each error under the caller's
 * label and counting it.
 */
#include "engine/fx/JsonFields.h"

#include "engine/core/Log.h"

namespace wh {

namespace {
// Static, so a reader's Node_ can point at it for as long as the reader lives.
const nlohmann::ordered_json& EmptyObject() {
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    return empty;
}
} // namespace

JsonFields::JsonFields(const nlohmann::ordered_json& node, std::string where)
    : Node_(node.is_object() ? &node : &EmptyObject()), Where_(std::move(where)) {}

SceneObject* JsonFields::ObjectRef(std::string_view key) {
    if (Has(key)) Error(std::string("field '") + std::string(key) + "' cannot name an object here");
    return nullptr;
}

void JsonFields::Error(std::string_view message) {
    ++Errors_;
    Log::Error(Where_ + ": " + std::string(message));
}

} // namespace wh
