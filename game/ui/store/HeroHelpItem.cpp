/*
 * Drives the assist slots: a slot cell shows a slot's level, bonus, price and hero, and a chooser
 * assigns a hero to it. Levels and prices come from the help table by slot and level, the slot
 * records from the player's helpData. A level-up is paid in the cell and then handed to
 * HeroHelpLevelUpFunc; LevelUpSlot raises and saves the record. In the chooser each row offers one
 * of use, replace or unload, and all three finish in Done, which saves, notifies and closes.
 */
#include "game/ui/store/HeroHelpItem.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/store/PriceTypeItem.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

namespace {

// The table key is the slot times IdMultiplier plus the level, so slot 2 at level 3 is found under
// 2 * IdMultiplier + 3. A negative level is turned away first, because the unsigned cast would
// make it a huge number. The result is null when there is no table or no such row.
const wh::HeroHelpData* HelpRow(std::uint32_t slot, std::int32_t level) {
    const auto& table = wh::ConfigManager::Instance().HeroHelpData;
    return table && level >= 0
               ? table->GetData(slot * CommonFunction::IdMultiplier + static_cast<std::uint32_t>(level))
               : nullptr;
}

void SetText(const wh::Ref<wh::Text>& text, const std::string& value) {
    if (wh::Text* t = text.Get()) t->SetText(value);
}

} // namespace

// ---- the slot cell ---------------------------------------------------------------------

std::string HeroHelpItem::Percent(int helpAdd) {
    // The bonus is held in hundredths of a percent: 1250 gives 12.50% and 5 gives 0.05%. The
    // doubled percent sign prints a single one.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f%%", static_cast<double>(helpAdd) / 100.0);
    return buffer;
}

// Null means the slot is at its last level; the callers use this as their test for the maximum.
const wh::HeroHelpData* HeroHelpItem::NextRow(const FHeroHelpData& slot) {
    return HelpRow(slot.SlotID, slot.SlotLv + 1);
}

// Raises the level and saves, but takes no payment; that is settled by the caller. Returns false,
// with nothing changed, when there is no player data or no next level.
bool HeroHelpItem::LevelUpSlot(std::uint32_t slot) {
    PlayerData* player = PlayerData::Existing();
    if (!player || !player->helpData) return false;
    FHeroHelpData& record = player->helpData->GetDataBySlot(slot);
    if (!NextRow(record)) {
        wh::Log::Warning("assist slot " + std::to_string(slot) + " is at its last level");
        return false;
    }
    player->helpData->LevelUp(slot);
    player->SaveHelpData();
    return true;
}

void HeroHelpItem::Bind() {
    // Bind can be reached more than once, and a second pass would add the click handlers again, so
    // one press would pay twice.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    Obj_Lock = store::Child(root, "Lock");
    Obj_Null = store::Child(root, "Null");
    Obj_Have = store::Child(root, "Have");
    propItem = store::ChildComponent<PropItem>(root, "PropItem");
    TextCurValue = store::ChildComponent<wh::Text>(root, "TextCurValue");
    TextNextValue = store::ChildComponent<wh::Text>(root, "TextNextValue");
    TextTipState = store::ChildComponent<wh::Text>(root, "TextTipState");
    TextSlotLevel = store::ChildComponent<wh::Text>(root, "TextSlotLevel");
    price = store::ChildComponent<PriceTypeItem>(root, "Price");
    BtnLevelUp = store::ChildComponent<wh::Button>(root, "BtnLevelUp");
    ImgLevelUp = store::ChildComponent<wh::Image>(root, "BtnLevelUp");
    TextLevelUp = store::ChildComponent<wh::Text>(root, "BtnLevelUp/TextLevelUp");
    BtnChooseHero = store::ChildComponent<wh::Button>(root, "BtnChooseHero");
    if (wh::Button* b = BtnLevelUp.Get()) b->OnClick += wh::Delegate(this, &HeroHelpItem::BtnEvent_LevelUp);
    if (wh::Button* b = BtnChooseHero.Get())
        b->OnClick += wh::Delegate(this, &HeroHelpItem::BtnEvent_ChooseHero);
}

