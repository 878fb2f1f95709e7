// Loading, saving and clearing the ten sections.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/framework/FileUtils.h"
#include "game/framework/SaveFingerprint.h"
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

/// Writes the section when its content differs from what its file was last
/// given (queued in the open SaveStep, if any); true when the file holds it.
template <class T>
bool Save(const std::shared_ptr<T>& section, std::optional<std::uint64_t>& written, bool syncFolder) {
    if (!section) return false; // nothing loaded yet: never overwrite a file with nothing
    const std::uint64_t print = SaveFingerprint::Of(*section);
    if (written && *written == print) {
        // Back to what the file holds: a change queued earlier in the step is void.
        if (SaveStep::IsOpen()) SaveStep::UnqueueSection(T::SectionName);
        return true;
    }
    const std::filesystem::path path = FileUtils::SectionPath(T::SectionName);
    std::string error;
    std::optional<std::string> text = FileUtils::Encode(*section, &error);
    if (!text) {
        wh::Log::Error("Save " + path.string() + " failed: " + error);
        return false;
    }
    if (SaveStep::IsOpen()) {
        SaveStep::QueueSection(T::SectionName, std::move(*text), [&written, print] { written = print; });
        return true;
    }
    if (!FileUtils::WriteFile(path, *text)) return false;
    written = print;
    if (syncFolder) FileUtils::SyncFolder();
    return true;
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
    // A step a forced stop cut short is finished before anything is read.
    SaveStep::Recover();
    // What the files hold is not known until each section is written once.
    Written_ = {};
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
    // Only the changed sections are written, and the folder is synced once for all.
    FullSave_ = true;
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
    FullSave_ = false;
    FileUtils::SyncFolder();
    if (SaveDataMsg) SaveDataMsg();
}

bool PlayerData::SaveBaseData() {
    // The text stamp follows the live one, so the file reads back the same moment.
    if (baseData) baseData->LastTime = DateTimeToSaveText(baseData->DTLastTime);
    return Save(baseData, Written_[0], !FullSave_);
}
bool PlayerData::SaveSoldierData() {
    return Save(soldierData, Written_[1], !FullSave_);
}
bool PlayerData::SaveGroupSkillData() {
    return Save(groupSkillData, Written_[2], !FullSave_);
}
bool PlayerData::SaveBagData() {
    return Save(bagData, Written_[3], !FullSave_);
}
bool PlayerData::SaveHeroData() {
    return Save(heroData, Written_[4], !FullSave_);
}
bool PlayerData::SaveEquipData() {
    return Save(equipData, Written_[5], !FullSave_);
}
bool PlayerData::SaveMapData() {
    return Save(mapData, Written_[6], !FullSave_);
}
bool PlayerData::SaveTaskData() {
    return Save(taskData, Written_[7], !FullSave_);
}
bool PlayerData::SaveHelpData() {
    return Save(helpData, Written_[8], !FullSave_);
}
bool PlayerData::SaveWelfareData() {
    return Save(welfareData, Written_[9], !FullSave_);
}

void PlayerData::ClearData() {
    // The files start afresh: an interrupted step of the old save must not come back,
    // and memory no longer matches any file.
    SaveStep::Discard();
    Written_ = {};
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
