/*
 * Turns a base rate and cap with their bonuses into an income, then evaluates it for a time away.
 */
#include "game/ui/daily/IdleIncome.h"

namespace game {

IdleIncome IdleIncome::Make(float rate, float rateBonus, float cap, float capBonus) {
    IdleIncome income;
    income.Per = rate + rate * rateBonus;
    income.Limit = cap + cap * capBonus;
    income.MaxTime = TimeToCap(income.Limit, income.Per);
    return income;
}

int IdleIncome::TimeToCap(float limit, float rate) {
    // The cast drops the fraction: cap 100 at rate 3 gives 33 minutes, when Accrue already grants
    // the full 100 instead of 99.
    return rate == 0 ? int(limit) : int(limit / rate);
}

float IdleIncome::MinutesSince(std::uint64_t stamp, std::uint64_t now) {
    // The comparison comes first because unsigned subtraction would wrap for a later stamp.
    return now > stamp ? float(double(now - stamp) / 60.0) : 0.0f;
}

void IdleIncome::Accrue(float minutes) {
    Cur = Full(minutes) ? Limit : minutes * Per;
}

} // namespace game
