#pragma once
// What the battle screens read from a running chapter level: its title and
// targets, its pause, its stamina price, its replay and the result it
// recorded when the match was decided. The chapter level's controller is
// reached only through this link, so the HUD and the result screen work the
// same whether a chapter level is installed or not; with none installed the
// screens treat every match as an arena match or a plain battle.
#include <cstdint>
#include <string>
#include <vector>

#include "game/ConfigScripts/DropPropData.h"

namespace game {

/// One target of a chapter level.
struct ChapterTarget {
    enum Kind : std::int32_t { KillOne = 0, KillAll = 1 };
    std::int32_t TargetType = KillOne;
    std::string GroupName; ///< the army to defeat (KillOne)
};

class ChapterLevelLink {
public:
    virtual ~ChapterLevelLink() = default;

    /// The installed link, or null while no chapter level is wired in.
    static ChapterLevelLink* Current() { return Current_; }
    /// Installs `link` (null removes it); it must outlive its installation.
    static void Install(ChapterLevelLink* link) { Current_ = link; }

    virtual std::string LevelName() const = 0;
    virtual std::vector<ChapterTarget> LevelTarget() const = 0;
    virtual bool isPause() const = 0;
    /// The level's end: (won, placing).
    virtual void OnGameOver(bool win, int rank) = 0;
    virtual std::int32_t UseVit() const = 0;
    virtual void OnReplay() = 0;
    virtual std::uint32_t LevelID() const = 0;
    /// The result was a first clear of the level.
    virtual bool IsFirst() const = 0;
    /// The drops the level granted when its result was decided (once).
    virtual std::vector<wh::DropPropData> GrantedDrops() const = 0;

private:
    static inline ChapterLevelLink* Current_ = nullptr;
};

} // namespace game
