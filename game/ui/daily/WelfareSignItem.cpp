/*
 * Drives one sign-in row: SetValue fills it, UpdateValue redraws its buttons and Claim passes the
 * stored rewards on with the day number as id. It gives RollOnce the fixed word "sign" in place of
 * a date, so a roll doesn't lapse at midnight.
 */
#include "game/ui/daily/WelfareSignItem.h"

#include "game/data/PlayerData.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void WelfareSignItem::Register() {
    daily::RegisterComponent<WelfareSignItem>("WelfareSignItem");
}

void WelfareSignItem::SetValue(const wh::WelfareSignData* data, std::uint32_t day, AwardFunc callback) {
    Bind();
    signData = data;
    Day_ = day;
    GetAwardFunc = std::move(callback);
    // A null row hides the item, and UpdateValue and Claim then return early.
    GetObject().SetActive(data != nullptr);
    if (!data) return;
    daily::SetText(TextName, data->Name());
    // A day's rewards are rolled once and kept until it is signed.
    ShowRewards(RollOnce("key_WelfareSign_" + std::to_string(day), "sign", data->AwardID));
}

// Missing player data counts as not claimable. Day 3 needs a GameTime of 3 or more and must not be
// signed yet.
bool WelfareSignItem::Claimable() const {
    const PlayerData* data = PlayerData::Existing();
    return data && data->welfareData && data->taskData && !data->welfareData->GetSignedData(Day_) &&
           data->taskData->GameTime >= std::int32_t(Day_);
}

void WelfareSignItem::UpdateValue() {
    if (!signData) return;
    const PlayerData* data = PlayerData::Existing();
    const bool claimed = data && data->welfareData && data->welfareData->GetSignedData(Day_);
    ShowButtons(claimed, !claimed && Claimable());
}

void WelfareSignItem::Claim(int multip) {
    // Checked again at the press, since the buttons may have been drawn before the state changed.
    if (!signData || !Claimable()) return;
    if (GetAwardFunc) GetAwardFunc(AllDropData_, WelfareAwardType::Sign, Day_, multip);
}

} // namespace game
