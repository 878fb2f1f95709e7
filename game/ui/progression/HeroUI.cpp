/*
 * Drives the hero screen: a list of owned and obtainable heroes, with price, stats, equipment,
 * skills and a 3D preview for the one at curHeroIdx. InitHero builds the list, and RefreshAll
 * redraws the shown hero in a fixed order, because each step uses fields the previous ones set.
 * Buttons check their conditions, pay or start a video, and end in HeroBuy or LevelUp, which check
 * again. PlayerData events and message notifications lead back to the same update methods. OnShow
 * and OnClose pair the subscriptions and open and close the preview.
 */
#include "game/ui/progression/HeroUI.h"

#include <algorithm>

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/GroupColor.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/data/SaveStep.h"
#include "game/data/TaskManager.h"
#include "game/framework/GamePools.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/HeroShowManager.h"
#include "game/ui/progression/ProgressionCommon.h"
#include "game/ui/store/HeroHelpItem.h"

namespace game {

using namespace progression;

namespace {

constexpr int NotOwnedTexts[5] = {49, 50, 51, 52, 53}; ///< level, HP, defence, attack, combat
constexpr std::uint32_t LevelText = 13;                 ///< "Lv.{0}"
// CanAddShownHero accepts only unit rows of this type.
constexpr int HeroNPCType = 100;

// The result can be null. Callers check it, or rely on fHeroData, which is set only from an
// existing player.
PlayerData* Player() {
    return PlayerData::Existing();
}

bool ShownOf(const wh::Ref<wh::Button>& b) {
    return IsActive(b);
}

} // namespace

// Accepts a hero id or a larger uid. With a multiplier M, the value 7 * M + 2 is divided down to
// 7, while a value up to and including M is taken as an id unchanged. InitHero uses the result.
void HeroUI::SetNeedShowHeroID(std::uint32_t heroid) {
    needShowHeroID = heroid <= CommonFunction::IdMultiplier ? heroid : heroid / CommonFunction::IdMultiplier;
}

HeroUI::~HeroUI() {
    if (Subscribed_) {
        // Gone while shown: leave the events it heard.
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &HeroUI::OnAwardVideo);
        if (PlayerData* player = Player()) {
            player->eventUpdateSkillLevel -= wh::Delegate(this, &HeroUI::OnSkillLevelChanged);
            player->eventUpdateEquip -= wh::Delegate(this, &HeroUI::OnEquipChanged);
            player->eventUpdateGold -= wh::Delegate(this, &HeroUI::OnGoldChanged);
            player->eventUpdateGem -= wh::Delegate(this, &HeroUI::OnGoldChanged);
        }
    }
    // OnClose leaves a delayed SendRedPoint behind, which must not fire on a destroyed screen.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &HeroUI::SendRedPoint));
}

// Returns 0 when the index is outside the list, for example before the first InitHero.
std::uint32_t HeroUI::ShownHeroID() const {
    if (curHeroIdx < 0 || curHeroIdx >= int(allHeroIdxList.size())) return 0;
    return allHeroIdxList[std::size_t(curHeroIdx)];
}

// Slots count from 1, so slot 1 is AllSlot[0]. Anything outside the range gives null.
SlotItem* HeroUI::Slot(int slot) const {
    if (slot < 1 || slot > int(AllSlot.size())) return nullptr;
    return AllSlot[std::size_t(slot - 1)].Get();
}

std::optional<std::vector<std::uint32_t>> HeroUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::REDPOINT_HERO, MessageID::UI_HEROHELP_UPDATE};
}

// The message content is not read: a message only triggers a redraw from the current data.
void HeroUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    if (msgID == MessageID::REDPOINT_HERO)
        UpdateRedPoint();
    else if (msgID == MessageID::UI_HEROHELP_UPDATE)
        UpdateHelpData();
}

