#pragma once
// The machine's global state: loaded once at start-up and updated beside
// whichever state is current.
#include "game/framework/State.h"

namespace game {

class GlobalState : public State {
public:
    static const char* StateName() { return "GlobalState"; }
    const char* Name() const override { return StateName(); }

    float currentTime = 0; ///< seconds of game time when it was last loaded

    void Create() override {}
    void Destory() override {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void OnLoad() override;
};

} // namespace game
