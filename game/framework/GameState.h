#pragma once
// One battle, run by the match controller that the game type picks.
#include <functional>

#include "game/framework/State.h"

namespace game {

class LevelInterface;

class GameState : public State {
public:
    /// Picks the match controller of a game type; null for a type without one.
    using ControllerChooser = std::function<LevelInterface*(int gameType)>;

    /// The game's own controllers: the chapter level, the endless level and the arena match. `chooser` replaces
    /// them (a test's stand-in match).
    explicit GameState(ControllerChooser chooser = {}) : Chooser_(std::move(chooser)) {}
    /// The controller the game runs for a game type (1 level, 2 endless, 3 PVP), or null.
    static LevelInterface* ControllerFor(int gameType);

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

    ControllerChooser Chooser_;
    LevelInterface* _LevelInterface = nullptr; ///< owned by the battle (a singleton controller)
    static inline LevelInterface* Running_ = nullptr;
};

} // namespace game
