#pragma once
// Calls the battle makes into managers that later work builds: hero-skill
// notices, the neutral-soldier spawner, the tutorial and the battle camera.
// Whoever builds the real manager replaces its entries with direct calls.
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

    // What the armies' AI and movement ask of managers built later.
    /// The spawner's free neutral soldier an army should go for within
    /// `minrange` (RoleSpawner.SearchNearSoldier). Unset: none (no spawner, no free soldiers).
    std::function<NPCUnit*(PlayerGroup& army, float minrange)> SearchNearSoldier;
    /// Battle camera (CameraControl), presentation only; unset does nothing.
    /// SetCameraTargetZoom: the distance the camera eases to (its target zoom).
    /// CameraFollow: follow `target` from now on, jumping there without the transition.
    /// CameraTransform: the camera's transform, which turns joystick drags into ground directions.
    std::function<void(float zoom)> SetCameraTargetZoom;
    std::function<void(wh::Transform* target)> CameraFollow;
    std::function<wh::Transform*()> CameraTransform;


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
