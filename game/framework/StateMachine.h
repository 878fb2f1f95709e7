#pragma once
// The game-state machine: states registered by name (the class's short
// name), a current, a previous and a global state. A change exits the
// current state, remembers it as the previous one and loads the new one.
// There is no check for changing to the state already current (it exits and
// loads again), and a change requested while a state loads runs at once,
// nested in the first. The global state is updated beside the current one
// and is never exited.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/framework/State.h"

namespace game {

class StateMachine {
public:
    static constexpr const char* MissingStateError = "状态不存在"; ///< logged for a change to no state

    StateMachine() = default;
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// The state registered under T::StateName(), or a new T (Create runs).
    /// Null when the name is taken by a state that is not a T.
    template <class T> T* AddState() {
        if (State* existing = FindState(T::StateName())) return dynamic_cast<T*>(existing);
        return static_cast<T*>(Register(T::StateName(), std::make_unique<T>()));
    }
    /// Registers `state` under `name` and calls its Create, unless the name
    /// is taken: then the registered state stays and `state` is dropped.
    /// Returns the state registered under the name.
    State* AddState(const std::string& name, std::unique_ptr<State> state);
    /// Calls Destory on the state registered under T::StateName() and removes it.
    template <class T> void RemoveState() { RemoveState(T::StateName()); }
    void RemoveState(std::string_view name);
    State* FindState(std::string_view name) const;

    /// Exits the current state (it becomes the previous one) and loads
    /// `newState`. False, with "状态不存在" logged, when it is null.
    bool ChangeState(State* newState);
    bool ChangeState(std::string_view name) { return ChangeState(FindState(name)); }
    bool SetCurrentState(std::string_view name) { return ChangeState(FindState(name)); }
    bool RevertToPreviousState() { return ChangeState(PreviousState_); }

    /// Makes a registered state the global one and loads it; an unknown
    /// name does nothing.
    void SetGlobalStateState(std::string_view name);
    /// Loads the global state again.
    void GlobalStateEnter();

    /// The global state's Update, then the current state's.
    void Update();

    State* CurrentState() const { return CurrentState_; }
    State* GlobalState() const { return GlobalState_; }
    State* PreviousState() const { return PreviousState_; }

    /// Clears the three references and the registry.
    void Initialize();
    void Uninitialize() {}

private:
    State* Register(const std::string& name, std::unique_ptr<State> state);

    State* CurrentState_ = nullptr;
    State* PreviousState_ = nullptr;
    State* GlobalState_ = nullptr;
    std::map<std::string, std::unique_ptr<State>, std::less<>> States_;
};

} // namespace game
