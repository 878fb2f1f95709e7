#pragma once
// What a group-skill cast asks of the battle's registry of sides: a side's
// cooldown, the aims of the skill kinds (largest group, most wounded group, a
// random group), the flag bearer of a group, whether the match is an arena
// match and the side's skill-damage bonus. The registry of the battle
// implements it and makes itself the current one for the match; with none set
// every cast is refused (and that is logged once), so a cast never
// half-happens against no battle.
//
// Aims are taken with the sim random stream by the implementation: they
// change a match.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/LifeHandle.h"

namespace game {

class NPCUnit;

/// What a skill was aimed at: a unit (a flag soldier) or a whole group. Both
/// are handles, so a target that died and went back to its pool reads as gone.
struct GroupSkillTarget {
    UnitHandle TargetUnit;
    GroupHandle TargetGroup;

    static GroupSkillTarget OfUnit(game::Unit* unit);
    static GroupSkillTarget OfGroup(PlayerGroup* group);

    /// The unit when one was aimed at, else the group; false once it is gone.
    bool Exists() const;
    glm::vec3 Position() const; ///< the origin when gone
    glm::quat Rotation() const; ///< identity when gone
};

class GroupSkillSides {
public:
    virtual ~GroupSkillSides() = default;

    /// Whether side `layer`'s skill of `levelId` is ready (false without a control).
    virtual bool CheckCD(int layer, std::uint32_t levelId) const = 0;
    /// The flag soldier of the side's group with the most soldiers (the group
    /// itself when it has none); none unless the side is alive and has groups.
    virtual GroupSkillTarget GetGroupSkillTarget(int layer) = 0;
    /// The side's group whose flag soldier is the first at or below half HP,
    /// else the most wounded; none unless the side is alive.
    virtual GroupSkillTarget GetGroupSkillTargetByHp(int layer) = 0;
    /// One of the side's groups, uniformly at random; none unless the side is alive and has groups.
    virtual GroupSkillTarget GetGroupSkillTargetRandomGroup(int layer) = 0;
    /// The group's flag bearer: the chief while it lives, else its strongest member; may be null.
    virtual NPCUnit* FlagSoldier(const PlayerGroup& group) const = 0;
    /// Whether the match is an arena match (some kinds aim differently there).
    virtual bool IsPVP() const = 0;
    /// The side's group-skill damage bonus (its bonus record's mAddSkillAttScale;
    /// 0 without a record): ArrowRain and Thunder hit harder by this fraction.
    virtual float mAddSkillAttScale(int layer) const = 0;

    /// The registry of the running match, or null.
    static GroupSkillSides* Current();
    /// Sets (or with null clears) the registry of the running match.
    static void SetCurrent(GroupSkillSides* sides);
};

} // namespace game
