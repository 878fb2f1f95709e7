/*
 * Looks up the widgets of the equipment chooser once by path and hands them to a derived class as
 * protected references. OnInitialize fills every field, so nothing may read them before it has
 * run, and an override has to call this one first. The screen asks for the middle canvas.
 */
#pragma once
// Widget bindings of the equipment chooser "EquipUI" (layout "Prefabs/UI/EquipUI").
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class EquipUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_NoEquip, Gobj_HaveEquip, Gobj_ColorName, Gobj_CurPropItem;
    wh::Ref<wh::Text> Txt_TextEquipName, Txt_CombatValue, Txt_EquipTypeValue, Txt_WearLevel;
    wh::Ref<wh::SceneObject> Gobj_EquipParent, Gobj_EquipItem;
    wh::Ref<wh::Animator> ContentAnim;

    // The paths are relative to uiRoot and must follow the layout's nesting; moving or renaming a
    // node there means changing its path here.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        // The animator sits on the same Content node as Gobj_Content, so one path serves two
        // references.
        ContentAnim = Find<wh::Animator>(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_NoEquip = FindObject(uiRoot, "Content/NoEquip");
        Gobj_HaveEquip = FindObject(uiRoot, "Content/HaveEquip");
        Gobj_ColorName = FindObject(uiRoot, "Content/HaveEquip/ColorName");
        Txt_TextEquipName = Find<wh::Text>(uiRoot, "Content/HaveEquip/TextEquipName");
        Gobj_CurPropItem = FindObject(uiRoot, "Content/HaveEquip/CurPropItem");
        Txt_CombatValue = Find<wh::Text>(uiRoot, "Content/HaveEquip/CombatValue");
        Txt_EquipTypeValue = Find<wh::Text>(uiRoot, "Content/HaveEquip/EquipTypeValue");
        Txt_WearLevel = Find<wh::Text>(uiRoot, "Content/HaveEquip/WearLevel");
        Gobj_EquipParent = FindObject(uiRoot, "Content/List/EquipParent");
        Gobj_EquipItem = FindObject(uiRoot, "Content/List/EquipParent/EquipItem");
    }
};

} // namespace game
