#pragma once
// The arithmetic of the idle incomes: a rate per minute, a cap, the whole
// minutes it takes to reach the cap, and the amount accrued after some
// minutes away. Shared by the offline and territory pop-ups.
#include <cstdint>

namespace game {

struct IdleIncome {
    float Per = 0;      ///< per minute
    float Limit = 0;    ///< cap
    int MaxTime = 0;    ///< whole minutes to the cap
    float Cur = 0;      ///< accrued now

    /// rate + rate x bonus, cap + cap x bonus, and the minutes to the cap.
    static IdleIncome Make(float rate, float rateBonus, float cap, float capBonus);
    /// Whole minutes from nothing to the cap; the cap itself when the rate is 0.
    static int TimeToCap(float limit, float rate);
    /// Minutes (a fraction) from `stamp` to `now`, both in seconds; 0 unless now is later.
    static float MinutesSince(std::uint64_t stamp, std::uint64_t now);
    /// The cap once the minutes reach the time to the cap, else minutes x rate.
    void Accrue(float minutes);
    bool Full(float minutes) const { return minutes >= float(MaxTime); }
};

} // namespace game
