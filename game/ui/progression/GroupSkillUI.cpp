/*
 * Runs the group-skill screen: it builds one row per config skill on the first show, then keeps
 * rows, slots and tab red points current. Player events for rank, equipment, gems and gold are
 * subscribed at initialization and held until destruction, while the video event is held only
 * between OnShow and OnClose. A video level-up passes through static state: GroupSkillLevelUpAD
 * stores the row and its callback, and OnAwardVideo runs them once. UpdateAllValues must run
 * before UpdateAwardBtnState, which reads the spend type that the rows work out.
 */
#include "game/ui/progression/GroupSkillUI.h"

#include <algorithm>

#include "engine/assets/Instantiator.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/services/GameADManager.h"
#include "game/ui/progression/ProgressionCommon.h"

namespace game {

using namespace progression;

namespace {
PlayerData* Player() {
    return PlayerData::Existing();
}
} // namespace

// Row and callback are stored before the video starts, so they are in place whenever the reward
// event comes. There is one pending request for all rows; a second call replaces the first.
void GroupSkillUI::GroupSkillLevelUpAD(GroupSkillItem* item, std::function<void()> callback) {
    CurSkillItem = item;
    AdCallBack = std::move(callback);
    ReportAd(EADBtnState::Click, AwardAdType::groupSkilLvUp);
    PlayAwardVideo(Placement);
}

// Every delegate bound to this screen is taken off here, or a later event would call into a
// destroyed object. The flags record which subscriptions were really made, and the player may
// already be gone.
GroupSkillUI::~GroupSkillUI() {
    if (AdSubscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &GroupSkillUI::OnAwardVideo);
    if (PlayerData* player = Player(); player && Lifetime_) {
        player->eventUpdateRankLevel -= wh::Delegate(this, &GroupSkillUI::UpdateAllValues);
        player->eventUpdateGroupSkillUsing -= wh::Delegate(this, &GroupSkillUI::UpdateGroupSkillUsing);
        player->eventUpdateGem -= wh::Delegate(this, &GroupSkillUI::UpdateAllPrices);
        player->eventUpdateGold -= wh::Delegate(this, &GroupSkillUI::UpdateAllPrices);
    }
    // OnClose may have left its short timer running.
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveTimer(wh::Delegate(this, &GroupSkillUI::SendRedPoint));
    // These two are static and outlive the screen, so a pending level-up is dropped by hand.
    CurSkillItem.Reset();
    AdCallBack = nullptr;
}

std::optional<std::vector<std::uint32_t>> GroupSkillUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::REDPOINT_GROUPSKILL};
}

void GroupSkillUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    if (msgID == MessageID::REDPOINT_GROUPSKILL) UpdateTabRedPoints();
}

void GroupSkillUI::OnInitialize(wh::Transform& uiRoot) {
    // The base call fills the widget references that everything below uses.
    GroupSkillUIBase::OnInitialize(uiRoot);
    if (wh::Toggle* t = Tog_ToggleActive.Get()) t->OnValueChanged += wh::Delegate(this, &GroupSkillUI::OnToggle);
    if (wh::Toggle* t = Tog_ToggleBuff.Get()) t->OnValueChanged += wh::Delegate(this, &GroupSkillUI::OnToggle);
    const wh::Ref<wh::SceneObject>* slots[3] = {&Gobj_SkillUseItem0, &Gobj_SkillUseItem1, &Gobj_SkillUseItem2};
    for (std::size_t i = 0; i < 3; ++i)
        if (wh::SceneObject* o = slots[i]->Get()) useitems[i] = o->GetOrAddComponent<SkillUseItem>();
    UsingSkill = {};
    // The effect is static and shared by all rows, so it is loaded only while still empty.
    if (!EffLevelUP)
        if (ResourceManager* r = ResourceManager::Instance()) EffLevelUP = r->LoadEffectObj("UI_SkillLevelUp");
    if (PlayerData* player = Player()) {
        // For the rest of the run: a hidden screen keeps its rows current.
        player->eventUpdateRankLevel += wh::Delegate(this, &GroupSkillUI::UpdateAllValues);
        player->eventUpdateGroupSkillUsing += wh::Delegate(this, &GroupSkillUI::UpdateGroupSkillUsing);
        player->eventUpdateGem += wh::Delegate(this, &GroupSkillUI::UpdateAllPrices);
        player->eventUpdateGold += wh::Delegate(this, &GroupSkillUI::UpdateAllPrices);
        Lifetime_ = true;
    }
    // The layout's sample rows stay hidden; InitData clones them.
    if (wh::SceneObject* t = Gobj_Item_Active.Get()) t->SetActive(false);
    if (wh::SceneObject* t = Gobj_Item_Buff.Get()) t->SetActive(false);
    // Set without notification, so OnToggle does not run and the two pages are switched by hand to
    // match.
    if (wh::Toggle* t = Tog_ToggleActive.Get()) t->SetIsOnWithoutNotify(true);
    if (wh::Toggle* t = Tog_ToggleBuff.Get()) t->SetIsOnWithoutNotify(false);
    SetActive(Gobj_Active, true);
    SetActive(Gobj_Buff, false);
}