// Redraws the whole cell from the player's record. Call it after the slot's level or hero, the
// player's currency or the grade has changed, since the click handler works from the heroHelpData
// and curHelpData stored here.
void HeroHelpItem::UpdateData() {
    Bind();
    PlayerData* player = PlayerData::Existing();
    if (!player || !player->helpData) return;
    heroHelpData = player->helpData->GetDataBySlot(HelpIdx);
    // NextRow builds its table key from SlotID, so the id has to be set before it is called.
    heroHelpData.SlotID = HelpIdx;
    // The row of the current level carries the price and grade needed to leave that level; the
    // next row is read for its bonus and to know whether it exists. At level 1 the price comes
    // from row 1 and the next value from row 2.
    curHelpData = HelpRow(HelpIdx, heroHelpData.SlotLv);
    const wh::HeroHelpData* next = NextRow(heroHelpData);
    const int level = heroHelpData.SlotLv;
    // Level 0 means locked. From level 1 a hero can be chosen, and a HeroUID of 0 marks the slot
    // as empty.
    store::SetActive(Obj_Lock, level == 0);
    store::SetActive(BtnChooseHero, level >= 1);
    store::SetActive(Obj_Null, level >= 1 && heroHelpData.HeroUID == 0);
    store::SetActive(Obj_Have, heroHelpData.HeroUID != 0);
    if (heroHelpData.HeroUID != 0)
        if (FHeroData* hero = player->GetHero(heroHelpData.HeroUID))
            if (const wh::NPCData* npc = CommonFunction::GetHeroData(hero->HeroID); npc && propItem.Get())
                propItem.Get()->SetValue(npc->Icon, 100, 0);
    SetText(TextSlotLevel, std::to_string(level));
    const wh::SpendTypeEnum kind = curHelpData ? curHelpData->mSpendType : wh::SpendTypeEnum::Gold;
    const int cost = curHelpData ? curHelpData->SpendNum : 0;
    canbuy = curHelpData && CommonFunction::CanBuy(kind, static_cast<float>(cost), 0);
    // The last level has nothing to buy: no price and no level-up.
    store::SetActive(price, next != nullptr);
    store::SetActive(BtnLevelUp, next != nullptr);
    if (PriceTypeItem* p = price.Get(); p && next) p->SetValue(kind, cost, canbuy);
    // Needs both enough currency and the required grade. It changes only the look of the button,
    // which still takes presses so that BtnEvent_LevelUp can tell the player what is lacking.
    const bool usable =
        canbuy && curHelpData && player->GradeLevel() >= static_cast<std::uint32_t>(curHelpData->UnlockGrade);
    if (wh::Image* img = ImgLevelUp.Get()) {
        // With no sprite name set for this state, the button is tinted instead: green when usable,
        // grey when not.
        if (const std::string& sprite = usable ? SprTure : SprFalse; !sprite.empty()) {
            if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(sprite);
            img->SetSprite(std::string(ResourceManager::ImagePrefix) + sprite);
        } else {
            img->Color = usable ? glm::vec4(0.25f, 0.68f, 0.35f, 1.0f) : glm::vec4(0.42f, 0.45f, 0.5f, 1.0f);
        }
    }
    SetText(TextCurValue, Percent(curHelpData ? curHelpData->HelpAdd : 0));
    // At the last level there is no next bonus, so the maximum text takes its place.
    SetText(TextNextValue, next ? Percent(next->HelpAdd) : CommonFunction::GetConstString(MaxText));
    SetText(TextLevelUp, CommonFunction::GetConstString(level == 0 ? UnlockText : LevelUpText));
    // A locked slot names the grade that opens it; an open one says whether it is empty or in use.
    if (level == 0)
        SetText(TextTipState, wh::Format(CommonFunction::GetConstString(LockedTipText),
                                         curHelpData ? curHelpData->UnlockGrade : 0));
    else
        SetText(TextTipState,
                CommonFunction::GetConstString(heroHelpData.HeroUID == 0 ? EmptyText : InUseText));
}

