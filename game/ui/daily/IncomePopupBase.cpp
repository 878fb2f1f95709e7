/*
 * Carries the common life of the income pop-ups: it binds the buttons, listens for finished videos
 * while shown, and leaves the claim and the reward to the derived class. Subscribed_ keeps adding
 * and removing the listener paired.
 */
#include "game/ui/daily/IncomePopupBase.h"

#include "engine/core/Log.h"
#include "game/data/PlayerData.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/ui/home/GuideManager.h"

namespace game {

IncomePopupBase::~IncomePopupBase() {
    // Covers destruction without a preceding OnClose; the static event would otherwise keep a
    // delegate to a destroyed object.
    if (Subscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &IncomePopupBase::OnAwardVideo);
}

void IncomePopupBase::OnInitialize(wh::Transform& uiRoot) {
    Btn_BGClose = Find<wh::Button>(uiRoot, "BGClose");
    Gobj_Content = FindObject(uiRoot, "Content");
    Anim_Content = Find<wh::Animator>(uiRoot, "Content");
    Btn_BtnClose = Find<wh::Button>(uiRoot, "Content/BtnClose");
    Btn_BtnGet = Find<wh::Button>(uiRoot, "Content/BtnGet");
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &IncomePopupBase::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &IncomePopupBase::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnGet, wh::Delegate(this, &IncomePopupBase::BtnEvnt_GetBound));
}

void IncomePopupBase::OnShow(const wh::Args&) {
    // A repeated show without a close must not subscribe twice, or one video would be rewarded
    // twice.
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &IncomePopupBase::OnAwardVideo);
        Subscribed_ = true;
    }
}

void IncomePopupBase::OnClose() {
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &IncomePopupBase::OnAwardVideo);
        Subscribed_ = false;
    }
}

void IncomePopupBase::OnAwardVideo(std::string placement) {
    // The event is shared by all placements, so other videos' names are ignored here.
    if (placement == NameOf(Placement())) OnVideoReward();
}

void IncomePopupBase::CloseAndResumeGuide() {
    UIManager::Instance().CloseGameUI(ScreenName());
    const PlayerData* data = PlayerData::Existing();
    // Any other current guide, or no player data, ends with the plain close.
    if (!data || data->CurGuideID() != IncomeGuide) return;
    GuideManager::Instance().OpenGuide(IncomeGuide);
}

} // namespace game
