/*
 * Resolves the story screen's widgets for ScenarioUI: the button that closes it, the parent for
 * the story layout, and the "End" object that ScenarioUI hides until the story is over.
 */
#pragma once
// Widget bindings of the chapter story "ScenarioUI".
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class ScenarioUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose; ///< the whole screen
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_End;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Gobj_End = FindObject(uiRoot, "End");
    }
};

} // namespace game
