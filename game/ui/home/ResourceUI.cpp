/*
 * Shows the player's gold, gems and stamina and keeps them current while the bar is open. A change
 * event from PlayerData either rewrites its number at once or, when an animation is due, only
 * records the amount. CoinFlyUI's event for that type then starts the roll, which ends by writing
 * the number from PlayerData again. Event subscriptions last from show to close, while the
 * one-second stamina timer runs from initialisation until the screen is destroyed.
 */
#include "game/ui/home/ResourceUI.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/TweenNumber.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/CoinFlyUI.h"

namespace game {

namespace {

struct Published {
    wh::Ref<wh::Transform> center, gold, gem, vit;
};

// Shared by the static accessors, which have no bar instance to ask. The refs are set in
// OnInitialize and emptied in OnDestory, so callers must expect null outside that span.
Published& Statics() {
    static Published p;
    return p;
}

wh::Transform* TransformOf(const wh::Ref<wh::SceneObject>& o) {
    return o.Get() ? &o.Get()->GetTransform() : nullptr;
}

} // namespace

wh::Transform* ResourceUI::centerTrans() {
    return Statics().center.Get();
}
wh::Transform* ResourceUI::GoldIconTrans() {
    return Statics().gold.Get();
}
wh::Transform* ResourceUI::GemIconTrans() {
    return Statics().gem.Get();
}
wh::Transform* ResourceUI::VitIconTrans() {
    return Statics().vit.Get();
}

float ResourceUI::RollDelayTime() {
    return CoinFlyUI::RollDelayTime();
}

float ResourceUI::RollTime(double change) {
    // The cast drops the fraction, so a change of 12.7 is timed as 12, plus the extra 0.1 s.
    return CoinFlyUI::GetAnimationTimeForCount(static_cast<int>(change)) + RollExtraTime;
}

ResourceUI::~ResourceUI() {
    Subscribe(false);
    // The scheduler may already be gone when the bar is destroyed, so it is asked for only if it
    // exists.
    Scheduler* scheduler = Scheduler::HasInstance() ? &Scheduler::Instance() : nullptr;
    if (scheduler) scheduler->RemoveTimer(OnScheduler(this, &ResourceUI::VitCountDown));
}

void ResourceUI::OnInitialize(wh::Transform& uiRoot) {
    ResourceUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnGold, wh::Delegate(this, &ResourceUI::CheckStore));
    BindingBtnEvent(Btn_BtnGem, wh::Delegate(this, &ResourceUI::CheckStore));
    BindingBtnEvent(Btn_BtnVit, wh::Delegate(this, &ResourceUI::CheckStore));
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    // May be null if the table or the row is missing; CheckStore then treats the store as open.
    StoreUnlockData = tables.UnlockData ? tables.UnlockData->GetData(StoreUnlockName) : nullptr;
    Published& p = Statics();
    p.center = TransformOf(Gobj_Center);
    p.gold = TransformOf(Gobj_GoldIcon);
    p.gem = TransformOf(Gobj_GemIcon);
    p.vit = TransformOf(Gobj_VitIcon);
    // Counts for the run, also while the bar is hidden.
    Scheduler::Instance().AddTimer(1.0f, true, OnScheduler(this, &ResourceUI::VitCountDown));
}

void ResourceUI::OnDestory() {
    Subscribe(false);
    Scheduler::Instance().RemoveTimer(OnScheduler(this, &ResourceUI::VitCountDown));
    Statics() = Published{};
}

// Repeated calls with the same value do nothing, so no handler is added twice. Without player data
// a subscribe leaves the flag false, and the next show tries again. An unsubscribe without player
// data still leaves the static fly-in event, which would otherwise keep calling this bar.
void ResourceUI::Subscribe(bool on) {
    if (on == Subscribed_) return;
    PlayerData* data = PlayerData::Existing();
    if (on && !data) return;
    Subscribed_ = on;
    const auto gold = wh::Event<double, bool>::Handler(this, &ResourceUI::UpdateGoldNum);
    const auto gem = wh::Event<double, bool>::Handler(this, &ResourceUI::UpdateGemNum);
    const auto vit = wh::Event<double, bool>::Handler(this, &ResourceUI::UpdateVitNum);
    const auto fly = wh::Event<wh::PropType>::Handler(this, &ResourceUI::CoinFlyUI_eventUpdateNum);
    if (on) {
        data->eventUpdateGold += gold;
        data->eventUpdateGem += gem;
        data->eventUpdateVit += vit;
        CoinFlyUI::eventUpdateNum += fly;
    } else {
        if (data) {
            data->eventUpdateGold -= gold;
            data->eventUpdateGem -= gem;
            data->eventUpdateVit -= vit;
        }
        CoinFlyUI::eventUpdateNum -= fly;
    }
}

void ResourceUI::OnShow(const wh::Args& /*paras*/) {
    Subscribe(true);
    // Changes made while the bar was closed were not heard, so all three numbers are read afresh.
    UpdateVit();
    UpdateGold();
    UpdateGem();
}

