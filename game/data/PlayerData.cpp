/*
 * Ties the player's save sections to the application's life cycle: start-up loads them, pausing
 * and quitting save them, destruction detaches what was hooked up. Init also feeds language and
 * rank to the design-table texts and speech bubbles through callbacks. The remaining accessors
 * forward to a section and tolerate one that is not loaded yet, giving a neutral answer or doing
 * nothing.
 */
#include "game/data/PlayerData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/ConfigScripts/ConfigLanguage.h"
#include "game/ConfigScripts/TextTables.h"
#include "game/data/TaskManager.h"
#include "game/framework/Scheduler.h"
#include "game/framework/StartupSequence.h"

namespace game {

void PlayerData::RegisterEntryPoints() {
    StartupSequence::Bind(StartupEntry::PlayerData, [] {
        if (PlayerData* data = PlayerData::Instance())
            data->Initialize();
        else
            wh::Log::Error("PlayerData: no \"Main\" object to hold the player data");
    });
    TaskManager::RegisterEntryPoints();
}

void PlayerData::Init() {
    // The design tables' localized texts follow the player's language.
    wh::ConfigLanguage::SetSource([] {
        PlayerData* data = PlayerData::Existing();
        return data ? data->CurrentLanguage() : wh::ConfigLanguage::FromDevice(wh::DeviceLanguage::Current());
    });
    // Speech-bubble lines unlock with the player's rank.
    wh::BubbleLine::SetGradeLevelSource([] {
        PlayerData* data = PlayerData::Existing();
        return data ? data->GradeLevel() : 1u;
    });
}

void PlayerData::OnDestroy() {
    // Only the registered instance clears the shared sources; destroying another object must not
    // unhook the live one.
    if (Existing() == this) {
        wh::ConfigLanguage::SetSource({});
        wh::BubbleLine::SetGradeLevelSource({});
    }
    // The scheduler outlives this object: its timers must not call into it afterwards.
    Scheduler& scheduler = Scheduler::Instance();
    // The count is read before each callback's removals and bounds them, so repeated registrations
    // go too: with 3 timers pending, RemoveTimer runs three times for that callback.
    for (const OnScheduler& callback :
         {OnScheduler(this, &PlayerData::VitRecover), OnScheduler(this, &PlayerData::UpdateRankLvUpTip)})
        for (std::size_t n = scheduler.TimerCount(); n > 0; --n)
            scheduler.RemoveTimer(callback);
}

void PlayerData::Initialize() {
    LoadData();
    // The map's income and the day's counters follow the loaded sections.
    UpdateRevenue();
    LoadLastOccupyRevenue();
    LoadLastOnHoodRevenue();
    LoadRevenueQuickTimes();
    LoadOnHookQuickTimes();
}

void PlayerData::OnApplicationPause(bool paused) {
    // Resuming writes nothing; only entering the pause saves.
    if (paused) SaveData();
}

void PlayerData::OnApplicationQuit() {
    SaveData();
    MonoSingleton<PlayerData>::OnApplicationQuit();
}

void PlayerData::SetCurGuideID(std::int32_t id) {
    if (baseData) baseData->CurGuideID = id;
}

void PlayerData::SetGroupColorIdx(std::int32_t idx) {
    if (baseData) baseData->GroupColorIdx = idx;
}

// Also false before the base section is loaded, when it is unknown what was already shown.
bool PlayerData::CanShowScenario(std::uint32_t idx) const {
    if (!baseData) return false;
    const auto& shown = baseData->ScenarioShowList;
    return std::find(shown.begin(), shown.end(), idx) == shown.end();
}

void PlayerData::SetShowScenario(std::uint32_t idx) {
    // The check keeps the list free of duplicates; the mark stays in memory until the base section
    // is next written.
    if (baseData && CanShowScenario(idx)) baseData->ScenarioShowList.push_back(idx);
}

wh::EAppLanguage PlayerData::CurrentLanguage() {
    _currenLanguage = wh::ConfigLanguage::FromDevice(wh::DeviceLanguage::Current());
    return _currenLanguage;
}

std::shared_ptr<FEquipData> PlayerData::GetEquipByUID(std::uint32_t uid) const {
    return equipData ? equipData->GetEquipByUID(uid) : nullptr;
}

std::vector<std::shared_ptr<FEquipData>> PlayerData::GetAllEquip(bool inEquipped) const {
    return equipData ? equipData->GetAllEquip(inEquipped) : std::vector<std::shared_ptr<FEquipData>>{};
}

} // namespace game
