#pragma once
// How much the skill systems did in the current match: group-skill casts that
// started (every side, by button or on their own) and buffs applied to units
// (each buff counts once, at its creation). The match controller resets them
// when a match starts and reads them for its summary line; nothing in the
// battle's rules reads them.
#include <cstdint>

namespace game {

class SkillMatchCounters {
public:
    SkillMatchCounters() = delete;

    static std::uint64_t CastsStarted() { return Casts_; }
    static std::uint64_t BuffsApplied() { return Buffs_; }

    static void CountCast() { ++Casts_; }
    static void CountBuff() { ++Buffs_; }
    /// Both back to 0 (a new match).
    static void Reset() {
        Casts_ = 0;
        Buffs_ = 0;
    }

private:
    static inline std::uint64_t Casts_ = 0;
    static inline std::uint64_t Buffs_ = 0;
};

} // namespace game
