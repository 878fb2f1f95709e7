/*
 * Turns the text of a template file into a TemplateAsset wrapping a checked node document. The
 * asset is created only once the document exists, because Document() and Root() dereference it
 * without a test.
 */
#include "engine/assets/TemplateAsset.h"

#include "engine/assets/JsonText.h"

namespace wh {

std::shared_ptr<TemplateAsset> TemplateAsset::Parse(const std::string& path, std::string_view text,
                                                    AssetDatabase& db, std::string& reason) {
    nlohmann::ordered_json json;
    if (!JsonText::Parse(text, json, reason)) return nullptr;
    if (!json.is_object()) {
        reason = std::string("a template is an object, not ") + json.type_name();
        return nullptr;
    }
    auto doc = TemplateDocument::Create(path, std::move(json), "", db, reason);
    if (!doc) return nullptr;
    auto asset = std::make_shared<TemplateAsset>();
    asset->Document_ = std::move(doc);
    return asset;
}

// Falls back to "Object" when the root has no "name" or it is not a string, as in {"name": 5}. An
// empty string is returned as it is.
std::string TemplateAsset::RootName() const {
    const auto& root = Root();
    auto it = root.find("name");
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string("Object");
}

} // namespace wh
