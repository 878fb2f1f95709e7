/*
 * Both schedules run on static state shared by every caller, so one reset affects them all.
 */
#include "game/services/RewardAdReqHandler.h"

#include "engine/core/Time.h"

namespace game {

int RewardAdReqHandler::GetAutoRequestDelay() {
    if (_curRequestCount < AUTO_REQUEST_INTERVAL.size()) return AUTO_REQUEST_INTERVAL[_curRequestCount++];
    return 0;
}

bool RewardAdReqHandler::CanAutoRequest(int& delay) {
    // Asking already uses up a delay: successive calls give 30, 60 and 90 with true, then 0 with
    // false.
    delay = GetAutoRequestDelay();
    return delay > 0;
}

void RewardAdReqHandler::ResetAutoRequest() {
    _curRequestCount = 0;
}

bool RewardAdReqHandler::CanClickRequest() {
    const float now = wh::Time::GameTime();
    // A refused click leaves the stored time alone, so clicking on does not lengthen the wait.
    if (now - _clickRequestTime <= static_cast<float>(CLICK_REQUEST_CD)) return false;
    _clickRequestTime = now;
    return true;
}

void RewardAdReqHandler::Reset() {
    _curRequestCount = 0;
    _clickRequestTime = -60.0f;
}

} // namespace game
