/*
 * Fills one equipment slot of a hero and opens a screen on a tap: EquipTipsUI for a worn item,
 * EquipUI for an empty slot. SetValue stores the UIDs and the item, which HaveBestEquip and the
 * tap handler use later. The widgets are bound on first need, so a slot can be filled before Start
 * has run.
 */
#include "game/ui/progression/SlotItem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

void SlotItem::Register() {
    if (!wh::ComponentRegistry::Contains("SlotItem")) wh::ComponentRegistry::Register<SlotItem>("SlotItem");
}

// Searches only on the first call. The cell it returns can be null, and a layout without a
// RedPoint child is accepted, so users test both.
PropItem* SlotItem::Bind() {
    if (!Bound_) {
        Bound_ = true;
        propItem = GetObject().GetComponentInChildren<PropItem>(true);
        BtnChoose = GetObject().GetComponent<wh::Button>();
        if (wh::Transform* dot = GetTransform().Find("RedPoint")) RedPoint = &dot->GetObject();
    }
    return propItem.Get();
}

void SlotItem::Start() {
    Bind();
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnChoose.Get()) b->OnClick += wh::Delegate(this, &SlotItem::BtnEvent_Choose);
}

void SlotItem::SetRedPoint(bool on) {
    Bind();
    if (wh::SceneObject* dot = RedPoint.Get()) dot->SetActive(on);
}

bool SlotItem::RedPointShown() const {
    const wh::SceneObject* dot = RedPoint.Get();
    return dot && dot->ActiveSelf();
}

void SlotItem::SetValue(std::uint32_t equipUid, int equipType, std::uint32_t heroUid) {
    Bind();
    EquipUID = equipUid;
    EquipType = equipType;
    HeroUID = heroUid;
    // Dropped before the early return, so that an emptied slot leaves no old item for
    // HaveBestEquip to compare.
    mEquipData.reset();
    PropItem* cell = propItem.Get();
    PlayerData* player = PlayerData::Existing();
    // UID 0 stands for no item or no hero. The UIDs are already stored by now, so a tap on an
    // empty slot still knows its hero.
    if (equipUid == 0 || heroUid == 0 || !player) {
        if (cell) cell->GetObject().SetActive(false);
        return;
    }
    FHeroData* hero = player->GetHero(heroUid);
    mEquipData = player->GetEquipByUID(equipUid);
    if (!cell) return;
    cell->GetObject().SetActive(true);
    if (!mEquipData || !hero) return;
    const wh::EquipData* base = mEquipData->BaseData();
    const wh::EquipDegreeData* degree = mEquipData->DegreeData();
    cell->SetValue(base ? base->Icon : std::string(), degree ? degree->ColorType : 1, degree ? degree->StarNum : 0);
    cell->SetHeroLv(mEquipData->WearLevel());
    // The level belongs to the hero's slot, not to the item. What follows caps a local copy for
    // display and leaves the hero's own value alone.
    std::uint32_t level = hero->GetSlotLevel(mEquipData->SlotType);
    if (degree) {
        if (const auto& colors = wh::ConfigManager::Instance().EquipColorData)
            if (const wh::EquipColorData* color = colors->GetData(std::uint32_t(degree->ColorType))) {
                // Stars beyond the table use its last entry: with MaxLevel {20, 30, 40} and 5
                // stars the index is 2 and the cap 40, so slot level 55 shows as 40 and 25 stays
                // 25.
                const std::size_t s = std::min<std::size_t>(std::size_t(std::max(degree->StarNum, 0)),
                                                            color->MaxLevel.size() - 1);
                level = std::min<std::uint32_t>(level, std::uint32_t(std::max(color->MaxLevel[s], 0)));
            }
    }
    cell->SetLevel(level);
}

// Compares with the slot's full level, not the capped one shown in the cell. An empty slot or an
// unknown hero gives false.
bool SlotItem::HaveBestEquip() const {
    const PlayerData* player = PlayerData::Existing();
    if (!mEquipData || !player) return false;
    FHeroData* hero = player->GetHero(HeroUID);
    if (!hero) return false;
    return player->HaveBestEquip(mEquipData->EquipType, mEquipData->SlotType, mEquipData->UID, hero->Level,
                                 hero->GetSlotLevel(mEquipData->SlotType));
}

void SlotItem::BtnEvent_Choose() {
    if (HeroUID == 0) return;
    if (EquipUID != 0) {
        // The two screens expect different argument orders: this one starts with the item's UID,
        // EquipUI with the slot index. SlotIdx is not set by SetValue.
        UIManager::Instance().ShowGameUI("EquipTipsUI", wh::Args::Of(EquipUID, SlotIdx, HeroUID, EquipType));
        progression::NextGuideIdx(3);
    } else {
        UIManager::Instance().ShowGameUI("EquipUI", wh::Args::Of(SlotIdx, HeroUID, EquipType));
    }
}

} // namespace game
