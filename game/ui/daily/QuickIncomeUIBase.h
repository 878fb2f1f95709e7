#pragma once
// Widget bindings and button rules the two quick collections share
// ("OnHookQuickUI", "QuickGetUI"): 120 minutes of an income at once, nine
// times a day, the first of the day free and the others after a video.
#include <cstdint>

#include "game/ui/daily/IncomePopupBase.h"

namespace game {

class QuickIncomeUIBase : public IncomePopupBase {
public:
    static constexpr float QuickMinutes = 120;
    static constexpr std::uint32_t NoneLeftText = 22; ///< "No quick collections left today"

    /// Which buttons show with `left` claims left today (9 minus today's count).
    struct Buttons {
        bool Get = false, GetAD = false, End = false;
    };
    static Buttons ButtonsFor(int left, bool adsOffered);

protected:
    wh::Ref<wh::Button> Btn_BtnGetAD, Btn_BtnEnd;
    wh::Ref<wh::Text> Txt_TextTimesValue, Txt_TextGold;

    void OnInitialize(wh::Transform& uiRoot) override;
    /// Claims left today.
    virtual int Left() const = 0;
    /// Redraws the count and the buttons; reports the ad button when it changed.
    void UpdateButtons();
    virtual void BtnEvnt_GetAD() = 0;

    bool BtnStateAd = false; ///< the ad button was last seen shown

private:
    void BtnEvnt_End();
    void BtnEvnt_GetADBound() { BtnEvnt_GetAD(); }
};

} // namespace game
