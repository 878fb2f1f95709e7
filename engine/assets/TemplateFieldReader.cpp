/*
 * Gives a component its fields while an instance is built, turns {"ref": id} values into scene
 * objects and counts the errors reported on the way. A reference goes from id to node through the
 * scope's document, then from node to object through the builder. Builder, scope and fields are
 * held by reference and must outlive the reader.
 */
#include "engine/assets/TemplateFieldReader.h"

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"

namespace wh {

TemplateFieldReader::TemplateFieldReader(Instantiator& builder, InstantiatorScope& scope,
                                         const nlohmann::ordered_json& fields, std::string where)
    : Builder_(builder), Scope_(scope), Fields_(fields), Where_(std::move(where)) {}

SceneObject* TemplateFieldReader::ObjectRef(std::string_view key) {
    auto it = Fields_.find(key);
    if (it == Fields_.end() || it->is_null()) return nullptr;
    const std::string k(key);
    auto ref = it->is_object() ? it->find("ref") : it->end();
    // For a value that is not an object, ref is only a placeholder; testing is_object first keeps
    // it from being used.
    if (!it->is_object() || ref == it->end() || !ref->is_string()) {
        Error("field '" + k + "' is not a reference {\"ref\": \"<node id>\"}");
        return nullptr;
    }
    const std::string id = ref->get<std::string>();
    const auto* node = Scope_.Doc->FindId(id);
    if (!node) {
        Error("field '" + k + "' names id '" + id + "', which no node has");
        return nullptr;
    }
    SceneObject* target = Builder_.Resolve(Scope_, *node);
    if (!target) Error("field '" + k + "' names id '" + id + "', which is not part of this instance");
    return target;
}

// Reporting does not stop the reading: the caller gets null or carries on, and ErrorCount tells
// afterwards whether anything went wrong.
void TemplateFieldReader::Error(std::string_view message) {
    ++Errors_;
    Log::Error(Where_ + ": " + std::string(message));
}

} // namespace wh
