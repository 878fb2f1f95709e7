#pragma once
// Template parts of EventSystem: finding and calling handlers.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace wh {

namespace detail {
template <class H> bool HandlerLive(Component* c) {
    if (!dynamic_cast<H*>(c) || c->IsDestroyPending()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
    return c->GetObject().ActiveInHierarchy();
}
} // namespace detail

template <class H> SceneObject* EventSystem::GetEventHandler(SceneObject* start) {
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->GetObject().Components())
            if (detail::HandlerLive<H>(c.get())) return &t->GetObject();
    }
    return nullptr;
}

template <class H, class F> bool EventSystem::Execute(SceneObject* target, F&& call) {
    if (!target) return false;
    // Collect first: a handler may add or remove components.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components())
        if (detail::HandlerLive<H>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !detail::HandlerLive<H>(c)) continue;
        try {
            call(*dynamic_cast<H*>(c));
        } catch (const std::exception& ex) {
            Log::Error("UI event handler on '" + target->Name() + "' threw: " + ex.what());
        } catch (...) {
            Log::Error("UI event handler on '" + target->Name() + "' threw");
        }
    }
    return !handlers.empty();
}

template <class H, class F> SceneObject* EventSystem::ExecuteHierarchy(SceneObject* start, F&& call) {
    SceneObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, std::forward<F>(call));
    return target;
}

} // namespace wh