void HeroUI::OnInitialize(wh::Transform& uiRoot) {
    HeroUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnBuyAD, wh::Delegate(this, &HeroUI::BtnEvnt_BtnBuyAD));
    BindingBtnEvent(Btn_BtnBuyGold, wh::Delegate(this, &HeroUI::BtnEvnt_BtnBuyGold));
    BindingBtnEvent(Btn_BtnBuyGem, wh::Delegate(this, &HeroUI::BtnEvnt_BtnBuyGem));
    BindingBtnEvent(Btn_BtnBuyClip, wh::Delegate(this, &HeroUI::BtnEvnt_BtnBuyClip));
    BindingBtnEvent(Btn_BtnUse, wh::Delegate(this, &HeroUI::BtnEvnt_BtnUse));
    BindingBtnEvent(Btn_BtnUndress, wh::Delegate(this, &HeroUI::BtnEvnt_BtnUndress));
    BindingBtnEvent(Btn_BtnOneKeyDress, wh::Delegate(this, &HeroUI::BtnEvnt_BtnOneKeyDress));
    BindingBtnEvent(Btn_BtnUpLevelAD, wh::Delegate(this, &HeroUI::BtnEvnt_BtnUpLevelAD));
    BindingBtnEvent(Btn_BtnUpLevelGold, wh::Delegate(this, &HeroUI::BtnEvnt_BtnUpLevelGold));
    BindingBtnEvent(Btn_BtnUpLevelGem, wh::Delegate(this, &HeroUI::BtnEvnt_BtnUpLevelGem));
    BindingBtnEvent(Btn_BtnLast, wh::Delegate(this, &HeroUI::BtnEvnt_BtnLast));
    BindingBtnEvent(Btn_BtnNext, wh::Delegate(this, &HeroUI::BtnEvnt_BtnNext));
    BindingBtnEvent(Btn_BtnChangeAction, wh::Delegate(this, &HeroUI::BtnEvnt_ChangeAction));
    if (wh::Toggle* t = Tog_ToggleHero.Get()) t->OnValueChanged += wh::Delegate(this, &HeroUI::TogEvent_Hero);
    if (wh::Toggle* t = Tog_ToggleHelp.Get()) t->OnValueChanged += wh::Delegate(this, &HeroUI::TogEvent_Help);

    // Slot numbers follow the child order in the prefab and match the 1-based slots of the hero's
    // record. Children without a SlotItem take no number, so slot, ornament, slot become 1 and 2.
    // Reordering the children would show pieces in the wrong slots.
    if (wh::SceneObject* equip = Gobj_Equip.Get()) {
        int slot = 0;
        for (wh::Transform* child : equip->GetTransform().Children())
            if (SlotItem* item = child ? child->GetObject().GetComponent<SlotItem>() : nullptr) {
                item->SlotIdx = ++slot;
                AllSlot.emplace_back(item);
            }
    }
    if (wh::SceneObject* help = Gobj_HelpParent.Get()) {
        std::uint32_t slot = 0;
        for (wh::Transform* child : help->GetTransform().Children())
            if (HeroHelpItem* item = child ? child->GetObject().GetComponent<HeroHelpItem>() : nullptr) {
                item->HelpIdx = ++slot;
                // A help cell reports its level-up here, so the screen can refresh the totals
                // along with the cells.
                item->HeroHelpLevelUpFunc = [this](std::uint32_t s) { OnHeroHelpLevelUp(s); };
                HelpItem.emplace_back(item);
            }
    }
    // Loaded once and reused for every level-up; if it is missing, LevelUp goes on without the
    // effect.
    if (ResourceManager* r = ResourceManager::Instance()) EffLevelUP = r->LoadEffectObj("P_levelup");
    // The template itself stays hidden. UpdateSkill clones it and activates each clone it uses.
    if (wh::SceneObject* tpl = Gobj_SkillItem.Get()) tpl->SetActive(false);
    // Texture builds the viewports if needed, so the image can be bound here, before the first
    // Open.
    if (HeroShowManager* show = HeroShowManager::Instance())
        if (wh::RawImage* image = RImg_HeroImg.Get()) image->SetRenderTexture(show->Texture(HeroShowType::Hero));
}

void HeroUI::OnShow(const wh::Args& /*paras*/) {
    ClearLevelUpEffect();
    // The remembered states of the ad buttons start again at hidden on each opening. UpdateBuyType
    // and UpdateLevelUpType then compare them with what is really shown.
    BtnStateUnlock = false;
    BtnStateLevelUp = false;
    if (PlayerData* player = Player()) {
        player->eventUpdateSkillLevel += wh::Delegate(this, &HeroUI::OnSkillLevelChanged);
        player->eventUpdateEquip += wh::Delegate(this, &HeroUI::OnEquipChanged);
        player->eventUpdateGold += wh::Delegate(this, &HeroUI::OnGoldChanged);
        player->eventUpdateGem += wh::Delegate(this, &HeroUI::OnGoldChanged);
    }
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &HeroUI::OnAwardVideo);
        Subscribed_ = true;
    }
    // The toggles are set without raising their change event, so TogEvent_Hero and TogEvent_Help
    // do not run and the two panels are switched by hand below.
    if (wh::Toggle* t = Tog_ToggleHero.Get()) t->SetIsOnWithoutNotify(true);
    if (wh::Toggle* t = Tog_ToggleHelp.Get()) t->SetIsOnWithoutNotify(false);
    SetActive(Gobj_ContentHero, true);
    SetActive(Gobj_ContentHelp, false);

    if (HeroShowManager* show = HeroShowManager::Instance()) show->Open(HeroShowType::Hero);
    // Each opening starts at the first hero, unless InitHero finds the one requested through
    // SetNeedShowHeroID.
    curHeroIdx = 0;
    InitHero();
    UpdateTipOneKeyDress();
    // Kept so that OnClose can tell whether the hero in use was changed on this screen.
    OldUseUID = Player() ? Player()->CurUseHeroUID() : 0;
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_HERO);
    UpdateHelpData();
    UpdateRedPoint();
}

void HeroUI::OnClose() {
    ClearLevelUpEffect();
    if (PlayerData* player = Player()) {
        player->eventUpdateSkillLevel -= wh::Delegate(this, &HeroUI::OnSkillLevelChanged);
        player->eventUpdateEquip -= wh::Delegate(this, &HeroUI::OnEquipChanged);
        player->eventUpdateGold -= wh::Delegate(this, &HeroUI::OnGoldChanged);
        player->eventUpdateGem -= wh::Delegate(this, &HeroUI::OnGoldChanged);
    }
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &HeroUI::OnAwardVideo);
        Subscribed_ = false;
    }
    // A closing ad button is reported only if it is visible at this moment, so this must come
    // before anything that would change the buttons.
    if (ShownOf(Btn_BtnUpLevelAD)) ReportAd(EADBtnState::Close, AwardAdType::heroLvUp);
    if (ShownOf(Btn_BtnBuyAD)) ReportAd(EADBtnState::Close, AwardAdType::heroUnlock);
    if (HeroShowManager* show = HeroShowManager::Instance()) show->Close(HeroShowType::Hero);
    // The menu scene is refreshed only when another hero was put in use; paging or levelling up
    // alone does not trigger it.
    if (Player() && Player()->CurUseHeroUID() != OldUseUID)
        if (WarExerciseSystem* menu = WarExerciseSystem::Existing()) menu->UpdateData();
    // The red-dot message is sent after a delay, and the timer may still be pending when the
    // screen is destroyed; the destructor removes it.
    Scheduler::Instance().AddTimer(RedPointDelay, false, wh::Delegate(this, &HeroUI::SendRedPoint));
}

