/*
 * Switches to MenuState on entry; without a Main it logs an error and changes nothing.
 */
#include "game/framework/InitState.h"

#include "engine/core/Log.h"
#include "game/framework/Main.h"

namespace game {

void InitState::Enter() {
    Main* main = Main::Instance();
    if (!main) {
        wh::Log::Error("InitState: there is no Main to change the state with");
        return;
    }
    main->ChangeState("MenuState");
}

} // namespace game
