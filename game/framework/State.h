#pragma once
// Base of the game states. The machine calls Create on registration,
// Destory on removal, OnLoad on the state it enters and Exit on the state it
// leaves; it never calls Enter itself: each state's OnLoad ends by calling
// its own Enter, where the entry work is. All six do nothing here.
namespace game {

class State {
public:
    virtual ~State() = default;

    virtual void Create() {}
    virtual void Destory() {}
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
    virtual void OnLoad() {}

    /// The state's registered name (its class's short name).
    virtual const char* Name() const = 0;
};

} // namespace game