void HeroUI::SendRedPoint() {
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_HERO);
}

void HeroUI::TogEvent_Hero(bool on) {
    SetActive(Gobj_ContentHero, on);
}

void HeroUI::TogEvent_Help(bool on) {
    SetActive(Gobj_ContentHelp, on);
    if (on) UpdateHelpData();
}

// Updates the help cells first, then the summary texts from the player's combined help attributes.
// Without a player the old texts stay.
void HeroUI::UpdateHelpData() {
    PlayerData* player = Player();
    if (!player) return;
    for (const auto& cell : HelpItem)
        if (HeroHelpItem* item = cell.Get()) item->UpdateData();
    const wh::AttributeData a = player->GetHeroHelpData();
    SetText(Txt_TextHelpCombat, Short(CommonFunction::CombatHeroHelp(a.Attack, a.Defense, a.HP)));
    SetText(Txt_TextHelpAttack, ConstText(132, Short(a.Attack)));
    SetText(Txt_TextHelpDefence, ConstText(132, Short(a.Defense)));
    SetText(Txt_TextHelpHP, ConstText(132, Short(a.HP)));
}

// Reached from a cell's callback and, for the ad slot, from OnAwardVideo. Texts change only if the
// level-up succeeded.
void HeroUI::OnHeroHelpLevelUp(std::uint32_t slot) {
    if (HeroHelpItem::LevelUpSlot(slot)) UpdateHelpData();
}

// ---------------------------------------------------------------- list

void HeroUI::InitHero() {
    // Builds the list in three passes: owned heroes, the next hero to unlock, then the heroes the
    // table lists. The first entry for an id wins, so an owned hero keeps its uid and is not
    // repeated with uid 0. With hero 5 owned, 7 next and 5, 7, 9 in the table, the list is 5, 7, 9
    // and only 5 has a uid.
    allHeroData.clear();
    allHeroIdxList.clear();
    const auto contains = [this](std::uint32_t id) {
        return std::find(allHeroIdxList.begin(), allHeroIdxList.end(), id) != allHeroIdxList.end();
    };
    const auto add = [&](std::uint32_t id, std::uint32_t uid) {
        if (contains(id)) return; // a second record of the same hero is not listed again
        // The two lists are parallel: the same index must mean the same hero in both, so they are
        // only filled together.
        allHeroData.emplace_back(id, uid);
        allHeroIdxList.push_back(id);
    };
    PlayerData* player = Player();
    if (player)
        for (const auto& [uid, hero] : player->GetHero())
            if (hero) add(hero->HeroID, uid);
    const auto& heroes = wh::ConfigManager::Instance().NPCData;
    if (heroes && player) {
        // The next hero is moved ahead of the table's other heroes unless it is unlocked through
        // the store.
        if (const wh::NPCData* next = heroes->GetNextUnlockHero(player->HeroCurUnlockID());
            next && wh::SpendTypeEnum(next->UnlockType) != wh::SpendTypeEnum::Store)
            add(next->ID, 0);
        for (const wh::NPCData* row : heroes->GetAllHeroInlist())
            if (row) add(row->ID, 0);
    }
    // A requested hero is selected once and the request is then cleared. If it is not in the list,
    // the request stays for the next InitHero.
    if (needShowHeroID != 0) {
        const auto it = std::find(allHeroIdxList.begin(), allHeroIdxList.end(), needShowHeroID);
        if (it != allHeroIdxList.end()) {
            curHeroIdx = int(it - allHeroIdxList.begin());
            needShowHeroID = 0;
        }
    }
    RefreshAll();
}

// The order matters. ShowHero sets baseData, fHeroData, isHad and the level row; UpdateSkill and
// UpdataEquipMsg build their sums from these; UpdateLevelMsg adds the sums up. It passes false
// because a difference between two heroes is no gain to announce.
void HeroUI::RefreshAll() {
    ShowHero();
    UpdateSkill();
    UpdataEquipMsg();
    UpdateLevelMsg(false);
}

void HeroUI::ShowHero() {
    const int count = int(allHeroIdxList.size());
    // The paging buttons change the index without a check and rely on this clamp: with three
    // heroes, 3 becomes 2 and -1 becomes 0. An empty list gives 0.
    curHeroIdx = std::clamp(curHeroIdx, 0, std::max(count - 1, 0));
    if (wh::Button* b = Btn_BtnLast.Get()) b->SetInteractable(curHeroIdx > 0);
    if (wh::Button* b = Btn_BtnNext.Get()) b->SetInteractable(curHeroIdx < count - 1);
    if (count == 0) {
        wh::Log::Error("HeroUI: no hero to show");
        return;
    }
    // Only a first value from the list. UpdatePrice replaces it with whether the player's record
    // was really found.
    isHad = allHeroData[std::size_t(curHeroIdx)].second != 0;
    UpdatePrice();
    // UpdatePrice leaves baseData null when the unit row is missing, and everything below reads
    // that row.
    if (!baseData) return;

    SetText(Txt_TextHeroName, baseData->Name());
    SetText(Txt_TextHeroTitleName, baseData->TitleName());
    const std::string typeSprite = wh::Format(HeroTypeSprite, baseData->EquipType);
    if (wh::Image* icon = Img_ImgHeroType.Get()) {
        if (ResourceManager* r = ResourceManager::Instance()) r->LoadSprite(typeSprite);
        icon->SetSprite(std::string(ResourceManager::ImagePrefix) + typeSprite);
    }
    // A negative equipment type is treated as 0, since the offset is added as an unsigned number.
    SetText(Txt_TextHeroType, ConstText(HeroTypeTextBase + std::uint32_t(std::max(baseData->EquipType, 0))));
    UpdateBuyType(isHad, UnlockType);
    const std::uint32_t inUse = Player() ? Player()->CurUseHeroID() : 0;
    // At most one of the two is visible: the button for an owned hero not in use, the mark for the
    // one in use. A hero not owned shows neither.
    SetActive(Btn_BtnUse, isHad && inUse != baseData->ID);
    SetActive(Gobj_BtnUsed, isHad && inUse == baseData->ID);
    UpdateLevelUpType(isHad, LevelUpSpendType);
    SetActive(Btn_BtnOneKeyDress, isHad);
    SetActive(Btn_BtnUndress, isHad);

    if (HeroShowManager* show = HeroShowManager::Instance()) {
        const glm::vec4 color = GroupColor::Instance() ? GroupColor::Instance()->GroupColor_Self() : glm::vec4(1.0f);
        // The returned object is kept for LevelUp, which places its effect next to this model.
        ObjCurShow = show->ShowHero(HeroShowType::Hero, baseData->ID, color, baseData->ShowActions);
    }
    if (wh::RawImage* image = RImg_HeroImg.Get()) {
        // One image serves all heroes, so the colour and material have to be restored for an owned
        // hero after one not owned was shown grey and half transparent.
        if (isHad) {
            image->Color = glm::vec4(1.0f);
            image->SharedMaterial = nullptr;
        } else {
            image->Color.w = 0.5f;
            image->SharedMaterial = CommonFunction::MAT_GRAY();
        }
    }
    UpdateTipOneKeyDress();
}

