/*
 * Runs the detail screen of one equipment piece, either worn by a hero or offered for sale. OnShow
 * picks the state from the hero UID, InitData loads the piece, and UpdateData redraws all that
 * depends on its grade and slot level. Strengthening, grade upgrades and sales change PlayerData;
 * the two upgrades then redraw with effects, while a sale closes the screen. Changes are gathered
 * in needUpdate and announced to the bag once, on closing. Currency events, the award video event
 * and four timers call back into the object, so the destructor detaches them.
 */
#include "game/ui/progression/EquipTipsUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/ColorName.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/ProgressionCommon.h"
#include "game/ui/home/ResourceUI.h"

namespace game {

using namespace progression;

namespace {

constexpr std::uint32_t MissingMaterialText = 14;
constexpr std::uint32_t NextLevelText = 84;
constexpr std::uint32_t NextColorText = 85;
constexpr std::uint32_t WearLevelText = 86;
// Panel sizes of the two states, for our 1080-wide canvas.
constexpr glm::vec2 SalePanelSize{651, 960}, SalePanelPos{0, 30}, SaleContentPos{0, -16};
constexpr glm::vec2 HeroPanelSize{651, 1125}, HeroPanelPos{0, 0}, HeroContentPos{0, 60};

// Null while no player data exists; setup and teardown test for it before they touch the currency
// events.
PlayerData* Player() {
    return PlayerData::Existing();
}

// Null both when the colour table is not loaded and when it has no such row.
const wh::EquipColorData* ColorRow(int colorType) {
    const auto& colors = wh::ConfigManager::Instance().EquipColorData;
    return colors ? colors->GetData(std::uint32_t(colorType)) : nullptr;
}

/// The strengthen cap of a grade: its colour's cap at its star count, the
/// index clamped to the last cap; 0 when the colour row is missing.
int StrengthenCap(const wh::EquipDegreeData& degree) {
    const wh::EquipColorData* color = ColorRow(degree.ColorType);
    if (!color) return 0;
    // With four caps, a star count of 5 uses index 3 and a negative one uses index 0.
    const std::size_t s = std::min<std::size_t>(std::size_t(std::max(degree.StarNum, 0)), color->MaxLevel.size() - 1);
    return color->MaxLevel[s];
}

// A null `size` moves the object and keeps its present size.
void PlaceRect(const wh::Ref<wh::SceneObject>& object, glm::vec2 pos, const glm::vec2* size) {
    if (wh::SceneObject* o = object.Get())
        if (wh::RectTransform* r = o->GetComponent<wh::RectTransform>()) {
            r->SetAnchoredPosition(pos);
            if (size) r->SetSizeDelta(*size);
        }
}

} // namespace

EquipTipsUI::~EquipTipsUI() {
    // OnClose may already have detached the video event, which Subscribed_ records; the currency
    // events last until here.
    if (Subscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &EquipTipsUI::OnAwardVideo);
    if (PlayerData* player = Player()) {
        player->eventUpdateGold -= wh::Delegate(this, &EquipTipsUI::OnCurrencyChanged);
        player->eventUpdateGem -= wh::Delegate(this, &EquipTipsUI::OnCurrencyChanged);
    }
    // Each pending timer holds a delegate to this object and must be removed before it is
    // destroyed.
    if (Scheduler::HasInstance()) {
        Scheduler& s = Scheduler::Instance();
        s.RemoveTimer(wh::Delegate(this, &EquipTipsUI::HideTip0));
        s.RemoveTimer(wh::Delegate(this, &EquipTipsUI::HideTip1));
        s.RemoveTimer(wh::Delegate(this, &EquipTipsUI::HideUpgradeEffects));
        s.RemoveTimer(wh::Delegate(this, &EquipTipsUI::HideColorEffect));
    }
}

void EquipTipsUI::OnInitialize(wh::Transform& uiRoot) {
    EquipTipsUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &EquipTipsUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &EquipTipsUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BtnColorUp, wh::Delegate(this, &EquipTipsUI::BtnEvnt_BtnColorUp));
    BindingBtnEvent(Btn_BtnLevelUp, wh::Delegate(this, &EquipTipsUI::BtnEvnt_BtnLevelUp));
    BindingBtnEvent(Btn_BtnUnload, wh::Delegate(this, &EquipTipsUI::BtnEvnt_BtnUnload));
    BindingBtnEvent(Btn_BtnReplace, wh::Delegate(this, &EquipTipsUI::BtnEvnt_BtnReplace));
    BindingBtnEvent(Btn_PropItem_0, wh::Delegate(this, &EquipTipsUI::BtnEvnt_Prop0));
    BindingBtnEvent(Btn_PropItem_1, wh::Delegate(this, &EquipTipsUI::BtnEvnt_Prop1));
    BindingBtnEvent(Btn_BtnSale, wh::Delegate(this, &EquipTipsUI::BtnEvnt_Sale));
    if (wh::SceneObject* holder = Gobj_CurPropItem.Get()) curPropItem = holder->GetComponentInChildren<PropItem>(true);
    if (wh::SceneObject* m = Gobj_PropItem_0.Get()) {
        PropMaterial_0.propItem = m->GetComponentInChildren<PropItem>(true);
        // FillMaterial dims a missing material through this group, so one is added where the
        // layout has none.
        PropMaterial_0.canvasGroup = m->GetOrAddComponent<wh::CanvasGroup>();
    }
    if (wh::SceneObject* m = Gobj_PropItem_1.Get()) {
        PropMaterial_1.propItem = m->GetComponentInChildren<PropItem>(true);
        PropMaterial_1.canvasGroup = m->GetOrAddComponent<wh::CanvasGroup>();
    }
    if (PlayerData* player = Player()) {
        // For the screen's lifetime: the prices follow the currencies also while hidden.
        player->eventUpdateGold += wh::Delegate(this, &EquipTipsUI::OnCurrencyChanged);
        player->eventUpdateGem += wh::Delegate(this, &EquipTipsUI::OnCurrencyChanged);
    }
}

