#pragma once
// The detail of one owned equipment piece and everything the player can do
// with it: strengthen the hero slot that holds it (to the piece's cap),
// raise its quality with two material pieces, take it off, swap it, or
// (when it is not shown for a hero) sell it.
//
// Arguments: [0] uint piece UID, [1] int slot, [2] uint hero UID (0 = none),
// [3] int equipment type; the slot and the type are read from the piece.
#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "game/data/FEquipData.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/progression/EquipTipsUIBase.h"

namespace wh {
class EquipData;
class EquipDegreeData;
class EquipLevelData;
class CanvasGroup;
} // namespace wh

namespace game {

class FHeroData;

class EquipTipsUI : public EquipTipsUIBase {
public:
    static constexpr const char* NAME = "EquipTipsUI";
    static constexpr const char* Placement = "equipSlotLevel";
    static constexpr float timeColorName = 0.3f;
    static constexpr float timeEffColorChange = 1.0f;
    static constexpr float timeLevelUp = 2.0f;
    static constexpr float timeShowTip = 3.0f;
    static constexpr float MissingAlpha = 0.3f;

    /// Raised on close after a level-up, a colour-up or a sale.
    static inline wh::Event<> eventUpdateBag;

    struct PropMaterial {
        std::uint32_t EquipUID = 0;
        bool ishave = false;
        wh::Ref<PropItem> propItem;
        const wh::EquipData* BaseData = nullptr;
        const wh::EquipDegreeData* StrengthenData = nullptr;
        wh::Ref<wh::CanvasGroup> canvasGroup;
    };

    ~EquipTipsUI() override;

    bool IsSaleState() const { return SaleState; }
    int MaxLevelShown() const { return MaxLevel; }
    bool LevelFull() const;
    bool CanColorUp() const { return PropMaterial_0.ishave && PropMaterial_1.ishave; }
    const PropMaterial& Material(int i) const { return i == 0 ? PropMaterial_0 : PropMaterial_1; }
    wh::SpendTypeEnum LevelUpKind() const { return SpendType; }

    void DoCloseAnimation(UICallback callback) override { PlayCloseAnimation(ContentAnim, std::move(callback)); }

    void BtnEvnt_BtnClose();
    void BtnEvnt_BtnColorUp();
    void BtnEvnt_BtnLevelUp();
    void BtnEvnt_BtnUnload();
    void BtnEvnt_BtnReplace();
    void BtnEvnt_Prop0();
    void BtnEvnt_Prop1();
    void BtnEvnt_Sale();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void InitData();
    void UpdateData(bool needAnimation);
    void UpdateColor(bool needAnimation);
    void UpdateCombat();
    void ShowColorUpMaterial();
    void FillMaterial(PropMaterial& m, std::uint32_t degreeId, std::uint32_t uid, bool had);
    void ShowLevelUpMaterial();
    void DegreeUpFull();
    void UpdateButton();
    void OnLevelUp();
    void ShowTipNeed(int idx);
    void HideTip0();
    void HideTip1();
    void HideUpgradeEffects();
    void HideColorEffect();
    void StartUpgradeEffect(wh::SceneObject* effect);
    std::uint32_t ShownLevel() const;
    int HeroLevel() const;
    void OnCurrencyChanged(double, bool);
    void OnAwardVideo(std::string placement);

    std::uint32_t EquipUID = 0;
    std::shared_ptr<FEquipData> fEquipData;
    FHeroData* fheroData = nullptr;
    bool SaleState = true;
    const wh::EquipData* BaseData = nullptr;
    const wh::EquipDegreeData* DegreeData = nullptr;
    const wh::EquipLevelData* LevelData = nullptr;
    int MaxLevel = 0;
    const wh::EquipDegreeData* LastDegreeData = nullptr;
    const wh::EquipLevelData* LastLevelData = nullptr;
    wh::SpendTypeEnum SpendType = wh::SpendTypeEnum::Gold;
    bool needUpdate = false;
    PropMaterial PropMaterial_0, PropMaterial_1;
    wh::Ref<PropItem> curPropItem;
    bool Subscribed_ = false;
    bool Ready_ = false; ///< a piece has been shown
};

} // namespace game
