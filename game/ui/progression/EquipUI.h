#pragma once
// The equipment chooser of one slot of one hero: the piece worn there (or
// the empty look) and every owned piece that fits the slot, best first, each
// with Use (unworn) or Replace (worn by another hero, who loses it). It
// refreshes itself after every change and stays open.
//
// Arguments: [0] int slot 1..6, [1] uint hero UID, [2] int equipment type.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/FEquipData.h"
#include "game/ui/progression/EquipItem.h"
#include "game/ui/progression/EquipUIBase.h"

namespace game {

class EquipUI : public EquipUIBase {
public:
    static constexpr const char* NAME = "EquipUI";
    static constexpr std::uint32_t WearLevelText = 86; ///< "Wear at Lv.{0}"
    static constexpr int MaxWearLevel = 200;           ///< candidates up to this wear level are listed

    ~EquipUI() override { OnClose(); }

    int EquipSolt = 0;
    std::uint32_t HeroUID = 0;
    int EquipType = 0;
    std::uint32_t EquipUID = 0;

    /// The rows in list order (hidden rows included).
    const std::vector<wh::Ref<EquipItem>>& Rows() const { return equiplist; }
    void UpdatePackage();
    void DoCloseAnimation(UICallback callback) override { PlayCloseAnimation(ContentAnim, std::move(callback)); }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void BtnEvnt_BtnClose();
    std::shared_ptr<FEquipData> fEquipData;
    std::vector<wh::Ref<EquipItem>> equiplist;
    wh::Ref<PropItem> curPropItem;
    bool Subscribed_ = false;
};

} // namespace game