void EquipTipsUI::OnShow(const wh::Args& paras) {
    // The screen object is reused, so bubbles and effects left from the previous opening are
    // hidden first.
    SetActive(Img_PropItem_0_TipNeed_0, false);
    SetActive(Img_PropItem_1_TipNeed_1, false);
    SetActive(Gobj_EffColorChange, false);
    SetActive(Gobj_LevelUp, false);
    SetActive(Gobj_DegreeUp, false);
    needUpdate = false;
    // Of the arguments, just 0 (piece UID) and 2 (hero UID) are read here; with fewer than three
    // the fill is skipped.
    if (paras.Size() >= 3) {
        const auto uid = paras.TryGet<std::uint32_t>(0);
        const auto hero = paras.TryGet<std::uint32_t>(2);
        if (uid && hero) {
            EquipUID = *uid;
            // A hero UID of 0, or one the player does not have, leaves fheroData null and so
            // selects the sale state.
            fheroData = *hero != 0 && Player() ? Player()->GetHero(*hero) : nullptr;
            SaleState = fheroData == nullptr;
            InitData();
            UpdateData(false);
        } else {
            wh::Log::Error("EquipTipsUI: wants [uint piece UID, int slot, uint hero UID, int type]");
        }
    }
    // OnShow can run again without an OnClose between; the flag keeps one award from being handled
    // twice.
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &EquipTipsUI::OnAwardVideo);
        Subscribed_ = true;
    }
}

void EquipTipsUI::OnClose() {
    // The bag refresh waits until here, so several upgrades in one visit cause a single refresh.
    if (needUpdate) eventUpdateBag.Invoke();
    needUpdate = false;
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &EquipTipsUI::OnAwardVideo);
        Subscribed_ = false;
    }
}

// Loads what the upgrades on this screen leave alone: name, kind, icon and wear level. What
// changes with grade or slot level is drawn by UpdateData.
void EquipTipsUI::InitData() {
    fEquipData = Player() ? Player()->GetEquipByUID(EquipUID) : nullptr;
    // Ready_ lets currency events redraw the price, so it stays false when the piece is not found.
    Ready_ = fEquipData != nullptr;
    if (!fEquipData) {
        wh::Log::Error("EquipTipsUI: no equipment piece " + std::to_string(EquipUID));
        return;
    }
    BaseData = fEquipData->BaseData();
    SetText(Txt_TextEquipName, BaseData ? BaseData->Name() : std::string());
    SetText(Txt_EquipTypeValue, BaseData ? BaseData->TypeName() : std::string());
    if (PropItem* cell = curPropItem.Get()) {
        cell->SetIcon(BaseData ? BaseData->Icon : std::string());
        cell->SetHeroLv(fEquipData->WearLevel());
    }
}

