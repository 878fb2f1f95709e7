#pragma once
// A validated template or scene file: the JSON, its root nodes, the node ids
// that references name, and the templates its nodes include by path.
//
// Scene objects built from a document point back at their node through
// SceneObject::TemplateSource (a pointer that shares ownership of the whole
// document), and TemplateDocument::Of finds the document again from such a
// pointer; that is how a clone rebuilds from the same node.
//
// Node format (every key optional):
//   "name":       string, default "Object"
//   "id":         string, unique in the file; what {"ref": id} fields name
//   "active":     bool, default true
//   "tag":        string, default "Untagged"
//   "layer":      0..31, or a layer name ("UI")
//   "transform":  {"position": [x,y,z], "rotation": [x,y,z] Euler degrees, "scale": [x,y,z]}
//   "rect":       object, read by the "RectTransform" component when that type is registered
//   "components": [{"type": "RegisteredName", ...fields}]
//   "children":   [node, ...]
//   "template":   "Prefabs/Other" — this node is an instance of that template; only name, id,
//                 active, tag, layer and transform may sit beside it, and they override the
//                 included root's values.
//
// Severity: anything wrong with this structure (a node or component that is
// not an object, a component without a type, a duplicate id, values of the
// wrong type, more than MaxNodes nodes or MaxDepth levels) rejects the file.
// What only the registry or a component can judge (an unknown component
// type, a bad field, a dangling reference, an unknown layer name, a missing
// included template) is logged and skipped when the instance is built.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wh {

class AssetDatabase;
class TemplateAsset;

class TemplateDocument : public std::enable_shared_from_this<TemplateDocument> {
public:
    using Node = nlohmann::ordered_json;

    static constexpr std::size_t MaxNodes = 100000; ///< nodes of one instance, included templates counted
    static constexpr std::size_t MaxDepth = 64;     ///< levels of nodes in one file

    /// Validates `json` and owns it. `roots` selects the root nodes: empty
    /// means `json` itself is the one root (a template file), else the array
    /// member of that name (a scene's "objects"). Included templates load
    /// through `db`. Null with `reason` ("#A/B: why" or "why") when malformed.
    static std::shared_ptr<TemplateDocument> Create(std::string path, Node json, const std::string& roots,
                                                    AssetDatabase& db, std::string& reason);

    /// The document a TemplateSource pointer belongs to, or null.
    static const TemplateDocument* Of(const std::shared_ptr<const Node>& node);

    const std::string& Path() const { return Path_; }
    const Node& Json() const { return Json_; }
    const std::vector<const Node*>& Roots() const { return Roots_; }
    /// The node with this id, or null.
    const Node* FindId(const std::string& id) const;
    /// The template a "template" node includes; null when it could not load.
    const TemplateAsset* Included(const Node& node) const;
    /// "Root/Child/Leaf", for messages.
    std::string NodePath(const Node& node) const;
    /// "<path>#<node path>".
    std::string Where(const Node& node) const { return Path_ + "#" + NodePath(node); }
    /// A pointer to `node` that keeps the whole document alive.
    std::shared_ptr<const Node> Share(const Node& node) const;
    /// Objects one instance of the whole document builds, included templates counted.
    std::size_t ExpandedNodes() const { return ExpandedNodes_; }

private:
    struct Deleter {
        TemplateDocument* Doc = nullptr;
        void operator()(TemplateDocument* d) const { delete d; }
    };
    struct Validator;
    TemplateDocument() = default;

    std::string Path_;
    Node Json_;
    std::vector<const Node*> Roots_;
    std::map<std::string, const Node*> Ids_;
    std::map<const Node*, std::string> Paths_;
    std::map<const Node*, std::shared_ptr<const TemplateAsset>> Included_;
    std::size_t ExpandedNodes_ = 0;
};

} // namespace wh
