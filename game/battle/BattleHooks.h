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

    // What the armies' AI and movement ask of managers built later.
    /// The registry's sweep of the levels (GroupControl.CheckGameOver()), run
    /// when a level army finds no target. Unset: logged once (no match end).
    std::function<void()> CheckGameOverPVE;
    /// The spawner's free neutral soldier an army should go for within
    /// `minrange` (RoleSpawner.SearchNearSoldier). Unset: none (no spawner, no free soldiers).
    std::function<NPCUnit*(PlayerGroup& army, float minrange)> SearchNearSoldier;
    /// A tutorial guide is running (GuideManager.InGuide). Unset: false.
    std::function<bool()> InGuide;
    /// Battle camera (CameraControl), presentation only; unset does nothing.
    /// SetCameraTargetZoom: the distance the camera eases to (its target zoom).
    /// CameraFollow: follow `target` from now on, jumping there without the transition.
    /// CameraTransform: the camera's transform, which turns joystick drags into ground directions.
    std::function<void(float zoom)> SetCameraTargetZoom;
    std::function<void(wh::Transform* target)> CameraFollow;
    std::function<wh::Transform*()> CameraTransform;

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

    // Neutral-soldier spawner (RoleSpawner): forget a unit that died. Unset: nothing to forget.
    std::function<void(Unit& unit)> RemoveSoldier;

    /// Logs a warning the first time `text` is reported in the process.
    static void ReportOnce(const std::string& text);

    static BattleHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
