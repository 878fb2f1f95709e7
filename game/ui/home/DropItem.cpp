/*
 * Turns one reward entry into the look of an item cell. SetValue keeps a copy of the entry, finds
 * the PropItem to fill, then picks icon, frame and count by the entry's kind, reading the config
 * tables for kinds whose icon is not fixed. A missing table or row ends that kind early, with
 * whatever was already set left in place.
 */
#include "game/ui/home/DropItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"

namespace game {

// The check makes repeated calls harmless: the name is registered once.
void DropItem::Register() {
    if (!wh::ComponentRegistry::Contains("DropItem")) wh::ComponentRegistry::Register<DropItem>("DropItem");
}

void DropItem::SetValue(const wh::DropPropData& data) {
    // Stored before the cell is looked up, so Data() returns the entry even when there is no
    // PropItem to fill.
    propdata = data;
    // A cell assigned beforehand is kept; the lookup on the own object runs only while the
    // reference is empty, so later calls reuse the result.
    if (!Item.Get()) Item = GetObject().GetComponent<PropItem>();
    PropItem* item = Item.Get();
    if (!item) {
        wh::Log::Error("DropItem: no PropItem to fill on " + GetObject().Name());
        return;
    }
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    switch (data.PropType) {
    case wh::PropType::Gold:
        item->SetValue("icon_gold", CurrencyColor, 0);
        item->SetNum(static_cast<float>(data.PropNum));
        break;
    case wh::PropType::Gem:
        item->SetValue("icon_gem", CurrencyColor, 0);
        item->SetNum(static_cast<float>(data.PropNum));
        break;
    case wh::PropType::Vit:
        item->SetValue("icon_vit", CurrencyColor, 0);
        item->SetNum(data.PropNum);
        break;
    case wh::PropType::Prop: {
        // The count is set before the row lookup, so an item id without a row still shows its
        // number.
        item->SetNum(data.PropNum);
        const wh::PropData* row = tables.PropData ? tables.PropData->GetData(data.PropID) : nullptr;
        if (row) item->SetValue(row->Icon, row->ColorType, 0);
        break;
    }
    // An equipment id combines the equipment and its degree: 12003 / 1000 = 12 finds the equipment
    // row, and the full 12003 finds the degree row. The icon comes from the first, frame colour
    // and stars from the second, so both are needed before the icon is set.
    case wh::PropType::Equip: {
        item->SetNum(std::string());
        const wh::EquipData* equip =
            tables.EquipData ? tables.EquipData->GetData(data.PropID / 1000) : nullptr;
        if (!equip) {
            wh::Log::Error("错误的装备id" + std::to_string(data.PropID));
            break;
        }
        // An id without a degree part shows its equipment's base degree.
        const std::uint32_t degreeId = data.PropID < 1000 ? equip->BaseID : data.PropID;
        const wh::EquipDegreeData* degree =
            tables.EquipDegreeData ? tables.EquipDegreeData->GetData(degreeId) : nullptr;
        if (!degree) break;
        item->SetValue(equip->Icon, degree->ColorType, degree->StarNum);
        item->SetHeroLv(equip->WearLevel);
        break;
    }
    case wh::PropType::Hero: {
        item->SetNum(std::string());
        // Heroes are looked up through CommonFunction and not in a table here; an unknown id sets
        // no icon.
        if (const wh::NPCData* hero = CommonFunction::GetHeroData(data.PropID))
            item->SetValue(hero->Icon, HeroColor, 0);
        break;
    }
    case wh::PropType::RankExp:
        item->SetValue(wh::GlobalConst::ICON_RANKEXP(), CurrencyColor, 0);
        item->SetNum(data.PropNum);
        break;
    case wh::PropType::Special: {
        item->SetNum(data.PropNum);
        // Rows are keyed one above the entry's id: an entry with id 4 reads row 5. The log line
        // names the shifted key, not the entry's id.
        const std::uint32_t key = data.PropID + 1;
        const wh::SpecialDropData* row =
            tables.SpecialDropData ? tables.SpecialDropData->GetData(key) : nullptr;
        if (!row) {
            wh::Log::Info("配置错误 找不到特殊掉落id = " + std::to_string(key));
            break;
        }
        item->SetValue(row->Icon, CurrencyColor, 0);
        item->SetClickData(1, &data);
        break;
    }
    case wh::PropType::GradeExp:
        item->SetValue("icon_exp", CurrencyColor, 0);
        item->SetNum(data.PropNum);
        break;
    default:
        break; // nothing to show for other kinds
    }
}

} // namespace game
