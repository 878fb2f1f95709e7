/*
 * Keeps the arena page current from three sides: OnShow refreshes everything, PlayerData events
 * update the rank and the income box, and notifications update the red dot, the feature buttons
 * and the army button. The two event subscriptions differ in lifetime: rank runs from
 * initialisation to destruction, income only between show and close. A flag for each records
 * whether it was added, so it is removed only then. Play goes through StartMatch, which charges
 * stamina unless a tutorial battle runs and then switches the game state.
 */
#include "game/ui/pvp/PVPUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupColor.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Main.h"
#include "game/framework/MessageID.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/chapter/ChapterRules.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/pvp/PvpSprites.h"

namespace game {

namespace {

constexpr const char* RevenueFunc = "UNLOCK_FUNC_REVENUE";

using daily::SetText;
void SetShown(const wh::Ref<wh::SceneObject>& object, bool shown) { daily::Show(object, shown); }
template <class W> void SetShown(const wh::Ref<W>& widget, bool shown) { daily::Show(widget, shown); }

} // namespace

// The delegates hold a bare pointer to this page, so one left registered would be called on a
// destroyed object. OnClose normally removes the income handler; this covers a page destroyed
// while shown.
PVPUI::~PVPUI() {
    if (PlayerData* player = PlayerData::Existing()) {
        if (RankSubscribed_) player->eventUpdateRankLevel -= wh::Delegate(this, &PVPUI::UpdateRank);
        if (RevenueSubscribed_) player->eventUpdateOnHoodRevenue -= wh::Delegate(this, &PVPUI::UpdateRevenueBox);
    }
}

// HasInstance is asked first so that the check does not rely on a manager that is not there.
// Outside the first guide the id counts only while InGuide is set, so an id of 2 with no guide
// running still costs stamina.
bool PVPUI::PlayIsFree() {
    if (!GuideManager::HasInstance()) return false;
    return GuideManager::InFirstGuide() ||
           (GuideManager::Instance().InGuide && GuideManager::curGuideID() == FirstHomeBattleGuide);
}

// Payment is settled before the page closes, so a refusal leaves the page open and nothing spent.
bool PVPUI::StartMatch() {
    PlayerData* player = PlayerData::Existing();
    if (!player) {
        wh::Log::Error("PVPUI: no player data; the arena is not entered");
        return false;
    }
    if (!PlayIsFree()) {
        // A stock of exactly 5 passes, while 4 is refused.
        if (player->VitNum() < PlayVit) {
            CommonFunction::TipNoEnough(wh::SpendTypeEnum::Vit);
            CommonFunction::ShowReplenishUI(wh::PropType::Vit);
            return false;
        }
        player->UpdateVitNum(-PlayVit, false);
    }
    UIManager::Instance().CloseGameUI(NAME);
    // Set before the state change, so the new state finds the game type already chosen.
    player->GameType = EGameType::PVP;
    if (Main* main = Main::Existing())
        main->ChangeState("GameState");
    else
        wh::Log::Error("PVPUI: no Main to change the game state");
    if (GuideManager::HasInstance()) GuideManager::Instance().CloseGuide(FirstHomeBattleGuide);
    return true;
}

bool PVPUI::RevenueFull(double elapsed, float rate, float cap) {
    return chapter::RevenueFull(elapsed, rate, cap);
}

// Each id listed here needs its branch in NotificationHandle; the colour message is sent by
// GroupMsgUI when it closes.
std::optional<std::vector<std::uint32_t>> PVPUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::REDPOINT_PVP_QUICKGET, MessageID::GUIDE_UPDATEGUIDE,
                                      MessageID::UI_UPDATA_GROUPCOLOR};
}

void PVPUI::NotificationHandle(std::uint32_t msgID, const wh::Args& /*content*/) {
    if (msgID == MessageID::REDPOINT_PVP_QUICKGET)
        RedPointQuickGet();
    else if (msgID == MessageID::GUIDE_UPDATEGUIDE)
        UpdateUnlockFuncGuide();
    else if (msgID == MessageID::UI_UPDATA_GROUPCOLOR)
        UpdatePlayerHead();
}

void PVPUI::OnInitialize(wh::Transform& uiRoot) {
    PVPUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnPlayPVP, wh::Delegate(this, &PVPUI::BtnEvnt_BtnPlay));
    BindingBtnEvent(Btn_BtnOfflineAward, wh::Delegate(this, &PVPUI::BtnEvnt_BtnOfflineAward));
    BindingBtnEvent(Btn_BtnQuickGet, wh::Delegate(this, &PVPUI::BtnEvnt_BtnQuickGet));
    BindingBtnEvent(Btn_BtnRank, wh::Delegate(this, &PVPUI::BtnEvnt_BtnRank));
    if (PlayerData* player = PlayerData::Existing()) {
        player->eventUpdateRankLevel += wh::Delegate(this, &PVPUI::UpdateRank);
        RankSubscribed_ = true;
    }
    if (const auto& unlocks = wh::ConfigManager::Instance().UnlockData) {
        RevenueUnlockData = unlocks->GetData(std::string_view(RevenueFunc));
        QuickGetUnlockData = unlocks->GetData(std::string_view(RevenueFunc));
    }
}

