/*
 * Holds one process-wide table of callbacks, created on first use.
 */
#include "game/framework/GameHooks.h"

namespace game {

GameHooks& GameHooks::Get() {
    static GameHooks hooks;
    return hooks;
}

void GameHooks::Reset() {
    // Assigns into the same table, so references obtained from Get stay valid.
    Get() = GameHooks{};
}

} // namespace game