int EquipTipsUI::HeroLevel() const {
    return fheroData ? fheroData->Level : 0;
}

std::uint32_t EquipTipsUI::ShownLevel() const {
    if (SaleState || !fheroData || !fEquipData) return 1;
    // The level belongs to the hero's slot, not to the piece, and may be above this grade's cap:
    // slot level 12 with a cap of 10 shows 10.
    return std::min<std::uint32_t>(fheroData->GetSlotLevel(fEquipData->SlotType), std::uint32_t(std::max(MaxLevel, 0)));
}

bool EquipTipsUI::LevelFull() const {
    // Missing data counts as full, which bars strengthening. A false result therefore also tells
    // callers that LevelData, fheroData and fEquipData are set.
    if (!LevelData || !fheroData || !fEquipData) return true;
    return int(fheroData->GetSlotLevel(fEquipData->SlotType)) >= MaxLevel;
}

// The order matters: the grade row, strengthen row and cap are set first because the later steps
// read them, and DegreeUpFull follows ShowColorUpMaterial to correct its buttons for the top
// grade.
void EquipTipsUI::UpdateData(bool needAnimation) {
    if (!fEquipData) return;
    if (wh::Text* add = Txt_AddCombat.Get())
        if (wh::RectTransform* r = add->GetObject().GetComponent<wh::RectTransform>()) r->SetAnchoredPosition({4, 0});
    DegreeData = fEquipData->DegreeData();
    if (!DegreeData) {
        wh::Log::Error("EquipTipsUI: no grade row " + std::to_string(fEquipData->DegreeID));
        return;
    }
    // Outside the sale state fheroData is not null, as OnShow derives SaleState from it. A piece
    // for sale is rated at slot level 1.
    const int slotLevel = SaleState ? 1 : int(fheroData->GetSlotLevel(fEquipData->SlotType));
    LevelData =
        CommonFunction::GetEquipLevelData(DegreeData->LevelType, slotLevel, DegreeData->ColorType, DegreeData->StarNum);
    MaxLevel = StrengthenCap(*DegreeData);
    UpdateColor(needAnimation);
    if (PropItem* cell = curPropItem.Get()) cell->SetLevel(ShownLevel());
    UpdateCombat();
    Stats.Fill(LevelData, *DegreeData);
    ShowColorUpMaterial();
    if (!SaleState) ShowLevelUpMaterial();
    DegreeUpFull();
    UpdateButton();
}

void EquipTipsUI::UpdateColor(bool needAnimation) {
    // Strengthening stores the same grade row as the last one, so the ids match and no colour
    // effect plays; a grade upgrade makes them differ.
    const bool changed = needAnimation && LastDegreeData && LastDegreeData->ID != DegreeData->ID;
    if (wh::SceneObject* plate = Gobj_ColorName.Get())
        if (ColorName* name = plate->GetComponent<ColorName>())
            name->UpdateColorName(DegreeData->ColorType - 1, changed ? timeColorName : 0.0f);
    if (PropItem* cell = curPropItem.Get()) {
        cell->UpdateColor(DegreeData->ColorType);
        // The second argument is the change in stars: going from 1 star to 2 passes 2 and 1.
        if (changed) cell->UpdateStar(DegreeData->StarNum, DegreeData->StarNum - LastDegreeData->StarNum);
        else cell->SetStarNum(DegreeData->StarNum);
    }
    if (changed) {
        SetActive(Gobj_EffColorChange, true);
        Scheduler& s = Scheduler::Instance();
        // Dropping the old timer keeps it from cutting a newly started effect short.
        s.RemoveTimer(wh::Delegate(this, &EquipTipsUI::HideColorEffect));
        s.AddTimer(timeEffColorChange, false, wh::Delegate(this, &EquipTipsUI::HideColorEffect));
    }
    SetText(Txt_WearLevel, ConstText(WearLevelText, fEquipData->WearLevel()));
}

void EquipTipsUI::UpdateCombat() {
    SetActive(Txt_AddCombat, false);
    const int level = SaleState ? 1 : int(fheroData->GetSlotLevel(fEquipData->SlotType));
    SetText(Txt_CombatValue, Short(fEquipData->GetCombat(std::uint32_t(level))));
}

