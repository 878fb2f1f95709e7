/*
 * Shows a pending rank-up and pays its reward. OnShow fills the window through UpdateValue, which
 * either rolls the reward into Entries and waits for a button or a finished video, or acknowledges
 * a rank without a reward on the spot. GetReward grants those same Entries, so the player receives
 * what the cells displayed and nothing is rolled again. Taken_ limits a show to one payment. The
 * video callback is subscribed from OnShow until OnClose or destruction, and OnClose schedules the
 * check for the next rank-up.
 */
#include "game/ui/store/RankLevelUPUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

namespace {

void ReportAd(EADBtnState state) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->ADBtnState(state, AwardAdType::rankLvUp);
}

void ShowIcon(wh::Image* image, const std::string& icon) {
    if (!image) return;
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(icon);
    image->SetSprite(std::string(ResourceManager::ImagePrefix) + icon);
    image->SetNativeSize();
}

} // namespace

// The video event and the deferred close both hold a delegate to this object, so both are
// withdrawn before it goes. The timer started in OnClose is bound to the player data instead and
// is left to run.
RankLevelUPUI::~RankLevelUPUI() {
    Subscribe(false);
    if (Scheduler::HasInstance())
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &RankLevelUPUI::BtnEvnt_BtnClose));
}

void RankLevelUPUI::Subscribe(bool on) {
    // Makes both directions repeatable: a second OnShow adds no second handler, and the destructor
    // after OnClose has nothing left to remove.
    if (on == Subscribed_) return;
    Subscribed_ = on;
    if (on)
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &RankLevelUPUI::OnAwardVideo);
    else
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &RankLevelUPUI::OnAwardVideo);
}

void RankLevelUPUI::OnInitialize(wh::Transform& uiRoot) {
    RankLevelUPUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnGet, wh::Delegate(this, &RankLevelUPUI::BtnEvnt_BtnGet));
    // Closing the reward block takes the single reward too, so it cannot be dismissed unpaid with
    // this button.
    BindingBtnEvent(Btn_BtnGetClose, wh::Delegate(this, &RankLevelUPUI::BtnEvnt_BtnGet));
    BindingBtnEvent(Btn_BtnRewardAD, wh::Delegate(this, &RankLevelUPUI::BtnEvnt_BtnRewardAD));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &RankLevelUPUI::BtnEvnt_BtnClose));
    store::SetActive(Gobj_DropItem, false);
}

void RankLevelUPUI::OnShow(const wh::Args& /*paras*/) {
    // Must come before UpdateValue, which sets the flag again when there is nothing to collect.
    Taken_ = false;
    UpdateValue();
    Subscribe(true);
    // Read after UpdateValue has set both states. The video button lies inside the reward block
    // and its own flag can remain on from an earlier show, so the block is tested as well.
    if (store::ActiveSelf(Btn_BtnRewardAD) && store::ActiveSelf(Gobj_Reward)) ReportAd(EADBtnState::Show);
}

void RankLevelUPUI::UpdateValue() {
    PlayerData* player = PlayerData::Existing();
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    if (!player || !ranks) return;
    const std::int32_t r = player->RankLvUpLast();
    // The reached rank supplies the texts and icon, the rank before it the reward: with
    // RankLvUpLast() at 4, row 5 gives level, name and icon while row 4 gives AwardID.
    const wh::RankData* reached = ranks->GetData(static_cast<std::uint32_t>(r + 1));
    const wh::RankData* previous = ranks->GetData(static_cast<std::uint32_t>(r));
    if (!reached || !previous) {
        // Nothing to show for this rank: count it as seen and go on to the next.
        wh::Log::Error("RankLevelUPUI: no rank row " + std::to_string(reached ? r : r + 1) +
                       " for the rank-up after rank " + std::to_string(r) + "; skipped");
        player->GetRankLvUpAward();
        player->SaveBaseData();
        dropCount = 0;
        Entries.clear();
        store::HideFrom(AllDrop, 0);
        store::SetActive(Gobj_Reward, false);
        store::SetActive(Gobj_Nomal, false);
        Taken_ = true;
        // Closed from the next timer tick, outside the show that is running.
        Scheduler::Instance().AddTimer(0.0f, false, OnScheduler(this, &RankLevelUPUI::BtnEvnt_BtnClose));
        return;
    }
    const bool reward = previous->AwardID != 0;
    store::SetActive(Gobj_Reward, reward);
    store::SetActive(Gobj_Nomal, !reward);
    if (reward) {
        if (wh::Text* t = Txt_Text_LevelReward.Get()) t->SetText(std::to_string(reached->Level));
        if (wh::Text* t = Txt_Text_Title.Get()) t->SetText(reached->Name());
        ShowIcon(Img_IconRank_Reward.Get(), reached->Icon);
        ShowDrop(previous->AwardID);
        store::SetActive(Btn_BtnRewardAD, GameADManager::AwardVideoBtnState(Placement));
    } else {
        dropCount = 0;
        Entries.clear();
        store::HideFrom(AllDrop, 0);
        if (wh::Text* t = Txt_Text_LevelNomal.Get()) t->SetText(std::to_string(reached->Level));
        if (wh::Text* t = Txt_Text_CurRankNomal.Get())
            t->SetText(wh::Format("{0}{1}", reached->Name(), reached->Level));
        ShowIcon(Img_IconRank_Nomal.Get(), reached->Icon);
        // With no reward to collect, showing the rank is enough to acknowledge it. Taken_ then
        // keeps a later GetReward from acknowledging a second time.
        player->GetRankLvUpAward();
        player->SaveBaseData();
        Taken_ = true;
    }
}

