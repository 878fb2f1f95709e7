#pragma once
// Calls the battle makes into managers that later work builds: hero-skill
// notices, the group strategies, the neutral-soldier spawner and the
// tutorial. Whoever builds the real manager replaces its entries with direct
// calls.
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

    // Neutral-soldier spawner (RoleSpawner): forget a unit that died. Unset: nothing to forget.
    std::function<void(Unit& unit)> RemoveSoldier;
    /// A kill reward: `count` new soldiers inside `group`. Unset: the reward is not given (logged).
    std::function<void(int count, PlayerGroup& group)> CreateSoldierForGroup;
    /// The registry pauses or resumes the whole battle. Unset: no spawner to pause.
    std::function<void(bool pause)> PauseSpawner;
    /// Group-skill summons: one soldier of kind `npcId` at `level` joined to side `layer`'s army
    /// (the one of formation index 0, else its last living one); null when none came. Unset:
    /// nobody comes, logged once.
    std::function<NPCUnit*(std::uint32_t npcId, int level, wh::Transform* target, int layer)>
        CreateSoldierForType;
    /// `count` soldiers of random kinds joined to the army on `target`. Unset: nobody comes, logged once.
    std::function<void(int count, wh::Transform* target)> CreateSoldierForGroupIdx;

    /// Logs a warning the first time `text` is reported in the process.
    static void ReportOnce(const std::string& text);

    static BattleHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
