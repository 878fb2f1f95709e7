#pragma once
// A sign-in day: claimable once the game has been played on at least that
// many days, whatever days are already signed.
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ui/daily/WelfareItemBase.h"

namespace game {

class WelfareSignItem : public WelfareItemBase {
public:
    /// Fills the row for sign-in day `day`; a day past the table hides the row.
    void SetValue(const wh::WelfareSignData* data, std::uint32_t day, AwardFunc callback);
    void UpdateValue();

    std::uint32_t Day() const { return Day_; }
    static void Register();

protected:
    void Claim(int multip) override;

private:
    bool Claimable() const;
    const wh::WelfareSignData* signData = nullptr;
    std::uint32_t Day_ = 0;
};

} // namespace game
