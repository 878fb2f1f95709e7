/*
 * Finds the treasure box's widgets by path and keeps them as references for the derived class,
 * whose OnInitialize calls this one before it binds buttons and hides the cell template.
 */
#pragma once
// Widget bindings of the treasure box "TreasureBoxUI" (layout "Prefabs/UI/TreasureBoxUI").
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class TreasureBoxUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    // Found at the same path as Gobj_Content: one is the object, the other the Animator on it.
    wh::Ref<wh::Animator> Anim_Content; ///< plays "Close" on close
    wh::Ref<wh::SceneObject> Gobj_DropParent;
    // It lies under DropParent itself, so the copies made by TreasureBoxUI become its siblings.
    wh::Ref<wh::SceneObject> Gobj_DropItem; ///< the reward cell template (a DropItem)
    wh::Ref<wh::Button> Btn_BtnGet;
    wh::Ref<wh::Button> Btn_BtnRewardAD;
    wh::Ref<wh::Button> Btn_BtnClose;

    // Paths are relative to uiRoot and have to follow the layout's object names and nesting.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Gobj_DropParent = FindObject(uiRoot, "Content/DropParent");
        Gobj_DropItem = FindObject(uiRoot, "Content/DropParent/DropItem");
        Btn_BtnGet = Find<wh::Button>(uiRoot, "Content/BtnGet");
        Btn_BtnRewardAD = Find<wh::Button>(uiRoot, "Content/BtnRewardAD");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
    }
};

} // namespace game
