#pragma once
// The bag: the player's item stacks (count 1 and above) and the pieces no
// hero wears, in three tabs (all, equipment, items). A piece opens its
// detail in the sale state; the two buttons open the one-key sale and the
// one-key upgrade, after which the bag reloads its tab.
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/ui/UIDynamic.h"
#include "game/ui/store/BagItems.h"
#include "game/ui/store/BagUIBase.h"

namespace game {

class BagUI : public BagUIBase {
public:
    static constexpr const char* NAME = "BagUI";
    static constexpr float ContentDelay = 0.3f; ///< seconds the list stays hidden on show

    /// Raised by the equipment detail after it sold a piece from the bag.
    static inline wh::Event<> EquipTipsUI_eventUpdateBag;

    BagUI() = default;
    ~BagUI() override;

    void UpdateBagItem(BagType bagtype);
    BagType CurBagType() const { return curBagType; }
    const std::vector<std::shared_ptr<FPropData>>& Props() const { return allProp; }
    const std::vector<std::shared_ptr<FEquipData>>& Equips() const { return allEquip; }
    int CellCount() const { return AllCount; }
    UIDynamic* List() const { return content.Get(); }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void UpdateLevelItem(wh::SceneObject& cell, int index);
    void Reload() { UpdateBagItem(curBagType); }
    void ShowContent();
    void Listen(bool on);
    void BtnEvnt_BtnReturn();
    void BtnEvnt_BtnDegree();
    void BtnEvnt_BtnSale();
    void TogEvent_All(bool on);
    void TogEvent_Equip(bool on);
    void TogEvent_Prop(bool on);

    BagType curBagType = BagType::All;
    std::vector<std::shared_ptr<FPropData>> allProp;
    std::vector<std::shared_ptr<FEquipData>> allEquip;
    int AllCount = 0;
    wh::Ref<UIDynamic> content;
    wh::Ref<BagToggleItem> AllTypeItem, EquipItem, PropItem_;
    bool Listening_ = false;
};

} // namespace game
