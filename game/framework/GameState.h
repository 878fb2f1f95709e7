#pragma once
// One battle, run by the match controller that the game type picks.
#include "game/framework/State.h"

namespace game {

class LevelInterface;

class GameState : public State {
public:
    static const char* StateName() { return "GameState"; }
    const char* Name() const override { return StateName(); }

    static constexpr const char* EnterSound = "enter";

    void Enter() override;
    void Update() override;
    void Exit() override;
    void OnLoad() override;

    /// The running battle's controller, or null.
    LevelInterface* Controller() const { return _LevelInterface; }
    /// The controller of the battle being played: the one the entered GameState
    /// drives, null outside a battle. What asks "is the match over" reads it.
    static LevelInterface* RunningController() { return Running_; }
    ~GameState() override;

private:
    void EnterGamePlay();

    /// Forgets the controller; it stops being the running one when it was.
    void DropController();

    LevelInterface* _LevelInterface = nullptr; ///< owned by the battle (a singleton controller)
    static inline LevelInterface* Running_ = nullptr;
};

} // namespace game
