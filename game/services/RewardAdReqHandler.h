#pragma once
// The reload schedule of the rewarded slot: after a failed load the next
// automatic reload waits 30, then 60, then 90 seconds of game time; after
// the third there is none until an ad closes and the count starts again. A
// click-triggered reload has its own 30-second cooldown (nothing uses it).
#include <array>
#include <cstddef>

namespace game {

class RewardAdReqHandler {
public:
    static constexpr std::array<int, 3> AUTO_REQUEST_INTERVAL{30, 60, 90}; ///< seconds of game time
    static constexpr int AUTO_REQUEST_COUNT = 3;
    static constexpr int CLICK_REQUEST_CD = 30; ///< seconds of game time

    /// The next automatic reload's delay, counting it; 0 once all are used.
    static int GetAutoRequestDelay();
    static bool CanAutoRequest(int& delay);
    static void ResetAutoRequest();
    /// True, and the cooldown restarted, when more than 30 s passed since the last true answer.
    static bool CanClickRequest();
    /// Every automatic reload of this round is used up.
    static bool AutoRequestsUsed() { return _curRequestCount >= AUTO_REQUEST_INTERVAL.size(); }
    /// Back to the start of a run.
    static void Reset();

private:
    static inline std::size_t _curRequestCount = 0;
    static inline float _clickRequestTime = -60.0f;
};

} // namespace game
