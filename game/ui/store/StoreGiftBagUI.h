#pragma once
// The contents of a bought gift bag. They were granted already, without the
// fly-in, by the purchase; closing the pop-up plays every entry's fly-in
// from the resource bar's centre.
//
// Argument: [0] the std::vector<wh::DropPropData> granted (nothing shown without it).
#include <vector>

#include "game/ConfigScripts/DropPropData.h"
#include "game/ui/store/StoreGiftBagUIBase.h"

namespace game {

class DropItem;

class StoreGiftBagUI : public StoreGiftBagUIBase {
public:
    static constexpr const char* NAME = "StoreGiftBagUI";
    const std::vector<wh::DropPropData>& Drops() const { return DropList; }
    int DropCount() const { return dropCount; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void BtnEvnt_BtnClose();
    std::vector<wh::DropPropData> DropList;
    std::vector<wh::Ref<DropItem>> AllDrop;
    int dropCount = 0;
};

} // namespace game
