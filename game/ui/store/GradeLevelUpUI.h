#pragma once
// The grade-up pop-up: the new grade and the functions it unlocks (rows of
// the unlock table with old < UnlockLevel <= new, those with icon "0"
// left out). It may be shown again while open; a new show refills it.
//
// Arguments: [0] uint old grade, [1] uint new grade (without both, only the level shows).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class UnlockData;
}

namespace game {

class GradeLevelUpUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Top; }

protected:
    wh::Ref<wh::Button> Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_ContentParent;
    wh::Ref<wh::Image> Img_LevelBG;
    wh::Ref<wh::Text> Txt_Text_Level;
    wh::Ref<wh::SceneObject> Gobj_FuncUnlockItem;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BtnClose = Find<wh::Button>(uiRoot, "BtnClose");
        Gobj_ContentParent = FindObject(uiRoot, "Content/ContentParent");
        Img_LevelBG = Find<wh::Image>(uiRoot, "Content/LevelBG");
        Txt_Text_Level = Find<wh::Text>(uiRoot, "Content/LevelBG/Text_Level");
        Gobj_FuncUnlockItem = FindObject(uiRoot, "Content/ContentParent/FuncUnlockItem");
    }
};

class GradeLevelUpUI : public GradeLevelUpUIBase {
public:
    static constexpr const char* NAME = "GradeLevelUpUI";
    /// The unlock rows shown, in table order.
    const std::vector<const wh::UnlockData*>& Rows() const { return Shown_; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void ShowUnlock(std::uint32_t old, std::uint32_t cur);
    void BtnEvnt_BtnClose();

    std::vector<wh::Ref<wh::SceneObject>> allItem;
    std::vector<const wh::UnlockData*> Shown_;
};

class PromoteUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content;
    wh::Ref<wh::Animator> Anim_Content;
    wh::Ref<wh::Button> Btn_BtnHero, Btn_BtnSoldier, Btn_BtnGroupSkill, Btn_BtnEquip;
    wh::Ref<wh::SceneObject> Gobj_BtnHero_RedPoint_Hero, Gobj_BtnSoldier_RedPoint_Soldier,
        Gobj_BtnGroupSkill_RedPoint_GroupSkill, Gobj_BtnEquip_RedPoint_Equip;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Btn_BtnHero = Find<wh::Button>(uiRoot, "Content/BtnHero");
        Btn_BtnSoldier = Find<wh::Button>(uiRoot, "Content/BtnSoldier");
        Btn_BtnGroupSkill = Find<wh::Button>(uiRoot, "Content/BtnGroupSkill");
        Btn_BtnEquip = Find<wh::Button>(uiRoot, "Content/BtnEquip");
        Gobj_BtnHero_RedPoint_Hero = FindObject(uiRoot, "Content/BtnHero/RedPoint_Hero");
        Gobj_BtnSoldier_RedPoint_Soldier = FindObject(uiRoot, "Content/BtnSoldier/RedPoint_Soldier");
        Gobj_BtnGroupSkill_RedPoint_GroupSkill =
            FindObject(uiRoot, "Content/BtnGroupSkill/RedPoint_GroupSkill");
        Gobj_BtnEquip_RedPoint_Equip = FindObject(uiRoot, "Content/BtnEquip/RedPoint_Equip");
    }
};

/// The hub of four shortcuts to the strengthening pages: it switches the
/// home bottom bar to the page, leaving a finished battle first when the
/// result screen is up.
class PromoteUI : public PromoteUIBase {
public:
    static constexpr const char* NAME = "PromoteUI";
    /// Selects `page` on the bottom bar as the shortcuts do.
    void GoTo(const char* page);

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoCloseAnimation(UICallback callback) override {
        PlayCloseAnimation(Anim_Content, std::move(callback));
    }

private:
    void BtnEvnt_BtnHero() { GoTo("HeroUI"); }
    void BtnEvnt_BtnSoldier() { GoTo("SoldierUI"); }
    void BtnEvnt_BtnGroupSkill() { GoTo("GroupSkillUI"); }
    void BtnEvnt_BtnEquip() { GoTo("EquipUI"); }
    void BtnEvnt_BtnClose();
};

} // namespace game
