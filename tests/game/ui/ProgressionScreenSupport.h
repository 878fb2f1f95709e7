#pragma once
// Shared by the progression screens' tests: the player, a screen object by
// name, design rows to adjust, and owned equipment made to order.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>

#include "HomeScreenSupport.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/ui/UIManager.h"
#include "support/GameHarness.h"

namespace game::test {

inline PlayerData& Player() {
    return *PlayerData::Existing();
}

template <class T> T* Screen() {
    return UIManager::Instance().GetGameUIBase<T>(T::NAME);
}

inline wh::NPCLevelData& LevelRow(std::uint32_t npc, int level) {
    return *wh::ConfigManager::Instance().NPCLevelData->GetData(CommonFunction::NPCLevelID(npc, std::uint32_t(level)));
}

/// The starting hero's record (hero 11).
inline FHeroData& FirstHero() {
    for (const auto& [uid, hero] : Player().GetHero())
        if (hero) return *hero;
    throw std::runtime_error("no hero");
}

/// The first grade row matching `pred`, or null.
template <class Pred> const wh::EquipDegreeData* FindDegree(Pred pred) {
    for (const wh::EquipDegreeData* row : wh::ConfigManager::Instance().EquipDegreeData->GetDataList())
        if (row && pred(*row)) return row;
    return nullptr;
}

inline std::string ConstText(std::uint32_t id) {
    return CommonFunction::GetConstString(id);
}

/// Steps past the start-up so the home runs.
inline void Started(GameHarness& game) {
    game.StepFrames(2);
    // A progression page is opened by its tab, which leaves the PVP tab's top
    // buttons behind; the tests show the pages directly, so close them here.
    UIManager::Instance().CloseGameUI("CommonBtnUI");
    game.StepFrames(1);
}

/// Options of a harness on a kept data folder (a second one on it is a restart).
inline GameHarnessOptions OnFolder(const std::filesystem::path& dir) {
    GameHarnessOptions options;
    options.dataDir = dir;
    return options;
}

} // namespace game::test

using game::FHeroData;
