/*
 * Offers one refill for payment once or, after a video, several times over. OnShow stores the
 * refill and draws the multiplier; every bound button except the video one leads to GetAward(1),
 * and the finished video leads to GetAward with the drawn number. GetAward empties the stored
 * refill, which keeps these paths from paying twice.
 */
#include "game/ui/economy/MultipReplenishUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/DropItem.h"

namespace game {

namespace {

// Analytics may be absent; the report is then skipped and the offer carries on.
void ReportAd(EADBtnState state) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->ADBtnState(state, AwardAdType::multipReplenish);
}

} // namespace

// The bounds are exclusive: 49 gives 3, 50 and 69 give 4, 70 gives 5.
int MultipReplenishUI::MultipFor(int r) {
    return r < 50 ? 3 : r < 70 ? 4 : 5;
}

// Any value other than 3 or 4 ends at 143.
std::uint32_t MultipReplenishUI::TextFor(int multip) {
    return multip == 3 ? 141 : multip == 4 ? 142 : 143;
}

MultipReplenishUI::~MultipReplenishUI() {
    if (Subscribed_)
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &MultipReplenishUI::OnAwardVideo);
}

void MultipReplenishUI::OnInitialize(wh::Transform& uiRoot) {
    MultipReplenishUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnGetAD, wh::Delegate(this, &MultipReplenishUI::BtnEvnt_BtnGetAD));
    BindingBtnEvent(Btn_BtnGet, wh::Delegate(this, &MultipReplenishUI::BtnEvnt_Once));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &MultipReplenishUI::BtnEvnt_Once));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &MultipReplenishUI::BtnEvnt_Once));
}

void MultipReplenishUI::OnShow(const wh::Args& paras) {
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &MultipReplenishUI::OnAwardVideo);
        Subscribed_ = true;
    }
    // Settled before the argument is read, so the button follows the ad state even when the refill
    // is missing.
    const bool offered = GameADManager::AwardVideoBtnState(Placement);
    if (wh::Button* ad = Btn_BtnGetAD.Get()) ad->GetObject().SetActive(offered);
    if (offered) ReportAd(EADBtnState::Show);

    const auto refill = paras.TryGet<wh::DropPropData>(0);
    if (!refill) {
        wh::Log::Error("MultipReplenishUI: wants [DropPropData]; the offer is left as it was");
        return;
    }
    dropPropData = *refill;
    if (wh::SceneObject* cell = Gobj_PropItem.Get())
        if (DropItem* drop = cell->GetComponent<DropItem>()) drop->SetValue(*dropPropData);
    // Drawn anew on each show with a valid refill. The button text and the marks follow it, so the
    // player sees the number that OnAwardVideo will pay.
    PropMultip_ = MultipFor(wh::Random::Global().Range(0, 100));
    if (wh::Text* text = Txt_BtnGetAD_TextAd.Get())
        text->SetText(CommonFunction::GetConstString(TextFor(PropMultip_)));
    if (wh::SceneObject* m = Gobj_3.Get()) m->SetActive(PropMultip_ == 3);
    if (wh::SceneObject* m = Gobj_4.Get()) m->SetActive(PropMultip_ == 4);
    if (wh::SceneObject* m = Gobj_5.Get()) m->SetActive(PropMultip_ == 5);
}

void MultipReplenishUI::OnClose() {
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &MultipReplenishUI::OnAwardVideo);
        Subscribed_ = false;
    }
    // OnShow leaves the button active only when the video was offered, so this Close report pairs
    // with its Show report.
    if (wh::Button* ad = Btn_BtnGetAD.Get(); ad && ad->GetObject().ActiveSelf()) ReportAd(EADBtnState::Close);
}

void MultipReplenishUI::BtnEvnt_BtnGetAD() {
    ReportAd(EADBtnState::Click);
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(Placement);
}

void MultipReplenishUI::BtnEvnt_Once() {
    GetAward(1);
}

// The event also carries the placements of other screens, so a foreign video must not pay this
// refill.
void MultipReplenishUI::OnAwardVideo(std::string placement) {
    if (placement == Placement) GetAward(PropMultip_);
}

void MultipReplenishUI::GetAward(int k) {
    // A second press during the close, or a late video, must not pay again.
    if (dropPropData)
        if (PlayerData* player = PlayerData::Existing()) player->AddDropProp(*dropPropData, k, true);
    dropPropData.reset();
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
