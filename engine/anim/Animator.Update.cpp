// The per-frame part of the Animator: time, clip events, state callbacks and
// transitions.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace wh {

namespace {
enum Callback { OnEnter, OnUpdate, OnExit };
} // namespace

void Animator::Advance(float dt) {
    if (!Controller_ || !Alive()) return;
    // Kept to notice a swap made by a callback. The new controller is then not posed in this call,
    // but after its own first step.
    const auto controller = Controller_;
    Step(dt);
    if (Posing_ && Controller_ == controller && Alive()) ApplyPose();
}

void Animator::Step(float dt) {
    // A bad or negative delta becomes 0. Such a step still serves requests, enters states, calls
    // OnStateUpdate and tests transitions; only time stands still.
    dt = (std::isfinite(dt) && dt > 0.0f ? dt : 0.0f) * Speed_;
    // The copy also shares ownership, so references into the old controller's definitions stay
    // valid until this step has returned.
    const auto controller = Controller_; // a callback may swap the controller; stop if it does
    for (int li = 0; li < LayerCount(); ++li) {
        LayerState& L = Layers_[std::size_t(li)];
        bool enteredNow = false, nextEnteredNow = false;
        if (L.Asked.Pending) {
            const Request r = L.Asked;
            // Cleared before the transition starts, so that a request made from one of its
            // callbacks is kept for the next step and not wiped.
            L.Asked.Pending = false;
            StartTransition(li, r.State, r.Duration, r.NormalizedTime);
            // An immediate switch replaces the current state, which then waits a frame. With a
            // fade only the destination is new, and the current state goes on advancing.
            enteredNow = r.Duration <= 0.0f;
            nextEnteredNow = !enteredNow;
            if (!Alive() || Controller_ != controller) return;
        }
        // After Rebind the default state has not been entered yet; its OnStateEnter comes here, in
        // the first step. An immediate switch requested before that replaces it without it ever
        // being entered.
        if (!L.Current.Entered) {
            Enter(li, L.Current);
            enteredNow = true;
            if (!Alive() || Controller_ != controller) return;
        }
        if (enteredNow) continue; // a state entered this frame starts advancing the next

        // The span from here to the new time is what exit times are tested against further down.
        const double from = L.Current.Time;
        if (!AdvanceState(li, L.Current, dt) || Controller_ != controller) return;
        const double to = L.Current.Time;
        const bool fading = L.Next.State >= 0;
        if (fading && !nextEnteredNow)
            if (!AdvanceState(li, L.Next, dt) || Controller_ != controller) return;
        CallBehaviours(li, L.Current, OnUpdate);
        if (fading && !nextEnteredNow) CallBehaviours(li, L.Next, OnUpdate);
        if (!Alive() || Controller_ != controller) return;

        if (fading && nextEnteredNow) {
            // the fade asked for this frame runs from the next one
        } else if (fading) {
            // dt already includes the animator's speed, so a speed of 0 freezes a fade too.
            L.FadeElapsed += dt;
            // The small margin keeps accumulated rounding from costing the fade an extra frame.
            if (L.FadeElapsed + 1e-6f >= L.FadeDuration) {
                // Next is still set while OnStateExit runs. Afterwards it is moved over whole, so
                // the destination carries on at the time it reached during the fade.
                Exit(li, L.Current);
                L.Current = L.Next;
                L.Next = Playing{};
                L.FadeElapsed = L.FadeDuration = 0.0f;
            }
        } else if (const AnimatorTransition* t = ChooseTransition(li, from, to)) {
            // Cleared before the callbacks run, so a trigger set inside OnStateExit or
            // OnStateEnter survives. During a fade this branch is not reached, and triggers wait
            // until it ends.
            ConsumeTriggers(*t);
            StartTransition(li, t->Destination, t->Duration, t->Offset);
        }
        if (!Alive() || Controller_ != controller) return;
    }
}

