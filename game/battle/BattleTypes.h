#pragma once
// The small enumerations every battle file shares: a unit's camp, its fight
// state, its move state, and the kinds the animation-event records name.
#include <cstdint>

namespace game {

/// Whose a unit is. Neutral units (unabsorbed soldiers, skill objects) are never hit.
enum class EUnitCamp : std::int32_t { Neutral = 0, Player = 1, NPC = 2 };

/// What the unit's group lets it do.
enum class EBattleState : std::int32_t { None = 0, Moving = 1, CanFight = 2 };

/// The blend of the "Ground" state: the "Speed" parameter is 0, 1 or 2.
enum class EMoveState : std::int32_t { Idle = 0, Walk = 1, Run = 2 };

/// Where an effect record is placed and whether it follows the unit.
enum class EEffectFollowType : std::int32_t { Local = 0, World = 1, Part = 2 };

enum class ESummonType : std::int32_t { SkillUnit = 0, SummonUnit = 1 };
enum class ReferenceTrigger : std::int32_t { Attacker = 0, Target = 1 };
enum class EAIMotionType : std::int32_t { Line = 0, Range = 1, Target = 2 };
enum class ESummonStopType : std::int32_t { Touch = 0, Time = 1 };

} // namespace game
