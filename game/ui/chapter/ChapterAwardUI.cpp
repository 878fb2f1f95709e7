/*
 * Takes the waiting chapter from the player data, rolls its rewards into Shown_ and pays out that
 * list on a claim. The close and get buttons all claim once, while the video button only starts a
 * video, whose callback claims double. The screen listens to the ad event from a successful show
 * until it closes or is destroyed.
 */
#include "game/ui/chapter/ChapterAwardUI.h"

#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/chapter/ChapterRules.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

ChapterAwardUI::~ChapterAwardUI() {
    // The event is static and can outlive the screen, so the delegate pointing at this object has
    // to be gone before the object is.
    Subscribe(false);
}

void ChapterAwardUI::Subscribe(bool on) {
    // Repeated calls with the same value do nothing; otherwise two shows would add the handler
    // twice and one close would leave a copy behind.
    if (on == Subscribed_) return;
    Subscribed_ = on;
    if (on)
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &ChapterAwardUI::OnAwardVideo);
    else
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &ChapterAwardUI::OnAwardVideo);
}

void ChapterAwardUI::OnInitialize(wh::Transform& uiRoot) {
    // The base call comes first because it finds the buttons and the drop item that the bindings
    // below use.
    ChapterAwardUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &ChapterAwardUI::BtnEvnt_Get));
    BindingBtnEvent(Btn_BtnBGClose, wh::Delegate(this, &ChapterAwardUI::BtnEvnt_Get));
    BindingBtnEvent(Btn_BtnGet, wh::Delegate(this, &ChapterAwardUI::BtnEvnt_Get));
    BindingBtnEvent(Btn_BtnRewardAD, wh::Delegate(this, &ChapterAwardUI::BtnEvnt_RewardAD));
    Cells_.Bind(Gobj_DropItem.Get());
}

void ChapterAwardUI::OnShow(const wh::Args& /*paras*/) {
    const PlayerData* player = PlayerData::Existing();
    // An ID of 0 stands for no waiting chapter; the screen then closes without rolling or
    // subscribing.
    ChapterID_ = player ? player->GetNeedChapterAward() : 0;
    Shown_.clear();
    if (ChapterID_ == 0) {
        UIManager::Instance().CloseGameUI(NAME);
        return;
    }
    curChapterData = chapter::ChapterRow(ChapterID_);
    if (curChapterData) {
        daily::SetText(Txt_TextTitle, curChapterData->NameText());
        daily::SetText(Txt_TextDes, curChapterData->DesText());
        ShowDrop(curChapterData->AwardID);
        const bool ad = GameADManager::HasAwardVideoAD(Placement);
        daily::Show(Btn_BtnRewardAD, ad);
        daily::ReportAd(EADBtnState::Show, AwardAdType::chapter);
    } else {
        // Nothing to show for a chapter without its row: the claim grants nothing.
        Cells_.HideFrom(0);
        daily::Show(Btn_BtnRewardAD, false);
    }
    Subscribe(true);
}

void ChapterAwardUI::OnClose() {
    Subscribe(false);
}

void ChapterAwardUI::ShowDrop(std::uint32_t dropid) {
    Shown_ = chapter::RollChapterReward(dropid, wh::Random::Global());
    for (std::size_t i = 0; i < Shown_.size(); ++i)
        Cells_.Fill(i, Shown_[i]);
    // Cells from a longer earlier roll must go: after five rewards, a roll of three fills cells 0
    // to 2 and hides those from 3 on.
    Cells_.HideFrom(Shown_.size());
}

void ChapterAwardUI::GetRewarad(int multip) {
    PlayerData* player = PlayerData::Existing();
    // The player data has to accept the claim before anything is added, so a refused claim pays
    // nothing but still closes the screen.
    if (player && ChapterID_ != 0 && player->GetChapterAward(ChapterID_))
        for (const wh::DropPropData& reward : Shown_)
            player->AddDropProp(reward, multip, true);
    Shown_.clear(); // a second claim, or a late video, grants nothing
    UIManager::Instance().CloseGameUI(NAME);
}

void ChapterAwardUI::BtnEvnt_Get() {
    // Read before the claim, because GetRewarad closes the screen the button belongs to.
    const bool adShown = daily::Shown(Btn_BtnRewardAD);
    GetRewarad(1);
    if (adShown) daily::ReportAd(EADBtnState::Close, AwardAdType::chapter);
}

void ChapterAwardUI::BtnEvnt_RewardAD() {
    daily::PlayVideo(AwardAdType::chapter);
}

void ChapterAwardUI::OnAwardVideo(std::string placement) {
    // The event carries the placement of the video, and one watched for another placement must not
    // claim this reward.
    if (placement == Placement) GetRewarad(2);
}

} // namespace game