// ---------------------------------------------------------------- prices

void HeroUI::UpdatePrice() {
    // Loads the shown hero's state into the fields the rest of the screen reads: the player's
    // record, the unit row, the level row and the two kinds of payment. It must run again after
    // each change of hero, owner state or level, or later steps would work with old rows.
    if (curHeroIdx < 0 || curHeroIdx >= int(allHeroData.size())) return;
    const auto [heroId, uid] = allHeroData[std::size_t(curHeroIdx)];
    PlayerData* player = Player();
    // A hero with uid 0, or whose record cannot be found, counts as not owned. The unit row is
    // then looked up by the list's id instead of the record's.
    fHeroData = uid != 0 && player ? player->GetHero(uid) : nullptr;
    isHad = fHeroData != nullptr;
    baseData = CommonFunction::GetNPCData(isHad ? fHeroData->HeroID : heroId);
    if (!baseData) {
        wh::Log::Error("HeroUI: hero " + std::to_string(heroId) + " has no unit row");
        curHeroLevelData = nullptr;
        return;
    }
    // A hero not owned is read at level 1.
    curHeroLevelData = CommonFunction::GetNPCLevelData(baseData->ID, isHad ? fHeroData->Level : 1);
    // The screen carries on without a level row: HasNextLevel then returns false, which keeps
    // level-up closed, and the price passed on is 0.
    if (!curHeroLevelData)
        wh::Log::Error("HeroUI: hero " + std::to_string(baseData->ID) + " has no level row for level " +
                       std::to_string(isHad ? fHeroData->Level : 1) + "; it cannot level up");
    // Must follow both row lookups, because it derives the kinds of payment from them. The price
    // updates below depend on its result.
    UpdateSpendType();
    if (isHad) UpdateLevelUpPrice(curHeroLevelData ? curHeroLevelData->SpendNum : 0.0f, LevelUpSpendType);
    else UpdateBuyPrice(UnlockType, baseData->UnlockPropID);
}

// A missing row falls back to gold, so both fields have a defined value.
void HeroUI::UpdateSpendType() {
    UnlockType = baseData ? SpendKindInEffect(baseData->UnlockType) : wh::SpendTypeEnum::Gold;
    LevelUpSpendType = curHeroLevelData ? SpendKindInEffect(curHeroLevelData->SpendType) : wh::SpendTypeEnum::Gold;
}

// Shows at most one buy button, and none for an owned hero. A kind outside the four handled here
// also leaves all of them hidden.
void HeroUI::UpdateBuyType(bool had, wh::SpendTypeEnum kind) {
    using K = wh::SpendTypeEnum;
    SetActive(Btn_BtnBuyAD, !had && kind == K::AD);
    SetActive(Btn_BtnBuyGold, !had && kind == K::Gold);
    SetActive(Btn_BtnBuyGem, !had && kind == K::Gem);
    SetActive(Btn_BtnBuyClip, !had && kind == K::Prop);
    SetActive(Txt_TextUnlockLevel, !had);
    if (!had && baseData) SetText(Txt_TextUnlockLevel, baseData->UnlockDes());
    // Reads the button's visibility after it was set above, so the report matches what is on
    // screen.
    ReportAdVisibility(BtnStateUnlock, ShownOf(Btn_BtnBuyAD), AwardAdType::heroUnlock);
}

void HeroUI::UpdateBuyPrice(wh::SpendTypeEnum kind, std::uint32_t propId) {
    using K = wh::SpendTypeEnum;
    if (!baseData) return;
    const float price = baseData->UnlockPlay;
    const PlayerData* player = Player();
    // Kinds without a price label, such as an ad, keep this false and the text reference empty. No
    // buy dot appears for them.
    bool enough = false;
    wh::Ref<wh::Text> text;
    switch (kind) {
    case K::Prop:
        enough = player && float(player->GetPropNum(propId)) >= price;
        text = Txt_TextBuyPriceClip;
        break;
    case K::Gem:
        enough = player && player->GemNum() >= price;
        text = Txt_TextBuyPriceGem;
        break;
    case K::Gold:
        enough = player && player->GoldNum() >= price;
        text = Txt_TextBuyPriceGold;
        break;
    default:
        break;
    }
    SetText(text, Short(price), enough ? glm::vec4(1.0f) : wh::GlobalConst::ColorNoEnough);
    // The buy and level-up dots exclude each other: a hero is either still to be bought or already
    // owned. UpdateLevelUpPrice does the reverse.
    SetActive(Gobj_RedPoint_Buy, enough);
    SetActive(Gobj_RedPoint_LevelUp, false);
}