// Describes the needed grade even when the player lacks it: the cell still shows the icon, colour
// and stars, but dimmed, and `uid` is 0.
void EquipTipsUI::FillMaterial(PropMaterial& m, std::uint32_t degreeId, std::uint32_t uid, bool had) {
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // A grade upgrade deletes the piece with this UID, so it has to be the one the cell stands
    // for.
    m.EquipUID = uid;
    m.ishave = had;
    m.StrengthenData = tables.EquipDegreeData ? tables.EquipDegreeData->GetData(degreeId) : nullptr;
    m.BaseData = tables.EquipData ? tables.EquipData->GetData(CommonFunction::EquipID(degreeId)) : nullptr;
    if (PropItem* cell = m.propItem.Get()) {
        cell->SetValue(m.BaseData ? m.BaseData->Icon : std::string(), m.StrengthenData ? m.StrengthenData->ColorType : 1,
                       m.StrengthenData ? m.StrengthenData->StarNum : 0);
        cell->SetHeroLv(m.BaseData ? m.BaseData->WearLevel : 0);
    }
    if (wh::CanvasGroup* g = m.canvasGroup.Get()) g->SetAlpha(had ? 1.0f : MissingAlpha);
}

void EquipTipsUI::ShowColorUpMaterial() {
    PlayerData& player = *Player();
    const std::uint32_t p1 = DegreeData->Prop1, p2 = DegreeData->Prop2;
    // Equal grades must share one list, or both cells would take its first piece. With a single
    // spare piece, cell 0 is filled and cell 1 shows as missing.
    if (p1 == p2) {
        // Two pieces of one grade: never the piece itself, never a worn one.
        const auto list = player.GetEquip(p1, false, EquipUID);
        FillMaterial(PropMaterial_0, p1, !list.empty() ? list[0]->UID : 0, !list.empty());
        FillMaterial(PropMaterial_1, p2, list.size() >= 2 ? list[1]->UID : 0, list.size() >= 2);
    } else {
        const auto a = player.GetEquip(p1, false, EquipUID);
        const auto b = player.GetEquip(p2, false, EquipUID);
        FillMaterial(PropMaterial_0, p1, !a.empty() ? a[0]->UID : 0, !a.empty());
        FillMaterial(PropMaterial_1, p2, !b.empty() ? b[0]->UID : 0, !b.empty());
    }
    // Asked after both materials are filled, so the buttons follow the current choice of pieces.
    const bool possible = CanColorUp();
    SetActive(Btn_BtnColorUp, possible);
    SetActive(Gobj_BtnColorUp_False, !possible);
    SetActive(Gobj_BtnColorUp_RedPoint_ColorUp, possible && DegreeData->TargetID != 0);
}

// Draws the strengthen section for the hero's slot; OnCurrencyChanged also calls it, so the price
// colour and red point follow the player's funds.
void EquipTipsUI::ShowLevelUpMaterial() {
    if (!fEquipData || !fheroData) return;
    const bool full = LevelFull();
    SetActive(Gobj_ObjLevelFull, full);
    SetActive(Gobj_ObjLevelCanUP, !full);
    // Past this point LevelData is known to be set, since LevelFull answers true without it.
    if (full) return;
    const int slotLevel = int(fheroData->GetSlotLevel(fEquipData->SlotType));
    SetText(Txt_TextNextLevel, ConstText(NextLevelText, slotLevel + 1));
    // The kind is kept in a member because the click handler switches on it, so the player pays in
    // the currency last shown.
    SpendType = SpendKindInEffect(LevelData->SpendType);
    using K = wh::SpendTypeEnum;
    SetActive(Gobj_LevelUpType_AD, SpendType == K::AD);
    SetActive(Gobj_LevelUpType_Gem, SpendType == K::Gem);
    SetActive(Gobj_LevelUpType_Gold, SpendType == K::Gold);
    if (SpendType == K::AD) ReportAd(EADBtnState::Show, AwardAdType::equipSlotLevel);
    const float price = float(LevelData->SpendNum);
    // An advertisement has no price text, so just gem and gold write one.
    if (SpendType == K::Gem || SpendType == K::Gold)
        SetText(SpendType == K::Gem ? Txt_TextPrice_Gem : Txt_TextPrice_Gold, Short(price),
                PriceColor(SpendType, price));
    SetActive(Gobj_BtnLevelUp_RedPoint_LevelUp, HasEnough(SpendType, price));
}

