#pragma once
// The home: the menu music, the endless menu battle behind the home screens
// and, once the tutorial is past its first battle, the home screens.
#include "game/framework/State.h"

namespace game {

class MenuState : public State {
public:
    static const char* StateName() { return "MenuState"; }
    const char* Name() const override { return StateName(); }

    static constexpr const char* HomeMusic = "bgm_home";

    void Enter() override;
    void Update() override {}
    void Exit() override;
    void OnLoad() override { Enter(); }
};

} // namespace game
