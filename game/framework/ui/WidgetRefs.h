#pragma once
// Showing, hiding and asking about a looked-up widget by its reference: a
// widget the layout lacks (a null reference) is left alone and reads as
// hidden, so a screen keeps working with an older layout.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace game {

template <class T> void SetActive(const wh::Ref<T>& ref, bool on) {
    if (T* o = ref.Get()) o->GetObject().SetActive(on);
}
inline void SetActive(const wh::Ref<wh::SceneObject>& ref, bool on) {
    if (wh::SceneObject* o = ref.Get()) o->SetActive(on);
}
template <class T> bool ActiveSelf(const wh::Ref<T>& ref) {
    T* o = ref.Get();
    return o && o->GetObject().ActiveSelf();
}
inline bool ActiveSelf(const wh::Ref<wh::SceneObject>& ref) {
    wh::SceneObject* o = ref.Get();
    return o && o->ActiveSelf();
}

} // namespace game
