/*
 * Turns parsed template or scene JSON into a checked document that can be looked up by node
 * address or by id. Create moves the JSON into place, collects the root nodes and runs one
 * Validator over them; the Validator fills the path, id, include and node count members that the
 * lookups read later. Those members hold addresses of nodes inside Json_, so Json_ must be in its
 * final place before the first address is taken and must not change afterwards. Share and Of are a
 * pair: one hands out node pointers that own the document, the other gets from such a pointer back
 * to it.
 */
#include "engine/assets/TemplateDocument.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"

namespace wh {

namespace {

// Integers and floats both pass, so [1, 2.5, 3] is accepted, while [1, 2] and [1, "2", 3] are not.
bool IsVec3(const nlohmann::ordered_json& v) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    return true;
}

const char* TypeName(const nlohmann::ordered_json& v) {
    return v.type_name();
}

} // namespace

// Walks the nodes depth first and writes its results straight into Doc. That is harmless on
// failure, because Create then drops the half-filled document. Nodes counts the nodes written in
// this file; Doc.ExpandedNodes_ also counts what the includes bring in.
struct TemplateDocument::Validator {
    TemplateDocument& Doc;
    AssetDatabase& Db;
    std::string Reason;
    std::size_t Nodes = 0;

    // Returns false so that a check can record its reason and leave in one statement. For the path
    // "Menu/Ok" the reason reads "#Menu/Ok: 'tag' is not a string".
    bool Fail(const std::string& nodePath, const std::string& why) {
        Reason = "#" + nodePath + ": " + why;
        return false;
    }

    // An empty object passes, since each key is optional. An unknown key is only logged; a known
    // key with a bad value rejects the file.
    bool CheckTransform(const Node& t, const std::string& at) {
        if (!t.is_object()) return Fail(at, std::string("'transform' is ") + TypeName(t) + ", not an object");
        for (const auto& [key, value] : t.items()) {
            if (key != "position" && key != "rotation" && key != "scale") {
                Log::Warning(Doc.Path_ + "#" + at + ": unknown transform key '" + key + "' ignored");
                continue;
            }
            if (!IsVec3(value)) return Fail(at, "transform '" + key + "' is not [x, y, z]");
        }
        return true;
    }

    bool CheckNode(const Node& node, const std::string& parentPath, std::size_t depth) {
        // The name is not known yet, so early failures are placed by the parent alone: "Menu/?"
        // for a child of Menu.
        const std::string where = parentPath.empty() ? "(root)" : parentPath + "/?";
        if (!node.is_object())
            return Fail(where, std::string("node is ") + TypeName(node) + ", not an object");
        // Both limits are tested before the children are visited, which is what bounds the
        // recursion.
        if (depth > MaxDepth) return Fail(where, "nodes nested deeper than " + std::to_string(MaxDepth));
        if (++Nodes > MaxNodes) return Fail(where, "more than " + std::to_string(MaxNodes) + " nodes");

        // The mere presence of the key makes the node an include, even with a value of the wrong
        // type; the key loop below rejects such a value.
        const bool isInclude = node.contains("template");
        std::string name = "Object";
        if (auto it = node.find("name"); it != node.end()) {
            if (!it->is_string()) return Fail(where, "'name' is not a string");
            name = it->get<std::string>();
        } else if (isInclude && node["template"].is_string()) {
            // An include without a name is called by the last segment of its path:
            // "Prefabs/Button" gives "Button", and a path without a slash is used whole.
            name = node["template"].get<std::string>();
            if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        }
        const std::string at = parentPath.empty() ? name : parentPath + "/" + name;
        // Keyed by address because paths need not be unique: two siblings named "Item" get the
        // same path.
        Doc.Paths_[&node] = at;

        // ordered_json keeps the order of the file, so the first bad key as written is the one
        // reported.
        for (const auto& [key, value] : node.items()) {
            if (key == "name") continue;
            if (key == "id") {
                if (!value.is_string() || value.get<std::string>().empty())
                    return Fail(at, "'id' is not a non-empty string");
                // emplace leaves an existing entry alone and reports false, which exposes the
                // duplicate. Ids_ covers all roots of this file but not the included templates,
                // whose documents have their own.
                if (!Doc.Ids_.emplace(value.get<std::string>(), &node).second)
                    return Fail(at, "id '" + value.get<std::string>() + "' is used twice");
            } else if (key == "active") {
                if (!value.is_boolean()) return Fail(at, "'active' is not true or false");
            } else if (key == "tag") {
                if (!value.is_string()) return Fail(at, "'tag' is not a string");
            } else if (key == "layer") {
                // The integer test comes first so that get only converts real integers. 0 and 31
                // pass; -1, 32 and 3.0 fail. A string passes whatever layer it names.
                const bool okNumber =
                    value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() < 32;
                if (!okNumber && !value.is_string()) return Fail(at, "'layer' is not 0..31 or a layer name");
            } else if (key == "transform") {
                if (!CheckTransform(value, at)) return false;
            } else if (key == "rect") {
                if (isInclude) return Fail(at, "a template include cannot carry 'rect'");
                if (!value.is_object()) return Fail(at, "'rect' is not an object");
            } else if (key == "components") {
                if (isInclude) return Fail(at, "a template include cannot carry 'components'");
                if (!value.is_array()) return Fail(at, "'components' is not an array");
                for (std::size_t i = 0; i < value.size(); ++i) {
                    const Node& c = value[i];
                    // Components are numbered from 0 in messages, as in the JSON array.
                    const std::string which = "component " + std::to_string(i);
                    if (!c.is_object()) return Fail(at, which + " is not an object");
                    auto type = c.find("type");
                    if (type == c.end() || !type->is_string() || type->get<std::string>().empty())
                        return Fail(at, which + " has no \"type\" name");
                }
            } else if (key == "children") {
                if (isInclude) return Fail(at, "a template include cannot carry 'children'");
                // Only the array itself is checked here; its nodes are visited after all keys of
                // this node have passed.
                if (!value.is_array()) return Fail(at, "'children' is not an array");
            } else if (key == "template") {
                if (!value.is_string()) return Fail(at, "'template' is not a path string");
                std::string why;
                if (!AssetDatabase::ValidatePath(value.get<std::string>(), why))
                    return Fail(at, "template '" + value.get<std::string>() + "': " + why);
            } else {
                Log::Warning(Doc.Path_ + "#" + at + ": unknown key '" + key + "' ignored");
            }
        }

        if (isInclude) {
            // The loop above has already rejected a "template" that is not a string, so this
            // conversion cannot fail.
            const std::string target = node["template"].get<std::string>();
            auto included = Db.Load<TemplateAsset>(target);
            if (!included) {
                // Not fatal: the rest of the file builds without this node.
                Log::Error(Doc.Path_ + "#" + at + ": included template '" + target + "' cannot be loaded");
            } else {
                // The included count already contains that template's own includes, so one
                // addition covers any nesting. The include node adds nothing itself, as it stands
                // for the included root: three plain nodes plus two includes of a 10-node template
                // make 23.
                Doc.ExpandedNodes_ += included->Document().ExpandedNodes();
                if (Doc.ExpandedNodes_ > MaxNodes)
                    return Fail(at,
                                "more than " + std::to_string(MaxNodes) + " nodes with included templates");
            }
            // A failed load is stored as null, so Included answers null for it. A loaded template
            // stays alive as long as this document does.
            Doc.Included_[&node] = std::move(included);
            return true;
        }
        ++Doc.ExpandedNodes_;
        if (Doc.ExpandedNodes_ > MaxNodes)
            return Fail(at, "more than " + std::to_string(MaxNodes) + " nodes with included templates");
        // Includes have returned by now, so only plain nodes descend. The value is known to be an
        // array.
        if (auto it = node.find("children"); it != node.end())
            for (const Node& child : *it)
                if (!CheckNode(child, at, depth + 1)) return false;
        return true;
    }
};

