#pragma once
// The match controller GameState drives through one battle: the arena
// match, a chapter level or the endless level. The battle implements it; the
// framework only sees these calls, so it never includes battle code.
namespace game {

class LevelInterface {
public:
    virtual ~LevelInterface() = default;

    /// GameState has entered: start loading the match.
    virtual void OnLoad() = 0;
    /// Once per frame while GameState is current.
    virtual void OnUpdate() = 0;
    /// GameState is being left: tear the match down.
    virtual void OnExitLevel() = 0;
};

} // namespace game
