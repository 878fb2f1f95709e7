#pragma once
// Builds scene objects from templates, and clones objects.
//
// Order, so that every callback sees a finished tree:
//   1. every object of the tree is created under an inactive root, with its
//      name, tag, layer, transform and components (added by registered name);
//   2. LoadFields runs on every component (references resolve: the whole
//      tree exists);
//   3. the root is activated (when its node says so): Awake and OnEnable run
//      over the finished tree.
// Problems with a single component, field or reference are logged with
// "<path>#<node path>" and the rest still builds.
//
// A clone of an object built from a template rebuilds from the same node
// (SceneObject::TemplateSource) and then takes the source's name, active
// flag and transform locals. An object built in code is cloned by its
// components' registered type names plus CopyFieldsFrom, children included;
// components of unregistered types are left out with an error.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Object.h"

namespace wh {

class Component;
class Scene;
class SceneObject;
class Transform;
class World;

/// What one document's ids resolve against during one build.
struct InstantiatorScope {
    const TemplateDocument* Doc = nullptr;
    std::map<const TemplateDocument::Node*, Ref<SceneObject>> Built;
    /// For clones: the instance the source belongs to, where ids outside the cloned subtree resolve.
    Ref<SceneObject> SourceRoot;
};

class Instantiator {
public:
    static constexpr std::size_t MaxObjects = TemplateDocument::MaxNodes; ///< objects one call may build

    /// A new instance of `tpl` under `parent` (null: a root of the active scene).
    static SceneObject* Instantiate(const TemplateAsset& tpl, Transform* parent = nullptr);
    /// A copy of `source` and its subtree under `parent`.
    static SceneObject* Instantiate(const SceneObject& source, Transform* parent = nullptr);
    /// Builds each root node of `doc` as a root object of `scene`; ids resolve across the roots.
    static std::vector<SceneObject*> BuildRoots(World& world, const TemplateDocument& doc, Scene& scene);

    /// The object built (or, for clones, already existing) for `node`; null when none.
    SceneObject* Resolve(InstantiatorScope& scope, const TemplateDocument::Node& node);

private:
    using Node = TemplateDocument::Node;
    struct PendingFields {
        Ref<Component> Target;
        InstantiatorScope* Scope;
        const Node* Fields;
        std::string Where;
    };
    struct PendingCopy {
        Ref<Component> Target;
        Ref<Component> Source;
    };
    struct RootState {
        Ref<SceneObject> Object;
        bool Active;
    };

    explicit Instantiator(World& world) : World_(world) {}
    InstantiatorScope& NewScope(const TemplateDocument& doc, SceneObject* sourceRoot = nullptr);
    SceneObject* NewObject(const std::string& name, Transform* parent, bool isRoot, bool active);
    void SetActiveFlag(SceneObject& obj, bool isRoot, bool active);
    void ApplyPlacement(const InstantiatorScope& scope, const Node& node, SceneObject& obj);
    void AddComponent(InstantiatorScope& scope, const Node& node, SceneObject& obj, const std::string& type,
                      const Node& fields);
    SceneObject* BuildNode(InstantiatorScope& scope, const Node& node, Transform* parent, bool isRoot);
    SceneObject* CloneNode(const SceneObject& source, Transform* parent, bool isRoot);
    void Finish();

    World& World_;
    std::deque<InstantiatorScope> Scopes_;
    std::vector<PendingFields> Fields_;
    std::vector<PendingCopy> Copies_;
    std::vector<RootState> Roots_;
    std::size_t Count_ = 0;
    bool OverBudget_ = false;
};

/// Shorthands for Instantiator::Instantiate.
inline SceneObject* Instantiate(const TemplateAsset& tpl, Transform* parent = nullptr) {
    return Instantiator::Instantiate(tpl, parent);
}
inline SceneObject* Instantiate(const SceneObject& source, Transform* parent = nullptr) {
    return Instantiator::Instantiate(source, parent);
}

} // namespace wh
