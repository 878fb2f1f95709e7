/*
 * Finds the refill screen's widgets by path and keeps them as references for the derived class,
 * which calls this OnInitialize before it binds any button.
 */
#pragma once
// Widget bindings of the refill offer "ReplenishUI" (layout "Prefabs/UI/ReplenishUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class ReplenishUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    // ReplenishUI binds this and Btn_BtnClose to the same handler, so either one closes the
    // screen.
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::SceneObject> Gobj_PropItem; ///< a DropItem cell
    wh::Ref<wh::Button> Btn_BtnGetAD;
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::Text> Txt_TextTip;

    // The paths start at uiRoot and must match the object names in the layout, so renaming an
    // object there means changing its path here.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Gobj_PropItem = FindObject(uiRoot, "Content/PropItem");
        Btn_BtnGetAD = Find<wh::Button>(uiRoot, "Content/BtnGetAD");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Txt_TextTip = Find<wh::Text>(uiRoot, "Content/TextTip");
    }
};

} // namespace game
