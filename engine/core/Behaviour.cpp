/*
 * Passes routines, timed calls and phase opt-outs on to the World of the owning object, while
 * named messages stay in this behaviour's own map. Nearly everything goes through GetObject(),
 * which dereferences the owner, so the behaviour must be attached to a SceneObject first.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace wh {

bool Behaviour::IsActiveAndEnabled() const { return Enabled_ && GetObject().ActiveInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
    if (Enabled_ == enabled) return;
    // Stored before the activity check, so a change made on an inactive object is remembered
    // although no hook runs for it here.
    Enabled_ = enabled;
    SceneObject& o = GetObject();
    if (!o.ActiveInHierarchy()) return;
    if (enabled) {
        if (!EnableCalled_) o.GetWorld().OnBehaviourEnabled(*this);
    } else if (EnableCalled_) {
        // Cleared before the hook runs, so an OnDisable that calls SetEnabled(true) finds no
        // enable outstanding and reaches the World again.
        EnableCalled_ = false;
        GuardedCall(this, "OnDisable", [this] { OnDisable(); });
    }
}

// An override must not call this base version, or it would ask the World to skip the phase it
// wants.
void Behaviour::FixedUpdate() { GetObject().GetWorld().SkipPhase(*this, World::PhaseFixedUpdate); }
void Behaviour::Update() { GetObject().GetWorld().SkipPhase(*this, World::PhaseUpdate); }
void Behaviour::LateUpdate() { GetObject().GetWorld().SkipPhase(*this, World::PhaseLateUpdate); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return GetObject().GetWorld().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineHandle handle) { GetObject().GetWorld().StopRoutine(handle); }
void Behaviour::StopAllRoutines() { GetObject().GetWorld().StopRoutinesOf(*this); }

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The rate of -1 marks a single call; InvokeRepeating refuses rates of 0 or below, so the two
    // cannot be confused.
    GetObject().GetWorld().AddInvoke(*this, name, delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    if (rate <= 0.0f) {
        Log::Error("InvokeRepeating '" + name + "' needs a rate above 0");
        return;
    }
    GetObject().GetWorld().AddInvoke(*this, name, delay, rate, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) { GetObject().GetWorld().CancelInvokes(*this, &name); }
void Behaviour::CancelInvoke() { GetObject().GetWorld().CancelInvokes(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return GetObject().GetWorld().HasInvoke(*this, name); }

void Behaviour::RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler) {
    Messages_[method] = std::move(handler);
}

bool Behaviour::ReceiveMessage(const std::string& method, const std::string& text) {
    auto it = Messages_.find(method);
    if (it == Messages_.end()) return false;
    // Copied so that a handler may replace its own entry in Messages_ while it runs.
    auto fn = it->second;
    GuardedCall(this, method.c_str(), [&] { fn(text); });
    return true;
}

} // namespace wh