void EquipTipsUI::DegreeUpFull() {
    // A TargetID of 0 means there is no higher grade: the materials give way to the full notice.
    const bool top = DegreeData->TargetID == 0;
    SetActive(Gobj_ObjColorCanUp, !top);
    SetActive(Gobj_PropItem_0, !top);
    SetActive(Gobj_PropItem_1, !top);
    SetActive(Gobj_ObjColorFull, top);
    if (top) {
        // ShowColorUpMaterial may have just shown this disabled button, so it is hidden again
        // here.
        SetActive(Gobj_BtnColorUp_False, false);
        return;
    }
    const auto& degrees = wh::ConfigManager::Instance().EquipDegreeData;
    const wh::EquipDegreeData* next = degrees ? degrees->GetData(DegreeData->TargetID) : nullptr;
    if (!next) return;
    const wh::EquipColorData* color = ColorRow(next->ColorType);
    // Without a colour row the name is empty and its colour falls back to opaque white.
    SetText(Txt_TextNextColor, ConstText(NextColorText, color ? color->TextColor : std::string("FFFFFFFF"),
                                         color ? color->LevelName() : std::string()));
    // Star n lights when n - 1 is below StarNum, so 2 stars light the first two.
    SetActive(Gobj_star1, 0 < next->StarNum);
    SetActive(Gobj_star2, 1 < next->StarNum);
    SetActive(Gobj_star3, 2 < next->StarNum);
}

void EquipTipsUI::UpdateButton() {
    if (!SaleState) {
        const PlayerData& player = *Player();
        // Candidates are judged with the hero's own level and this slot's strengthen level. The
        // sale state has no hero, so the step is skipped there.
        SetActive(Gobj_BtnReplace_Tip,
                  player.HaveBestEquip(fEquipData->EquipType, fEquipData->SlotType, EquipUID, fheroData->Level,
                                       fheroData->GetSlotLevel(fEquipData->SlotType)));
    }
    SetActive(Btn_BtnUnload, !SaleState);
    SetActive(Btn_BtnReplace, !SaleState);
    SetActive(Gobj_Sale, SaleState);
    if (SaleState) SetText(Txt_TextSalePrice, Short(DegreeData->SalePrice));
    SetActive(Gobj_ObjLevelUp, !SaleState);
    // Both states set size and position, because the same panel serves a sale after a hero view
    // and the reverse.
    PlaceRect(Gobj_Content, SaleState ? SalePanelPos : HeroPanelPos, SaleState ? &SalePanelSize : &HeroPanelSize);
    PlaceRect(Gobj_EquipContent, SaleState ? SaleContentPos : HeroContentPos, nullptr);
}

void EquipTipsUI::OnCurrencyChanged(double, bool) {
    // Events also arrive before a piece is loaded or while the screen is hidden; a sale shows no
    // strengthen price to refresh.
    if (!Ready_ || SaleState || !DegreeData) return;
    ShowLevelUpMaterial();
}

// ---------------------------------------------------------------- actions

void EquipTipsUI::BtnEvnt_BtnLevelUp() {
    // Also guards the LevelData reads below, as LevelFull is true when that row is missing.
    if (SaleState || LevelFull()) return;
    using K = wh::SpendTypeEnum;
    PlayerData& player = *Player();
    const float price = float(LevelData->SpendNum);
    switch (SpendType) {
    case K::AD:
        ReportAd(EADBtnState::Click, AwardAdType::equipSlotLevel);
        // The level does not rise here; OnAwardVideo does that once the award event arrives.
        PlayAwardVideo(Placement);
        return;
    case K::Gem:
        // Too little of the currency ends in a hint and the replenish screen, with nothing charged
        // and no level gained.
        if (player.GemNum() < price) {
            CommonFunction::TipNoEnough(K::Gem);
            CommonFunction::ShowReplenishUI(wh::PropType::Gem);
            return;
        }
        // Charged before OnLevelUp, because that redraw loads the next level's row and with it
        // another price.
        player.UpdateGemNum(-std::int64_t(LevelData->SpendNum), false);
        OnLevelUp();
        return;
    case K::Gold:
        if (player.GoldNum() < price) {
            CommonFunction::TipNoEnough(K::Gold);
            CommonFunction::ShowReplenishUI(wh::PropType::Gold);
            return;
        }
        player.UpdateGold(-std::int64_t(LevelData->SpendNum), false);
        OnLevelUp();
        return;
    default:
        wh::Log::Error("错误的花费类型");
        return;
    }
}

