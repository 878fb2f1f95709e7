#pragma once
// Widget bindings of the toast layer "HintUI" (layout "Prefabs/UI/HintUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class HintUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Content;  ///< parent of the toasts
    wh::Ref<wh::SceneObject> Gobj_HintItem; ///< the toast template (inactive)

    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_Content = FindObject(uiRoot, "Content");
        Gobj_HintItem = FindObject(uiRoot, "Content/HintItem");
    }
};

} // namespace game