// Checks run in order: last level, grade, then currency, and the first that fails ends the press
// before anything is spent. With both grade and currency too low, the player sees the grade hint.
void HeroHelpItem::BtnEvent_LevelUp() {
    PlayerData* player = PlayerData::Existing();
    if (!player || !curHelpData) return;
    if (!NextRow(heroHelpData)) return; // the last level: nothing to pay for
    if (player->GradeLevel() < static_cast<std::uint32_t>(curHelpData->UnlockGrade)) {
        CommonFunction::ShowHint(CommonFunction::GetConstString(GradeLowText));
        return;
    }
    const wh::SpendTypeEnum kind = curHelpData->mSpendType;
    if (!CommonFunction::CanBuy(kind, static_cast<float>(curHelpData->SpendNum), 0)) {
        CommonFunction::TipNoEnough(kind);
        CommonFunction::ShowReplenishUI(kind);
        return;
    }
    // The price and the level it buys reach the disk together.
    SaveStep step;
    switch (kind) {
    case wh::SpendTypeEnum::Gem:
        // The cost is passed as a negative change. The step declared above is still open when the
        // level-up callback runs, so the payment and the callback's saves belong to the same step.
        player->UpdateGemNum(-curHelpData->SpendNum, false);
        break;
    case wh::SpendTypeEnum::Gold:
        player->UpdateGold(-curHelpData->SpendNum, false);
        break;
    case wh::SpendTypeEnum::AD:
        // An ad does not level the slot here. The slot number is stored before the video starts,
        // so that whoever handles the reward knows which slot it was for, and the return skips the
        // immediate level-up.
        ADLevelUpSlot = HelpIdx;
        if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(AdPlacement);
        return;
    default:
        return;
    }
    if (HeroHelpLevelUpFunc)
        HeroHelpLevelUpFunc(HelpIdx);
    else
        wh::Log::Error("assist slot " + std::to_string(HelpIdx) + ": paid, but no screen levels it");
}

void HeroHelpItem::BtnEvent_ChooseHero() {
    // The chooser reads the slot back as a uint32 from argument 0, so the type passed here has to
    // match.
    UIManager::Instance().ShowGameUI(HelpChooseHeroUI::NAME, wh::Args::Of(HelpIdx));
}

// ---- the chooser's rows -----------------------------------------------------------

void HelpChooseHeroItem::Bind() {
    // Guards against a second set of click handlers, as in the slot cell.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    propItem = store::ChildComponent<PropItem>(root, "PropItem");
    TextName = store::ChildComponent<wh::Text>(root, "TextName");
    TextLevel = store::ChildComponent<wh::Text>(root, "TextLevel");
    TextHp = store::ChildComponent<wh::Text>(root, "TextHp");
    TextAttack = store::ChildComponent<wh::Text>(root, "TextAttack");
    TextDefence = store::ChildComponent<wh::Text>(root, "TextDefence");
    BtnUse = store::ChildComponent<wh::Button>(root, "BtnUse");
    BtnUnload = store::ChildComponent<wh::Button>(root, "BtnUnload");
    BtnReplace = store::ChildComponent<wh::Button>(root, "BtnReplace");
    if (wh::Button* b = BtnUse.Get()) b->OnClick += wh::Delegate(this, &HelpChooseHeroItem::BtnEvent_Use);
    if (wh::Button* b = BtnUnload.Get())
        b->OnClick += wh::Delegate(this, &HelpChooseHeroItem::BtnEvent_Unload);
    if (wh::Button* b = BtnReplace.Get())
        b->OnClick += wh::Delegate(this, &HelpChooseHeroItem::BtnEvent_Replace);
}

std::uint32_t HelpChooseHeroItem::HeroUID() const {
    return fHeroData ? fHeroData->UID : 0;
}

// Keeps a pointer to the record, not a copy, so the hero must stay alive while the row can be
// pressed. The pointer and slot are stored before the config lookup; if that fails, the texts keep
// what they showed before.
void HelpChooseHeroItem::SetValue(FHeroData& record, std::uint32_t slot) {
    Bind();
    fHeroData = &record;
    SlotIdx = slot;
    npcData = CommonFunction::GetHeroData(record.HeroID);
    if (!npcData) return;
    if (PropItem* cell = propItem.Get()) cell->SetValue(npcData->Icon, 100, 0);
    SetText(TextName, npcData->Name());
    SetText(TextLevel, wh::Format(CommonFunction::GetConstString(PropItem::LevelText), record.Level));
    attData = CommonFunction::HeroAttribute(record, *npcData);
    SetText(TextHp, wh::FloatExtension::ToShortFormat(attData.HP));
    SetText(TextAttack, wh::FloatExtension::ToShortFormat(attData.Attack));
    SetText(TextDefence, wh::FloatExtension::ToShortFormat(attData.Defense));
}

