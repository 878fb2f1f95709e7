/*
 * Runs one refill from opening to payout. OnShow turns the requested type and the player's grade
 * into a pending DropPropData, the ad button starts a video, and the matching video event leads to
 * GetAward, which spends the pending value. That value is set in OnShow and emptied in GetAward,
 * so a repeated callback finds nothing to pay. The handler stays on the video event from OnShow to
 * OnClose, with the destructor as a fallback.
 */
#include "game/ui/economy/ReplenishUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/DropItem.h"

namespace game {

namespace {

void ReportAd(EADBtnState state, AwardAdType placement) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->ADBtnState(state, placement);
}

} // namespace

bool ReplenishUI::OffersMultiplier(int r, bool adsOffered, bool videoReady) {
    // The comparison is strict: with MultipChance at 30 the draws 0 to 29 pass and 30 fails, which
    // makes exactly 30 of the 100 values.
    return r < MultipChance && adsOffered && videoReady;
}

ReplenishUI::~ReplenishUI() {
    // After OnClose the flag is already false and nothing is left to remove. Otherwise the event
    // would keep a delegate to a destroyed object.
    if (Subscribed_) GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &ReplenishUI::OnAwardVideo);
}

void ReplenishUI::OnInitialize(wh::Transform& uiRoot) {
    ReplenishUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnGetAD, wh::Delegate(this, &ReplenishUI::BtnEvnt_BtnGetAD));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &ReplenishUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &ReplenishUI::BtnEvnt_BtnClose));
}

void ReplenishUI::OnShow(const wh::Args& paras) {
    // The flag stops a repeated OnShow from adding the handler twice, which would run OnAwardVideo
    // twice for one video.
    if (!Subscribed_) {
        GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &ReplenishUI::OnAwardVideo);
        Subscribed_ = true;
    }
    const bool offered = GameADManager::AwardVideoBtnState(Placement);
    if (wh::Button* ad = Btn_BtnGetAD.Get()) ad->GetObject().SetActive(offered);
    if (offered) ReportAd(EADBtnState::Show, AwardAdType::replenish);

    const auto type = paras.TryGet<wh::PropType>(0);
    if (!type) {
        wh::Log::Error("ReplenishUI: wants [PropType]; the offer is left as it was");
        return;
    }
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    const PlayerData* player = PlayerData::Existing();
    const std::uint32_t grade = player ? player->GradeLevel() : 1;
    const wh::ReplenishData* row = nullptr;
    // With no table, or with neither the grade's row nor row 1, row stays null and the amounts
    // below fall back to 0.
    if (tables.ReplenishData) {
        row = tables.ReplenishData->GetData(grade);
        if (!row) row = tables.ReplenishData->GetData(1);
    }
    int amount = 0;
    std::uint32_t tip = 0;
    switch (*type) {
    case wh::PropType::Gold:
        amount = row ? row->GoldNum : 0, tip = GoldTip;
        break;
    case wh::PropType::Gem:
        amount = row ? row->GemNum : 0, tip = GemTip;
        break;
    case wh::PropType::Vit:
        amount = row ? row->VitNum : 0, tip = VitTip;
        break;
    default:
        break;
    }
    if (tip)
        if (wh::Text* text = Txt_TextTip.Get()) text->SetText(CommonFunction::GetConstString(tip));
    // Stored before the cell is looked up, so the payout doesn't depend on the cell, and the value
    // shown is the very one GetAward pays.
    dropPropData = wh::DropPropData(*type, 0, amount);
    if (wh::SceneObject* cell = Gobj_PropItem.Get())
        if (DropItem* drop = cell->GetComponent<DropItem>()) drop->SetValue(*dropPropData);
}

void ReplenishUI::OnClose() {
    if (Subscribed_) {
        GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &ReplenishUI::OnAwardVideo);
        Subscribed_ = false;
    }
    // OnShow set this active flag, so Close is reported just for a show that offered the video.
    if (wh::Button* ad = Btn_BtnGetAD.Get(); ad && ad->GetObject().ActiveSelf())
        ReportAd(EADBtnState::Close, AwardAdType::replenish);
}

void ReplenishUI::BtnEvnt_BtnGetAD() {
    ReportAd(EADBtnState::Click, AwardAdType::replenish);
    // Starting the video grants nothing by itself; the reward arrives later through OnAwardVideo.
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(Placement);
}

void ReplenishUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

void ReplenishUI::OnAwardVideo(std::string placement) {
    // The event is shared by several placements, so a video played for "supply", for instance,
    // must not pay a refill here.
    if (placement == Placement) GetAward();
}

void ReplenishUI::GetAward() {
    if (!dropPropData) return;
    const int r = wh::Random::Global().Range(0, 100);
    // A draw of 12 with both ad checks true passes the refill on to MultipReplenishUI and grants
    // nothing here. A draw of 45 goes to the plain refill.
    if (OffersMultiplier(r, GameADManager::AwardVideoBtnState(), GameADManager::HasAwardVideoAD(Placement))) {
        UIManager::Instance().ShowGameUI("MultipReplenishUI", wh::Args::Of(*dropPropData));
    } else if (PlayerData* player = PlayerData::Existing()) {
        player->AddDropProp(*dropPropData, 1, true);
    }
    dropPropData.reset(); // one video, one refill
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