void RankLevelUPUI::ShowDrop(std::uint32_t awardid) {
    dropCount = 0;
    Entries.clear();
    auto& tables = wh::ConfigManager::Instance();
    const wh::DropData* drop = tables.DropData ? tables.DropData->GetData(awardid) : nullptr;
    if (!drop)
        wh::Log::Warning("RankLevelUPUI: no drop row " + std::to_string(awardid) +
                         "; the rank gives nothing");
    wh::Transform* parent = Gobj_DropParent.Get() ? &Gobj_DropParent.Get()->GetTransform() : nullptr;
    if (drop)
        for (const wh::DropPropData& source : drop->DropProp) {
            // Each entry gets its own roll, so one drop row can yield several rewards or none.
            // PropRate counts in ten-thousandths: at 2500 the rolls 0 to 2499 pass, about one in
            // four, and at 0 none does.
            const int r = wh::Random::Global().Range(0, 10000);
            if (source.PropType == wh::PropType::None || r >= source.PropRate) continue;
            wh::DropPropData entry = source;
            // Raised to at least 1 before the special lookup below, which receives this count.
            if (entry.PropNum < 1) entry.PropNum = 1;
            // A special entry is exchanged for the one its table returns, so the cell and the
            // later grant both use the result.
            if (entry.PropType == wh::PropType::Special && tables.SpecialDropData)
                entry = tables.SpecialDropData->GetSpecialDrop(entry.PropID, entry.PropNum);
            // An entry is recorded only when a cell could be had for it, which keeps Entries and
            // the visible cells equal in number and order.
            if (DropItem* cell =
                    store::PoolRow(AllDrop, static_cast<std::size_t>(dropCount), Gobj_DropItem, parent)) {
                cell->SetValue(entry);
                Entries.push_back(entry);
                ++dropCount;
            }
        }
    // Cells left from a longer roll are hidden and kept for reuse: after five entries, a roll of
    // three hides cells 3 and 4.
    store::HideFrom(AllDrop, static_cast<std::size_t>(dropCount));
}

std::vector<wh::DropPropData> RankLevelUPUI::Shown() const {
    return Entries;
}

bool RankLevelUPUI::RewardBlock() const {
    return store::ActiveSelf(Gobj_Reward);
}

void RankLevelUPUI::GetReward(int multip) {
    if (Taken_) return;
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    // Set before anything is granted, so a second press or a late video callback returns at the
    // top.
    Taken_ = true;
    {
        // The reward and the acknowledgement reach the disk together.
        SaveStep step;
        for (const wh::DropPropData& entry : Entries)
            player->AddDropProp(entry, multip, true);
        player->GetRankLvUpAward();
        player->SaveBaseData();
    }
    // Placed after the SaveStep scope, so the step has ended before the window starts to close.
    UIManager::Instance().CloseGameUI(NAME);
}

void RankLevelUPUI::BtnEvnt_BtnRewardAD() {
    // Only starts the video; the reward is paid in OnAwardVideo.
    ReportAd(EADBtnState::Click);
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(Placement);
}

void RankLevelUPUI::OnAwardVideo(std::string placement) {
    // The event carries a placement name, so videos watched for other placements are ignored here,
    // as is one that finishes when this window is no longer showing.
    if (placement == Placement && UIManager::Instance().IsTheUIShowing(NAME)) GetReward(VideoMultip);
}

void RankLevelUPUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

void RankLevelUPUI::OnClose() {
    if (store::ActiveSelf(Btn_BtnRewardAD) && store::ActiveSelf(Gobj_Reward)) ReportAd(EADBtnState::Close);
    PlayerData* player = PlayerData::Existing();
    if (player)
        Scheduler::Instance().AddTimer(NextTipDelay, false,
                                       OnScheduler(player, &PlayerData::UpdateRankLvUpTip));
    Subscribe(false);
    // While another rank-up is waiting the guide is not notified; the message goes out with the
    // close that leaves none pending, or when there is no player data.
    if (!player || !player->NeedTipRankUp())
        MessageCenter::Instance().SendNotification(MessageID::GUIDE_UPDATEGUIDE);
}

} // namespace game
