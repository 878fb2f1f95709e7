#pragma once
// The single owner of the player's progress: the ten save sections, the kind
// of battle about to be played, and the change events screens subscribe to.
//
// Sections are read once at start-up (Initialize); a missing or unreadable
// section file gives a fresh section without touching the others. Writing:
// an operation that must survive a forced stop writes its own section at once
// (Save<Section>); everything else waits for the full save of all ten, which
// runs when the application pauses and when it quits.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/ConfigScripts/DropPropData.h"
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
#include "game/skills/BGroupSkillBonus.h"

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
    /// Whether the battle being played (or about to be) is of `type`; false
    /// without a player data (a battle run on its own, in a test or a tool).
    static bool BattleIs(EGameType type) {
        const PlayerData* data = Existing();
        return data && data->GameType == type;
    }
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

    /// Binds the start-up step (and those of the task manager).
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

    // ---- currencies, stamina, rank and grade (PlayerData.Currency.cpp)
    static constexpr std::int32_t VitRecoverMax = 50;      ///< regeneration stops at this much stamina
    static constexpr std::int32_t VitRecoverSeconds = 300; ///< seconds of local clock per regenerated point

    /// Stores the value, or 0 when it is not above 0; no event, no write.
    void SetGoldNum(double value);
    void SetGemNum(double value);
    std::int32_t VitNum() const { return baseData ? baseData->VitNum : 0; }
    /// Stores max(0, value); no event, no write.
    void SetVitNum(std::int32_t value);
    std::uint32_t RankLevel() const { return baseData ? baseData->RankLV : 1; }
    /// The rank level: every unlock gate of the game follows the rank.
    std::uint32_t GradeLevel() const { return RankLevel(); }
    double RankExp() const { return baseData ? baseData->RankExp : 0; }
    double GradeExp() const { return baseData ? baseData->GradeExp : 0; }
    std::int32_t RankLvUpLast() const { return baseData ? baseData->RankLvUpLast : 1; }
    void SetRankLvUpLast(std::int32_t value);
    /// True while rank level-up rewards wait to be taken.
    bool NeedTipRankUp() const;

    /// gold += num (0 when the sum is not above 0); the event, the AllGold task
    /// count for a gain, the red-point recounts, then the base section is written.
    /// 64-bit amounts: a multiplied grant cannot wrap on its way in.
    void UpdateGold(std::int64_t num, bool needNumAnim);
    /// The same for gems (task type AllGem).
    void UpdateGemNum(std::int64_t num, bool needNumAnim);
    /// stamina = max(0, old + num), no upper bound; the event; the base section is written.
    void UpdateVitNum(std::int32_t num, bool needNumAnim);
    /// Seconds until the next stamina point; 0 at VitRecoverMax or more.
    std::int32_t VitNeedTime() const;
    /// One regeneration step on the local clock: run at load and every second.
    void VitRecover();
    /// Adds rank experience over as many levels as it fills; the last rank keeps the rest.
    void AddRankExp(std::int32_t exp, bool needNumAnim);
    /// Adds grade experience against the grade rows of the rank level.
    void AddGradeExp(std::int32_t exp, bool needNumAnim);
    /// Raises eventNeedTipRankUp and shows "RankLevelUPUI" when rewards wait and someone listens.
    void UpdateRankLvUpTip();
    /// One rank reward taken (written with the next base-section write).
    void GetRankLvUpAward();

    // Developer operations and their inputs.
    std::int32_t TestRankExp = 100;
    std::int32_t TestGradeExp = 100;
    std::uint32_t TestGradeLV = 5;
    std::uint32_t TestRankLV = 5;
    std::int32_t TestLastRankLV = 5;
    std::int64_t goldnum = 5000;
    std::uint32_t equipid = 10001;
    std::uint32_t propid = 0;
    std::int32_t propnum = 0;
    void AddGold();
    void AddVit();
    void AddRankExp();
    void AddGradeExp();
    void SetRankLv();
    void SetGradeLv();
    void SetLastRankLv();
    void SetRankLv1();

    // ---- heroes and soldiers (PlayerData.Hero.cpp)
    /// The owned hero `uid`; null and logged when absent.
    FHeroData* GetHero(std::uint32_t uid) const;
    /// All heroes by UID.
    const SaveMap<std::uint32_t, std::shared_ptr<FHeroData>>& GetHero() const;
    /// The first hero (map order) of NPC id `npcId`, or null.
    FHeroData* GetHeroByNpcID(std::uint32_t npcId) const;
    std::uint32_t CurUseHeroUID() const;
    /// The chief's NPC id; the start hero's when the chief is not an owned hero.
    std::uint32_t CurUseHeroID() const;
    std::uint32_t HeroCurUnlockID() const;
    /// Makes an owned hero the chief (eventUpdateHeroUse on a change). Not written at once.
    void SetCurUseHeroUID(std::uint32_t uid);
    /// Adds a hero by NPC id (or npc * 1000 + level) when its unit row, the
    /// unlock chain and `preId` agree and it is not owned yet; null when refused.
    /// Not written at once.
    FHeroData* AddHero(std::uint32_t heroId, std::uint32_t preId);
    /// Level + 1, task counts, the hero section is written.
    void LevelUpHero(std::uint32_t uid);
    /// 1 for a hero not owned; else its skill level (stored as 1 when new).
    std::int32_t GetHeroSkillLevel(std::uint32_t uid, std::uint32_t skillId) const;
    void HeroSkillLevelUp(std::uint32_t uid, std::uint32_t skillId);
    /// The record of soldier kind `npcId`, created at level 1 when absent; null before loading.
    FHeroData* GetSoldierData(std::uint32_t npcId);
    const SaveMap<std::uint32_t, std::shared_ptr<FHeroData>>& GetAllSoldierData() const;
    /// Level + 1, task counts, red points and analytics. Not written at once.
    void LevelUpSoldier(std::uint32_t npcId);

    // ---- equipment and the bag (PlayerData.Equip.cpp)
    /// Pieces for `slot` that a hero of kind `equipType` at `heroLv` can wear; worn ones when `inEquipped`.
    std::vector<std::shared_ptr<FEquipData>> GetEquip(std::int32_t equipType, std::int32_t slot, std::int32_t heroLv,
                                                      bool inEquipped) const;
    /// Pieces of grade `degreeId` other than `equipUid`; worn ones when `inEquipped`.
    std::vector<std::shared_ptr<FEquipData>> GetEquip(std::uint32_t degreeId, bool inEquipped,
                                                      std::uint32_t equipUid) const;
    /// The unworn fitting piece with the highest combat at `slotLv` (first of equals); null when none.
    std::shared_ptr<FEquipData> GetBaseEquip(std::int32_t equipType, std::int32_t slot, std::int32_t heroLv,
                                             std::uint32_t slotLv) const;
    /// Whether an unworn fitting piece beats piece `equipUid` (0 for no piece) at `slotLv`.
    bool HaveBestEquip(std::int32_t equipType, std::int32_t slot, std::uint32_t equipUid, std::int32_t heroLv,
                       std::uint32_t slotLv) const;
    /// A new unworn piece of grade `degreeId` under the next UID; null (logged) for a bad id. Not written at once.
    std::shared_ptr<FEquipData> AddEquip(std::uint32_t degreeId);
    /// Developer: one piece of grade `equipid`.
    void AddEquip() { AddEquip(equipid); }
    /// Removes a piece (and its hero's slot entry); false when absent. Not written at once.
    bool DelEquip(std::uint32_t uid);
    /// The piece at grade `targetDegreeId`; null (logged) for an unknown piece. Not written at once.
    std::shared_ptr<FEquipData> EquipDegreeUp(std::uint32_t uid, std::uint32_t targetDegreeId);
    /// Strengthens a hero's slot; the hero section is written.
    void EquipLevelUp(std::uint32_t heroUid, std::int32_t slot);
    /// Puts a piece on a hero (the slot's previous piece goes to the bag); both sections are written.
    void UseEquip(std::uint32_t uid, std::uint32_t heroUid);
    /// The same for each piece in order; both sections written once; no event.
    void UseEquip(const std::vector<std::uint32_t>& uids, std::uint32_t heroUid);
    /// Empties one slot of a known hero; both sections are written.
    void UnloadEquip(std::uint32_t heroUid, std::int32_t slot);
    /// Empties slots 1 to 6 of a known hero; both sections are written; no event.
    void UnloadEquipAll(std::uint32_t heroUid);
    /// Adds `num` to the stack of item `id`; a new stack needs the item's row. Not written at once.
    void AddProp(std::uint32_t id, std::int32_t num);
    /// Takes `num` (>= 0) items when there are that many; the bag section is written.
    bool UseProp(std::uint32_t id, std::int32_t num);
    /// Removes the stack; false when absent. Not written at once.
    bool DelProp(std::uint32_t id);
    std::vector<std::shared_ptr<FPropData>> GetAllProp() const;
    /// Item stacks plus equipment pieces.
    std::int32_t GetAllBagNum() const;
    /// Developer: `propnum` of item `propid`.
    void TestAddProp() { AddProp(propid, propnum); }

    // ---- group skills, assist slots and the army (PlayerData.GroupSkill.cpp)
    /// The passive bonuses of the owned, unlocked buff skills.
    BGroupSkillBonus mGroupSkillBonus;
    /// Unlocks the skill (level 1) when not owned, then its level.
    std::int32_t GetGroupSkillByID(std::uint32_t id);
    /// Owns the skill at level 1 when not owned; FixSkillValue either way. Not written at once.
    void UnlockGroupSkill(std::uint32_t id);
    /// Level + 1 of an owned skill; the group-skill section is written.
    void GroupSkillLevelUp(std::uint32_t id);
    /// Equips a skill; false when three are equipped or it already is. Not written at once.
    bool GroupSkillUse(std::uint32_t id);
    /// Unequips a skill; the event is raised in any case. Not written at once.
    void GroupSkillUnload(std::uint32_t id);
    bool GroupSkillIsUsing(std::uint32_t id) const;
    /// Refills mGroupSkillBonus from the owned skills.
    void FixSkillValue();
    void ClearSkillValue();
    /// The attributes all assist slots lend to the army.
    wh::AttributeData GetHeroHelpData() const;
    /// The player's army, rebuilt in place on every call (always the same object).
    std::shared_ptr<wh::GroupData> GetSelfGroupData();

    // ---- map progress, income timestamps and daily counters (PlayerData.Map.cpp)
    static constexpr int MaxQuickTimes = 9; ///< quick claims of each idle income per day
    std::uint64_t LastOccupyRevenue = 0;    ///< last occupation-revenue collection, seconds since 1970 (local)
    std::uint64_t LastOnHoodRevenue = 0;    ///< last on-hook collection, seconds since 1970 (local)
    std::int32_t curRevenueCount = 0;       ///< quick occupation claims on LastRevenueLoadTime's day
    std::int32_t curOnHookCount = 0;        ///< quick on-hook claims on LastOnHookLoadTime's day
    std::string LastRevenueLoadTime;        ///< the day text curRevenueCount belongs to
    std::string LastOnHookLoadTime;

    std::uint32_t GetCurChapterID() const;
    /// The next level to play in a chapter: its best finished level + 1, the
    /// first level of the current chapter, or 0 for a chapter not reached.
    std::uint32_t GetCurLevelID(std::uint32_t chapterId);
    /// Records a finished level (the best only grows), finishes the chapter
    /// on its last level, updates the income; the map section is written.
    void FinishLevelID(std::uint32_t levelId);
    /// The first chapter whose reward waits, or 0.
    std::uint32_t GetNeedChapterAward() const;
    /// Takes a waiting chapter reward (the map section is written); false when none waits.
    bool GetChapterAward(std::uint32_t chapterId);
    /// BaseAllRevenue from the finished chapters and the occupied levels of the current one.
    void UpdateRevenue();
    void LoadLastOccupyRevenue();
    void LoadLastOnHoodRevenue();
    void ResetLastOccupyRevenue();
    void ResetLastOnHoodRevenue();
    void ClearLastOccupyRevenue() { ResetLastOccupyRevenue(); }
    void ClearLastOnHoodRevenue() { ResetLastOnHoodRevenue(); }
    void LoadRevenueQuickTimes();
    void LoadOnHookQuickTimes();
    /// Quick claims left today (9 minus today's count; the count restarts each day).
    int CanGetRevenueQuickTimes();
    int CanGetOnHookQuickTimes();
    void SetRevenueQuickTimes();
    void SetOnHookQuickTimes();
    /// A quick territory collection as one saved step: the task count, `gold`
    /// (UpdateGold) and one more of today's quick claims. The screen adds the fly-in.
    void ClaimRevenueQuick(std::int64_t gold, bool needNumAnim);
    /// The same for the quick offline collection.
    void ClaimOnHookQuick(std::int64_t gold, bool needNumAnim);
    void ClearRevenueQuickTimes();
    void ClearOnHookQuickTimes();
    /// Today's text in the quick-claim keys ("yyyy-MM-dd" of the local clock).
    static std::string QuickDayText();
    void SetTreasureTime();
    std::uint64_t GetTreasureTime() const; ///< 0 when never
    void SetStoreBuyTime(std::uint32_t storeId);
    std::uint64_t GetStoreBuyTime(std::uint32_t storeId) const; ///< 0 when never
    void SetStoreGiftBagCount(std::uint32_t storeId);
    std::int32_t GetStoreGiftBagCount(std::uint32_t storeId) const;
    void SetStoreWealPos(std::int32_t index, std::uint32_t storeId);
    std::uint32_t GetStoreWealPos(std::int32_t index) const;

    // ---- reward dispatch and the treasure roll (PlayerData.Drop.cpp)
    /// Grants one reward entry `multip` times by its kind; items, equipment
    /// and heroes write their section at once, as the currencies do. A hero
    /// is added once; each further copy (one already owned included) pays
    /// HeroCompensation instead of being refused with nothing in return.
    void AddDropProp(const wh::DropPropData& data, int multip, bool needNumAnim);
    /// What a copy of hero `npcId` beyond the first pays out: its price
    /// (UnlockPlay) in gold for a gold price, in its item for an item price,
    /// and in gems otherwise (gem prices, and the heroes only the store
    /// sells); empty without a row or a price.
    static std::optional<wh::DropPropData> HeroCompensation(std::uint32_t npcId);
    /// The entries of drop `dropId` won by their chance out of 10000, special
    /// entries resolved; empty (logged) without the row.
    std::vector<wh::DropPropData> RollDrop(std::uint32_t dropId);
    /// The next treasure box's contents, rolled and stored on first ask.
    std::vector<wh::DropPropData> GetTreasureDropProps();
    /// Forgets the stored contents, so the next box is rolled anew.
    void GetTreasureAward();
    /// Opening the box as one saved step: each stored entry granted `multip`
    /// times with the fly-in, the contents forgotten, one more box today
    /// (PlayerDataWelfare.SetTreasure) and the claim time (SetTreasureTime).
    void ClaimTreasure(int multip);
    /// Rolls a box's contents as "id,type,num:id,type,num" (at most four entries).
    std::string RandomTreasureDrop();
    /// Entries of a stored contents text; parts that are not three numbers are skipped.
    static std::vector<wh::DropPropData> ParseTreasureDropProps(std::string_view text);

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    wh::EAppLanguage _currenLanguage = wh::EAppLanguage::English;
    bool Loaded_ = false;
    bool FullSave_ = false; ///< a full save is running: it syncs the folder once at its end
    /// Per section in save order: the fingerprint of what its file was last given.
    std::array<std::optional<std::uint64_t>, 10> Written_{};
    void AddRankTipTimer();
    void WearEquip(std::uint32_t uid, std::uint32_t heroUid);
    bool TakeOffEquip(std::uint32_t heroUid, std::int32_t slot);
    void CompensateHero(std::uint32_t npcId, int copies, bool needNumAnim);
};

} // namespace game