// Relies on the table giving a hero's levels consecutive ids: the row with id n is followed by n +
// 1. The id after the last level must stay unused, or the hero would seem to have one more level.
bool HeroUI::HasNextLevel() const {
    if (!curHeroLevelData) return false;
    const auto& levels = wh::ConfigManager::Instance().NPCLevelData;
    return levels && levels->GetData(curHeroLevelData->ID + 1) != nullptr;
}

void HeroUI::UpdateLevelUpType(bool had, wh::SpendTypeEnum kind) {
    using K = wh::SpendTypeEnum;
    // An owned hero without a next level shows the full mark instead of a price button, and a hero
    // not owned shows neither.
    const bool canLevel = had && HasNextLevel();
    SetActive(Btn_BtnUpLevelAD, canLevel && kind == K::AD);
    SetActive(Btn_BtnUpLevelGem, canLevel && kind == K::Gem);
    SetActive(Btn_BtnUpLevelGold, canLevel && kind == K::Gold);
    SetActive(Btn_BtnUpLevelFull, had && !canLevel);
    ReportAdVisibility(BtnStateLevelUp, ShownOf(Btn_BtnUpLevelAD), AwardAdType::heroLvUp);
}

void HeroUI::UpdateLevelUpPrice(float price, wh::SpendTypeEnum kind) {
    using K = wh::SpendTypeEnum;
    // Only gem and gold have a price label; with an ad the label is left as it was.
    if (kind == K::Gem || kind == K::Gold) {
        SetText(kind == K::Gem ? Txt_TextUpLevelGem : Txt_TextUpLevelGold, Short(price), PriceColor(kind, price));
    }
    SetActive(Gobj_RedPoint_LevelUp,
              (kind == K::Gem || kind == K::Gold) && HasEnough(kind, price) && isHad && HasNextLevel());
    SetActive(Gobj_RedPoint_Buy, false);
}

// ---------------------------------------------------------------- buying

bool HeroUI::CheckSoldierUnlock() {
    // Compares the player's grade with the one the hero requires and shows a hint naming that rank
    // when it is too low. A requirement of 3 stops a player of grade 2, while a negative one
    // counts as 0 and passes. Without a unit row or player it refuses without a hint.
    const PlayerData* player = Player();
    if (!baseData || !player) return false;
    if (player->GradeLevel() >= std::uint32_t(std::max(baseData->GradeLevel, 0))) return true;
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    const wh::RankData* rank = ranks ? ranks->GetData(std::uint32_t(baseData->GradeLevel)) : nullptr;
    CommonFunction::ShowHint(ConstText(GradeTooLowText, rank ? rank->Name() : std::string(), rank ? rank->Level : 0));
    return false;
}

// The condition for adding the shown hero: not yet owned, of the hero type, and either without a
// predecessor or with a predecessor equal to the player's current unlock id. Heroes with a PreID
// are thus unlocked in sequence.
bool HeroUI::CanAddShownHero() const {
    const PlayerData* player = Player();
    if (isHad || !baseData || !player) return false;
    if (baseData->NPCType != HeroNPCType) return false;
    return baseData->PreID == 0 || baseData->PreID == player->HeroCurUnlockID();
}

void HeroUI::BtnEvnt_BtnBuyGold() {
    if (!CheckSoldierUnlock() || !CanAddShownHero()) return;
    // HeroBuy is passed as the step that follows payment, so the hero is not added directly here.
    PayThen(wh::SpendTypeEnum::Gold, true, baseData->UnlockPlay, [this] { HeroBuy(); });
}

void HeroUI::BtnEvnt_BtnBuyGem() {
    if (!CheckSoldierUnlock() || !CanAddShownHero()) return;
    PayThen(wh::SpendTypeEnum::Gem, true, baseData->UnlockPlay, [this] { HeroBuy(); });
}

void HeroUI::BtnEvnt_BtnBuyClip() {
    if (!CheckSoldierUnlock() || !CanAddShownHero()) return;
    // The step object lives to the end of the function, so it spans both the spending of the props
    // and the adding of the hero.
    SaveStep step;
    // The price is cut to a whole number of props. HeroBuy runs only if UseProp reports success.
    if (Player()->UseProp(baseData->UnlockPropID, int(baseData->UnlockPlay))) HeroBuy();
}

// Only starts the video. The hero is added in OnAwardVideo when the award for this placement
// arrives.
void HeroUI::BtnEvnt_BtnBuyAD() {
    if (!CheckSoldierUnlock() || !CanAddShownHero()) return;
    ReportAd(EADBtnState::Click, AwardAdType::heroUnlock);
    PlayAwardVideo(PlacementUnlock);
}

void HeroUI::HeroBuy() {
    // Checked again because an ad award arrives later, when the shown hero or its state may differ
    // from the moment of the tap.
    if (!CanAddShownHero()) return;
    if (Player()->AddHero(baseData->ID, baseData->PreID)) Player()->SaveHeroData();
    // The list is rebuilt because the new hero now has a uid and belongs to the owned part. This
    // also redraws the screen.
    InitHero();
}

// ---------------------------------------------------------------- level-up

void HeroUI::BtnEvnt_BtnUpLevelGold() {
    // HasNextLevel also guarantees that curHeroLevelData is not null, which the price below needs.
    if (!isHad || !HasNextLevel()) return;
    // The second argument tells PayThen whether gold is the payment kind in effect for this level.
    PayThen(wh::SpendTypeEnum::Gold, LevelUpSpendType == wh::SpendTypeEnum::Gold, curHeroLevelData->SpendNum,
            [this] { LevelUp(); });
}

