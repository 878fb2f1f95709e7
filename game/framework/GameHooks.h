#pragma once
// Calls the framework's states and Main make into managers that live in
// other folders (screens, player data, the tutorial, the battle, the
// rate-the-app offer). Each folder sets its own entries from its
// registration function; the framework never includes those folders, so the
// dependency arrow keeps pointing one way.
//
// An entry that is not set is skipped (a getter answers its documented
// default), so the spine runs before every manager exists.
#include <functional>
#include <string>

#include "engine/core/Args.h"

namespace game {

class LevelInterface;

struct GameHooks {
    // Screens (UIManager).
    std::function<void(const std::string& name, const wh::Args& args)> ShowUI;
    std::function<void(const std::string& name)> CloseUI;
    std::function<bool(const std::string& name)> IsShow; ///< unset: false

    // Player data (PlayerData).
    std::function<void()> ClearData; ///< wipe every save section (the version check)
    std::function<int()> GameType;   ///< EGameType of the next battle; unset: 0

    // The tutorial (GuideManager).
    std::function<int()> CurGuideID; ///< saved tutorial progress; unset: 0 (a first run)
    std::function<void(int guideIdx)> NextGuideIdx; ///< advance the tutorial past a step; unset: logged
    /// GuideManager.CloseGuide: the current step of the guide is done; unset: nothing (no guide runs).
    std::function<void(int guideIdx)> CloseGuide;

    // The endless menu battle (WarExerciseSystem).
    std::function<void()> MenuBattleInitialize;
    std::function<void(bool pause)> MenuBattlePause;
    /// WarExerciseSystem.UpdateData: rebuild the menu battle's own army (the hero in use changed).
    std::function<void()> MenuBattleUpdateData;

    /// The match controller for a game type (1 level, 2 endless, 3 PVP)
    /// after its Enter call, or null for any other type.
    std::function<LevelInterface*(int gameType)> EnterGamePlay;

    // The rate-the-app offer (GotoMarketUI).
    std::function<bool()> IsGotoMarket; ///< unset: false
    std::function<void()> SetGotoMarket;

    /// The table in use.
    static GameHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