void EquipTipsUI::OnAwardVideo(std::string placement) {
    // The event is shared by all placements, so an award counts here just when the placement
    // matches and this screen is showing.
    if (placement == Placement && UIManager::Instance().IsTheUIShowing(NAME)) OnLevelUp();
}

// Common end of the three ways to pay. The state is tested again because a video's award arrives
// some time after the click.
void EquipTipsUI::OnLevelUp() {
    if (SaleState || LevelFull()) return;
    LevelUpFeedback();
    Player()->EquipLevelUp(fheroData->UID, fEquipData->SlotType);
    // Kept before UpdateData replaces both rows, as UpdateColor compares the new grade with the
    // last one.
    LastLevelData = LevelData;
    LastDegreeData = DegreeData;
    UpdateData(true);
    StartUpgradeEffect(Gobj_LevelUp.Get());
    needUpdate = true;
    CloseGuide(3);
}

void EquipTipsUI::BtnEvnt_BtnColorUp() {
    // The button's visibility is not relied on; the click checks the materials and the next grade
    // again.
    if (!fEquipData || !DegreeData || !CanColorUp() || DegreeData->TargetID == 0) return;
    PlayerData& player = *Player();
    {
        // The two materials go and the grade changes in one saved step: a
        // stop right after never keeps the materials nor loses the new grade.
        SaveStep step;
        player.DelEquip(PropMaterial_0.EquipUID);
        player.DelEquip(PropMaterial_1.EquipUID);
        player.EquipDegreeUp(EquipUID, DegreeData->TargetID);
        player.SaveEquipData();
        player.SaveTaskData();
    }
    // The old rows are remembered first, so the redraw can see the grade change and animate the
    // colour and stars. That redraw also picks new materials in place of the two deleted ones.
    LastLevelData = LevelData;
    LastDegreeData = DegreeData;
    UpdateData(true);
    StartUpgradeEffect(Gobj_DegreeUp.Get());
    needUpdate = true;
    LevelUpFeedback();
}

void EquipTipsUI::BtnEvnt_Sale() {
    if (!SaleState || !fEquipData || !DegreeData) return;
    PlayerData& player = *Player();
    const int gold = int(DegreeData->SalePrice);
    {
        // The piece leaves and the gold arrives together.
        SaveStep step;
        // When the piece cannot be removed no gold is paid, and the screen stays open.
        if (!player.DelEquip(EquipUID)) return;
        player.UpdateGold(gold, true);
        player.SaveEquipData();
        player.SaveBagData();
    }
    CommonFunction::ShowFlyGold(gold, ResourceUI::centerTrans());
    // Set before closing, since OnClose reads it to refresh the bag.
    needUpdate = true;
    UIManager::Instance().CloseGameUI(NAME);
}

void EquipTipsUI::BtnEvnt_BtnUnload() {
    // Just a worn piece can be taken off; a HeroUID of 0 means nobody wears it.
    if (!fEquipData || fEquipData->HeroUID == 0) {
        wh::Log::Error("没有装备的道具");
        return;
    }
    Player()->UnloadEquip(fEquipData->HeroUID, fEquipData->SlotType);
    UIManager::Instance().CloseGameUI(NAME);
}

void EquipTipsUI::BtnEvnt_BtnReplace() {
    if (!fEquipData || fEquipData->HeroUID == 0) {
        wh::Log::Error("没有装备的道具");
        return;
    }
    // The chooser lists what the wearer can wear: its hero kind, not the piece's
    // own kind (0 for pieces any hero wears).
    const FHeroData* wearer = Player()->GetHero(fEquipData->HeroUID);
    const wh::NPCData* row = wearer ? CommonFunction::GetNPCData(wearer->HeroID) : nullptr;
    // Falls back to the piece's own kind when the wearer or its NPC row is not found, and to 0
    // without a base row.
    const int type = row ? row->EquipType : (BaseData ? BaseData->EquipType : 0);
    // The hero passed on is the wearer recorded in the piece, not the hero this screen was opened
    // with.
    UIManager::Instance().ShowGameUI("EquipUI", wh::Args::Of(int(fEquipData->SlotType), fEquipData->HeroUID, type));
    UIManager::Instance().CloseGameUI(NAME);
}

