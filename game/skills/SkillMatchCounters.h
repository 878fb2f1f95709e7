#pragma once
// How much the skill systems did in the current match: group-skill casts that
// started (every side, by button or on their own) and buffs applied to units
// (each buff counts once, at its creation), the casts also by group-skill
// kind. The match controller resets them when a match starts and reads them
// for its summary line; nothing in the battle's rules reads them.
#include <cstdint>
#include <map>

namespace game {

class SkillMatchCounters {
public:
    SkillMatchCounters() = delete;

    static std::uint64_t CastsStarted() { return Casts_; }
    static std::uint64_t BuffsApplied() { return Buffs_; }

    /// Casts of group-skill kind `kind` (a GroupSkillType) started this match.
    static std::uint64_t CastsOf(int kind) {
        const auto it = CastsByKind_.find(kind);
        return it == CastsByKind_.end() ? 0 : it->second;
    }

    static void CountCast(int kind) {
        ++Casts_;
        ++CastsByKind_[kind];
    }
    static void CountBuff() { ++Buffs_; }
    /// Both back to 0 (a new match).
    static void Reset() {
        Casts_ = 0;
        Buffs_ = 0;
        CastsByKind_.clear();
    }

private:
    static inline std::uint64_t Casts_ = 0;
    static inline std::uint64_t Buffs_ = 0;
    static inline std::map<int, std::uint64_t> CastsByKind_;
};

} // namespace game
