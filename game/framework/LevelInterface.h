#pragma once
// The match controller GameState drives through one battle: the arena
// match, a chapter level or the endless level. The battle implements it; the
// framework only sees these calls, so it never includes battle code.
#include <cstdint>

namespace game {

/// The phase of a match. A match runs while it is OnPlay and is over once it
/// is OnWin or OnLose; no controller sets OnLevel.
enum class EGamePlayState : std::int32_t {
    None = 0,
    Enter = 1,
    OnLoad = 2,
    OnPlay = 3,
    OnWin = 4,
    OnLose = 5,
    OnLevel = 6,
    OnClear = 7
};

class LevelInterface {
public:
    virtual ~LevelInterface() = default;

    /// GameState has entered: start loading the match.
    virtual void OnLoad() = 0;
    /// The level scene is loaded and active (the scene loader's completion).
    virtual void OnEnterLevel() {}
    /// Once per frame while GameState is current.
    virtual void OnUpdate() = 0;
    /// GameState is being left: tear the match down.
    virtual void OnExitLevel() = 0;
    /// The battle screen's pause and continue buttons, and the tutorial.
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// The match's phase; skills and buffs stop acting once it is won or lost.
    virtual EGamePlayState PlayState() const = 0;
};

} // namespace game
