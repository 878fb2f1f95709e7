/*
 * Attaches components and carries activation changes down the hierarchy. Attach and
 * PropagateActivation share the Awoken_ and EnableCalled_ flags, which keep Awake to one run per
 * behaviour and pair enabling with OnDisable. Callbacks may destroy or toggle the very objects
 * being processed, so both methods hold weak Refs and check state again after each callback.
 */
#include "engine/core/SceneObject.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace wh {

SceneObject::SceneObject(World& world, std::string name) : World_(&world), Name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->Owner_ = this;
    // A raw pointer to the first entry of Components_, which owns the Transform.
    Transform_ = t.get();
    Components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
    // Components go in reverse order of addition; the Transform, first added, goes last.
    while (!Components_.empty()) Components_.pop_back();
}

void SceneObject::SetLayerRecursively(int layer) {
    // Passing true includes inactive descendants.
    VisitSubtree(true, [layer](const SceneObject& o) {
        const_cast<SceneObject&>(o).Layer_ = layer;
        return true;
    });
}

// Runs a callback and logs anything it throws, so one failing behaviour does not stop the others
// from being processed. A null component is logged as '?'.
void GuardedCall(const Component* where, const char* hook, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of '" + (where ? where->GetObject().Name() : std::string("?")) +
                   "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of '" + (where ? where->GetObject().Name() : std::string("?")) +
                   "' failed with an unknown exception");
    }
}

Component* SceneObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) {
        Log::Error("AddComponent: unknown component type '" + typeName + "' on '" + Name_ + "'");
        return nullptr;
    }
    return Attach(std::move(c));
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    // Set before Awake, which may already ask for its object.
    component->Owner_ = this;
    Component* raw = component.get();
    Components_.push_back(std::move(component));
    // On an inactive object Awake is put off until PropagateActivation first activates it.
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && ActiveInHierarchy_) {
        Ref<Behaviour> alive(b);
        // Set before the call, so toggling the object from inside Awake cannot run Awake again.
        b->Awoken_ = true;
        GuardedCall(b, "Awake", [b] { b->Awake(); });
        // Awake may have destroyed or disabled the behaviour, or a nested toggle may already have
        // enabled it.
        if (alive && b->Enabled_ && !b->EnableCalled_ && ActiveInHierarchy_) World_->OnBehaviourEnabled(*b);
    }
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (ActiveSelf_ == active) return;
    ActiveSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = Transform_->Parent();
    // A root counts as having an active parent. A child with ActiveSelf_ true under an inactive
    // parent gets false.
    const bool now = ActiveSelf_ && (parent ? parent->GetObject().ActiveInHierarchy_ : true);
    if (now != ActiveInHierarchy_) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool active) {
    ActiveInHierarchy_ = active;
    Ref<SceneObject> self(this);

    // Callbacks may add or destroy components, which would break a loop over Components_ itself.
    // One attached meanwhile to an active object is woken by Attach.
    std::vector<Ref<Component>> components;
    components.reserve(Components_.size());
    for (auto& c : Components_) components.emplace_back(c.get());

    for (auto& ref : components) {
        if (!self || ActiveInHierarchy_ != active) return; // a callback changed things under us
        auto* b = dynamic_cast<Behaviour*>(ref.Get());
        if (!b) continue;
        if (active) {
            if (!b->Awoken_) {
                b->Awoken_ = true;
                GuardedCall(b, "Awake", [b] { b->Awake(); });
            }
            if (ref && b->Enabled_ && !b->EnableCalled_ && self && ActiveInHierarchy_) World_->OnBehaviourEnabled(*b);
        } else {
            if (b->EnableCalled_) {
                // Cleared first, so a nested deactivation does not call OnDisable twice.
                b->EnableCalled_ = false;
                GuardedCall(b, "OnDisable", [b] { b->OnDisable(); });
            }
            // Also reached by behaviours that were never enabled; skipped if OnDisable destroyed
            // this one.
            if (ref) World_->StopRoutinesOf(*b);
        }
    }
    if (!self) return;

    // Children follow their parent's own components, again from a snapshot because callbacks may
    // reparent them.
    std::vector<Ref<SceneObject>> children;
    for (Transform* t : Transform_->Children()) children.emplace_back(&t->GetObject());
    for (auto& child : children) {
        if (!self || ActiveInHierarchy_ != active) return;
        // A child switched off by itself is already inactive, so its subtree needs no change in
        // either direction. One that a callback has already brought to the target state is skipped
        // too.
        if (child && child->ActiveSelf_ && child->ActiveInHierarchy_ != active) child->PropagateActivation(active);
    }
}

} // namespace wh
