#pragma once
// Calls the framework's states and Main make into the screen manager, which
// sets the entries from its registration function. The player data, the
// tutorial and the rate-the-app offer are called directly.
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

    /// The table in use.
    static GameHooks& Get();
    /// Clears every entry (a new session in the same process).
    static void Reset();
};

} // namespace game
