/*
 * Resolves the widgets of the prize screen once from its layout root and keeps them as references
 * for the deriving screen. The references are unset until OnInitialize has run, so an override
 * must call this one before using them.
 */
#pragma once
// Widget bindings of the prayer prize screen "PrayAwardUI".
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class PrayAwardUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_qifu, Gobj_StartPos;
    wh::Ref<wh::SceneObject> Gobj_ContentParent, Gobj_PrayHeroItem; ///< prize list and its cell template

    // Paths are relative to uiRoot and spell out the nesting, so a node renamed or moved in the
    // layout needs the same change here.
    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_qifu = FindObject(uiRoot, "Content/qifu");
        Gobj_StartPos = FindObject(uiRoot, "Content/qifu/StartPos");
        Gobj_ContentParent = FindObject(uiRoot, "Content/Prizes");
        Gobj_PrayHeroItem = FindObject(uiRoot, "Content/Prizes/PrayHeroItem");
    }
};

} // namespace game
