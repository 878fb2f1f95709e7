#pragma once
// Calls the battle makes into managers that later work builds: hero-skill
// notices and the device's vibration. Whoever builds
// the real manager replaces its entries with direct calls.
//
// An unset entry keeps to the documented fallback; none of them drops a
// state change of the match silently: the ones whose effect matters to the
// match (a kill reward, a summon) say so in the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wh {
class SkillData;
class Transform;
} // namespace wh

namespace game {

class NPCUnit;
class PlayerGroup;
class Unit;

struct BattleHooks {
    // Hero skills: the player cast one by button.
    std::function<void(const wh::SkillData& skill, NPCUnit& unit)> OnUseHeroSkill;

    // The device's vibration; unset does nothing.
    std::function<void(int strength)> StartVibrator; ///< 2: strong

    /// Logs a warning the first time `text` is reported in the process.
    static void ReportOnce(const std::string& text);

    static BattleHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
