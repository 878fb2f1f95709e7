#pragma once
// Store, task, welfare, chapter and unlock tables.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ConfigScripts/ConfigBase.h"
#include "game/ConfigScripts/DropPropData.h"
#include "game/framework/RandomObject.h"

namespace wh {

class StoreData : public ConfigDataBase {
    WH_CONFIG_ROW(StoreData)
    void DeserializeMember() override;
};

class StoreDataConfig : public ConfigBase<StoreData> {
public:
    /// The first row paid with real money (SpendType 8) whose SpendNum is `cashid`.
    StoreData* GetDataByCashID(std::uint32_t cashid) const;
};

/// Goods of the store's random offer and their weight.
class StoreWeight : public RandomObject {
public:
    std::uint32_t StoreID = 0;
};

class CashData : public ConfigDataBase {
    WH_CONFIG_ROW(CashData)
    EProductType eProductType = EProductType::inapp; ///< = ProductType
    /// The identifier the purchase plug-in uses.
    const std::string& StoreID() const { return GPayID; }
    void DeserializeMember() override { eProductType = static_cast<EProductType>(ProductType); }
};

class CashDataConfig : public ConfigBase<CashData> {
public:
    /// The first row whose GPayID is `storeid`.
    CashData* GetDataByStoreID(std::string_view storeid) const;
};

class ChapterData : public ConfigDataBase {
    WH_CONFIG_ROW(ChapterData)
    /// Name and Des in the current language (the cells name localized strings).
    std::string NameText() const { return ConfigLanguage::Shown(Name); }
    std::string DesText() const { return ConfigLanguage::Shown(Des); }
};

class ChapterDataConfig : public ConfigBase<ChapterData> {};

/// A PVE level; key chapter * 1000 + level index.
class LevelData : public ConfigDataBase {
    WH_CONFIG_ROW(LevelData)
    /// The shown texts in the current language (the cells name localized strings).
    std::string LevelNameText() const { return ConfigLanguage::Shown(LevelName); }
    std::string LevelDesText() const { return ConfigLanguage::Shown(LevelDes); }
    std::string EnimyDesText() const { return ConfigLanguage::Shown(EnimyDes); }
    std::string LevelTipText() const { return ConfigLanguage::Shown(LevelTip); }
};

class LevelDataConfig : public ConfigBase<LevelData> {};

class UnlockData : public ConfigDataBase {
    WH_CONFIG_ROW(UnlockData)
};

class UnlockDataConfig : public ConfigBase<UnlockData> {
public:
    using ConfigBase<UnlockData>::GetData;
    /// The first row of feature key `func`.
    UnlockData* GetData(std::string_view func) const;
    /// The features a rank-up from `old` to `cur` opens: old < UnlockLevel <= cur, in stored order.
    std::vector<UnlockData*> GetData(std::uint32_t old, std::uint32_t cur) const;
};

/// Row base of the three task tables (main tasks, daily tasks, achievements).
class BaseTaskData : public ConfigDataBase {
    WH_CONFIG_ROW(BaseTaskData)
};

class MainTaskData : public BaseTaskData {
public:
    static constexpr const char* RowClassName = "MainTaskData";
};
class DailyTaskData : public BaseTaskData {
public:
    static constexpr const char* RowClassName = "DailyTaskData";
};
class AchievementData : public BaseTaskData {
public:
    static constexpr const char* RowClassName = "AchievementData";
};

template <class Row>
class TaskDataConfig : public ConfigBase<Row> {
public:
    /// The follow-up tasks of `taskid`: rows whose PreID is it, in stored order.
    std::vector<Row*> GetDataByPreID(std::uint32_t taskid) const {
        std::vector<Row*> out;
        for (Row* row : this->GetDataList()) {
            if (row->PreID == taskid) out.push_back(row);
        }
        return out;
    }
};

class MainTaskDataConfig : public TaskDataConfig<MainTaskData> {};
class DailyTaskDataConfig : public TaskDataConfig<DailyTaskData> {};
class AchievementDataConfig : public TaskDataConfig<AchievementData> {};

class LivenessData : public ConfigDataBase {
    WH_CONFIG_ROW(LivenessData)
};

class LivenessDataConfig : public ConfigBase<LivenessData> {};

class WelfareDailyData : public ConfigDataBase {
    WH_CONFIG_ROW(WelfareDailyData)
};

class WelfareDailyDataConfig : public ConfigBase<WelfareDailyData> {};

/// The daily gifts of a band of rank levels: AwardID lists one drop table per gift, 0 = not offered.
class WelfareDropData : public ConfigDataBase {
    WH_CONFIG_ROW(WelfareDropData)
};

class WelfareDropDataConfig : public ConfigBase<WelfareDropData> {
public:
    /// The first row with MinLevel <= lv <= MaxLevel.
    WelfareDropData* GetDataByLevel(std::uint32_t lv) const;
};

class WelfareSignData : public ConfigDataBase {
    WH_CONFIG_ROW(WelfareSignData)
};

class WelfareSignDataConfig : public ConfigBase<WelfareSignData> {};

class WelfarePrayData : public ConfigDataBase {
    WH_CONFIG_ROW(WelfarePrayData)
};

/// A prayer reward of a band of hero levels and its weight.
class WelfarePrayWeight : public RandomObject {
public:
    std::uint32_t PrayID = 0;
    std::uint32_t MinLevel = 0;
    std::uint32_t MaxLevel = 0;
    std::shared_ptr<DropPropData> dropPropData = std::make_shared<DropPropData>();

    WelfarePrayWeight() = default;
    /// A deep copy: weight, id, band and a new reward record.
    static std::shared_ptr<WelfarePrayWeight> CopyOf(const WelfarePrayWeight& old);
};

class WelfarePrayDataConfig : public ConfigBase<WelfarePrayData> {
public:
    using Pool = std::vector<std::shared_ptr<WelfarePrayWeight>>;
    Pool Pray1;     ///< single draws (PrayType 1)
    Pool Pray10;    ///< ten draws (PrayType 2)
    Pool PrayExtra; ///< extra pool (PrayType 3)

    /// Builds the three pools from the rows; rows of another type are left out.
    void InitPrayData();
    /// New copies of the entries of one pool whose band holds `herolevel`:
    /// Pray10 for praytype 10, Pray1 for 1, PrayExtra for anything else.
    Pool GetPrayData(std::uint32_t herolevel, std::int32_t praytype) const;
};

} // namespace wh
