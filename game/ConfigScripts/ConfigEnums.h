#pragma once
// Enumerations the design tables store as numbers. A table cell may hold a
// value outside the named ones; the enums are int-backed so such a value is
// kept as it is and the reader decides.
#include <cstdint>

namespace wh {

/// Kind of a unit skill, and the activation kind of a group skill.
enum class ESkillType : std::int32_t { Active = 0, Passive = 1, Buff = 2 };

/// Whom a unit skill targets.
enum class ESkillTargetEnum : std::int32_t {
    None = 0, All = 1, Range = 2, EnemyRange = 3, Enemy = 4, Self = 5, Friend = 6, GroupAll = 7,
};

enum class BuffType : std::int32_t {
    None = 0, IncAtt = 1, IncDef = 2, DecAtt = 3, DecDef = 4, IncSpeed = 5, DecSpeed = 6, SuckBlood = 7,
    IncHP = 8, DecHP = 9, LossHP = 10, RecoverHP = 11, Permanent = 12, Dizziness = 13, Invincible = 14,
};

/// Behaviour kind of a group skill.
enum class GroupSkillType : std::int32_t {
    None = 0, IncSpeed = 1, RecoverHP = 2, ArrowRain = 3, DecSpeed = 4, IncAtt = 5, Invincible = 6, Thunder = 7,
    Trap = 8, IncHP = 9, IncDef = 10, BIncAtt = 11, IncMaxProfit = 12, IncProfit = 13, IncGroupSkillAtt = 14,
    Hellfire = 15, UnderWorldSoldier = 16, OfflineExpMaxProfit = 17, OfflineExpSpeed = 18,
    OfflineGlodMaxProfit = 19, OfflineGlodSpeed = 20,
};

/// How a price is paid. The tables store these numbers, so a value never moves;
/// Free and Vit (stamina) fill the gaps the tables leave.
enum class SpendTypeEnum : std::int32_t { Free = 1, AD = 2, Gold = 3, Gem = 4, Store = 5, Prop = 6, Vit = 7, Cash = 8 };

/// Kind of a reward entry.
enum class PropType : std::int32_t {
    None = 0, Gold = 1, Gem = 2, Vit = 3, Prop = 4, Equip = 5, Hero = 6, RankExp = 7, Special = 8, GradeExp = 9,
    PlayerHead = 10,
};

/// Kind of a real-money product.
enum class EProductType : std::int32_t { inapp = 0, nonConsumableSku = 1, subs = 2 };

/// The language the game shows.
enum class EAppLanguage : std::int32_t { Default = 0, Chinese = 1, English = 2, DE = 3 };

} // namespace wh