bool GroupSkillUI::ActiveTabOn() const {
    return IsActive(Gobj_Active);
}

void GroupSkillUI::OnToggle(bool) {
    // The two tabs switch together: the one tapped on, the other off.
    wh::Toggle* active = Tog_ToggleActive.Get();
    wh::Toggle* buff = Tog_ToggleBuff.Get();
    if (active && buff && active->IsOn() == buff->IsOn()) {
        // A tap turned the shown tab off, or both on: the tapped one wins.
        const bool activeWasShown = IsActive(Gobj_Active);
        // Example: the active page is shown and the buff tab is tapped, so both toggles are on.
        // Active becomes !true, which is off, and buff becomes !false, which is on. Tapping the
        // active tab while its page is shown turns both off, and the same lines switch active back
        // on.
        active->SetIsOnWithoutNotify(!activeWasShown ? true : !buff->IsOn());
        buff->SetIsOnWithoutNotify(!active->IsOn());
    }
    SetActive(Gobj_Active, active && active->IsOn());
    SetActive(Gobj_Buff, buff && buff->IsOn());
    UpdateTabRedPoints();
}

void GroupSkillUI::OnShow(const wh::Args& /*paras*/) {
    if (!Built_) InitData();
    if (needShowGroupSkillID != 0) {
        // The request holds a level id, while the table is keyed by skill id, so it is converted
        // first.
        const std::uint32_t id = CommonFunction::GroupSkillID(needShowGroupSkillID);
        const auto& table = wh::ConfigManager::Instance().GroupSkillData;
        if (const wh::GroupSkillData* row = table ? table->GetData(id) : nullptr) {
            const bool buff = row->mType == wh::ESkillType::Buff;
            if (wh::Toggle* t = Tog_ToggleBuff.Get()) t->SetIsOnWithoutNotify(buff);
            if (wh::Toggle* t = Tog_ToggleActive.Get()) t->SetIsOnWithoutNotify(!buff);
            SetActive(Gobj_Active, !buff);
            SetActive(Gobj_Buff, buff);
        }
        // The request is used up even if no row matched, so the next show keeps the tab as it is.
        needShowGroupSkillID = 0;
    }
    UpdateAllValues();
    UpdateGroupSkillUsing();
    NextGuideIdx(1);
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_GROUPSKILL);
    UpdateTabRedPoints();
    // The flag keeps a repeated show from subscribing twice.
    if (!AdSubscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &GroupSkillUI::OnAwardVideo);
        AdSubscribed_ = true;
    }
    // Cleared so that each show can report the video offer once.
    haveAd = false;
    UpdateAwardBtnState();
}

void GroupSkillUI::OnClose() {
    if (AdSubscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &GroupSkillUI::OnAwardVideo);
        AdSubscribed_ = false;
    }
    // The close report is paired with the show report: it is sent only if a row offered a video
    // during this show.
    if (haveAd) ReportAd(EADBtnState::Close, AwardAdType::groupSkilLvUp);
    Scheduler::Instance().AddTimer(RedPointDelay, false, wh::Delegate(this, &GroupSkillUI::SendRedPoint));
}

void GroupSkillUI::SendRedPoint() {
    MessageCenter::Instance().SendNotification(MessageID::REDPOINT_GROUPSKILL);
}

void GroupSkillUI::InitData() {
    Built_ = true;
    const auto& table = wh::ConfigManager::Instance().GroupSkillData;
    if (!table) return;
    for (const wh::GroupSkillData* row : table->GetDataList()) {
        if (!row) continue;
        const bool active = row->mType == wh::ESkillType::Active;
        const bool buff = row->mType == wh::ESkillType::Buff;
        // Skills of any other type get no row.
        if (!active && !buff) continue;
        wh::SceneObject* tpl = (active ? Gobj_Item_Active : Gobj_Item_Buff).Get();
        wh::SceneObject* parent = (active ? Gobj_SkillParent_Active : Gobj_SkillParent_Buff).Get();
        wh::SceneObject* object = tpl && parent ? wh::Instantiate(*tpl, &parent->GetTransform()) : nullptr;
        if (!object) continue;
        object->SetName("GroupSkillItem" + std::to_string(row->ID));
        // The clone is made from a hidden template, so it has to be switched on.
        object->SetActive(true);
        GroupSkillItem* item = object->GetOrAddComponent<GroupSkillItem>();
        // SetValue goes before NameForGuide, which returns at once while the row has no skill.
        item->SetValue(*row);
        item->NameForGuide();
        AllSkill.emplace_back(item);
    }
}

