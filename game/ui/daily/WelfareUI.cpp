/*
 * Runs the three tabs of the welfare screen and turns presses on its rows into claims. Rows are
 * cloned once during initialization; notifications, tab switches and claims later refresh those
 * same rows. A row hands its rewards to GetAwardFunc, which parks them in pending; GetAward then
 * pays them, at once or after OnAwardVideo hears the matching placement. The video event is static
 * and carries other placements too, so the screen subscribes in OnShow, leaves in OnClose and
 * compares names in between.
 */
#include "game/ui/daily/WelfareUI.h"

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

// The video event is static and the scheduler may still hold the scroll reset, so both must forget
// this object before it goes; a later call would reach a destroyed screen. Subscribed_ is already
// false after OnClose.
WelfareUI::~WelfareUI() {
    if (Subscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &WelfareUI::OnAwardVideo);
    if (Scheduler::HasInstance()) Scheduler::Instance().RemoveFrame(OnScheduler(this, &WelfareUI::ResetSignScroll));
}

// Subtracting the remainder drops to the last full week, and adding 1 gives the first day of the
// next page. With 6 days signed the result is 6 - 6 + 1 = 1; with 7 it is 7 - 0 + 1 = 8, so the
// page turns as soon as a week is complete. Negative counts are treated as 0.
std::uint32_t WelfareUI::FirstSignDay(int signedDays) {
    const int n = std::max(signedDays, 0);
    return std::uint32_t(n - n % SignPageDays + 1);
}

std::optional<std::vector<std::uint32_t>> WelfareUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_WELFARE_DALIY,     MessageID::UI_WELFARE_SIGN,
                                      MessageID::UI_WELFARE_PRAY,      MessageID::REDPOINT_WELFADAILY,
                                      MessageID::REDPOINT_WELFAREPRAY, MessageID::REDPOINT_WELFASIGN};
}

void WelfareUI::NotificationHandle(std::uint32_t msgID, const wh::Args&) {
    switch (msgID) {
    case MessageID::UI_WELFARE_DALIY:
        UpdateDaily();
        break;
    case MessageID::UI_WELFARE_SIGN:
        UpdateSign();
        break;
    case MessageID::UI_WELFARE_PRAY:
        UpdatePray();
        break;
    case MessageID::REDPOINT_WELFADAILY:
    case MessageID::REDPOINT_WELFAREPRAY:
    case MessageID::REDPOINT_WELFASIGN:
        UpdateRedPoints();
        break;
    default:
        break;
    }
}

void WelfareUI::OnInitialize(wh::Transform& uiRoot) {
    WelfareUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &WelfareUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &WelfareUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnChooseHero, wh::Delegate(this, &WelfareUI::BtnEvnt_ChooseHero));
    BindingBtnEvent(Btn_BtnPrayFree, wh::Delegate(this, &WelfareUI::BtnEvnt_PrayFree));
    BindingBtnEvent(Btn_BtnPray1, wh::Delegate(this, &WelfareUI::BtnEvnt_BtnPray1));
    BindingBtnEvent(Btn_BtnPray10, wh::Delegate(this, &WelfareUI::BtnEvnt_BtnPray10));
    if (wh::Toggle* t = Tog_ToggleDaily.Get()) t->OnValueChanged += wh::Delegate(this, &WelfareUI::Tog_Daily);
    if (wh::Toggle* t = Tog_ToggleSign.Get()) t->OnValueChanged += wh::Delegate(this, &WelfareUI::Tog_Sign);
    if (wh::Toggle* t = Tog_TogglePray.Get()) t->OnValueChanged += wh::Delegate(this, &WelfareUI::Tog_Pray);
    InitDaily();
    if (wh::SceneObject* tpl = Gobj_SignItem.Get()) {
        tpl->SetActive(false);
        // One page of sign rows is made here and reused for every week; UpdateSign gives the rows
        // their days by position in the list.
        for (int i = 0; i < SignPageDays; ++i) {
            wh::SceneObject* row = wh::Instantiate(*tpl, tpl->GetTransform().Parent());
            if (!row) continue;
            row->SetName("SignItem" + std::to_string(i));
            row->SetActive(true);
            SignItemList_.emplace_back(row->GetOrAddComponent<WelfareSignItem>());
        }
    }
}

