/*
 * Looks up the widgets of the tab bar's layout by path and keeps them as references, so that the
 * class built on it can work without paths. Each of the five tabs has a root object, the Toggle on
 * that same object and a lock button beneath it. Red points and icons are bound just for some
 * tabs.
 */
#pragma once
// Widget bindings of the bottom tab bar "BottomBarUI" (layout "Prefabs/UI/BottomBarUI").
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/framework/ui/UIBase.h"

namespace game {

class BottomBarUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Bottom; }

protected:
    wh::Ref<wh::SceneObject> Gobj_Pve, Gobj_Hero, Gobj_Pvp, Gobj_Skill, Gobj_Soldier;
    wh::Ref<wh::Toggle> Tog_TogglePve, Tog_ToggleHero, Tog_TogglePvp, Tog_ToggleSkill, Tog_ToggleSoldier;
    wh::Ref<wh::SceneObject> Gobj_BtnLockPVE, Gobj_BtnLockHero, Gobj_BtnLockPVP, Gobj_BtnLockGroupSkill,
        Gobj_BtnLockSoldier;
    // The PVE and PVP tabs have no red point bound here.
    wh::Ref<wh::SceneObject> Gobj_RedPoint_Hero, Gobj_RedPoint_GroupSkill, Gobj_RedPoint_Soldier;
    wh::Ref<wh::SceneObject> Gobj_Icon_pve, Gobj_Icon_pvp;
    // Sits on the same object as Gobj_Icon_pve. Both are looked up by one path, so a moved icon
    // node has to be changed in both lookups.
    wh::Ref<wh::Animator> Anim_IconPve;

    // The references are empty until this has run, so an override has to call it before it uses a
    // widget. The paths must match the node names of the layout.
    void OnInitialize(wh::Transform& uiRoot) override {
        Gobj_Pve = FindObject(uiRoot, "Bar/Pve");
        Gobj_Hero = FindObject(uiRoot, "Bar/Hero");
        Gobj_Pvp = FindObject(uiRoot, "Bar/Pvp");
        Gobj_Skill = FindObject(uiRoot, "Bar/Skill");
        Gobj_Soldier = FindObject(uiRoot, "Bar/Soldier");
        Tog_TogglePve = Find<wh::Toggle>(uiRoot, "Bar/Pve");
        Tog_ToggleHero = Find<wh::Toggle>(uiRoot, "Bar/Hero");
        Tog_TogglePvp = Find<wh::Toggle>(uiRoot, "Bar/Pvp");
        Tog_ToggleSkill = Find<wh::Toggle>(uiRoot, "Bar/Skill");
        Tog_ToggleSoldier = Find<wh::Toggle>(uiRoot, "Bar/Soldier");
        Gobj_BtnLockPVE = FindObject(uiRoot, "Bar/Pve/BtnLockPVE");
        Gobj_BtnLockHero = FindObject(uiRoot, "Bar/Hero/BtnLockHero");
        Gobj_BtnLockPVP = FindObject(uiRoot, "Bar/Pvp/BtnLockPVP");
        Gobj_BtnLockGroupSkill = FindObject(uiRoot, "Bar/Skill/BtnLockGroupSkill");
        Gobj_BtnLockSoldier = FindObject(uiRoot, "Bar/Soldier/BtnLockSoldier");
        Gobj_RedPoint_Hero = FindObject(uiRoot, "Bar/Hero/RedPoint_Hero");
        Gobj_RedPoint_GroupSkill = FindObject(uiRoot, "Bar/Skill/RedPoint_GroupSkill");
        Gobj_RedPoint_Soldier = FindObject(uiRoot, "Bar/Soldier/RedPoint_Soldier");
        Gobj_Icon_pve = FindObject(uiRoot, "Bar/Pve/Layout/ObjIcon/Icon");
        Gobj_Icon_pvp = FindObject(uiRoot, "Bar/Pvp/Layout/ObjIcon/Icon");
        Anim_IconPve = Find<wh::Animator>(uiRoot, "Bar/Pve/Layout/ObjIcon/Icon");
    }
};

} // namespace game
