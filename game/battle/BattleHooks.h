#pragma once
// Calls the battle makes into managers that later work builds: hero-skill
// notices, the neutral-soldier spawner and the battle camera. Whoever builds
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

    // What the armies' AI and movement ask of the spawner and the battle
    // camera. They start bound to the real managers (RoleSpawner,
    // CameraControl); tests put their own in, and Reset binds them again.
    /// The spawner's free neutral soldier an army should go for within `minrange`.
    std::function<NPCUnit*(PlayerGroup& army, float minrange)> SearchNearSoldier = DefaultSearchNearSoldier;
    /// The distance the battle camera eases to (its target zoom).
    std::function<void(float zoom)> SetCameraTargetZoom = DefaultSetCameraTargetZoom;
    /// The camera follows `target` from now on, jumping there without the transition.
    std::function<void(wh::Transform* target)> CameraFollow = DefaultCameraFollow;
    /// The camera's transform, which turns joystick drags into ground directions.
    std::function<wh::Transform*()> CameraTransform = DefaultCameraTransform;

    static NPCUnit* DefaultSearchNearSoldier(PlayerGroup& army, float minrange);
    static void DefaultSetCameraTargetZoom(float zoom);
    static void DefaultCameraFollow(wh::Transform* target);
    static wh::Transform* DefaultCameraTransform();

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
