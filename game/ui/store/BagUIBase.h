/*
 * Looks up the bag's widgets by their path under the layout root and keeps them as references for
 * the derived screen, which must call this OnInitialize before it binds buttons or tabs. The path
 * strings have to follow the layout's hierarchy when an object is moved or renamed there.
 */
#pragma once
// Widget bindings of the bag "BagUI" (layout "Prefabs/UI/BagUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class BagUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Button> Btn_BtnReturn;
    wh::Ref<wh::SceneObject> Gobj_ToggleParent;
    wh::Ref<wh::Toggle> Tog_ToggleAll, Tog_ToggleEquip, Tog_ToggleProp;
    wh::Ref<wh::Button> Btn_Btndegree, Btn_BtnSale;
    wh::Ref<wh::SceneObject> Gobj_PropItem;
    wh::Ref<wh::SceneObject> Gobj_Content;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BtnReturn = Find<wh::Button>(uiRoot, "Top/BtnReturn");
        Gobj_ToggleParent = FindObject(uiRoot, "ToggleParent");
        Tog_ToggleAll = Find<wh::Toggle>(uiRoot, "ToggleParent/ToggleAll");
        Tog_ToggleEquip = Find<wh::Toggle>(uiRoot, "ToggleParent/ToggleEquip");
        Tog_ToggleProp = Find<wh::Toggle>(uiRoot, "ToggleParent/ToggleProp");
        Btn_Btndegree = Find<wh::Button>(uiRoot, "Bottom/Btndegree");
        Btn_BtnSale = Find<wh::Button>(uiRoot, "Bottom/BtnSale");
        // The template cell lies directly under the root and is called BagItem there, unlike the
        // field; the derived screen hides it.
        Gobj_PropItem = FindObject(uiRoot, "BagItem");
        Gobj_Content = FindObject(uiRoot, "Scroll/Viewport/Content");
    }
};

} // namespace game
