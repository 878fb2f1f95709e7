#pragma once
// A template (prefab): a JSON object tree instantiated into the scene. The
// file is one node (see TemplateDocument.h for the node format):
//
//   {
//     "name": "StoreUI", "layer": "UI",
//     "components": [{"type": "StoreUI", "content": {"ref": "content"}}],
//     "children": [
//       {"name": "Content", "id": "content", "transform": {"position": [0, 10, 0]},
//        "children": [{"template": "Prefabs/UI/StoreItem", "name": "Item0"}]}
//     ]
//   }
//
// Component fields that name another object of the same file are written
// {"ref": "<node id>"} and read with FieldReader::ObjectRef / ComponentRef.
// Ids are scoped to their file: an included template resolves its own ids.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateDocument.h"

namespace wh {

class AssetDatabase;

class TemplateAsset : public Asset {
public:
    static constexpr const char* Kind = "Template";

    /// Parses and validates a template file; null with `reason` when malformed.
    static std::shared_ptr<TemplateAsset> Parse(const std::string& path, std::string_view text,
                                                AssetDatabase& db, std::string& reason);

    const TemplateDocument& Document() const { return *Document_; }
    const TemplateDocument::Node& Root() const { return *Document_->Roots().front(); }
    /// Name the root object gets.
    std::string RootName() const;

private:
    std::shared_ptr<const TemplateDocument> Document_;
};

} // namespace wh
