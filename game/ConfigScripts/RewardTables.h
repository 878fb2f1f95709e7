#pragma once
// Reward and progression tables: drop tables, special-drop groups, treasure
// boxes, rank levels, PVP placings, grade levels, hero-assist slot levels and
// refill amounts.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ConfigScripts/ConfigBase.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/RandomObject.h"

namespace wh {

/// A drop table: six entries, each dropping with its chance out of 10000.
class DropData : public ConfigDataBase {
    WH_CONFIG_ROW(DropData)
    std::array<DropPropData, 6> DropProp{}; ///< entries 1 to 6
    void DeserializeMember() override;
};

class DropDataConfig : public ConfigBase<DropData> {};

/// One choice of a special-drop group.
class SpecialDropWeight : public RandomObject {
public:
    std::uint32_t PropID = 0;
    wh::PropType PropType = wh::PropType::None;
};

/// A choice of a special-drop group; a group is a run of consecutive ids whose first row gives AllCount.
class SpecialDropData : public ConfigDataBase {
    WH_CONFIG_ROW(SpecialDropData)
    std::shared_ptr<SpecialDropWeight> dropWeight;
    void DeserializeMember() override;
};

class SpecialDropDataConfig : public ConfigBase<SpecialDropData> {
public:
    /// A new entry drawn by weight from the group of rows propid+1 .. propid+AllCount,
    /// with count `num`; Gold 0 (logged) when the group is empty.
    DropPropData GetSpecialDrop(std::uint32_t propid, std::int32_t num) const;
};

class TreasureWeight : public RandomObject {
public:
    std::uint32_t DropID = 0;
};

class TreasureBoxData : public ConfigDataBase {
    WH_CONFIG_ROW(TreasureBoxData)
    std::vector<std::shared_ptr<wh::TreasureWeight>> TreasureWeight; ///< the five candidates, zero weights included
    void DeserializeMember() override;
};

class TreasureBoxDataConfig : public ConfigBase<TreasureBoxData> {
public:
    /// The first row whose MaxLevel is at least `grouplevel`; the last row when none.
    TreasureBoxData* GetDataByLevel(std::int32_t grouplevel) const;
};

/// A rank level with its PVP neutral soldiers, battle drop and idle revenue.
class RankData : public ConfigDataBase {
    WH_CONFIG_ROW(RankData)
    std::vector<std::uint32_t> NPCType;     ///< neutral soldier kinds, from AllNPCType
    std::vector<std::int32_t> NPCTypeRate;  ///< their spawn weights, parallel, from AllNPCTypeRate
    void DeserializeMember() override;
};

class RankDataConfig : public ConfigBase<RankData> {};

class RankDropRateData : public ConfigDataBase {
    WH_CONFIG_ROW(RankDropRateData)
};

class RankDropRateDataConfig : public ConfigBase<RankDropRateData> {};

class GradeData : public ConfigDataBase {
    WH_CONFIG_ROW(GradeData)
};

class GradeDataConfig : public ConfigBase<GradeData> {};

/// A hero-assist slot level; key slot * 1000 + level.
class HeroHelpData : public ConfigDataBase {
    WH_CONFIG_ROW(HeroHelpData)
    SpendTypeEnum mSpendType = SpendTypeEnum::Gold; ///< = SpendType
    void DeserializeMember() override { mSpendType = static_cast<SpendTypeEnum>(SpendType); }
};

class HeroHelpDataConfig : public ConfigBase<HeroHelpData> {};

class ReplenishData : public ConfigDataBase {
    WH_CONFIG_ROW(ReplenishData)
};

class ReplenishDataConfig : public ConfigBase<ReplenishData> {};

} // namespace wh
