/*
 * Shows one piece of equipment in a chooser row and carries out the choice. SetValue stores the
 * piece and the hero being dressed, fills the widgets and picks which of the two buttons appears;
 * the click handlers later work from that stored state. Binding runs once, from whichever of
 * Awake, Start or the first fill comes first. Wearing goes through PlayerData, followed by a
 * refresh of the hero red points.
 */
#include "game/ui/progression/EquipItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/ResourceManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {
// Gives an empty Ref when the path or the component is missing, so callers test Get() instead of
// the lookup.
template <class T> wh::Ref<T> Child(wh::Transform& root, const char* path) {
    wh::Transform* t = root.Find(path);
    return wh::Ref<T>(t ? t->GetObject().GetComponent<T>() : nullptr);
}
} // namespace

void EquipItem::Register() {
    if (!wh::ComponentRegistry::Contains("EquipItem")) wh::ComponentRegistry::Register<EquipItem>("EquipItem");
}

EquipItem* EquipItem::Bind() {
    if (Bound_) return this;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    propitem = GetObject().GetComponentInChildren<PropItem>(true);
    TextName = Child<wh::Text>(root, "TextName");
    TextCombat = Child<wh::Text>(root, "TextCombat");
    TextWearLevel = Child<wh::Text>(root, "TextWearLevel");
    ImgHeroID = Child<wh::Image>(root, "ImgHeroID");
    BtnUse = Child<wh::Button>(root, "BtnUse");
    BtnReplace = Child<wh::Button>(root, "BtnReplace");
    // The two colour templates are read once here; without them the header's colours stay in use.
    if (auto c = Child<wh::Image>(root, "ColorTrue"); c.Get()) colorTrue = c->Color;
    if (auto c = Child<wh::Image>(root, "ColorFalse"); c.Get()) colorFalse = c->Color;
    return this;
}

void EquipItem::Start() {
    Bind();
    // A second subscription would run each handler twice per click.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnUse.Get()) b->OnClick += wh::Delegate(this, &EquipItem::BtnEvent_Use);
    if (wh::Button* b = BtnReplace.Get()) b->OnClick += wh::Delegate(this, &EquipItem::BtnEvent_Replace);
}

bool EquipItem::UseShown() const {
    return IsActive(BtnUse);
}

bool EquipItem::ReplaceShown() const {
    return IsActive(BtnReplace);
}

// Two heroes are involved: `herouid` is the one who would receive the piece, while fdata->HeroUID
// is the one wearing it now, 0 for nobody.
void EquipItem::SetValue(const std::shared_ptr<FEquipData>& fdata, std::uint32_t herouid, std::uint32_t slotlv,
                         int herolv) {
    // A row may be filled before its Awake has run, so the widgets are bound here as well.
    Bind();
    // Stored before the null test, so a null piece also disarms both click handlers.
    EquipData = fdata;
    HeroUID = herouid;
    HeroLv = herolv;
    if (!fdata) return;
    const wh::EquipData* base = fdata->BaseData();
    degreeData = fdata->DegreeData();
    // A missing grade row is logged but the fill goes on, with combat 0, colour 1 and no stars.
    if (!degreeData) wh::Log::Error("没有配置" + std::to_string(fdata->DegreeID));
    if (wh::Text* name = TextName.Get(); name && base) name->SetText(base->Name());
    SetText(TextCombat, Short(degreeData ? fdata->GetCombat(slotlv) : 0.0f));
    const int wear = fdata->WearLevel();
    // Reaching the level is enough: for wear level 10, a hero at 9 gets colorFalse and one at 10
    // gets colorTrue.
    SetText(TextWearLevel, ConstText(WearLevelText, wear), herolv < wear ? colorFalse : colorTrue);
    if (PropItem* cell = propitem.Get()) {
        cell->SetValue(base ? base->Icon : std::string(), degreeData ? degreeData->ColorType : 1,
                       degreeData ? degreeData->StarNum : 0);
        cell->SetHeroLv(wear);
    }
    const bool worn = fdata->HeroUID != 0;
    if (worn) {
        if (wh::Image* head = ImgHeroID.Get()) {
            const PlayerData* player = PlayerData::Existing();
            const FHeroData* wearer = player ? player->GetHero(fdata->HeroUID) : nullptr;
            const wh::NPCData* row = wearer ? CommonFunction::GetNPCData(wearer->HeroID) : nullptr;
            if (row) {
                // The sprite is requested by its bare icon name, while the image refers to it with
                // ImagePrefix in front.
                if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(row->Icon);
                head->SetSprite(std::string(ResourceManager::ImagePrefix) + row->Icon);
            }
        }
    }
    SetActive(ImgHeroID, worn);
    SetActive(BtnReplace, worn);
    SetActive(BtnUse, !worn);
}

void EquipItem::BtnEvent_Use() {
    if (!EquipData) return;
    // Checked at the click because the button is shown even to a hero below the wear level.
    if (HeroLv < EquipData->WearLevel()) {
        CommonFunction::ShowHint(ConstText(TooLowText));
        return;
    }
    // A worn piece has to go through Replace, which takes it off its wearer first.
    if (EquipData->HeroUID != 0) return;
    PlayerData::Existing()->UseEquip(EquipData->UID, HeroUID);
    if (RedPointManager* red = RedPointManager::Instance()) red->UpdateHero();
}

void EquipItem::BtnEvent_Replace() {
    if (!EquipData) return;
    if (HeroLv < EquipData->WearLevel()) {
        CommonFunction::ShowHint(ConstText(TooLowText));
        return;
    }
    if (EquipData->HeroUID == 0) return;
    PlayerData& player = *PlayerData::Existing();
    // The unload refreshes the chooser, which may refill this row: keep what it showed.
    const std::uint32_t uid = EquipData->UID, hero = HeroUID;
    // The piece leaves its present wearer before the new hero puts it on; the wearer's UID is read
    // here, while it is still set.
    player.UnloadEquip(EquipData->HeroUID, EquipData->SlotType);
    player.UseEquip(uid, hero);
    if (RedPointManager* red = RedPointManager::Instance()) red->UpdateHero();
}

} // namespace game