void PVPUI::OnShow(const wh::Args& /*paras*/) {
    PlayerData* player = PlayerData::Existing();
    // The flag keeps a second show without a close in between from subscribing twice.
    if (player && !RevenueSubscribed_) {
        player->eventUpdateOnHoodRevenue += wh::Delegate(this, &PVPUI::UpdateRevenueBox);
        RevenueSubscribed_ = true;
    }
    UpdateRank();
    UpdateRevenueBox();
    SetText(Txt_Text_Vit, wh::Format(CommonFunction::GetConstString(VitCostText), PlayVit));
    RedPointQuickGet();
    // With RankLvUpLast at 3 and the rank at 4, the feature buttons and their guides are not
    // refreshed yet; a later GUIDE_UPDATEGUIDE message does that.
    const bool rankUpPending = player && player->RankLvUpLast() < std::int32_t(player->RankLevel());
    if (!UIManager::Instance().IsTheUIShowing("RankLevelUPUI") && !rankUpPending) UpdateUnlockFuncGuide();
    UpdatePlayerHead();
}

void PVPUI::OnClose() {
    if (PlayerData* player = PlayerData::Existing(); player && RevenueSubscribed_)
        player->eventUpdateOnHoodRevenue -= wh::Delegate(this, &PVPUI::UpdateRevenueBox);
    // Cleared even without a player, so the next show subscribes again.
    RevenueSubscribed_ = false;
}

// Also serves as the handler of the rank event. Without a player, table or row the widgets keep
// what they show.
void PVPUI::UpdateRank() {
    const PlayerData* player = PlayerData::Existing();
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    const wh::RankData* row = player && ranks ? ranks->GetData(player->RankLevel()) : nullptr;
    if (!row) return;
    SetText(Txt_RankLevel, std::to_string(row->Level));
    SetText(Txt_RankName, row->Name());
    if (wh::Image* icon = Img_RankIcon.Get()) SetIcon(*icon, row->Icon);
    const double exp = player->RankExp();
    // A requirement of zero gives an empty bar rather than a division by zero; 30 of 120 fills
    // 0.25.
    if (wh::Image* bar = Img_SliderLevel.Get()) bar->SetFillAmount(row->Exp > 0 ? float(exp / double(row->Exp)) : 0.0f);
    SetText(Txt_RankExp, wh::FloatExtension::ToShortFormat(float(exp)) + "/" +
                             wh::FloatExtension::ToShortFormat(float(row->Exp)));
}

// Time counts from the last collection, and the row of the current rank supplies rate and cap.
// Both objects are set from one flag, so the full and normal looks exclude each other.
void PVPUI::UpdateRevenueBox() {
    const PlayerData* player = PlayerData::Existing();
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    const wh::RankData* row = player && ranks ? ranks->GetData(player->RankLevel()) : nullptr;
    if (!row) return;
    const double now = double(CommonFunction::GetDateTime(wh::Clock::Now()));
    const double elapsed = now - double(player->LastOnHoodRevenue);
    const bool full = RevenueFull(elapsed, row->OnHoodGold, row->MaxOnHoodGold);
    SetShown(Gobj_BtnOfflineAward_full, full);
    SetShown(Gobj_BtnOfflineAward_nomal, !full);
}

void PVPUI::RedPointQuickGet() {
    PlayerData* player = PlayerData::Existing();
    SetShown(Gobj_BtnQuickGet_RedPoint_QuickGet, player && player->CanGetOnHookQuickTimes() > 0);
}

// A feature opens at its unlock rank: with an UnlockLevel of 3, rank 2 hides the button and rank 3
// shows it. A missing unlock row keeps it hidden, and a missing player counts as rank 1.
void PVPUI::UpdateUnlockFuncGuide() {
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t rank = player ? player->RankLevel() : 1;
    // Read once, before either OpenGuide call, so opening the first guide cannot affect the second
    // check.
    const int guide = GuideManager::curGuideID();
    RevenueIsUnlock = RevenueUnlockData && rank >= RevenueUnlockData->UnlockLevel;
    SetShown(Btn_BtnOfflineAward, RevenueIsUnlock);
    if (RevenueIsUnlock && guide == OfflineGuide) GuideManager::Instance().OpenGuide(OfflineGuide);
    QuickGetIsUnlock = QuickGetUnlockData && rank >= QuickGetUnlockData->UnlockLevel;
    SetShown(Btn_BtnQuickGet, QuickGetIsUnlock);
    if (QuickGetIsUnlock && guide == QuickGetGuide) GuideManager::Instance().OpenGuide(QuickGetGuide);
}

// Portrait and tint are independent: a missing hero row leaves the portrait as it was, but the
// tint is still applied.
void PVPUI::UpdatePlayerHead() {
    const PlayerData* player = PlayerData::Existing();
    if (!player) return;
    if (const wh::NPCData* hero = CommonFunction::GetNPCData(player->CurUseHeroID()))
        if (wh::Image* head = Img_BtnRank_HeadIcon.Get()) SetIcon(*head, hero->Icon);
    if (wh::Image* tint = Img_BtnRank.Get())
        if (GroupColor* colors = GroupColor::Existing()) tint->Color = colors->GroupColor_Self();
}

void PVPUI::BtnEvnt_BtnPlay() {
    StartMatch();
}

void PVPUI::BtnEvnt_BtnRank() {
    UIManager::Instance().ShowGameUI("GroupMsgUI");
}

void PVPUI::BtnEvnt_BtnQuickGet() {
    UIManager::Instance().ShowGameUI("OnHookQuickUI");
    GuideManager::Instance().CloseGuide(QuickGetGuide);
}

void PVPUI::BtnEvnt_BtnOfflineAward() {
    UIManager::Instance().ShowGameUI("OnHookAwardUI");
    GuideManager::Instance().CloseGuide(OfflineGuide);
}

} // namespace game
