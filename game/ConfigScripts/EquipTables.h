#pragma once
// Equipment and item tables: quality colours with their strengthen caps,
// equipment items, their degrees (grades), strengthen curves, bag items.
#include <array>
#include <cstdint>

#include "game/ConfigScripts/ConfigBase.h"

namespace wh {

/// A quality colour; key the ColorType value 1 to 5.
class EquipColorData : public ConfigDataBase {
    WH_CONFIG_ROW(EquipColorData)
    std::array<std::int32_t, 6> MaxLevel{}; ///< strengthen cap by star count 0 to 5
    void DeserializeMember() override {
        MaxLevel = {MaxLevel_0, MaxLevel_1, MaxLevel_2, MaxLevel_3, MaxLevel_4, MaxLevel_5};
    }
    /// Des in the current language (the cell names a localized string).
    std::string DesText() const { return ConfigLanguage::Shown(Des); }
};

class EquipColorDataConfig : public ConfigBase<EquipColorData> {};

class EquipData : public ConfigDataBase {
    WH_CONFIG_ROW(EquipData)
    /// Des in the current language (the cell names a localized string).
    std::string DesText() const { return ConfigLanguage::Shown(Des); }
};

class EquipDataConfig : public ConfigBase<EquipData> {};

/// A grade of an equipment item; key equipment id * 1000 + grade index.
class EquipDegreeData : public ConfigDataBase {
    WH_CONFIG_ROW(EquipDegreeData)
};

class EquipDegreeDataConfig : public ConfigBase<EquipDegreeData> {};

/// A strengthen level of a curve; key LevelType * 1000 + level.
class EquipLevelData : public ConfigDataBase {
    WH_CONFIG_ROW(EquipLevelData)
};

class EquipLevelDataConfig : public ConfigBase<EquipLevelData> {};

class PropData : public ConfigDataBase {
    WH_CONFIG_ROW(PropData)
    /// Name and Des in the current language (the cells name localized strings).
    std::string NameText() const { return ConfigLanguage::Shown(Name); }
    std::string DesText() const { return ConfigLanguage::Shown(Des); }
};

class PropDataConfig : public ConfigBase<PropData> {};

} // namespace wh
