#pragma once
// Calls the framework's states and Main make into managers that live in
// other folders and are not built yet (the battle, the menu battle) or that
// the framework reaches without including them (screens, player data). Each
// folder sets its own entries from its registration function. The tutorial
// and the rate-the-app offer are called directly.
//
// An entry that is not set is skipped (a getter answers its documented
// default), so the spine runs before every manager exists.
#include <functional>
#include <string>

#include "engine/core/Args.h"

namespace game {

struct GameHooks {
    // Screens (UIManager).
    std::function<void(const std::string& name, const wh::Args& args)> ShowUI;
    std::function<void(const std::string& name)> CloseUI;
    std::function<bool(const std::string& name)> IsShow; ///< unset: false

    // Player data (PlayerData).
    std::function<void()> ClearData; ///< wipe every save section (the version check)
    std::function<int()> GameType;   ///< EGameType of the next battle; unset: 0



    /// The table in use.
    static GameHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
