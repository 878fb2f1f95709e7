#pragma once
// Calls the units make into battle managers that later work builds: the
// battle registry (kill credit, cooldown cuts on kills, hero-skill notices),
// the speech bubbles and the tutorial. Whoever
// builds the real manager replaces its entries with direct calls.
//
// An unset entry keeps to the documented fallback; none of them drops a
// state change of the match silently: the ones whose effect matters to the
// match (kill credit, cooldown cuts) fall back to what the units themselves
// can do and say so in the log once.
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
    // Battle registry (GroupControl).
    /// A kill by side `layer` cuts its skill cooldowns by `seconds`. Unset: the
    /// chiefs of that layer's living groups cut their own unit cooldowns.
    std::function<void(int layer, float seconds)> ReduceSkillCD;
    /// `killer` (may be null) defeated `dead`, whose last unit just died. Unset: logged once.
    std::function<void(PlayerGroup* killer, PlayerGroup& dead)> GroupAKillGroupB;
    /// The player cast a hero skill by button.
    std::function<void(const wh::SkillData& skill, NPCUnit& unit)> OnUseHeroSkill;
    /// The side's passive group-skill bonus for a unit that joins. Unset: no bonus, logged once.
    std::function<void(int layer, NPCUnit& unit)> ComputeGroupUnitValue;
    /// A group died. Unset: logged once (no match end without a registry).
    std::function<void(PlayerGroup& dead)> CheckGameOver;
    /// Every created group in creation order, and the local one. Unset: the
    /// PlayerGroup components of the world, in scene order; the one set Manual.
    std::function<std::vector<PlayerGroup*>()> GetAllGroup;
    std::function<PlayerGroup*()> GetLocalPlayer;

    // Group strategies (the arena's and the levels' AI and movement).
    /// The AI of a group set up for the arena (`pvp`) or a level. Unset: a strategy that decides nothing.
    std::function<std::unique_ptr<GroupAIBase>(PlayerGroup& group, bool pvp)> CreateGroupAI;
    /// The movement component attached to the group's object. Unset: one that stands still.
    std::function<GroupMoveBase*(PlayerGroup& group, bool pvp)> AttachGroupMove;

    // Match controllers (the arena, the levels): whether the match is in play. Unset: true.
    std::function<bool(bool pvp)> IsMatchPlaying;

    // Tutorial (GuideManager): the first guide is running. Unset: false.
    std::function<bool()> InFirstGuide;

    // Speech bubbles (BubbleManager); presentation only, unset does nothing.
    std::function<void(NPCUnit& unit, PlayerGroup* attackerGroup, NPCUnit* attacker)> OnPlayerDamage;
    std::function<void(int groupState, PlayerGroup& group)> ShowBattle;
    std::function<void(PlayerGroup* killer, PlayerGroup& dead)> OnKillGroup;
    std::function<void(PlayerGroup& group)> CollectSoldier; ///< the local group took in soldiers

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
