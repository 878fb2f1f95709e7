#pragma once
// The one-key sale: every saleable stack and every unworn piece below
// colour 3, all ticked; Sell removes the ticked ones and pays their total
// in gold, then offers what is left. The stacks, the pieces and the gold
// reach the disk together.
//
// Argument: [0] the BagType of the things offered (All when absent).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/UIBase.h"
#include "game/ui/store/BagItems.h"

namespace game {

class SaleOneKeyUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_ContentParent, Gobj_PropItem;
    wh::Ref<wh::Animator> Anim_Content;
    wh::Ref<wh::Button> Btn_BtnSale, Btn_BtnNoSale;
    wh::Ref<wh::Text> Txt_TextPrice;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Anim_Content = Find<wh::Animator>(uiRoot, "Content");
        Gobj_ContentParent = FindObject(uiRoot, "Content/ContentParent");
        Gobj_PropItem = FindObject(uiRoot, "Content/ContentParent/SaleItem");
        Btn_BtnSale = Find<wh::Button>(uiRoot, "Content/BtnSale");
        Btn_BtnNoSale = Find<wh::Button>(uiRoot, "Content/BtnNoSale");
        Txt_TextPrice = Find<wh::Text>(uiRoot, "Content/Price/TextPrice");
    }
};

class SaleOneKeyUI : public SaleOneKeyUIBase {
public:
    static constexpr const char* NAME = "SaleOneKeyUI";
    static inline wh::Event<> eventUpdateBag;

    void UpdateSaleProps();
    void UpdateSalePrice();
    const std::vector<SaleItem*>& Offer() const { return SaleList; }
    float Total() const { return curAllSalePrice; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void DoCloseAnimation(UICallback callback) override {
        PlayCloseAnimation(Anim_Content, std::move(callback));
    }

private:
    void BtnEvnt_BtnSale();
    void BtnEvnt_BtnClose();
    void OnTogStateChange(SaleItem&) { UpdateSalePrice(); }

    BagType curBagType = BagType::All;
    std::vector<wh::Ref<SaleItem>> AllPropList, AllEquipList;
    std::vector<SaleItem*> SaleList;
    float curAllSalePrice = 0;
};

} // namespace game