GroupSkillItem* GroupSkillUI::RowOf(std::uint32_t skillId) const {
    for (const auto& ref : AllSkill)
        if (GroupSkillItem* row = ref.Get(); row && row->groupSkillData && row->groupSkillData->ID == skillId)
            return row;
    return nullptr;
}

void GroupSkillUI::UpdateAllValues() {
    for (const auto& ref : AllSkill)
        if (GroupSkillItem* row = ref.Get()) row->UpdateValue();
}

// Both event arguments are ignored, since the rows read the balance themselves.
void GroupSkillUI::UpdateAllPrices(double, bool) {
    for (const auto& ref : AllSkill)
        if (GroupSkillItem* row = ref.Get()) row->UpdatePrice();
}

// Example: the slots hold A, B and nothing, and the player now uses A and C. A keeps slot 0 and
// leaves the list, B is cleared, C moves into slot 1, and slot 2 stays hidden.
void GroupSkillUI::UpdateGroupSkillUsing() {
    std::vector<const wh::GroupSkillData*> equipped;
    for (const auto& ref : AllSkill)
        if (GroupSkillItem* row = ref.Get(); row && row->UpdateUsingState()) equipped.push_back(row->groupSkillData);
    // A slot keeps a skill that is still equipped; the rest fill the empty slots in row order.
    for (auto& slot : UsingSkill) {
        if (!slot) continue;
        auto it = std::find(equipped.begin(), equipped.end(), slot);
        // Taking a kept skill off the list leaves only newcomers, so no skill can land in two
        // slots.
        if (it != equipped.end()) equipped.erase(it);
        else slot = nullptr;
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < UsingSkill.size(); ++i) {
        if (!UsingSkill[i] && next < equipped.size()) {
            UsingSkill[i] = equipped[next++];
            if (SkillUseItem* item = useitems[i].Get()) item->SetValue(UsingSkill[i]);
        }
        if (SkillUseItem* item = useitems[i].Get()) item->GetObject().SetActive(UsingSkill[i] != nullptr);
    }
}

// A red point shows only on the tab that is not open, because the open page already shows the dots
// of its rows.
void GroupSkillUI::UpdateTabRedPoints() {
    RedPointManager* red = RedPointManager::Instance();
    const bool activeOn = Tog_ToggleActive.Get() && Tog_ToggleActive->IsOn();
    const bool buffOn = Tog_ToggleBuff.Get() && Tog_ToggleBuff->IsOn();
    SetActive(Gobj_RedPoint_Active, !activeOn && red && red->GroupSkillLevelUpState_Active);
    SetActive(Gobj_RedPoint_Buff, !buffOn && red && red->GroupSkillLevelUpState_Buff);
}

void GroupSkillUI::UpdateAwardBtnState() {
    // One report covers all rows; haveAd blocks repeats until a show or a finished video clears
    // it.
    if (haveAd) return;
    for (const auto& ref : AllSkill)
        if (GroupSkillItem* row = ref.Get(); row && row->spendtype == wh::SpendTypeEnum::AD) {
            haveAd = true;
            ReportAd(EADBtnState::Show, AwardAdType::groupSkilLvUp);
            return;
        }
}

void GroupSkillUI::OnAwardVideo(std::string placement) {
    if (placement != Placement) return;
    // The callback is moved out and cleared before it runs, so a repeated event finds nothing to
    // do.
    std::function<void()> action = std::move(AdCallBack);
    AdCallBack = nullptr;
    // The remembered row must still exist; its level-up runs once per video.
    if (action && CurSkillItem.Get()) action();
    CurSkillItem.Reset();
    // The level-up may have changed the row's spend type, so the offer is looked for, and
    // reported, afresh.
    haveAd = false;
    UpdateAwardBtnState();
}

// Row 3 gives an offset of 200 * 3 = 600. The index is not clamped to the number of rows.
void GroupSkillUI::MoveToIdx(int skilltype, int idx) {
    wh::SceneObject* content = (skilltype == 0 ? Gobj_SkillParent_Active : Gobj_SkillParent_Buff).Get();
    if (!content) return;
    if (wh::RectTransform* r = content->GetComponent<wh::RectTransform>())
        r->SetAnchoredPosition({0, OneItemSize * float(idx)});
}

} // namespace game
