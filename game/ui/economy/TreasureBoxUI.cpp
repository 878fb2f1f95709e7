/*
 * Shows the player's stored box contents as cells and pays them at most once per show. OnShow
 * copies the contents, fills a reusable list of cells and subscribes to the video event. The plain
 * button and the matching video event both go through GetDrop and then close the screen, differing
 * only in the multiplier. Claimed_ decides between them: whichever comes first pays.
 */
#include "game/ui/economy/TreasureBoxUI.h"

#include "engine/core/Log.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/DropItem.h"

namespace game {

namespace {

void ReportAd(EADBtnState state) {
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->ADBtnState(state, AwardAdType::supply);
}

} // namespace

TreasureBoxUI::~TreasureBoxUI() {
    Subscribe(false);
}

void TreasureBoxUI::Subscribe(bool on) {
    // Asking for the current state is a no-op, so OnClose followed by the destructor removes the
    // handler once, and repeated shows add it once.
    if (on == Subscribed_) return;
    Subscribed_ = on;
    const auto handler = wh::Delegate(this, &TreasureBoxUI::OnAwardVideo);
    if (on)
        GameADManager::eventAwardVideoCallBack += handler;
    else
        GameADManager::eventAwardVideoCallBack -= handler;
}

void TreasureBoxUI::OnInitialize(wh::Transform& uiRoot) {
    TreasureBoxUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnGet, wh::Delegate(this, &TreasureBoxUI::BtnEvnt_BtnGet));
    BindingBtnEvent(Btn_BtnRewardAD, wh::Delegate(this, &TreasureBoxUI::BtnEvnt_BtnRewardAD));
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &TreasureBoxUI::BtnEvnt_BtnClose));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &TreasureBoxUI::BtnEvnt_BtnClose));
    // The template is only a source for copies; left active, it would appear as an extra cell
    // among the prizes.
    if (wh::SceneObject* tpl = Gobj_DropItem.Get()) tpl->SetActive(false);
}

void TreasureBoxUI::OnShow(const wh::Args& /*paras*/) {
    // Each show starts unclaimed; without this reset a screen object used again would refuse to
    // pay its next box.
    Claimed_ = false;
    PlayerData* player = PlayerData::Existing();
    // The stored roll already holds concrete drops for its special entries,
    // so reopening the box shows (and pays) the same prizes.
    Shown_ = player ? player->GetTreasureDropProps() : std::vector<wh::DropPropData>{};
    wh::SceneObject* tpl = Gobj_DropItem.Get();
    wh::Transform* parent = Gobj_DropParent.Get() ? &Gobj_DropParent.Get()->GetTransform() : nullptr;
    for (std::size_t i = 0; i < Shown_.size(); ++i) {
        // Cells are created only when the list is too short. After a box of 3 entries, a box of 5
        // makes 2 more, and a following box of 2 reuses the first two.
        if (i >= AllDrop.size()) {
            DropItem* cell = tpl && parent ? CommonFunction::InstantiateObject<DropItem>(tpl, parent) : nullptr;
            if (!cell) {
                wh::Log::Error("TreasureBoxUI: no reward cell template with a DropItem");
                // A missing template would fail for each further entry as well, so the loop stops
                // after one log line.
                break;
            }
            AllDrop.emplace_back(cell);
        }
        if (DropItem* cell = AllDrop[i].Get()) {
            // Needed for reused cells too, since a smaller box may have hidden them, and new
            // copies come from an inactive template.
            cell->GetObject().SetActive(true);
            cell->SetValue(Shown_[i]);
        }
    }
    // Hides the cells left over from a larger box: with 5 cells and 2 entries, cells 2 to 4 go
    // inactive.
    for (std::size_t i = Shown_.size(); i < AllDrop.size(); ++i)
        if (DropItem* cell = AllDrop[i].Get()) cell->GetObject().SetActive(false);
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->GiftOpen();
    Subscribe(true);
    const bool offered = GameADManager::AwardVideoBtnState(Placement);
    if (wh::Button* ad = Btn_BtnRewardAD.Get()) ad->GetObject().SetActive(offered);
    if (offered) ReportAd(EADBtnState::Show);
}

void TreasureBoxUI::OnClose() {
    Subscribe(false);
    if (wh::Button* ad = Btn_BtnRewardAD.Get(); ad && ad->GetObject().ActiveSelf()) ReportAd(EADBtnState::Close);
}

void TreasureBoxUI::DoCloseAnimation(UICallback callback) {
    // The callback is moved into the animation call and must not be used here afterwards.
    PlayCloseAnimation(Anim_Content, std::move(callback));
}

void TreasureBoxUI::GetDrop(int k) {
    if (Claimed_) return;
    // Set before the payout, so a call arriving during or after the claim returns at the check
    // above. A video ending after the plain claim therefore adds nothing.
    Claimed_ = true;
    if (PlayerData* player = PlayerData::Existing()) {
        // One saved step: the prizes, the box's end, today's count and the claim time.
        player->ClaimTreasure(k);
    }
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->GiftGet();
}

void TreasureBoxUI::BtnEvnt_BtnGet() {
    GetDrop(1);
    UIManager::Instance().CloseGameUI(NAME);
}

void TreasureBoxUI::BtnEvnt_BtnRewardAD() {
    ReportAd(EADBtnState::Click);
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(Placement);
}

void TreasureBoxUI::BtnEvnt_BtnClose() {
    UIManager::Instance().CloseGameUI(NAME);
}

void TreasureBoxUI::OnAwardVideo(std::string placement) {
    // The video event also carries other placements, such as "replenish"; those must not claim the
    // box.
    if (placement != Placement) return;
    GetDrop(VideoMultip);
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
