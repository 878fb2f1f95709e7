/*
 * Runs the quit confirmation with its own countdown. OnShow resets the count and starts a looping
 * timer; CountDown shows and lowers the number, then swaps that timer for a short one that closes
 * the screen. Every close ends in OnClose, which removes both timers.
 */
#include "game/ui/home/ExitUI.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/formats/TextFormat.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/UIManager.h"

namespace game {

void ExitUI::OnInitialize(wh::Transform& uiRoot) {
    ExitUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnExit, wh::Delegate(this, &ExitUI::BtnEvnt_Exit));
    // The two close buttons and the background share one handler, so a tap beside the content also
    // cancels.
    BindingBtnEvent(Btn_BtnClose, wh::Delegate(this, &ExitUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BtnThinkClose, wh::Delegate(this, &ExitUI::BtnEvnt_Close));
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &ExitUI::BtnEvnt_Close));
}

void ExitUI::OnShow(const wh::Args& /*paras*/) {
    CurTime_ = CountSeconds;
    ShowTime();
    // Clears leftovers before adding the timer, so the count never runs on two timers at once.
    StopTimers();
    // One looping timer ticks the count: a one-shot timer cannot re-arm
    // itself from its own callback while it is still the pending entry.
    Scheduler::Instance().AddTimer(TickSeconds, true, OnScheduler(this, &ExitUI::CountDown));
}

void ExitUI::OnClose() {
    StopTimers();
}

void ExitUI::StopTimers() {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.RemoveTimer(OnScheduler(this, &ExitUI::CountDown));
    // Either timer may be the pending one, depending on how far the count has come, so both are
    // removed.
    scheduler.RemoveTimer(OnScheduler(this, &ExitUI::CloseByTimer));
}

void ExitUI::ShowTime() {
    if (wh::Text* text = Txt_TextTime.Get())
        text->SetText(wh::Format(CommonFunction::GetConstString(TimeText), CurTime_));
}

void ExitUI::CountDown() {
    // The number is shown before it is lowered: the first tick still shows 10 and leaves 9, the
    // eleventh shows 0 and leaves -1, which ends the loop.
    ShowTime();
    CurTime_ -= 1;
    if (CurTime_ < 0) {
        Scheduler& scheduler = Scheduler::Instance();
        scheduler.RemoveTimer(OnScheduler(this, &ExitUI::CountDown));
        scheduler.AddTimer(CloseSeconds, false, OnScheduler(this, &ExitUI::CloseByTimer));
    }
}

void ExitUI::CloseByTimer() {
    UIManager::Instance().CloseGameUI(NAME);
}

void ExitUI::BtnEvnt_Exit() {
    wh::Log::Info("ExitUI: quit");
    // Without a current world there is nothing to quit and the tap has no effect.
    if (wh::World* world = wh::World::TryCurrent()) world->RequestQuit(0);
}

void ExitUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
