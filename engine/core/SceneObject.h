#pragma once
// A node of the scene: name, tag, layer, activation, a Transform and the
// components it owns. Created and destroyed through the World.
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace wh {

class Scene;
class World;

class SceneObject final : public Object {
public:
    const std::string& Name() const { return Name_; }
    void SetName(std::string name) { Name_ = std::move(name); }
    const std::string& Tag() const { return Tag_; }
    void SetTag(std::string tag) { Tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return Tag_ == tag; }
    int Layer() const { return Layer_; }
    void SetLayer(int layer) { Layer_ = layer; }
    /// Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return ActiveSelf_; }
    bool ActiveInHierarchy() const { return ActiveInHierarchy_; }
    /// Activation runs Awake/OnEnable (or OnDisable) down the subtree, and
    /// deactivation stops the routines of the behaviours it disables.
    void SetActive(bool active);

    Transform& GetTransform() const { return *Transform_; }
    Scene* GetScene() const { return Scene_; }
    World& GetWorld() const { return *World_; }
    bool IsDestroyPending() const { return DestroyPending_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    /// Adds a component created by its registered type name; null when unknown.
    Component* AddComponentByName(const std::string& typeName);
    /// Adds an already built component (templates use it).
    Component* Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : Components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : Components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    /// First T on this object or a descendant, depth first; inactive objects
    /// are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &GetTransform(); t; t = t->Parent())
            if (T* c = t->GetObject().template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return Components_; }

    /// The template node this object was built from (null for objects made in code).
    const std::shared_ptr<const nlohmann::ordered_json>& TemplateSource() const { return TemplateSource_; }
    void SetTemplateSource(std::shared_ptr<const nlohmann::ordered_json> node) { TemplateSource_ = std::move(node); }

    /// Pre-order walk; the visitor returns false to stop. Children of an
    /// inactive object are skipped unless includeInactive.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !ActiveInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (Transform* child : Transform_->Children())
            if (!child->GetObject().VisitSubtree(includeInactive, visit)) return false;
        return true;
    }

    ~SceneObject() override;

private:
    friend class World;
    friend class Transform;
    SceneObject(World& world, std::string name);
    void PropagateActivation(bool active);
    void RefreshActiveInHierarchy();

    World* World_;
    std::string Name_;
    std::string Tag_ = "Untagged";
    int Layer_ = 0;
    bool ActiveSelf_ = true;
    bool ActiveInHierarchy_ = true;
    bool DestroyPending_ = false;
    Scene* Scene_ = nullptr;
    Transform* Transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> Components_;
    std::shared_ptr<const nlohmann::ordered_json> TemplateSource_;
    std::list<std::unique_ptr<SceneObject>>::iterator Slot_;
};

} // namespace wh