void HeroUI::BtnEvnt_BtnUpLevelGem() {
    if (!isHad || !HasNextLevel()) return;
    PayThen(wh::SpendTypeEnum::Gem, LevelUpSpendType == wh::SpendTypeEnum::Gem, curHeroLevelData->SpendNum,
            [this] { LevelUp(); });
}

// Starts the video only; LevelUp follows from OnAwardVideo.
void HeroUI::BtnEvnt_BtnUpLevelAD() {
    if (!isHad || !HasNextLevel()) return;
    ReportAd(EADBtnState::Click, AwardAdType::heroLvUp);
    PlayAwardVideo(PlacementLevelUp);
}

void HeroUI::LevelUp() {
    // Checked again for every way in, including a video award that arrives after the player has
    // paged to another hero.
    if (!isHad || !fHeroData || !HasNextLevel()) return;
    LevelUpFeedback();
    if (EffLevelUP)
        if (wh::SceneObject* model = ObjCurShow.Get())
            if (GamePools* pools = GamePools::Instance())
                if (wh::SceneObject* fx = pools->Spawn(EffLevelUP, model->GetTransform().Parent())) {
                    // The effect was spawned under the model's parent, so ShowEffect can copy the
                    // model's local scale to it directly.
                    if (HeroShowManager* show = HeroShowManager::Instance())
                        show->ShowEffect(HeroShowType::Hero, *fx);
                    // Remembered so that ClearLevelUpEffect can return it to the pool when the
                    // screen opens or closes.
                    curShowingEffLevelUp.emplace_back(fx);
                }
    Player()->LevelUpHero(fHeroData->UID);
    // Reloads the level row for the new level. Skills follow because their unlocking depends on
    // the hero's level, and the stats come last to compare old and new. The equipment sums are
    // kept, as they depend on slot levels.
    ShowHero();
    UpdateSkill();
    UpdateLevelMsg(true);
    NextGuideIdx(3);
}

void HeroUI::ClearLevelUpEffect() {
    GamePools* pools = GamePools::Instance();
    for (const auto& fx : curShowingEffLevelUp)
        if (wh::SceneObject* o = fx.Get(); o && o->ActiveSelf() && pools) pools->Despawn(*o);
    curShowingEffLevelUp.clear();
}

// Routes a finished video by its placement name to the same methods that follow a payment. Names
// not listed are ignored.
void HeroUI::OnAwardVideo(std::string placement) {
    if (placement == PlacementLevelUp) {
        LevelUp();
    } else if (placement == PlacementUnlock) {
        HeroBuy();
    } else if (placement == PlacementHelpSlot) {
        OnHeroHelpLevelUp(HeroHelpItem::ADLevelUpSlot);
    }
}

// ---------------------------------------------------------------- stats

void HeroUI::UpdateLevelMsg(bool needTip) {
    // Computes the hero's attributes and combat from the level row plus the sums left by
    // UpdataEquipMsg and UpdateSkill, so those must be current. The previous results are kept in
    // oldAtt and oldCombat, and with needTip the differences are shown as a gain.
    if (!isHad || !fHeroData || !curHeroLevelData) {
        // A hero not owned, or one whose level row is missing, shows no numbers.
        SetText(Txt_TextLevel, ConstText(std::uint32_t(NotOwnedTexts[0])));
        SetText(Txt_TextHP, ConstText(std::uint32_t(NotOwnedTexts[1])));
        SetText(Txt_TextDefence, ConstText(std::uint32_t(NotOwnedTexts[2])));
        SetText(Txt_TextAttack, ConstText(std::uint32_t(NotOwnedTexts[3])));
        SetText(Txt_TextCombat, ConstText(std::uint32_t(NotOwnedTexts[4])));
        return;
    }
    const wh::NPCLevelData& row = *curHeroLevelData;
    const int baseCombat = CommonFunction::CombatNPC(row.Attack, row.Defence, row.HP, fHeroData->Level);
    SetText(Txt_TextLevel, ConstText(LevelText, fHeroData->Level));
    // The old value is taken before the new one is computed. On the very first run there is none,
    // so oldAtt is set equal to curAtt below and the attribute difference is zero.
    if (hasCurAtt) oldAtt = curAtt;
    // Flat values are added first, then the two rates, in thousandths, are summed and applied
    // once. Base 100, equipment 20, skill 30 with rates 50 and 100 give 150 * 1.15 = 172.5.
    const auto total = [](float base, float equip, float skill, float skillRate, float equipRate) {
        return (base + equip + skill) * (1.0f + skillRate / 1000.0f + equipRate / 1000.0f);
    };
    curAtt = wh::AttributeData(
        total(float(row.Attack), curEquipAtt.Attack, curSkillAtt.Attack, curSkillAtt.AttackAdd, curEquipAtt.AttackAdd),
        total(float(row.Defence), curEquipAtt.Defense, curSkillAtt.Defense, curSkillAtt.DefenseAdd,
              curEquipAtt.DefenseAdd),
        total(float(row.HP), curEquipAtt.HP, curSkillAtt.HP, curSkillAtt.HPAdd, curEquipAtt.HPAdd), 0, 0, 0);
    if (!hasCurAtt) oldAtt = curAtt;
    hasCurAtt = true;
    SetText(Txt_TextHP, Short(curAtt.HP));
    SetText(Txt_TextDefence, Short(curAtt.Defense));
    SetText(Txt_TextAttack, Short(curAtt.Attack));
    // Must come before curCombat is overwritten, or the tip would always show a difference of
    // zero.
    oldCombat = curCombat;
    curCombat = EquipCombat + float(baseCombat) + SkillCombat;
    // The task receives whole combat points: 1520.8 is passed as 1520.
    if (TaskManager* tasks = TaskManager::Instance()) tasks->UpdateTaskType(int(ETaskType::HeroCombat), int(curCombat));
    SetText(Txt_TextCombat, Short(curCombat));
    if (needTip)
        UIManager::Instance().ShowGameUI("AttributeUpUI", wh::Args::Of(curCombat - oldCombat, curAtt - oldAtt));
}