std::shared_ptr<TemplateDocument> TemplateDocument::Create(std::string path, Node json,
                                                           const std::string& roots, AssetDatabase& db,
                                                           std::string& reason) {
    // The constructor is private, so make_shared cannot be used. The custom deleter is needed
    // anyway: it carries the typed document pointer that Of reads back.
    auto* raw = new TemplateDocument();
    std::shared_ptr<TemplateDocument> doc(raw, Deleter{raw});
    // Both moves come before any check, because the Validator's warnings print Path_ and every
    // stored node address points into Json_.
    doc->Path_ = std::move(path);
    doc->Json_ = std::move(json);

    if (roots.empty()) {
        doc->Roots_.push_back(&doc->Json_);
    } else {
        if (!doc->Json_.is_object()) {
            reason = std::string("the file is ") + TypeName(doc->Json_) + ", not an object";
            return nullptr;
        }
        auto it = doc->Json_.find(roots);
        // A missing member is not an error: the document then has no roots and an expanded count
        // of 0.
        if (it != doc->Json_.end()) {
            if (!it->is_array()) {
                reason = "'" + roots + "' is not an array";
                return nullptr;
            }
            for (const Node& n : *it)
                doc->Roots_.push_back(&n);
        }
    }

    // One Validator serves all roots, so the node limit and the uniqueness of ids hold across the
    // whole file.
    Validator v{*doc, db, {}};
    for (const Node* root : doc->Roots_) {
        if (!v.CheckNode(*root, "", 0)) {
            reason = v.Reason;
            return nullptr;
        }
    }
    return doc;
}

// Null for an empty pointer and for one whose control block was made with another deleter type.
const TemplateDocument* TemplateDocument::Of(const std::shared_ptr<const Node>& node) {
    // Share() hands out aliases of the document's own pointer, so the
    // control block's deleter leads back to the document.
    const Deleter* d = std::get_deleter<Deleter>(node);
    return d ? d->Doc : nullptr;
}

const TemplateDocument::Node* TemplateDocument::FindId(const std::string& id) const {
    auto it = Ids_.find(id);
    return it == Ids_.end() ? nullptr : it->second;
}

const TemplateAsset* TemplateDocument::Included(const Node& node) const {
    auto it = Included_.find(&node);
    return it == Included_.end() ? nullptr : it->second.get();
}

// The lookup is by address, so a copy of a node gives "?" even when its content is the same.
std::string TemplateDocument::NodePath(const Node& node) const {
    auto it = Paths_.find(&node);
    return it == Paths_.end() ? std::string("?") : it->second;
}

// The aliasing constructor points at the node but shares the document's ownership. Whether the
// node belongs to this document is not checked.
std::shared_ptr<const TemplateDocument::Node> TemplateDocument::Share(const Node& node) const {
    return std::shared_ptr<const Node>(shared_from_this(), &node);
}

} // namespace wh