void WelfareUI::InitDaily() {
    wh::SceneObject* tpl = Gobj_DailyItem.Get();
    if (tpl) tpl->SetActive(false);
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    const PlayerData* data = PlayerData::Existing();
    // The player's level picks the band, and the band picks the awards. Without player data there
    // is no band and the list stays empty.
    const wh::WelfareDropData* band =
        tables.WelfareDropData && data ? tables.WelfareDropData->GetDataByLevel(data->GradeLevel()) : nullptr;
    if (!band || !tables.WelfareDailyData) {
        wh::Log::Error("没有找到配置");
        return;
    }
    const std::vector<std::int32_t> ids = wh::ConfigParse::ToIntList(band->AwardID, ',');
    const auto& gifts = tables.WelfareDailyData->GetDataList();
    // Gifts and award ids are paired by index, and the shorter list ends the loop. An id of 0
    // leaves its gift out: ids 5,0,8 against three gifts make rows for the first and the third.
    for (std::size_t i = 0; i < gifts.size() && i < ids.size(); ++i) {
        if (ids[i] == 0 || !tpl) continue;
        wh::SceneObject* row = wh::Instantiate(*tpl, tpl->GetTransform().Parent());
        if (!row) continue;
        row->SetName("DailyItem" + std::to_string(gifts[i]->ID));
        row->SetActive(true);
        WelfareDailyItem* item = row->GetOrAddComponent<WelfareDailyItem>();
        // The callback keeps a bare pointer to this screen, so a row must not call it after the
        // screen is destroyed.
        item->SetValue(*gifts[i], std::uint32_t(ids[i]),
                       [this](const auto& rewards, WelfareAwardType type, std::uint32_t id, int k) {
                           GetAwardFunc(rewards, type, id, k);
                       });
        AllDailyItem_.emplace_back(item);
    }
}

void WelfareUI::OnShow(const wh::Args& paras) {
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &WelfareUI::OnAwardVideo);
        Subscribed_ = true;
    }
    PrayFreeShown_ = false;
    std::optional<WelfareAwardType> tab;
    if (paras.Size() > 0) {
        tab = paras.TryGet<WelfareAwardType>(0);
        if (!tab) wh::Log::Error("WelfareUI: wants [] or [WelfareAwardType]; the tab is left as it was");
    }
    // The toggles are set silently because the three Tog_ calls below run in any case; with
    // notifications the handlers could run twice.
    if (tab) {
        if (wh::Toggle* t = Tog_ToggleDaily.Get()) t->SetIsOnWithoutNotify(*tab == WelfareAwardType::Daliy);
        if (wh::Toggle* t = Tog_ToggleSign.Get()) t->SetIsOnWithoutNotify(*tab == WelfareAwardType::Sign);
        if (wh::Toggle* t = Tog_TogglePray.Get()) t->SetIsOnWithoutNotify(*tab == WelfareAwardType::Pray);
    }
    Tog_Daily(Tog_ToggleDaily.Get() && Tog_ToggleDaily->IsOn());
    Tog_Sign(Tog_ToggleSign.Get() && Tog_ToggleSign->IsOn());
    Tog_Pray(Tog_TogglePray.Get() && Tog_TogglePray->IsOn());
    // An empty tab never equals Sign, so the scroll is rewound only when the argument asked for
    // this tab. The reset goes through the scheduler instead of running at once, and the
    // destructor takes it back.
    if (tab == WelfareAwardType::Sign) Scheduler::Instance().AddFrame(3, false, OnScheduler(this, &WelfareUI::ResetSignScroll));
    UpdateRedPoints();
}

void WelfareUI::OnClose() {
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &WelfareUI::OnAwardVideo);
        Subscribed_ = false;
    }
}

void WelfareUI::ResetSignScroll() {
    if (wh::ScrollRect* scroll = ScrR_ScrollViewSign.Get())
        scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), 1.0f});
}

void WelfareUI::UpdateRedPoints() {
    const RedPointManager* hints = RedPointManager::Existing();
    daily::Show(Gobj_RedPoint_Daily, hints && hints->WelfareDailyState);
    daily::Show(Gobj_RedPoint_Sign, hints && hints->WelfareSignState);
    daily::Show(Gobj_RedPoint_Pray, hints && hints->WelfarePrayState);
}

void WelfareUI::Tog_Daily(bool on) {
    if (on) {
        daily::Show(Gobj_Daily, true);
        UpdateDaily();
    } else {
        daily::Show(Gobj_Daily, false);
    }
}