bool Animator::AdvanceState(int layer, Playing& p, float dt) {
    const AnimatorStateDef& s = Controller_->Layers()[std::size_t(layer)].States[std::size_t(p.State)];
    const double delta = double(dt) * double(StateSpeed(s));
    // A state at speed 0 returns before Fresh is cleared, so events at its start still fire once
    // it moves.
    if (!(delta > 0.0)) return true;
    const double from = p.Time;
    const bool includeFrom = p.Fresh;
    // Stored before the events fire, so a handler asking for the state's info sees the new time.
    p.Time = from + delta;
    p.Fresh = false;
    // Each call gets a full budget, so the two states of a fade are counted separately.
    int budget = MaxEventsPerFrame;
    return FireEvents(s, from, p.Time, includeFrom, budget);
}

bool Animator::FireEvents(const AnimatorStateDef& s, double from, double to, bool includeFrom, int& budget) {
    if (s.Events.empty()) return true;
    const double length = double(s.Length);
    long long first = 0, last = 0;
    if (s.Loop) {
        // Going back one pass keeps an event at the very end of a pass in the running when the
        // span starts on that boundary; the test below discards what lies too early. A state that
        // does not loop has only pass 0.
        first = std::max(0LL, static_cast<long long>(std::floor(from / length)) - 1);
        last = static_cast<long long>(std::floor(to / length));
    }
    for (long long k = first; k <= last; ++k) {
        for (const AnimationEventDef& e : s.Events) {
            // With a length of 2 and an event at 0.5, the span from 1.9 to 4.6 tries 0.5, 2.5 and
            // 4.5 and fires the last two.
            const double at = double(e.Time) + double(k) * length;
            const bool after = includeFrom ? at >= from : at > from;
            if (!after || at > to) continue;
            // The clip time has already moved on, so events beyond the budget are lost and not
            // postponed; the state itself plays on.
            if (budget-- <= 0) return true;
            // Every other behaviour of the object may answer; the first failure does not stop the rest.
            std::vector<Ref<Behaviour>> receivers;
            // The list is gathered before any handler runs, and each entry is checked again before
            // its call, since a handler can change the object's components.
            for (Behaviour* b : GetObject().GetComponents<Behaviour>())
                if (b != this) receivers.emplace_back(b);
            bool answered = false;
            for (auto& r : receivers) {
                if (!r) continue;
                Behaviour* b = r.Get();
                GuardedCall(b, e.Function.c_str(), [&] { answered |= b->ReceiveMessage(e.Function, e.Parameter); });
            }
            // The set remembers the function name, so each one is reported once per animator.
            if (!answered && Unanswered_.insert(e.Function).second)
                Log::Warning("Animator on '" + GetObject().Name() + "': event '" + e.Function + "' of state '" + s.Name +
                             "' has no receiver");
            if (!Alive()) return false;
        }
    }
    return true;
}

