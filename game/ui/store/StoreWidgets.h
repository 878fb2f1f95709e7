#pragma once
// Small helpers the store, bag and pop-up rows share: children by path,
// showing and hiding through a possibly empty handle, and row pools made
// from a layout template under its parent.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/WidgetRefs.h"

namespace game::store {

inline wh::Ref<wh::SceneObject> Child(wh::Transform& root, std::string_view path) {
    wh::Transform* t = root.Find(std::string(path));
    return wh::Ref<wh::SceneObject>(t ? &t->GetObject() : nullptr);
}

template <class T> wh::Ref<T> ChildComponent(wh::Transform& root, std::string_view path) {
    wh::Transform* t = path.empty() ? &root : root.Find(std::string(path));
    return wh::Ref<T>(t ? t->GetObject().GetComponent<T>() : nullptr);
}

using game::ActiveSelf;
using game::SetActive;

/// Row `index` of a pool of component T made from `templ` under the
/// template's parent (or `parent`): created when missing, shown. Null when
/// the template is missing or carries no T.
template <class T>
T* PoolRow(std::vector<wh::Ref<T>>& pool, std::size_t index, const wh::Ref<wh::SceneObject>& templ,
           wh::Transform* parent = nullptr) {
    while (pool.size() <= index) {
        wh::SceneObject* source = templ.Get();
        if (!source) return nullptr;
        wh::Transform* under = parent ? parent : source->GetTransform().Parent();
        wh::SceneObject* made = CommonFunction::InstantiateGameObject(source, under);
        T* row = made ? made->GetComponent<T>() : nullptr;
        if (!row) return nullptr;
        pool.emplace_back(row);
    }
    T* row = pool[index].Get();
    if (row) row->GetObject().SetActive(true);
    return row;
}

/// Hides the rows from `count` on.
template <class T> void HideFrom(std::vector<wh::Ref<T>>& pool, std::size_t count) {
    for (std::size_t i = count; i < pool.size(); ++i)
        if (T* row = pool[i].Get()) row->GetObject().SetActive(false);
}

} // namespace game::store