void WelfareUI::Tog_Sign(bool on) {
    if (on) {
        daily::Show(Gobj_Sign, true);
        UpdateSign();
    } else {
        daily::Show(Gobj_Sign, false);
    }
}

void WelfareUI::Tog_Pray(bool on) {
    if (on) {
        daily::Show(Gobj_Pray, true);
        UpdatePray();
    } else {
        daily::Show(Gobj_Pray, false);
    }
}

void WelfareUI::UpdateDaily() {
    for (const auto& row : AllDailyItem_)
        if (WelfareDailyItem* item = row.Get()) item->UpdateValue();
}

// Missing data counts as 0 signed days. With 9 signed, FirstSignDay gives 8 and the seven rows
// take days 8 to 14.
void WelfareUI::UpdateSign() {
    const PlayerData* data = PlayerData::Existing();
    const int n = data && data->welfareData ? data->welfareData->SignedDayNum() : 0;
    const auto& table = wh::ConfigManager::Instance().WelfareSignData;
    const std::uint32_t first = FirstSignDay(n);
    for (std::size_t i = 0; i < SignItemList_.size(); ++i) {
        WelfareSignItem* item = SignItemList_[i].Get();
        if (!item) continue;
        const std::uint32_t day = first + std::uint32_t(i);
        item->SetValue(table ? table->GetData(day) : nullptr, day,
                       [this](const auto& rewards, WelfareAwardType type, std::uint32_t id, int k) {
                           GetAwardFunc(rewards, type, id, k);
                       });
        item->UpdateValue();
    }
}

// A new press overwrites a claim still waiting, so at most one is open. A multip above 1 only
// selects the video path; the amount paid there is set in OnAwardVideo.
void WelfareUI::GetAwardFunc(const std::vector<wh::DropPropData>& rewards, WelfareAwardType type,
                             std::uint32_t id, int multip) {
    pending = Pending{rewards, type, id};
    if (multip <= 1) {
        GetAward(1);
        return;
    }
    daily::PlayVideo(type == WelfareAwardType::Sign ? AwardAdType::multipWelfareSign : AwardAdType::multipWelfareDaily);
}

// The free prayer needs no pending claim, so it is matched first. For a claim, the placement must
// fit its type: a daily video ending while a sign claim waits pays nothing and leaves the claim in
// place.
void WelfareUI::OnAwardVideo(std::string placement) {
    if (placement == NameOf(AwardAdType::prayFree)) {
        PrayFree();
        return;
    }
    if (!pending) return;
    const AwardAdType wanted =
        pending->awardType == WelfareAwardType::Sign ? AwardAdType::multipWelfareSign : AwardAdType::multipWelfareDaily;
    if (placement == NameOf(wanted)) GetAward(2);
}

void WelfareUI::GetAward(int multip) {
    if (!pending) return;
    // Moving the claim out leaves the optional engaged, so it is also reset, and both happen
    // before the grant. Whatever the notifications below set off then finds nothing left to pay.
    const Pending claim = std::move(*pending);
    pending.reset(); // one press, one grant
    PlayerData* data = PlayerData::Existing();
    if (!data || !data->welfareData) return;
    RedPointManager* hints = RedPointManager::Instance();
    if (claim.awardType == WelfareAwardType::Sign) {
        if (!data->welfareData->ClaimSignedDay(claim.id, claim.dropData, multip))
            wh::Log::Warning("WelfareUI: sign-in day " + std::to_string(claim.id) + " was already taken");
        // Sent even when the claim was refused, so the rows redraw from the stored state.
        MessageCenter::Instance().SendNotification(MessageID::UI_WELFARE_SIGN);
        if (hints) hints->UpdateWelfareSign();
    } else if (claim.awardType == WelfareAwardType::Daliy) {
        if (!data->welfareData->ClaimWelfareDaily(wh::Clock::Now(), claim.id, claim.dropData, multip))
            wh::Log::Warning("WelfareUI: daily gift " + std::to_string(claim.id) + " was already taken today");
        MessageCenter::Instance().SendNotification(MessageID::UI_WELFARE_DALIY);
        if (hints) hints->UpdateWelfareDaily();
    }
}

void WelfareUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

void WelfareUI::BtnEvnt_ChooseHero() {
    UIManager::Instance().ShowGameUI("PrayHeroUI");
}

// Pressing grants nothing yet; the prayer starts in OnAwardVideo when this placement comes back.
void WelfareUI::BtnEvnt_PrayFree() {
    daily::PlayVideo(AwardAdType::prayFree);
}

} // namespace game
