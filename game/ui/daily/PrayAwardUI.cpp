/*
 * Runs the prize screen from the opening chest to the claim. OnShow records the prizes as pending,
 * fills one cell for each and starts the chest's animation along with a fallback timer. The
 * animation's message or that timer, whichever is first, starts PlayAwardFly, which schedules the
 * close button for when the cells have landed. The button calls GetAward, which claims the pending
 * prizes from the welfare data and closes the screen.
 */
#include "game/ui/daily/PrayAwardUI.h"

#include "engine/assets/Instantiator.h"
#include "engine/core/Log.h"
#include "game/data/PlayerData.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

PrayAwardUI::~PrayAwardUI() {
    if (Scheduler::HasInstance()) StopTimers();
}

// Both callbacks point at this object, so they are removed on close and destruction, and also on
// show, where a leftover would act on the new draw.
void PrayAwardUI::StopTimers() {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.RemoveTimer(OnScheduler(this, &PrayAwardUI::PlayAwardFly));
    scheduler.RemoveTimer(OnScheduler(this, &PrayAwardUI::ShowClose));
}

std::optional<std::vector<std::uint32_t>> PrayAwardUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_PRAY_BOXAWARD};
}

void PrayAwardUI::NotificationHandle(std::uint32_t msgID, const wh::Args&) {
    if (msgID == MessageID::UI_PRAY_BOXAWARD) PlayAwardFly();
}

void PrayAwardUI::OnInitialize(wh::Transform& uiRoot) {
    PrayAwardUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &PrayAwardUI::GetAward));
    // This object is the template that OnShow clones, and it is never shown as a prize itself.
    daily::Show(Gobj_PrayHeroItem, false);
}

void PrayAwardUI::OnShow(const wh::Args& paras) {
    daily::Show(Btn_BtnClose, false);
    StopTimers();
    Flown_ = false;
    const auto type = paras.TryGet<WelfareAwardType>(0);
    const auto prizes = paras.TryGet<wh::WelfarePrayDataConfig::Pool>(1);
    if (!type || !prizes) {
        wh::Log::Error("PrayAwardUI: wants [WelfareAwardType, prize list]; nothing to show");
        // The pending prizes (if any) stay for the next start; the player can leave.
        ShowClose();
        return;
    }
    awardType = *type;
    prayData = *prizes;
    // Entries without a prize are left out, so index i means the same prize in dropData and in
    // dropItemList.
    dropData.clear();
    for (const auto& p : prayData)
        if (p && p->dropPropData) dropData.push_back(*p->dropPropData);
    // Done only after the arguments have been checked, so a bad call cannot overwrite prizes still
    // pending.
    if (PlayerData* data = PlayerData::Existing(); data && data->welfareData) data->welfareData->SetLastPray(dropData);
    wh::SceneObject* tpl = Gobj_PrayHeroItem.Get();
    for (std::size_t i = 0; i < dropData.size(); ++i) {
        // Cells from earlier shows are reused and only the shortfall is cloned: 10 prizes after a
        // draw of 1 add 9 cells.
        if (i >= dropItemList.size()) {
            wh::SceneObject* cell = tpl ? wh::Instantiate(*tpl, tpl->GetTransform().Parent()) : nullptr;
            // A missing cell costs only the picture, since the claim works from the welfare data
            // and not from the cells.
            if (!cell) break;
            cell->SetName("Prize" + std::to_string(i));
            dropItemList.emplace_back(cell->GetOrAddComponent<PrayAwardItem>());
        }
        if (PrayAwardItem* cell = dropItemList[i].Get()) {
            cell->GetObject().SetActive(true);
            cell->SetValue(dropData[i]);
        }
    }
    for (std::size_t i = dropData.size(); i < dropItemList.size(); ++i)
        if (PrayAwardItem* cell = dropItemList[i].Get()) cell->GetObject().SetActive(false);
    // The chest opens again for every draw.
    if (wh::SceneObject* chest = Gobj_qifu.Get())
        if (wh::Animator* anim = chest->GetComponent<wh::Animator>()) anim->Play("Open");
    Scheduler::Instance().AddTimer(FallbackSeconds, false, OnScheduler(this, &PrayAwardUI::PlayAwardFly));
}

void PrayAwardUI::OnClose() {
    StopTimers();
}

void PrayAwardUI::PlayAwardFly() {
    // The animation's message and the fallback timer both end up here, and the flag lets only the
    // first start the flight. OnShow clears it for the next draw.
    if (Flown_) return;
    Flown_ = true;
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &PrayAwardUI::PlayAwardFly));
    const glm::vec3 start = Gobj_StartPos.Get() ? Gobj_StartPos->GetTransform().Position() : glm::vec3(0.0f);
    // Cells leave one after another, FlyStagger apart, and the loop stops at the shorter list in
    // case some cells could not be made.
    for (std::size_t i = 0; i < dropData.size() && i < dropItemList.size(); ++i)
        if (PrayAwardItem* cell = dropItemList[i].Get()) cell->PlayFly(start, FlyTime, float(i) * FlyStagger);
    // Ten prizes give 10 * 0.2 + 0.5 = 2.5 s. The last one leaves at 1.8 s and lands at 2.3 s, so
    // the button appears just after it.
    Scheduler::Instance().AddTimer(CloseDelay(dropData.size()), false, OnScheduler(this, &PrayAwardUI::ShowClose));
}

void PrayAwardUI::ShowClose() {
    daily::Show(Btn_BtnClose, true);
}

void PrayAwardUI::GetAward() {
    if (PlayerData* data = PlayerData::Existing(); data && data->welfareData) data->welfareData->ClaimPray(true);
    dropData.clear();
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