void ResourceUI::OnClose() {
    Subscribe(false);
}

namespace {

// A roll still running would go on writing its own values over the text about to be set.
void KillRoll(wh::Text* text) {
    if (!text) return;
    if (TweenNumber* roll = text->GetObject().GetComponent<TweenNumber>()) roll->Kill();
}

} // namespace

void ResourceUI::UpdateGold() {
    wh::Text* text = Txt_TextGold.Get();
    KillRoll(text);
    const PlayerData* data = PlayerData::Existing();
    if (text)
        text->SetText(wh::FloatExtension::ToShortFormat(static_cast<float>(data ? data->GoldNum() : 0.0)));
}

void ResourceUI::UpdateGem() {
    wh::Text* text = Txt_TextGem.Get();
    KillRoll(text);
    const PlayerData* data = PlayerData::Existing();
    if (text)
        text->SetText(wh::FloatExtension::ToShortFormat(static_cast<float>(data ? data->GemNum() : 0.0)));
}

void ResourceUI::UpdateVit() {
    wh::Text* text = Txt_TextVit.Get();
    KillRoll(text);
    const PlayerData* data = PlayerData::Existing();
    if (text) text->SetText(std::to_string(data ? data->VitNum() : 0));
    needtime = data ? data->VitNeedTime() : 0;
    // Shows the new time at once instead of at the next tick. This call also takes one second off:
    // from 125 it shows 2 and 5 (125 / 60 and 125 % 60) and leaves needtime at 124.
    VitCountDown();
}

void ResourceUI::VitCountDown() {
    wh::Text* text = Txt_TextVitTime.Get();
    // At zero the text is cleared and stays empty until UpdateVit reads a new time from the player
    // data.
    if (needtime <= 0) {
        if (text) text->SetText("");
        return;
    }
    if (text)
        text->SetText(wh::Format(CommonFunction::GetConstString(VitTimeText), needtime / 60, needtime % 60));
    needtime -= 1;
}

// With needNumAnim the old number stays on screen until the fly-in event arrives. The recorded
// change replaces the previous one; it is not added to it. Gems and stamina work the same way.
void ResourceUI::UpdateGoldNum(double change, bool needNumAnim) {
    LastChangeGold = change;
    if (!needNumAnim) UpdateGold();
}

void ResourceUI::UpdateGemNum(double change, bool needNumAnim) {
    LastChangeGem = change;
    if (!needNumAnim) UpdateGem();
}

void ResourceUI::UpdateVitNum(double change, bool needNumAnim) {
    LastChangeVit = change;
    if (!needNumAnim) UpdateVit();
}

// PlayerData already holds the new amount here, so the old one is worked out from the recorded
// change. Clearing that change afterwards means a second event of the same type starts no roll
// unless a new change has come in between.
void ResourceUI::CoinFlyUI_eventUpdateNum(wh::PropType type) {
    const PlayerData* data = PlayerData::Existing();
    if (!data) return;
    switch (type) {
    case wh::PropType::Gold:
        if (LastChangeGold != 0)
            ShowNumAnim(Txt_TextGold.Get(), data->GoldNum(), LastChangeGold, &ResourceUI::UpdateGold);
        LastChangeGold = 0;
        break;
    case wh::PropType::Gem:
        if (LastChangeGem != 0)
            ShowNumAnim(Txt_TextGem.Get(), data->GemNum(), LastChangeGem, &ResourceUI::UpdateGem);
        LastChangeGem = 0;
        break;
    case wh::PropType::Vit:
        if (LastChangeVit != 0)
            ShowNumAnim(Txt_TextVit.Get(), data->VitNum(), LastChangeVit, &ResourceUI::UpdateVit);
        LastChangeVit = 0;
        break;
    default:
        break;
    }
}

void ResourceUI::ShowNumAnim(wh::Text* text, double current, double change, void (ResourceUI::*done)()) {
    if (!text) return;
    TweenNumber* roll = text->GetObject().GetOrAddComponent<TweenNumber>();
    roll->Kill();
    // With 150 gold after a gain of 50, the text rolls from 100 to 150. The closing callback then
    // rewrites it from PlayerData, so it ends on the amount held at that moment.
    roll->TweenTo(static_cast<float>(current - change), static_cast<float>(current), RollTime(change),
                  RollDelayTime(), [this, done] { (this->*done)(); });
}

void ResourceUI::CheckStore() {
    const PlayerData* data = PlayerData::Existing();
    const std::uint32_t grade = data ? data->GradeLevel() : 0;
    // Reaching the level is enough: with level 3, grade 2 gets the lock tip and grade 3 opens the
    // store. Missing player data counts as grade 0.
    if (!StoreUnlockData || grade >= StoreUnlockData->UnlockLevel) {
        UIManager::Instance().ShowGameUI("StoreUI");
        return;
    }
    CommonFunction::ShowHint(StoreUnlockData->LockTip());
}

} // namespace game
