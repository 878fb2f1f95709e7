#pragma once
// A timed daily gift: claimable once a day inside its clock window ("H:M" to
// "H:M", both ends included). A clock found set back before the last daily
// claim closes every window and the can't-get toast says so (text 140).
//
// Children: those of WelfareItemBase and "TextDes".
#include "engine/platform/DateTime.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ui/daily/WelfareItemBase.h"

namespace game {

class WelfareDailyItem : public WelfareItemBase {
public:
    static constexpr std::uint32_t ClockBackText = 140;

    void SetValue(const wh::WelfareDailyData& data, std::uint32_t AwardID, AwardFunc callback);
    /// Redraws the buttons (and the rewards, rolled anew on a new day).
    void UpdateValue();
    /// Whether the window is open now; remembers a clock set back.
    bool CheckTime(const std::string& start, const std::string& end);

    const wh::WelfareDailyData* Data() const { return dailydata; }
    bool ErrorDateTime() const { return errorDateTime; }

    static void Register();

protected:
    void BtnEvnt_CantGet() override;
    void Claim(int multip) override;

private:
    void Roll();
    const wh::WelfareDailyData* dailydata = nullptr;
    std::uint32_t awardId = 0;
    std::string rolledDay;
    bool errorDateTime = false;
};

} // namespace game
