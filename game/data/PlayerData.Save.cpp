// Loading, saving and clearing the ten sections.
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/PlayerData.h"
#include "game/framework/FileUtils.h"
#include "game/framework/Scheduler.h"

namespace game {

namespace {

/// What the last LoadData found, for its one log line.
struct LoadTally {
    int Loaded = 0;
    std::string Fresh, Damaged; ///< section names, comma-separated
};
LoadTally& Tally() {
    static LoadTally tally;
    return tally;
}
void Note(std::string& list, const char* section) {
    if (!list.empty()) list += ", ";
    list += section;
}

/// The section in its file, else a fresh one (FileUtils logs and keeps a damaged file).
template <class T> std::shared_ptr<T> LoadOrCreate() {
    std::error_code ec;
    const bool present = std::filesystem::exists(FileUtils::SectionPath(T::SectionName), ec);
    if (std::optional<T> loaded = FileUtils::LoadFile<T>(T::SectionName)) {
        ++Tally().Loaded;
        return std::make_shared<T>(std::move(*loaded));
    }
    Note(present ? Tally().Damaged : Tally().Fresh, T::SectionName);
    return std::make_shared<T>(T::CreateNew());
}

template <class T> bool Save(const std::shared_ptr<T>& section) {
    if (!section) return false; // nothing loaded yet: never overwrite a file with nothing
    return FileUtils::SaveFile(T::SectionName, *section);
}

template <class T> void Clear() {
    FileUtils::SaveFile(T::SectionName, T::CreateNew());
}

template <class M> void DropNull(M& map, const char* section) {
    if (const std::size_t dropped = DropNullRecords(map))
        wh::Log::Warning(std::string(section) + ": " + std::to_string(dropped) + " empty records dropped");
}

} // namespace

void PlayerData::LoadData() {
    Tally() = {};
    LoadBaseData();
    LoadSoldierData();
    LoadGroupSkillData();
    LoadBagData();
    LoadHeroData();
    LoadEquipData();
    LoadMapData();
    LoadTaskData();
    LoadHelpData();
    LoadWelfareData();
    Loaded_ = true;
    const LoadTally& tally = Tally();
    wh::Log::Info("PlayerData: save " + FileUtils::SavePath() + ": " + std::to_string(tally.Loaded) +
                  " sections loaded" + (tally.Fresh.empty() ? "" : "; fresh: " + tally.Fresh) +
                  (tally.Damaged.empty() ? "" : "; damaged, started afresh: " + tally.Damaged));
}

void PlayerData::LoadBaseData() {
    baseData = LoadOrCreate<PlayBaseData>();
    // The text stamp is the one read back; a stamp that does not parse counts as now.
    baseData->DTLastTime = DateTimeFromSaveText(baseData->LastTime, "PlayBaseData.LastTime");
    // Stamina regenerates every second while the game runs; the points missed
    // while it was closed arrive with the first step.
    Scheduler::Instance().AddTimer(1.0f, true, OnScheduler(this, &PlayerData::VitRecover));
    VitRecover();
}

void PlayerData::LoadSoldierData() {
    soldierData = LoadOrCreate<PlayerDataSoldier>();
    DropNull(soldierData->SoldierData, PlayerDataSoldier::SectionName);
}

void PlayerData::LoadGroupSkillData() {
    groupSkillData = LoadOrCreate<PlayerDataGroupSkill>();
    mGroupSkillBonus = BGroupSkillBonus{};
    FixSkillValue();
}

void PlayerData::LoadBagData() {
    bagData = LoadOrCreate<PlayerDataBag>();
    DropNull(bagData->propData, PlayerDataBag::SectionName);
}

void PlayerData::LoadHeroData() {
    heroData = LoadOrCreate<PlayerDataHero>();
    heroData->Repair();
}

void PlayerData::LoadEquipData() {
    equipData = LoadOrCreate<PlayerDataEquip>();
    equipData->Repair();
}

void PlayerData::LoadMapData() {
    mapData = LoadOrCreate<PlayerDataMap>();
}

void PlayerData::LoadTaskData() {
    taskData = LoadOrCreate<PlayerDataTask>();
    taskData->Repair();
}

void PlayerData::LoadHelpData() {
    helpData = LoadOrCreate<PlayerDataHelp>();
    DropNull(helpData->HelpData, PlayerDataHelp::SectionName);
}

void PlayerData::LoadWelfareData() {
    welfareData = LoadOrCreate<PlayerDataWelfare>();
}

void PlayerData::SaveData() {
    if (!Loaded_) return;
    taskData->TempOnlineTime = wh::Time::GameTime();
    SaveBaseData();
    SaveSoldierData();
    SaveGroupSkillData();
    SaveBagData();
    SaveHeroData();
    SaveEquipData();
    SaveMapData();
    SaveTaskData();
    SaveHelpData();
    SaveWelfareData();
    if (SaveDataMsg) SaveDataMsg();
}

bool PlayerData::SaveBaseData() {
    // The text stamp follows the live one, so the file reads back the same moment.
    if (baseData) baseData->LastTime = DateTimeToSaveText(baseData->DTLastTime);
    return Save(baseData);
}
bool PlayerData::SaveSoldierData() {
    return Save(soldierData);
}
bool PlayerData::SaveGroupSkillData() {
    return Save(groupSkillData);
}
bool PlayerData::SaveBagData() {
    return Save(bagData);
}
bool PlayerData::SaveHeroData() {
    return Save(heroData);
}
bool PlayerData::SaveEquipData() {
    return Save(equipData);
}
bool PlayerData::SaveMapData() {
    return Save(mapData);
}
bool PlayerData::SaveTaskData() {
    return Save(taskData);
}
bool PlayerData::SaveHelpData() {
    return Save(helpData);
}
bool PlayerData::SaveWelfareData() {
    return Save(welfareData);
}

void PlayerData::ClearData() {
    ClearBaseData();
    ClearSoldierData();
    ClearGroupSkillData();
    ClearBagData();
    ClearHeroData();
    ClearEquipData();
    ClearMapData();
    ClearTaskData();
    ClearHelpData();
    ClearWelfareData();
}

void PlayerData::ClearBaseData() {
    Clear<PlayBaseData>();
}
void PlayerData::ClearSoldierData() {
    Clear<PlayerDataSoldier>();
}
void PlayerData::ClearGroupSkillData() {
    Clear<PlayerDataGroupSkill>();
}
void PlayerData::ClearBagData() {
    Clear<PlayerDataBag>();
}
void PlayerData::ClearHeroData() {
    Clear<PlayerDataHero>();
}
void PlayerData::ClearEquipData() {
    Clear<PlayerDataEquip>();
}
void PlayerData::ClearMapData() {
    Clear<PlayerDataMap>();
}
void PlayerData::ClearTaskData() {
    Clear<PlayerDataTask>();
}
void PlayerData::ClearHelpData() {
    Clear<PlayerDataHelp>();
}
void PlayerData::ClearWelfareData() {
    Clear<PlayerDataWelfare>();
}

} // namespace game
