#pragma once
// The endless battle (game type Endless): a controller that does nothing, so
// the battle state runs empty until it is left.
#include "game/framework/LevelInterface.h"
#include "game/framework/Singleton.h"

namespace game {

class EndlessLevel : public LevelInterface, public Singleton<EndlessLevel> {
public:
    void OnLoad() override {}
    void OnEnterLevel() override {}
    void OnUpdate() override {}
    void OnExitLevel() override {}
    void OnPause() override {}
    void OnResume() override {}
    EGamePlayState PlayState() const override { return EGamePlayState::None; }

private:
    friend class Singleton<EndlessLevel>;
    EndlessLevel() = default;
};

} // namespace game
