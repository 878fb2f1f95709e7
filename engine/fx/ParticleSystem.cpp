/*
 * Holds the play state of a particle system and the calls that change it. An enabled system sits
 * in a per-world list whose end-of-frame callback passes the frame's delta to Advance, which ages
 * and emits. The public controls first gather their systems through Targets and then act on each
 * one's own state. A fresh start goes through Restart, which seeds the generator and resets the
 * cycle before anything is emitted.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/PerWorldList.h"

namespace wh {

namespace {
// Particles advance after the frame's behaviours, routines and LateUpdate,
// so they see this frame's transforms and settings, before rendering.
PerWorldList<ParticleSystem>& Simulated() {
    static PerWorldList<ParticleSystem> list(
        FramePhase::EndOfFrame, [](World&, const std::vector<ParticleSystem*>& systems) {
            for (ParticleSystem* ps : systems) {
                const float dt = ps->Main.UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
                ps->Advance(dt);
            }
        });
    return list;
}
} // namespace

ParticleSystem::~ParticleSystem() {
    // Covers a system destroyed while still listed; OnDisable clears Listed_, so it is not removed
    // twice.
    if (Listed_) Simulated().Remove(*this);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Simulated().Add(GetObject().GetWorld(), *this);
    Listed_ = true;
    // Forcing Stopped makes Play take its Restart branch, so enabling again begins afresh and does
    // not resume a paused run.
    if (Main.PlayOnAwake) {
        Particles_.clear();
        State_ = State::Stopped;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (Listed_) Simulated().Remove(*this);
    Listed_ = false;
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    auto all = GetObject().GetComponentsInChildren<ParticleSystem>(false);
    // The system the call was made on is acted on even if the search does not return it.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::Restart() {
    // Effects are presentation: they draw their seeds from the cosmetic stream.
    Rng_.Seed(UseAutoRandomSeed ? Random::Cosmetic().NextUInt() : RandomSeed);
    State_ = State::Playing;
    Emitting_ = true;
    CycleFresh_ = true;
    CycleTime_ = 0;
    RateCarry_ = 0;
    Delay_ = std::max(0.0f, Main.StartDelay.Draw(Rng_));
    if (Main.Loop && Main.Prewarm) {
        // A prewarmed loop looks as if one whole cycle had already run.
        const float delay = Delay_;
        Delay_ = 0;
        const float speed = Main.SimulationSpeed;
        // The warm-up covers a full cycle of simulated time whatever the speed; at speed 0 Advance
        // would otherwise do nothing.
        Main.SimulationSpeed = 1.0f;
        // Small steps, so the particles spread over their ages as in play.
        const float total = std::max(Main.Duration, MinDuration);
        constexpr float kStep = 1.0f / 30.0f;
        // A cycle of 0.05 s takes 2 steps, 1/30 s and the remaining 1/60 s.
        const int steps = int(std::ceil(total / kStep));
        for (int i = 0; i < steps; ++i)
            Advance(std::min(kStep, total - float(i) * kStep));
        Main.SimulationSpeed = speed;
        Delay_ = delay;
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->State_ == State::Paused)
            ps->State_ = State::Playing;
        else if (ps->State_ == State::Stopped)
            ps->Restart();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // Stopped also replaces Paused, so particles frozen until now age again.
        ps->State_ = State::Stopped;
        ps->Emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps->Particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    // A stopped system with living particles can be paused too, which freezes them; an empty one
    // stays Stopped, so a later Play restarts it.
    for (ParticleSystem* ps : Targets(withChildren))
        if (ps->State_ == State::Playing || !ps->Particles_.empty()) ps->State_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren))
        ps->Particles_.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (restart) {
            ps->Particles_.clear();
            ps->Restart();
        }
        // Advance refuses to run while Paused, so the state is lifted for this one step and put
        // back. It is read after Restart, which leaves a restarted system Playing.
        const State was = ps->State_;
        if (was == State::Paused) ps->State_ = State::Playing;
        ps->Advance(seconds);
        if (was == State::Paused) ps->State_ = State::Paused;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& ps) { return ps.IsEmitting() || !ps.Particles_.empty(); };
    if (alive(*this)) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* ps : GetObject().GetComponentsInChildren<ParticleSystem>(false))
        if (alive(*ps)) return true;
    return false;
}

} // namespace wh
