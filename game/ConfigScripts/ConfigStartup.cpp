/*
 * Registers the Delay component types at once and binds a start-up step that loads the design
 * tables when it runs, aborting start-up with the reason if loading fails.
 */
#include "game/ConfigScripts/ConfigStartup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/Delay.h"
#include "game/framework/StartupSequence.h"

namespace wh {

void RegisterConfigEntryPoints() {
    Delay::Register();
    game::StartupSequence::Bind(game::StartupEntry::ConfigManager, [] {
        std::string error;
        if (!ConfigManager::Instance().LoadConfig(&error))
            game::StartupSequence::Abort("the design data could not be loaded: " + error);
    });
}

} // namespace wh
