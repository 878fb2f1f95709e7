/*
 * Resolves the chooser's widgets from the layout root for PrayHeroUI, which calls OnInitialize
 * before it binds buttons or hides the template.
 */
#pragma once
// Widget bindings of the prayer-hero chooser "PrayHeroUI".
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class PrayHeroUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_ContentParent, Gobj_PropItem;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_ContentParent = FindObject(uiRoot, "Content/Heroes");
        // The row template. PrayHeroUI clones it under the same parent, and the toggle group is
        // looked up on that parent, "Content/Heroes".
        Gobj_PropItem = FindObject(uiRoot, "Content/Heroes/PropItem");
    }
};

} // namespace game
