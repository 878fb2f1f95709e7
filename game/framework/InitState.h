#pragma once
// The first state: entering it hands over to the home at once.
#include "game/framework/State.h"

namespace game {

class InitState : public State {
public:
    static const char* StateName() { return "InitState"; }
    const char* Name() const override { return StateName(); }

    void Enter() override;
    void Update() override {}
    void Exit() override {}
    void OnLoad() override { Enter(); }
};

} // namespace game
