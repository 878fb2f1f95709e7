#pragma once
// Calls the units make into battle managers that later work builds: the
// battle registry (kill credit, cooldown cuts on kills, hero-skill notices),
// the speech bubbles, the neutral-soldier spawner and the tutorial. Whoever
// builds the real manager replaces its entries with direct calls.
//
// An unset entry keeps to the documented fallback; none of them drops a
// state change of the match silently: the ones whose effect matters to the
// match (kill credit, cooldown cuts) fall back to what the units themselves
// can do and say so in the log once.
#include <functional>
#include <string>

namespace wh {
class SkillData;
}

namespace game {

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
    /// Whether the group is the local player's. Unset: its layer is LAYER_PLAYER.
    std::function<bool(const PlayerGroup& group)> IsLocalPlayer;

    // Tutorial (GuideManager): the first guide is running. Unset: false.
    std::function<bool()> InFirstGuide;

    // Speech bubbles (BubbleManager); presentation only, unset does nothing.
    std::function<void(NPCUnit& unit, PlayerGroup* attackerGroup, NPCUnit* attacker)> OnPlayerDamage;
    std::function<void(int groupState, PlayerGroup& group)> ShowBattle;
    std::function<void(PlayerGroup* killer, PlayerGroup& dead)> OnKillGroup;

    // Neutral-soldier spawner (RoleSpawner): forget a unit that died. Unset: nothing to forget.
    std::function<void(Unit& unit)> RemoveSoldier;

    /// Logs a warning the first time `text` is reported in the process.
    static void ReportOnce(const std::string& text);

    static BattleHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
