/*
 * Finds the widgets of the group-skill screen by path and keeps them as protected references for
 * the derived screen. The active and buff pages are built alike, each with a scroll view, a list
 * parent and a sample row, but only the active page has equipment slots. OnInitialize sets every
 * field and has to run before a derived class uses them. The screen asks for the bottom canvas.
 */
#pragma once
// Widget bindings of the group-skill screen "GroupSkillUI" (layout "Prefabs/UI/GroupSkillUI").
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class GroupSkillUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Transform> Tran_UIRoot;
    // The page, the parent that receives the rows, and the sample row they are cloned from.
    wh::Ref<wh::SceneObject> Gobj_Active, Gobj_SkillParent_Active, Gobj_Item_Active;
    wh::Ref<wh::ScrollRect> ScrR_ScrollViewActive;
    wh::Ref<wh::SceneObject> Gobj_SkillUseItem0, Gobj_SkillUseItem1, Gobj_SkillUseItem2;
    wh::Ref<wh::SceneObject> Gobj_Buff, Gobj_SkillParent_Buff, Gobj_Item_Buff;
    wh::Ref<wh::ScrollRect> ScrR_ScrollViewBuff;
    wh::Ref<wh::Toggle> Tog_ToggleActive, Tog_ToggleBuff;
    wh::Ref<wh::SceneObject> Gobj_RedPoint_Active, Gobj_RedPoint_Buff;

    // Each path has to match the layout's nesting exactly, so a renamed node needs its path
    // changed here too.
    void OnInitialize(wh::Transform& uiRoot) override {
        Tran_UIRoot = FindTransform(uiRoot, "");
        Gobj_Active = FindObject(uiRoot, "Active");
        ScrR_ScrollViewActive = Find<wh::ScrollRect>(uiRoot, "Active/ScrollViewActive");
        Gobj_SkillParent_Active = FindObject(uiRoot, "Active/ScrollViewActive/Viewport/SkillParent_Active");
        // The sample row lies inside the list parent, next to its clones, so it counts among that
        // parent's children.
        Gobj_Item_Active = FindObject(uiRoot, "Active/ScrollViewActive/Viewport/SkillParent_Active/Item_Active");
        Gobj_SkillUseItem0 = FindObject(uiRoot, "Active/Using/SkillUseItem0");
        Gobj_SkillUseItem1 = FindObject(uiRoot, "Active/Using/SkillUseItem1");
        Gobj_SkillUseItem2 = FindObject(uiRoot, "Active/Using/SkillUseItem2");
        Gobj_Buff = FindObject(uiRoot, "Buff");
        ScrR_ScrollViewBuff = Find<wh::ScrollRect>(uiRoot, "Buff/ScrollViewBuff");
        Gobj_SkillParent_Buff = FindObject(uiRoot, "Buff/ScrollViewBuff/Viewport/SkillParent_Buff");
        Gobj_Item_Buff = FindObject(uiRoot, "Buff/ScrollViewBuff/Viewport/SkillParent_Buff/Item_Buff");
        Tog_ToggleActive = Find<wh::Toggle>(uiRoot, "Tabs/ToggleActive");
        Tog_ToggleBuff = Find<wh::Toggle>(uiRoot, "Tabs/ToggleBuff");
        Gobj_RedPoint_Active = FindObject(uiRoot, "Tabs/ToggleActive/RedPoint_Active");
        Gobj_RedPoint_Buff = FindObject(uiRoot, "Tabs/ToggleBuff/RedPoint_Buff");
    }
};

} // namespace game
