#pragma once
// One equipment slot cell of the hero screen: the item cell of the piece
// worn there (hidden when empty or for a hero not owned), its red dot, and
// the button on the cell itself that opens the piece's detail or, for an
// empty slot, the chooser.
//
// Children: an item cell (PropItem) anywhere below, "RedPoint"; a UIButton
// on the cell's own object.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/data/FEquipData.h"
#include "game/ui/home/PropItem.h"

namespace game {

class SlotItem : public wh::Behaviour {
public:
    int SlotIdx = 0; ///< 1..6, the cell's order under its parent
    std::uint32_t EquipUID = 0;
    int EquipType = 0;
    std::uint32_t HeroUID = 0;
    std::shared_ptr<FEquipData> mEquipData;

    void SetValue(std::uint32_t equipUid, int equipType, std::uint32_t heroUid);
    bool HaveBestEquip() const;
    void BtnEvent_Choose();
    void SetRedPoint(bool on);
    bool RedPointShown() const;
    PropItem* Cell() { return Bind(), propItem.Get(); }

    void Awake() override { Bind(); }
    void Start() override;
    static void Register();

private:
    PropItem* Bind();
    bool Bound_ = false, Started_ = false;
    wh::Ref<PropItem> propItem;
    wh::Ref<wh::Button> BtnChoose;
    wh::Ref<wh::SceneObject> RedPoint;
};

} // namespace game
