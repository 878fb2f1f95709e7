/*
 * Drives one daily gift row: SetValue binds it to a table row and rolls its rewards, UpdateValue
 * redraws the buttons, and Claim hands the shown rewards to the screen's callback. The rolled
 * rewards belong to rolledDay, which both the redraw and the claim compare with today's date.
 */
#include "game/ui/daily/WelfareDailyItem.h"

#include "engine/platform/Clock.h"
#include "game/data/PlayerData.h"
#include "game/data/RedPointManager.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void WelfareDailyItem::Register() {
    daily::RegisterComponent<WelfareDailyItem>("WelfareDailyItem");
}

void WelfareDailyItem::SetValue(const wh::WelfareDailyData& data, std::uint32_t AwardID, AwardFunc callback) {
    Bind();
    // Keeps the address and not a copy, so the table row must outlive its use here.
    dailydata = &data;
    awardId = AwardID;
    GetAwardFunc = std::move(callback);
    daily::SetText(TextName, data.Name());
    if (wh::Transform* des = GetTransform().Find("TextDes"))
        if (wh::Text* t = des->GetObject().GetComponent<wh::Text>()) t->SetText(data.Des());
    // Forces Roll past its same-day check, since the item may now stand for another gift.
    rolledDay.clear();
    Roll();
}

void WelfareDailyItem::Roll() {
    const std::string today = wh::Clock::Now().ToString("yyyy-MM-dd");
    if (!dailydata || today == rolledDay) return;
    rolledDay = today;
    // The row id in the key keeps two gifts from sharing one stored roll.
    ShowRewards(RollOnce("key_WelfareDaily_" + std::to_string(dailydata->ID), today, awardId));
}

bool WelfareDailyItem::CheckTime(const std::string& start, const std::string& end) {
    const wh::DateTime now = wh::Clock::Now();
    if (const PlayerData* data = PlayerData::Existing(); data && data->welfareData) {
        const wh::DateTime& last = data->welfareData->lastGetTime;
        // Compares whole days, so an earlier hour on the same day passes. With the last claim on
        // day 200, a clock at day 199 of that year returns false before the window is looked at.
        if (now.Year() < last.Year() || (now.Year() == last.Year() && now.DayOfYear() < last.DayOfYear())) {
            errorDateTime = true;
            return false;
        }
    }
    return RedPointManager::InWindow(start, end, now.Hour(), now.Minute());
}

void WelfareDailyItem::UpdateValue() {
    if (!dailydata) return;
    Roll();
    const PlayerData* data = PlayerData::Existing();
    const bool claimed = data && data->welfareData && data->welfareData->GetWelfareDailyState(wh::Clock::Now(), dailydata->ID);
    ShowButtons(claimed, CheckTime(dailydata->AwardTime_Start, dailydata->AwardTime_End));
}

void WelfareDailyItem::BtnEvnt_CantGet() {
    if (!dailydata) return;
    CommonFunction::ShowHint(errorDateTime ? CommonFunction::GetConstString(ClockBackText) : dailydata->Des());
}

void WelfareDailyItem::Claim(int multip) {
    if (!dailydata) return;
    // The window may have closed, or the day turned, since the buttons were drawn.
    if (!CheckTime(dailydata->AwardTime_Start, dailydata->AwardTime_End) ||
        wh::Clock::Now().ToString("yyyy-MM-dd") != rolledDay) {
        // On a new day this rolls the new rewards and moves rolledDay, so a later press can go
        // through. The current press grants nothing, as the player saw the old rewards.
        UpdateValue();
        BtnEvnt_CantGet();
        return;
    }
    if (GetAwardFunc) GetAwardFunc(AllDropData_, WelfareAwardType::Daliy, dailydata->ID, multip);
}

} // namespace game