// All conditions must hold, so a transition without any passes and depends on its exit time alone.
bool Animator::Conditions(const AnimatorTransition& t) {
    const auto& params = Controller_->Parameters();
    for (const AnimatorCondition& c : t.Conditions) {
        const Value& v = Values_[std::size_t(c.Parameter)];
        const bool isInt = params[std::size_t(c.Parameter)].Type == AnimatorParameterType::Int;
        const float number = isInt ? float(v.I) : v.F;
        bool ok = false;
        switch (c.Mode) {
        case AnimatorConditionMode::If: ok = v.B; break;
        case AnimatorConditionMode::IfNot: ok = !v.B; break;
        case AnimatorConditionMode::Greater: ok = number > c.Threshold; break;
        case AnimatorConditionMode::Less: ok = number < c.Threshold; break;
        // Equality compares the integer value with the threshold rounded to the nearest whole
        // number, so 1.6 counts as 2.
        case AnimatorConditionMode::Equals: ok = v.I == static_cast<int>(std::lround(c.Threshold)); break;
        case AnimatorConditionMode::NotEqual: ok = v.I != static_cast<int>(std::lround(c.Threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    // Only triggers named by the transition taken are cleared; others stay set for later
    // transitions.
    const auto& params = Controller_->Parameters();
    for (const AnimatorCondition& c : t.Conditions)
        if (params[std::size_t(c.Parameter)].Type == AnimatorParameterType::Trigger) Values_[std::size_t(c.Parameter)].B = false;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorStateDef& s, double from, double to) const {
    if (!t.HasExitTime) return true;
    // Times are counted in passes. With a length of 2 and an exit time of 0.75, a loop going from
    // 3.0 to 3.6 s goes from 1.5 to 1.8 passes; less 0.75, the floor rises from 0 to 1, so it
    // fires. The extra test for n0 == 0 lets an exit time of 0 pass in the very first span.
    const double n0 = from / double(s.Length), n1 = to / double(s.Length), e = double(t.ExitTime);
    if (n1 < e) return false;
    // A looping state passes a fractional exit time once per loop; a transition waits for the next pass.
    if (s.Loop && e < 1.0) return std::floor(n1 - e) > std::floor(n0 - e) || (n0 == 0.0 && n1 >= e);
    // Otherwise being past the exit time is enough, so conditions that come true later still let
    // the transition through.
    return true;
}

const AnimatorTransition* Animator::ChooseTransition(int layer, double from, double to) {
    const AnimatorLayerDef& def = Controller_->Layers()[std::size_t(layer)];
    const int current = Layers_[std::size_t(layer)].Current.State;
    const AnimatorStateDef& s = def.States[std::size_t(current)];
    for (const AnimatorTransition& t : def.AnyState) {
        // Without this skip, a condition that stays true would restart the state it led to again
        // and again.
        if (t.Destination == current && !t.CanTransitionToSelf) continue;
        // The exit time of an any-state transition is measured on the state now playing.
        if (Conditions(t) && ExitTimeReached(t, s, from, to)) return &t;
    }
    for (const AnimatorTransition& t : s.Transitions)
        if (Conditions(t) && ExitTimeReached(t, s, from, to)) return &t;
    return nullptr;
}

void Animator::StartTransition(int layer, int state, float duration, float normalizedTime) {
    LayerState& L = Layers_[std::size_t(layer)];
    const AnimatorStateDef& s = Controller_->Layers()[std::size_t(layer)].States[std::size_t(state)];
    Playing next;
    next.State = state;
    // An offset of 0.25 into a state of 2 s starts it at 0.5 s.
    next.Time = double(normalizedTime) * double(s.Length);
    if (L.Next.State >= 0) Exit(layer, L.Next); // an interrupted fade drops its destination
    L.Next = Playing{};
    if (duration <= 0.0f) {
        // The order decides what callbacks see: OnStateExit still finds the old state as the
        // current one, OnStateEnter finds the new one.
        Exit(layer, L.Current);
        L.Current = next;
        L.FadeElapsed = L.FadeDuration = 0.0f;
        Enter(layer, L.Current);
        return;
    }
    // The current state stays entered and keeps playing; Step calls its exit when the fade
    // completes.
    L.Next = next;
    L.FadeElapsed = 0.0f;
    L.FadeDuration = duration;
    Enter(layer, L.Next);
}

void Animator::Enter(int layer, Playing& p) {
    p.Entered = true;
    CallBehaviours(layer, p, OnEnter);
}

void Animator::Exit(int layer, Playing& p) {
    // Pairs each exit with an earlier enter, so a state that was replaced before it was entered
    // gets no OnStateExit.
    if (p.State < 0 || !p.Entered) return;
    p.Entered = false;
    CallBehaviours(layer, p, OnExit);
}

void Animator::CallBehaviours(int layer, const Playing& p, int which) {
    if (p.State < 0 || std::size_t(layer) >= Behaviours_.size()) return;
    auto& list = Behaviours_[std::size_t(layer)][std::size_t(p.State)];
    if (list.empty()) return;
    // One snapshot is taken for the whole list, so parameter changes made by one behaviour do not
    // show in the info the next one gets.
    const AnimatorStateInfo info = Info(layer, p);
    const auto controller = Controller_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        StateBehaviour* b = list[i].get();
        const char* hook = which == OnEnter ? "OnStateEnter" : which == OnUpdate ? "OnStateUpdate" : "OnStateExit";
        GuardedCall(this, hook, [&] {
            if (which == OnEnter) b->OnStateEnter(*this, info, layer);
            else if (which == OnUpdate) b->OnStateUpdate(*this, info, layer);
            else b->OnStateExit(*this, info, layer);
        });
        if (Controller_ != controller) return; // the behaviours were rebuilt under us
    }
}

} // namespace wh
