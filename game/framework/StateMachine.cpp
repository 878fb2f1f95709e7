/*
 * Owns the states in a map keyed by name and drives them through raw pointers to the current,
 * previous and global one. Those pointers are valid only while the map holds the state, so removal
 * and Initialize reset them as well. Calls into states are synchronous, so a state can call back
 * into the machine before the outer call returns.
 */
#include "game/framework/StateMachine.h"

#include "engine/core/Log.h"

namespace game {

StateMachine::~StateMachine() {
    Initialize();
}

State* StateMachine::Register(const std::string& name, std::unique_ptr<State> state) {
    State* raw = state.get();
    // Both AddState overloads check that the name is free first. With a taken name emplace would
    // not insert, and raw could be left dangling.
    States_.emplace(name, std::move(state));
    raw->Create();
    return raw;
}

State* StateMachine::AddState(const std::string& name, std::unique_ptr<State> state) {
    if (State* existing = FindState(name)) return existing;
    if (!state) return nullptr;
    return Register(name, std::move(state));
}

void StateMachine::RemoveState(std::string_view name) {
    auto it = States_.find(name);
    if (it == States_.end()) return;
    State* state = it->second.get();
    state->Destory();
    // Never leave the machine pointing at a state it no longer owns.
    if (CurrentState_ == state) CurrentState_ = nullptr;
    if (PreviousState_ == state) PreviousState_ = nullptr;
    if (GlobalState_ == state) GlobalState_ = nullptr;
    States_.erase(it);
}

State* StateMachine::FindState(std::string_view name) const {
    auto it = States_.find(name);
    return it == States_.end() ? nullptr : it->second.get();
}

bool StateMachine::ChangeState(State* newState) {
    if (!newState) {
        wh::Log::Error(MissingStateError);
        return false;
    }
    if (CurrentState_) {
        CurrentState_->Exit();
        PreviousState_ = CurrentState_;
    }
    // Set before OnLoad, so a change requested inside OnLoad exits this state and records it as
    // the previous one.
    CurrentState_ = newState;
    wh::Log::Info(std::string("StateMachine: enter ") + newState->Name());
    newState->OnLoad();
    return true;
}

void StateMachine::SetGlobalStateState(std::string_view name) {
    State* state = FindState(name);
    if (!state) return;
    GlobalState_ = state;
    state->OnLoad();
}

void StateMachine::GlobalStateEnter() {
    if (GlobalState_) GlobalState_->OnLoad();
}

void StateMachine::Update() {
    if (GlobalState_) GlobalState_->Update();
    if (CurrentState_) CurrentState_->Update();
}

void StateMachine::Initialize() {
    // States are destroyed without Exit or Destory being called.
    CurrentState_ = PreviousState_ = GlobalState_ = nullptr;
    States_.clear();
}

} // namespace game
