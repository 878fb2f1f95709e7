#pragma once
// The quit confirmation the device's back key opens in any state. It counts
// down from ten and closes itself: the text reads 10 at the show and again
// after 1 s, then 9 after 2 s, down to 0 after 11 s, and the screen closes
// 0.2 s later (11.2 s after the show) unless the player acts.
//
// The countdown is a looping Scheduler timer, then a one-shot one for the close. A close by hand
// removes them, so a stale timer never ticks a later count or closes a
// quit screen opened again.
#include "game/ui/home/ExitUIBase.h"

namespace game {

class ExitUI : public ExitUIBase {
public:
    static constexpr const char* NAME = "ExitUI";
    static constexpr int CountSeconds = 10;
    static constexpr float TickSeconds = 1.0f;     ///< game time between two counts
    static constexpr float CloseSeconds = 0.2f;    ///< game time from the last count to the close
    static constexpr std::uint32_t TimeText = 150; ///< "{0}" = seconds left

    int CurTime() const { return CurTime_; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void CountDown();
    void CloseByTimer();
    void StopTimers();
    void ShowTime();
    void BtnEvnt_Exit();
    void BtnEvnt_Close();

    int CurTime_ = CountSeconds; ///< seconds
};

} // namespace game