// ---------------------------------------------------------------- equipment

void HeroUI::UpdataEquipMsg() {
    // Recomputes the equipment sums from zero and fills the slot cells on the way. Starting from
    // zero lets it be called repeatedly without counting a piece twice.
    EquipCombat = 0;
    curEquipAtt = {};
    const int equipType = baseData ? baseData->EquipType : 0;
    for (const auto& ref : AllSlot) {
        SlotItem* slot = ref.Get();
        if (!slot) continue;
        if (!isHad || !fHeroData) {
            // A hero not owned has empty slots, but the equipment type is still passed on to the
            // cell.
            slot->SetValue(0, equipType, 0);
            continue;
        }
        slot->SetValue(fHeroData->GetEquipUid(slot->SlotIdx), equipType, fHeroData->UID);
        // Read only after SetValue, which has just been given this slot's piece. An empty slot
        // adds nothing.
        const auto& piece = slot->mEquipData;
        if (!piece) continue;
        const std::uint32_t slotLevel = fHeroData->GetSlotLevel(slot->SlotIdx);
        EquipCombat += piece->GetCombat(slotLevel);
        const wh::EquipDegreeData* degree = piece->DegreeData();
        // Without a degree row the piece still counts towards combat, added above, but gives no
        // attributes.
        if (!degree) continue;
        const wh::EquipLevelData* level =
            CommonFunction::GetEquipLevelData(degree->LevelType, int(slotLevel), degree->ColorType, degree->StarNum);
        wh::AttributeData add(float(degree->Attack), float(degree->Defense), float(degree->HP),
                              float(degree->AttackAdd), float(degree->DefenseAdd), float(degree->HPAdd));
        // The level row is optional and comes on top of the degree row: attack 40 from the degree
        // and 15 from the level add up to 55.
        if (level)
            add = add + wh::AttributeData(float(level->Attack), float(level->Defense), float(level->HP),
                                          float(level->AttackAdd), float(level->DefenseAdd), float(level->HPAdd));
        curEquipAtt = curEquipAtt + add;
    }
}

// The sums are renewed first, then the texts with a tip, and the dots last, since they read the
// pieces now held by the slots.
void HeroUI::OnEquipChanged() {
    UpdataEquipMsg();
    UpdateLevelMsg(true);
    UpdateRedPoint();
    UpdateTipOneKeyDress();
}

// The equipment sums stay valid here, so only the skill sums are rebuilt before the totals.
void HeroUI::OnSkillLevelChanged() {
    UpdateSkill();
    UpdateLevelMsg(true);
}

void HeroUI::BtnEvnt_BtnOneKeyDress() {
    if (!isHad || !fHeroData || !baseData) return;
    PlayerData& player = *Player();
    std::vector<std::uint32_t> uids;
    // Looks for a better piece slot by slot and collects the uids, so that all of them are put on
    // in one call.
    for (int slot = 1; slot <= FHeroData::SlotCount; ++slot) {
        // The level belongs to the slot, not to the piece, so the worn piece and the candidate are
        // compared at the same level.
        const std::uint32_t slotLevel = fHeroData->GetSlotLevel(slot);
        // An empty slot counts as 0, so any candidate with positive combat is taken.
        float current = 0;
        if (auto worn = player.GetEquipByUID(fHeroData->GetEquipUid(slot))) current = worn->GetCombat(slotLevel);
        auto candidate = player.GetBaseEquip(baseData->EquipType, slot, fHeroData->Level, slotLevel);
        // Strictly better only: with 120 worn, a candidate of 120 is left alone and one of 121 is
        // taken.
        if (candidate && current < candidate->GetCombat(slotLevel)) uids.push_back(candidate->UID);
    }
    if (uids.empty()) {
        CommonFunction::ShowHint(ConstText(NoBetterEquipText));
        UpdataEquipMsg();
        UpdateLevelMsg(true);
        UpdateTipOneKeyDress();
        return;
    }
    player.UseEquip(uids, fHeroData->UID); // a batch raises no change event
    NextGuideIdx(3);
    if (RedPointManager* red = RedPointManager::Instance()) red->UpdateHero();
    // Since no event calls OnEquipChanged, its redraw is done here, again with the sums before the
    // totals.
    UpdataEquipMsg();
    UpdateLevelMsg(true);
    UpdateTipOneKeyDress();
}

void HeroUI::BtnEvnt_BtnUndress() {
    if (!isHad || !fHeroData) return;
    Player()->UnloadEquipAll(fHeroData->UID);
    // The record has changed, so the slots and sums are read again before the totals and the tip.
    UpdataEquipMsg();
    UpdateLevelMsg(true);
    UpdateTipOneKeyDress();
    if (RedPointManager* red = RedPointManager::Instance()) red->UpdateHero();
}

void HeroUI::BtnEvnt_BtnUse() {
    if (!isHad || !fHeroData) return;
    Player()->SetCurUseHeroUID(fHeroData->UID);
    // Redraws the hero so that the use button gives way to the mark. OnClose later notices the new
    // uid and refreshes the menu scene.
    ShowHero();
}

// Stops at the first slot with a better piece. The player is used without a check, because
// fHeroData exists only if there was a player.
bool HeroUI::HaveBastEquip() const {
    if (!fHeroData || !baseData) return false;
    const PlayerData* player = Player();
    for (int slot = 1; slot <= FHeroData::SlotCount; ++slot)
        if (player->HaveBestEquip(baseData->EquipType, slot, fHeroData->GetEquipUid(slot), fHeroData->Level,
                                  fHeroData->GetSlotLevel(slot)))
            return true;
    return false;
}