// Exactly one button results. For slot 1: a hero already in slot 1 gets Unload; a hero in slot 2
// gets Replace; a free hero gets Replace if slot 1 is taken and Use if it is empty. Run it after
// SetValue, which supplies the hero and the slot.
void HelpChooseHeroItem::UpdateBtnState() {
    PlayerData* player = PlayerData::Existing();
    if (!player || !player->helpData || !fHeroData) return;
    const FHeroHelpData& cur = player->helpData->GetDataBySlot(SlotIdx);
    const FHeroHelpData* holder = player->helpData->GetHeroSlot(fHeroData->UID);
    const bool here = holder && holder->SlotID == SlotIdx;
    const bool elsewhere = holder && !here;
    store::SetActive(BtnUnload, here);
    store::SetActive(BtnReplace, elsewhere || (!holder && cur.HeroUID != 0));
    store::SetActive(BtnUse, !holder && cur.HeroUID == 0);
}

void HelpChooseHeroItem::BtnEvent_Use() {
    PlayerData* player = PlayerData::Existing();
    if (!player || !player->helpData || !fHeroData) return;
    player->helpData->UseHero(SlotIdx, fHeroData->UID);
    Done();
}

// Covers both replace cases: putting a free hero in place of the current one, and moving a hero
// over from another slot.
void HelpChooseHeroItem::BtnEvent_Replace() {
    PlayerData* player = PlayerData::Existing();
    if (!player || !player->helpData || !fHeroData) return;
    const FHeroHelpData* holder = player->helpData->GetHeroSlot(fHeroData->UID);
    // The old slot is noted before the assignment, because afterwards the hero is also in the new
    // one and the lookup could return that. Moving a hero from slot 2 to slot 1 gives from = 2,
    // fills slot 1 and then clears slot 2; 0 means there is nothing to clear.
    const std::uint32_t from = holder && holder->SlotID != SlotIdx ? holder->SlotID : 0;
    player->helpData->UseHero(SlotIdx, fHeroData->UID);
    if (from) player->helpData->UseHero(from, 0);
    Done();
}

void HelpChooseHeroItem::BtnEvent_Unload() {
    PlayerData* player = PlayerData::Existing();
    if (!player || !player->helpData) return;
    // Hero id 0 empties the slot.
    player->helpData->UseHero(SlotIdx, 0);
    Done();
}

// The common end of the three buttons. The save and the notification follow the change, so
// listeners that redraw on the message read the new assignment, and the chooser closes last.
void HelpChooseHeroItem::Done() {
    if (PlayerData* player = PlayerData::Existing()) player->SaveHelpData();
    MessageCenter::Instance().SendNotification(MessageID::UI_HEROHELP_UPDATE);
    UIManager::Instance().CloseGameUI(HelpChooseHeroUI::NAME);
}

// ---- the chooser -------------------------------------------------------------------------

void HelpChooseHeroUI::OnInitialize(wh::Transform& uiRoot) {
    HelpChooseHeroUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &HelpChooseHeroUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &HelpChooseHeroUI::BtnEvnt_Close));
    store::SetActive(Gobj_HelpChooseHeroItem, false);
}

void HelpChooseHeroUI::OnShow(const wh::Args& paras) {
    const auto slot = paras.TryGet<std::uint32_t>(0);
    // Without a slot the chooser has nothing to assign to, so the rows are left untouched.
    if (!slot) return;
    slotIdx = *slot;
    PlayerData* player = PlayerData::Existing();
    std::size_t j = 0;
    if (player)
        for (const auto& [uid, hero] : player->GetHero()) {
            // Null entries do not advance j, which keeps the filled rows contiguous for HideFrom.
            if (!hero) continue;
            wh::Transform* parent = Gobj_HeroParent.Get() ? &Gobj_HeroParent.Get()->GetTransform() : nullptr;
            if (HelpChooseHeroItem* row = store::PoolRow(heroList, j, Gobj_HelpChooseHeroItem, parent)) {
                row->SetValue(*hero, slotIdx);
                // The button state depends on the hero and slot that SetValue has just stored, so
                // the order of these two calls matters.
                row->UpdateBtnState();
                ++j;
            }
        }
    store::HideFrom(heroList, j);
}

void HelpChooseHeroUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
