/*
 * Builds object trees from template documents or live objects in two phases. BuildNode and
 * CloneNode walk the source recursively, create objects through NewObject and attach components,
 * while roots are held inactive and field work is queued in Fields_ and Copies_. Finish then loads
 * or copies the fields and activates the roots that want it. An InstantiatorScope per document
 * instance maps nodes to the objects built from them, which Resolve uses to turn a node into an
 * object. Component code may destroy objects along the way, so pointers needed later are held as
 * Ref.
 */
#include "engine/assets/Instantiator.h"

#include "engine/assets/TemplateFieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {

namespace {

glm::vec3 Vec3(const nlohmann::ordered_json& v) {
    // Shape checked when the file loaded.
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

World& WorldFor(Transform* parent) {
    // A parent decides the World, even when another one is current, because the new objects have
    // to live where their parent does.
    return parent ? parent->GetObject().GetWorld() : World::Current();
}

} // namespace

// ---------------------------------------------------------------- entry points

SceneObject* Instantiator::Instantiate(const TemplateAsset& tpl, Transform* parent) {
    if (!parent && !World::TryCurrent()) {
        Log::Error(tpl.Path() + ": cannot instantiate without a World");
        return nullptr;
    }
    Instantiator b(WorldFor(parent));
    SceneObject* root = b.BuildNode(b.NewScope(tpl.Document()), tpl.Root(), parent, true);
    // Finish runs component code, which may destroy the new root; the Ref then yields null where
    // the raw pointer would dangle.
    Ref<SceneObject> alive(root);
    b.Finish();
    return alive.Get();
}

SceneObject* Instantiator::Instantiate(const SceneObject& source, Transform* parent) {
    Instantiator b(parent ? WorldFor(parent) : source.GetWorld());
    SceneObject* root = b.CloneNode(source, parent, true);
    Ref<SceneObject> alive(root);
    b.Finish();
    return alive.Get();
}

std::vector<SceneObject*> Instantiator::BuildRoots(World& world, const TemplateDocument& doc, Scene& scene) {
    Instantiator b(world);
    // One scope serves all the roots, so fields under one root can resolve a node under another.
    InstantiatorScope& scope = b.NewScope(doc);
    std::vector<Ref<SceneObject>> built;
    for (const Node* root : doc.Roots()) {
        SceneObject* obj = b.BuildNode(scope, *root, nullptr, true);
        if (!obj) continue;
        // Done before Finish, so objects are already in their scene when they wake.
        b.World_.MoveToScene(*obj, scene);
        built.emplace_back(obj);
    }
    b.Finish();
    std::vector<SceneObject*> out;
    for (auto& r : built)
        if (r) out.push_back(r.Get());
    return out;
}

// ---------------------------------------------------------------- building

InstantiatorScope& Instantiator::NewScope(const TemplateDocument& doc, SceneObject* sourceRoot) {
    // References to scopes are held across nested calls, and pointers to them in Fields_ until
    // Finish, so adding a scope must not move earlier ones.
    Scopes_.emplace_back();
    Scopes_.back().Doc = &doc;
    Scopes_.back().SourceRoot = sourceRoot;
    return Scopes_.back();
}

SceneObject* Instantiator::NewObject(const std::string& name, Transform* parent, bool isRoot, bool active) {
    // With a limit of 3, the third object is built and the fourth sets OverBudget_, after which
    // BuildNode and CloneNode return at once. The flag also keeps the error to one log line per
    // build.
    if (++Count_ > MaxObjects) {
        if (!OverBudget_)
            Log::Error("Instantiate: more than " + std::to_string(MaxObjects) +
                       " objects; the rest is left out");
        OverBudget_ = true;
        return nullptr;
    }
    SceneObject& obj = World_.CreateObject(name, parent);
    if (isRoot) {
        // Nothing wakes until the whole tree exists; Finish activates the root.
        obj.SetActive(false);
        Roots_.push_back({Ref<SceneObject>(&obj), active});
    } else if (!active) {
        obj.SetActive(false);
    }
    return &obj;
}

void Instantiator::SetActiveFlag(SceneObject& obj, bool isRoot, bool active) {
    if (!isRoot) {
        obj.SetActive(active);
        return;
    }
    // A root stays inactive until Finish, so its flag is just recorded; SetActive(true) here would
    // wake it before its fields are loaded.
    for (auto& r : Roots_)
        if (r.Object.Get() == &obj) r.Active = active;
}

// Missing keys leave the object's values alone, which lets an including node override just part of
// the included root.
void Instantiator::ApplyPlacement(const InstantiatorScope& scope, const Node& node, SceneObject& obj) {
    if (auto it = node.find("tag"); it != node.end()) obj.SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end()) {
        int layer = it->is_string() ? Layers::NameToLayer(it->get<std::string>()) : it->get<int>();
        if (layer < 0) {
            Log::Error(scope.Doc->Where(node) + ": unknown layer '" + it->get<std::string>() + "'");
            layer = Layers::Default;
        }
        obj.SetLayer(layer);
    }
    if (auto it = node.find("transform"); it != node.end()) {
        Transform& t = obj.GetTransform();
        if (auto p = it->find("position"); p != it->end()) t.SetLocalPosition(Vec3(*p));
        if (auto r = it->find("rotation"); r != it->end()) t.SetLocalEulerAngles(Vec3(*r));
        if (auto s = it->find("scale"); s != it->end()) t.SetLocalScale(Vec3(*s));
    }
}