void HeroUI::UpdateTipOneKeyDress() {
    SetActive(Gobj_BtnOneKeyDress_TipOneKeyDress, isHad && HaveBastEquip());
}

// ---------------------------------------------------------------- skills

void HeroUI::UpdateSkill() {
    // Fills one cell for each listed skill and sums up combat and attributes for UpdateLevelMsg.
    // Cells are reused between heroes and new ones are cloned only when there are too few.
    SkillCombat = 0;
    curSkillAtt = {};
    std::size_t used = 0;
    const auto& skills = wh::ConfigManager::Instance().SkillData;
    if (baseData && skills) {
        for (std::uint32_t id : baseData->Skills) {
            const wh::SkillData* row = skills->GetData(id);
            // Skills without a row and general attacks get no cell, so a cell's position need not
            // match the index in the hero's skill list.
            if (!row || row->isGeneralAttack == 1) continue;
            if (used >= SkillItems.size()) {
                wh::SceneObject* tpl = Gobj_SkillItem.Get();
                wh::SceneObject* parent = Gobj_AllSkillParent.Get();
                // Without a template or a parent no further cell can be made, so the rest of the
                // skills is left out.
                if (!tpl || !parent) break;
                wh::SceneObject* cell = wh::Instantiate(*tpl, &parent->GetTransform());
                if (!cell) break;
                SkillItems.emplace_back(cell->GetOrAddComponent<HeroSkillItem>());
            }
            HeroSkillItem* cell = SkillItems[used++].Get();
            if (!cell) continue;
            cell->GetObject().SetActive(true);
            if (isHad && fHeroData) {
                SkillCombat += cell->SetValue(id, fHeroData->Level, fHeroData->UID);
                // The level comes from the cell, so SetValue must have run first. Only skills of
                // Type 2 add attributes; the others count through their combat value alone.
                if (row->Type == 2) curSkillAtt = curSkillAtt + cell->AttributeValue(std::uint32_t(cell->curSkillLevel));
            } else {
                // Zero for level and uid makes the cell show the skill as locked, and it adds
                // nothing to the sums.
                cell->SetValue(id, 0, 0);
            }
        }
    }
    // Hides cells left from a hero with more skills: after four skills, a hero with two leaves
    // cells 2 and 3 inactive.
    for (std::size_t i = used; i < SkillItems.size(); ++i)
        if (HeroSkillItem* cell = SkillItems[i].Get()) cell->GetObject().SetActive(false);
}

// ---------------------------------------------------------------- paging and dots

void HeroUI::BtnEvnt_BtnLast() {
    // May go below the range; ShowHero, the first step of RefreshAll, clamps it. The dots are
    // updated afterwards because they depend on the final index.
    --curHeroIdx;
    RefreshAll();
    UpdateRedPoint();
}

void HeroUI::BtnEvnt_BtnNext() {
    ++curHeroIdx;
    RefreshAll();
    UpdateRedPoint();
}

void HeroUI::BtnEvnt_ChangeAction() {
    if (HeroShowManager* show = HeroShowManager::Instance()) show->ChangeAction(HeroShowType::Hero);
}

// Sets the dots on the arrows, slots and skills from the red-dot manager's tips. It reads the
// index, the slot pieces and the skill cells, so it must run after they have been refreshed.
void HeroUI::UpdateRedPoint() {
    RedPointManager* red = RedPointManager::Instance();
    if (!red) return;
    const auto tipAt = [&](std::size_t i) {
        const std::uint32_t uid = allHeroData[i].second;
        return uid != 0 && red->TipHeroUIDs.Contains(uid);
    };
    // The right arrow also announces a hero that can be unlocked, since heroes not owned come
    // after the owned ones in the list.
    bool left = false, right = red->HeroLevelUpState_Unlock;
    // With three owned heroes, index 1 shown and a tip on entry 0 only, the left arrow gets a dot.
    // The shown hero itself counts for neither side.
    for (std::size_t i = 0; i < allHeroData.size(); ++i) {
        if (int(i) < curHeroIdx && tipAt(i)) left = true;
        if (int(i) > curHeroIdx && tipAt(i)) right = true;
    }
    // An arrow that cannot be pressed gets no dot, even if the unlock state asks for one at the
    // end of the list.
    SetActive(Gobj_BtnLast_RedPoint_Left, left && Btn_BtnLast.Get() && Btn_BtnLast->Interactable());
    SetActive(Gobj_BtnNext_RedPoint_Right, right && Btn_BtnNext.Get() && Btn_BtnNext->Interactable());
    // Null for a hero that is not owned or has no tip, which clears every slot and skill dot
    // below.
    const HeroTip* tip = isHad && fHeroData ? red->TipHeroUIDs.Find(fHeroData->UID) : nullptr;
    for (const auto& ref : AllSlot)
        if (SlotItem* slot = ref.Get()) {
            const bool listed = tip && std::find(tip->EquipSolt.begin(), tip->EquipSolt.end(), slot->SlotIdx) !=
                                           tip->EquipSolt.end();
            // A slot is marked when its worn piece is listed in the tip or when a better piece is
            // available, so an empty slot can be marked only for the second reason.
            slot->SetRedPoint(tip && ((slot->mEquipData && listed) || slot->HaveBestEquip()));
        }
    for (const auto& ref : SkillItems)
        if (HeroSkillItem* cell = ref.Get())
            cell->SetRedPoint(tip && std::find(tip->SkillIds.begin(), tip->SkillIds.end(), cell->SkillID) !=
                                         tip->SkillIds.end());
}

} // namespace game
