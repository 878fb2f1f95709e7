#pragma once
// Calls the battle makes into managers that later work builds: hero-skill
// notices, the group strategies and the tutorial. Whoever builds the real
// manager replaces its entries with direct calls.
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

class GroupAIBase;
class GroupMoveBase;
class NPCUnit;
class PlayerGroup;
class Unit;

struct BattleHooks {
    // Hero skills: the player cast one by button.
    std::function<void(const wh::SkillData& skill, NPCUnit& unit)> OnUseHeroSkill;

    // Group strategies (the arena's and the levels' AI and movement).
    /// The AI of a group set up for the arena (`pvp`) or a level. Unset: a strategy that decides nothing.
    std::function<std::unique_ptr<GroupAIBase>(PlayerGroup& group, bool pvp)> CreateGroupAI;
    /// The movement component attached to the group's object. Unset: one that stands still.
    std::function<GroupMoveBase*(PlayerGroup& group, bool pvp)> AttachGroupMove;


    // Device and sound services; unset does nothing.
    std::function<void(int strength)> StartVibrator;           ///< 2: strong
    std::function<void(wh::Transform* target)> FollowListener; ///< the audio listener follows the local group

    /// Logs a warning the first time `text` is reported in the process.
    static void ReportOnce(const std::string& text);

    static BattleHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