void Instantiator::AddComponent(InstantiatorScope& scope, const Node& node, SceneObject& obj,
                                const std::string& type, const Node& fields) {
    auto c = ComponentRegistry::Create(type);
    if (!c) {
        Log::Error(scope.Doc->Where(node) + ": unknown component type '" + type + "'");
        return;
    }
    Component* raw = obj.Attach(std::move(c));
    // Fields are queued rather than read, because they may refer to nodes not built yet. Raw
    // pointers to the scope and the JSON are kept, so both have to stay in place until Finish is
    // done.
    Fields_.push_back({Ref<Component>(raw), &scope, &fields, scope.Doc->Where(node) + ":" + type});
}

SceneObject* Instantiator::BuildNode(InstantiatorScope& scope, const Node& node, Transform* parent,
                                     bool isRoot) {
    if (OverBudget_) return nullptr;
    if (node.contains("template")) {
        const TemplateAsset* included = scope.Doc->Included(node);
        if (!included) return nullptr; // reported when the file loaded
        // The included document gets its own scope, then this node's keys are laid over its root.
        // If that root is "Button" on layer 5 and this node gives just the name "Ok", the object
        // is "Ok" on layer 5.
        SceneObject* obj = BuildNode(NewScope(included->Document()), included->Root(), parent, isRoot);
        if (!obj) return nullptr;
        if (auto it = node.find("name"); it != node.end()) obj->SetName(it->get<std::string>());
        if (auto it = node.find("active"); it != node.end()) SetActiveFlag(*obj, isRoot, it->get<bool>());
        ApplyPlacement(scope, node, *obj);
        // Lets the outer document reach the included root through the including node.
        scope.Built[&node] = Ref<SceneObject>(obj);
        return obj;
    }

    auto name = node.find("name");
    auto active = node.find("active");
    SceneObject* obj = NewObject(name != node.end() ? name->get<std::string>() : std::string("Object"),
                                 parent, isRoot, active == node.end() || active->get<bool>());
    if (!obj) return nullptr;
    Ref<SceneObject> self(obj);
    ApplyPlacement(scope, node, *obj);
    obj->SetTemplateSource(scope.Doc->Share(node));
    scope.Built[&node] = self;

    if (auto rect = node.find("rect"); rect != node.end()) {
        // The UI toolkit registers "RectTransform" and reads this object; without it the
        // rect stays in the node, where TemplateSource still shows it.
        if (ComponentRegistry::Contains("RectTransform"))
            AddComponent(scope, node, *obj, "RectTransform", *rect);
    }
    // The loop variable has to stay a reference: AddComponent stores its address, and a copy would
    // be gone by Finish.
    if (auto comps = node.find("components"); comps != node.end())
        for (const Node& c : *comps)
            AddComponent(scope, node, *obj, c["type"].get<std::string>(), c);
    if (auto children = node.find("children"); children != node.end())
        for (const Node& child : *children) {
            // Attaching a component or building an earlier child can run code that destroys this
            // object, leaving `obj` dangling.
            if (!self) return nullptr;
            BuildNode(scope, child, &obj->GetTransform(), false);
        }
    return self.Get();
}

