#pragma once
// The assist slots: the slot cell of the hero screen's assist tab, and the
// hero chooser with its rows.
//
// HeroHelpItem (a cell of the assist tab; the hero screen numbers its cells
// 1, 2, ... in child order, sets HelpIdx and HeroHelpLevelUpFunc and calls
// UpdateData): children "Lock", "Null", "Have", "PropItem", "TextCurValue",
// "TextNextValue", "TextTipState", "TextSlotLevel", "Price" (a
// PriceTypeItem), "BtnLevelUp" (with "TextLevelUp"), "BtnChooseHero".
// A slot at its last level offers no level-up and shows constant text 2200
// as its next value.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/data/FHeroHelpData.h"
#include "game/framework/ui/UIBase.h"

namespace wh {
class HeroHelpData;
class NPCData;
} // namespace wh

namespace game {

class FHeroData;
class PriceTypeItem;
class PropItem;

class HeroHelpItem : public wh::Behaviour {
public:
    static constexpr const char* AdPlacement = "helpSlotLevel";
    static constexpr std::uint32_t UnlockText = 126, LevelUpText = 127, LockedTipText = 128, EmptyText = 129,
                                   InUseText = 130, GradeLowText = 131, TotalText = 132;
    static constexpr std::uint32_t MaxText = 2200; ///< the next share of a slot at its last level

    /// The slot whose level-up waits for its rewarded video; the hero screen
    /// levels it when the reward arrives.
    static inline std::uint32_t ADLevelUpSlot = 0;

    std::uint32_t HelpIdx = 0;
    std::function<void(std::uint32_t slot)> HeroHelpLevelUpFunc;
    /// The level-up button's picture when it can be used and when not; empty
    /// tints the button instead.
    std::string SprTure, SprFalse;

    void UpdateData();
    void BtnEvent_LevelUp();
    void BtnEvent_ChooseHero();

    /// A slot's next row, null at its last level.
    static const wh::HeroHelpData* NextRow(const FHeroHelpData& slot);
    /// Raises a slot one level and writes the assist section; false (nothing
    /// changes) at its last level. What HeroUI.OnHeroHelpLevelUp does before its refresh.
    static bool LevelUpSlot(std::uint32_t slot);
    /// "0.00%" of a share in ten-thousandths (500 reads "5.00%").
    static std::string Percent(int helpAdd);

    bool CanBuy() const { return canbuy; }
    const wh::HeroHelpData* CurRow() const { return curHelpData; }

    void Awake() override { Bind(); }

private:
    void Bind();
    bool Bound_ = false;
    FHeroHelpData heroHelpData;
    const wh::HeroHelpData* curHelpData = nullptr;
    bool canbuy = false;
    wh::Ref<wh::SceneObject> Obj_Lock, Obj_Null, Obj_Have;
    wh::Ref<PropItem> propItem;
    wh::Ref<wh::Text> TextCurValue, TextNextValue, TextTipState, TextSlotLevel, TextLevelUp;
    wh::Ref<PriceTypeItem> price;
    wh::Ref<wh::Button> BtnLevelUp, BtnChooseHero;
    wh::Ref<wh::Image> ImgLevelUp;
};

/// A row of the hero chooser: one owned hero with Use, Unload or Replace.
class HelpChooseHeroItem : public wh::Behaviour {
public:
    void SetValue(FHeroData& record, std::uint32_t slot);
    void UpdateBtnState();
    void BtnEvent_Use();
    void BtnEvent_Unload();
    void BtnEvent_Replace();

    std::uint32_t HeroUID() const;
    std::uint32_t SlotIdx = 0;

    void Awake() override { Bind(); }

private:
    void Bind();
    void Done();
    bool Bound_ = false;
    FHeroData* fHeroData = nullptr;
    const wh::NPCData* npcData = nullptr;
    wh::AttributeData attData;
    wh::Ref<PropItem> propItem;
    wh::Ref<wh::Text> TextName, TextLevel, TextHp, TextAttack, TextDefence;
    wh::Ref<wh::Button> BtnUse, BtnUnload, BtnReplace;
};

class HelpChooseHeroUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() const override { return EUICanvas::Middle; }

protected:
    wh::Ref<wh::Button> Btn_BGClose, Btn_BtnClose;
    wh::Ref<wh::SceneObject> Gobj_Content, Gobj_HeroParent, Gobj_HelpChooseHeroItem;

    void OnInitialize(wh::Transform& uiRoot) override {
        Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
        Gobj_Content = FindObject(uiRoot, "Content");
        Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
        Gobj_HeroParent = FindObject(uiRoot, "Content/Scroll/Viewport/HeroParent");
        Gobj_HelpChooseHeroItem = FindObject(uiRoot, "Content/Scroll/Viewport/HeroParent/HelpChooseHeroItem");
    }
};

/// The hero chooser of an assist slot. Argument: [0] uint slot number
/// (shown without it, the list is left as it was).
class HelpChooseHeroUI : public HelpChooseHeroUIBase {
public:
    static constexpr const char* NAME = "HelpChooseHeroUI";
    const std::vector<wh::Ref<HelpChooseHeroItem>>& Rows() const { return heroList; }
    std::uint32_t Slot() const { return slotIdx; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void BtnEvnt_Close();
    std::uint32_t slotIdx = 0;
    std::vector<wh::Ref<HelpChooseHeroItem>> heroList;
};

} // namespace game
