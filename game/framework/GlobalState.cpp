/*
 * Stamps the current game time whenever the state is loaded or entered.
 */
#include "game/framework/GlobalState.h"

#include "engine/core/Time.h"

namespace game {

void GlobalState::OnLoad() {
    State::OnLoad();
    Enter();
}

void GlobalState::Enter() {
    currentTime = wh::Time::GameTime();
}

} // namespace game
