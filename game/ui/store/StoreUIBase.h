/*
 * Finds the store's return button, one row object from each of the three sections and the gift bag
 * section by their paths under the layout root, and keeps them as handles for the derived screen.
 * The handles are unset until OnInitialize has run, so an override has to call it before using
 * them.
 */
#pragma once
// Widget bindings of the store "StoreUI" (layout "Prefabs/UI/StoreUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class StoreUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Button> Btn_BtnReturn;
    wh::Ref<wh::SceneObject> Gobj_StoreFreeItem;
    wh::Ref<wh::SceneObject> Gobj_StoreWealItem;
    wh::Ref<wh::SceneObject> Gobj_StoreGiftBagItem;
    wh::Ref<wh::SceneObject> Gobj_GiftBag;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BtnReturn = Find<wh::Button>(uiRoot, "Top/BtnReturn");
        Gobj_StoreFreeItem = FindObject(uiRoot, "Scroll/Viewport/Content/Free/Rows/StoreFreeItem");
        Gobj_StoreWealItem = FindObject(uiRoot, "Scroll/Viewport/Content/Weal/Rows/StoreWealItem");
        Gobj_StoreGiftBagItem = FindObject(uiRoot, "Scroll/Viewport/Content/GiftBag/Rows/StoreGiftBagItem");
        // The whole section that holds the gift bag rows, not a row.
        Gobj_GiftBag = FindObject(uiRoot, "Scroll/Viewport/Content/GiftBag");
    }
};

} // namespace game