// An object made from a template is rebuilt from its node: component fields and children come from
// the document, while name, active flag and local transform come from the live object. Other
// objects are copied component by component.
SceneObject* Instantiator::CloneNode(const SceneObject& source, Transform* parent, bool isRoot) {
    if (OverBudget_) return nullptr;
    const auto& node = source.TemplateSource();
    if (const TemplateDocument* doc = node ? TemplateDocument::Of(node) : nullptr) {
        // The instance the source belongs to: ids outside the cloned subtree resolve there.
        const SceneObject* instanceRoot = &source;
        // Climbs while the ancestors come from the same document. For Root > Panel > Icon, all
        // from one document, cloning Icon ends at Root; if Panel came from another, it stays at
        // Icon.
        for (Transform* t = source.GetTransform().Parent(); t; t = t->Parent()) {
            const auto& up = t->GetObject().TemplateSource();
            if (!up || TemplateDocument::Of(up) != doc) break;
            instanceRoot = &t->GetObject();
        }
        InstantiatorScope& scope = NewScope(*doc, const_cast<SceneObject*>(instanceRoot));
        SceneObject* obj = BuildNode(scope, *node, parent, isRoot);
        if (!obj) return nullptr;
        obj->SetName(source.Name());
        SetActiveFlag(*obj, isRoot, source.ActiveSelf());
        Transform& t = obj->GetTransform();
        t.SetLocalPosition(source.GetTransform().LocalPosition());
        t.SetLocalRotation(source.GetTransform().LocalRotation());
        t.SetLocalScale(source.GetTransform().LocalScale());
        return obj;
    }

    SceneObject* obj = NewObject(source.Name(), parent, isRoot, source.ActiveSelf());
    if (!obj) return nullptr;
    Ref<SceneObject> self(obj);
    obj->SetTag(source.Tag());
    obj->SetLayer(source.Layer());
    Transform& t = obj->GetTransform();
    t.SetLocalPosition(source.GetTransform().LocalPosition());
    t.SetLocalRotation(source.GetTransform().LocalRotation());
    t.SetLocalScale(source.GetTransform().LocalScale());
    for (const auto& c : source.Components()) {
        if (c.get() == &source.GetTransform() || c->IsDestroyPending()) continue;
        const std::string type = c->TypeName();
        auto copy = type.empty() ? nullptr : ComponentRegistry::Create(type);
        if (!copy) {
            Log::Error("Instantiate: '" + source.GetTransform().Path() +
                       "' has a component of an unregistered type; the copy goes without it");
            continue;
        }
        Component* raw = obj->Attach(std::move(copy));
        // Both ends are Refs because either component may be gone by the time Finish copies.
        Copies_.push_back({Ref<Component>(raw), Ref<Component>(c.get())});
    }
    // Copied first: building the children must not see a list that changes under it.
    std::vector<Ref<SceneObject>> children;
    for (Transform* child : source.GetTransform().Children())
        children.emplace_back(&child->GetObject());
    for (auto& child : children)
        if (child && self) CloneNode(*child, &obj->GetTransform(), false);
    return self.Get();
}

SceneObject* Instantiator::Resolve(InstantiatorScope& scope, const Node& node) {
    // New objects win over the source's. When Icon is cloned alone, a node inside Icon resolves to
    // the copy, while its sibling Title, not built here, is searched for in the original instance.
    if (auto it = scope.Built.find(&node); it != scope.Built.end() && it->second) return it->second.Get();
    if (!scope.SourceRoot) return nullptr;
    SceneObject* found = nullptr;
    scope.SourceRoot->VisitSubtree(true, [&](const SceneObject& o) {
        if (o.TemplateSource().get() == &node) found = const_cast<SceneObject*>(&o);
        return found == nullptr;
    });
    return found;
}

// The order matters: fields are filled once the trees are built, and roots are activated last, so
// that code run on waking sees filled fields. Components destroyed on the way are skipped.
void Instantiator::Finish() {
    for (auto& p : Fields_) {
        Component* c = p.Target.Get();
        if (!c) continue;
        TemplateFieldReader reader(*this, *p.Scope, *p.Fields, p.Where);
        GuardedCall(c, "LoadFields", [&] { c->LoadFields(reader); });
    }
    for (auto& p : Copies_) {
        Component* c = p.Target.Get();
        const Component* src = p.Source.Get();
        if (!c || !src) continue;
        GuardedCall(c, "CopyFieldsFrom", [&] { c->CopyFieldsFrom(*src); });
    }
    for (auto& r : Roots_)
        if (r.Object && r.Active) r.Object->SetActive(true);
}

} // namespace wh
