#pragma once
// Shared by the home screens' tests: reach a shown screen's widgets by path
// under its view.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ui/UIManager.h"

namespace game::test {

/// The object at `path` under the view of `screen`, or null.
inline wh::SceneObject* ViewObject(const std::string& screen, const std::string& path) {
    wh::SceneObject* view = UIManager::Instance().GetView(screen);
    if (!view) return nullptr;
    if (path.empty()) return view;
    wh::Transform* t = view->GetTransform().Find(path);
    return t ? &t->GetObject() : nullptr;
}

template <class T> T* ViewComponent(const std::string& screen, const std::string& path) {
    wh::SceneObject* o = ViewObject(screen, path);
    return o ? o->GetComponent<T>() : nullptr;
}

/// True when the object exists and is active in the hierarchy.
inline bool Shown(const std::string& screen, const std::string& path) {
    wh::SceneObject* o = ViewObject(screen, path);
    return o && o->ActiveInHierarchy();
}

} // namespace game::test
