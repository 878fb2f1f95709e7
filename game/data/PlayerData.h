#pragma once
// The single owner of the player's progress: the ten save sections, the kind
// of battle about to be played, and the change events screens subscribe to.
//
// Sections are read once at start-up (Initialize); a missing or unreadable
// section file gives a fresh section without touching the others. Writing:
// an operation that must survive a forced stop writes its own section at once
// (Save<Section>); everything else waits for the full save of all ten, which
// runs when the application pauses and when it quits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/data/EGameType.h"
#include "game/data/PlayBaseData.h"
#include "game/data/PlayerDataBag.h"
#include "game/data/PlayerDataEquip.h"
#include "game/data/PlayerDataGroupSkill.h"
#include "game/data/PlayerDataHelp.h"
#include "game/data/PlayerDataHero.h"
#include "game/data/PlayerDataMap.h"
#include "game/data/PlayerDataSoldier.h"
#include "game/data/PlayerDataTask.h"
#include "game/data/PlayerDataWelfare.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class GroupData;
}

namespace game {

class PlayerData : public MonoSingleton<PlayerData> {
public:
    /// The ten sections in load, save and clear order; never null after LoadData.
    std::shared_ptr<PlayBaseData> baseData;
    std::shared_ptr<PlayerDataSoldier> soldierData;
    std::shared_ptr<PlayerDataGroupSkill> groupSkillData;
    std::shared_ptr<PlayerDataBag> bagData;
    std::shared_ptr<PlayerDataHero> heroData;
    std::shared_ptr<PlayerDataEquip> equipData;
    std::shared_ptr<PlayerDataMap> mapData;
    std::shared_ptr<PlayerDataTask> taskData;
    std::shared_ptr<PlayerDataHelp> helpData;
    std::shared_ptr<PlayerDataWelfare> welfareData;

    EGameType GameType = EGameType::Level; ///< battle being played or about to be played
    float BaseAllRevenue = 0;              ///< occupation revenue of the map progress; computed, not saved
    std::shared_ptr<wh::GroupData> selfGroupData; ///< the player's army, rebuilt for each battle
    /// Called after every full save when set.
    std::function<void()> SaveDataMsg;

    // Change events (subscribers add themselves on show, remove on close).
    wh::Event<double, bool> eventUpdateGold; ///< delta, animate
    wh::Event<double, bool> eventUpdateGem;
    wh::Event<double, bool> eventUpdateVit;
    wh::Event<> eventUpdateRankLevel;
    wh::Event<std::uint32_t, std::uint32_t> eventUpdateGradeLevel; ///< old, new
    wh::Event<> eventNeedTipRankUp;
    wh::Event<> eventUpdateOccupyRevenue;
    wh::Event<> eventUpdateOnHoodRevenue;
    wh::Event<> eventUpdateTreasureTime;
    wh::Event<> eventUpdateHeroUse;
    wh::Event<> eventUpdateGroupSkillUsing;
    wh::Event<> eventUpdateSkillLevel;
    wh::Event<> eventUpdateEquip;

    /// Binds the start-up step and the framework's hooks (ClearData, GameType).
    static void RegisterEntryPoints();

    /// LoadData; Main calls it once, after the design tables and the version check.
    void Initialize();
    bool IsLoaded() const { return Loaded_; }
    /// The ten sections in order (each falls back to a fresh one on its own).
    void LoadData();
    /// The full save: the online time, the ten sections in order, then SaveDataMsg.
    /// Nothing happens before the sections are loaded.
    void SaveData();
    /// Writes a fresh section to each of the ten files; memory is untouched.
    void ClearData();

    void LoadBaseData();
    void LoadSoldierData();
    void LoadGroupSkillData();
    void LoadBagData();
    void LoadHeroData();
    void LoadEquipData();
    void LoadMapData();
    void LoadTaskData();
    void LoadHelpData();
    void LoadWelfareData();

    /// Each writes its section's file (false, logged, when it could not).
    bool SaveBaseData();
    bool SaveSoldierData();
    bool SaveGroupSkillData();
    bool SaveBagData();
    bool SaveHeroData();
    bool SaveEquipData();
    bool SaveMapData();
    bool SaveTaskData();
    bool SaveHelpData();
    bool SaveWelfareData();

    void ClearBaseData();
    void ClearSoldierData();
    void ClearGroupSkillData();
    void ClearBagData();
    void ClearHeroData();
    void ClearEquipData();
    void ClearMapData();
    void ClearTaskData();
    void ClearHelpData();
    void ClearWelfareData();

    // Small accessors.
    std::int32_t CurGuideID() const { return baseData ? baseData->CurGuideID : 0; }
    void SetCurGuideID(std::int32_t id);
    std::int32_t GroupColorIdx() const { return baseData ? baseData->GroupColorIdx : 0; }
    void SetGroupColorIdx(std::int32_t idx);
    /// True while scenario `idx` has not been shown.
    bool CanShowScenario(std::uint32_t idx) const;
    /// Marks scenario `idx` shown (once).
    void SetShowScenario(std::uint32_t idx);
    /// Chinese for the Chinese device languages, English for every other;
    /// the answer is kept as the last value.
    wh::EAppLanguage CurrentLanguage();
    /// Stores a language, which the next read replaces by the device's.
    void SetCurrentLanguage(wh::EAppLanguage language) { _currenLanguage = language; }

    // Owned things the shared helpers look at.
    double GoldNum() const { return baseData ? baseData->GoldNum : 0; }
    double GemNum() const { return baseData ? baseData->GemNum : 0; }
    /// The count of item `id` in the bag; 0 without a stack.
    std::int32_t GetPropNum(std::uint32_t id) const { return bagData ? bagData->GetPropNum(id) : 0; }
    std::shared_ptr<FEquipData> GetEquipByUID(std::uint32_t uid) const;
    /// Every piece when `inEquipped`, else only those in the bag; map order.
    std::vector<std::shared_ptr<FEquipData>> GetAllEquip(bool inEquipped) const;
    /// The owned hero `uid`, or null.
    FHeroData* GetHeroByUID(std::uint32_t uid) const { return heroData ? heroData->GetHero(uid) : nullptr; }

    /// Hands the design tables' language to CurrentLanguage.
    void Init() override;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    wh::EAppLanguage _currenLanguage = wh::EAppLanguage::English;
    bool Loaded_ = false;
};

} // namespace game