void EquipTipsUI::BtnEvnt_BtnClose() {
    // A refused offer is reported just when the ad button could be seen. Its own flag is not
    // enough: ShowLevelUpMaterial leaves it unchanged at full level, and a sale hides the parent.
    if (IsActive(Gobj_LevelUpType_AD) && IsActive(Gobj_ObjLevelUp) && IsActive(Gobj_ObjLevelCanUP))
        ReportAd(EADBtnState::Close, AwardAdType::equipSlotLevel);
    UIManager::Instance().CloseGameUI(NAME);
}

// ---------------------------------------------------------------- tips and effects

void EquipTipsUI::BtnEvnt_Prop0() {
    // A material the player owns needs no explanation, so its tap does nothing.
    if (!PropMaterial_0.ishave) ShowTipNeed(0);
}

void EquipTipsUI::BtnEvnt_Prop1() {
    if (!PropMaterial_1.ishave) ShowTipNeed(1);
}

// Names the quality and piece that slot `idx` lacks, in a bubble above that slot. Any `idx` other
// than 0 means the second slot.
void EquipTipsUI::ShowTipNeed(int idx) {
    const PropMaterial& m = idx == 0 ? PropMaterial_0 : PropMaterial_1;
    const wh::EquipColorData* color = m.StrengthenData ? ColorRow(m.StrengthenData->ColorType) : nullptr;
    const std::string quality = color ? color->LevelName() : std::string();
    const std::string name = m.BaseData ? m.BaseData->Name() : std::string();
    const wh::Ref<wh::Text>& text = idx == 0 ? Txt_TextTipNeed_0 : Txt_TextTipNeed_1;
    const wh::Ref<wh::Image>& bubble = idx == 0 ? Img_PropItem_0_TipNeed_0 : Img_PropItem_1_TipNeed_1;
    SetText(text, ConstText(MissingMaterialText, quality, name));
    // Measured after the text is set: a preferred width of 120 gives a bubble 136 wide and 56
    // high.
    if (wh::Text* t = text.Get())
        if (wh::Image* b = bubble.Get()) b->Rect().SetSizeDelta({t->PreferredWidth() + 16, 56});
    SetActive(bubble, true);
    // One bubble shows at a time; the other's timer may still run and then hides what is already
    // hidden.
    SetActive(idx == 0 ? Img_PropItem_1_TipNeed_1 : Img_PropItem_0_TipNeed_0, false);
    // A second tap while the tip shows does not extend it (the timer is not re-added).
    Scheduler::Instance().AddTimer(timeShowTip, false,
                                   idx == 0 ? wh::Delegate(this, &EquipTipsUI::HideTip0)
                                            : wh::Delegate(this, &EquipTipsUI::HideTip1));
}

void EquipTipsUI::HideTip0() {
    SetActive(Img_PropItem_0_TipNeed_0, false);
}

void EquipTipsUI::HideTip1() {
    SetActive(Img_PropItem_1_TipNeed_1, false);
}

void EquipTipsUI::StartUpgradeEffect(wh::SceneObject* effect) {
    Scheduler& s = Scheduler::Instance();
    // The earlier timer is cancelled and both effects are hidden before the new one starts, so
    // quick repeated upgrades each get the full timeLevelUp and the same effect is switched off
    // and on again.
    s.RemoveTimer(wh::Delegate(this, &EquipTipsUI::HideUpgradeEffects));
    HideUpgradeEffects();
    if (effect) effect->SetActive(true);
    s.AddTimer(timeLevelUp, false, wh::Delegate(this, &EquipTipsUI::HideUpgradeEffects));
}

// Both effects share one timer, so it hides the pair without knowing which was started.
void EquipTipsUI::HideUpgradeEffects() {
    SetActive(Gobj_LevelUp, false);
    SetActive(Gobj_DegreeUp, false);
}

// Has its own timer, because the colour effect runs for timeEffColorChange alongside the upgrade
// effect.
void EquipTipsUI::HideColorEffect() {
    SetActive(Gobj_EffColorChange, false);
}

} // namespace game
