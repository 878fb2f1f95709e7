#pragma once
// Small helpers the task, welfare, prayer, income and story screens share:
// child lookups of row components, show/hide and text of bound widgets, the
// ad-button reports and the rewarded-video request.
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/framework/ui/WidgetRefs.h"
#include "game/services/ServiceEnums.h"

namespace game::daily {

/// The component T of the object at `path` under `root`, or null.
template <class T> T* Child(wh::Transform& root, std::string_view path) {
    wh::Transform* t = path.empty() ? &root : root.Find(path);
    return t ? t->GetObject().GetComponent<T>() : nullptr;
}
inline wh::SceneObject* ChildObject(wh::Transform& root, std::string_view path) {
    wh::Transform* t = root.Find(path);
    return t ? &t->GetObject() : nullptr;
}

/// Shows or hides the object a widget sits on; nothing for a missing widget.
template <class T> void Show(const wh::Ref<T>& widget, bool on) {
    SetActive(widget, on);
}
template <class T> bool Shown(const wh::Ref<T>& widget) {
    return ActiveSelf(widget);
}
inline void SetText(const wh::Ref<wh::Text>& text, const std::string& value) {
    if (wh::Text* t = text.Get()) t->SetText(value);
}

inline void ReportAd(EADBtnState state, AwardAdType placement) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->ADBtnState(state, placement);
}
/// Reports the click and asks for the rewarded video of `placement`.
inline void PlayVideo(AwardAdType placement) {
    ReportAd(EADBtnState::Click, placement);
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(std::string(NameOf(placement)));
}

template <class T> void RegisterComponent(const char* name) {
    if (!wh::ComponentRegistry::Contains(name)) wh::ComponentRegistry::Register<T>(name);
}

} // namespace game::daily
