#pragma once
// A particle system simulated on the CPU, identically with and without a
// window: particles are emitted at a rate and in bursts from a shape, live
// for their lifetime, move with their speed under gravity and change colour
// and size over their life. The World advances every enabled system once per
// frame (end-of-frame phase) by the frame's delta, scaled or unscaled, times
// its simulation speed. Random draws come from the system's own generator,
// seeded from the engine's global Random when it starts playing (or from a
// fixed seed), so a seeded run reproduces every particle.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/ParticleModules.h"
#include "engine/fx/Renderer.h"

namespace wh {

enum class ParticleStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderer {
public:
    static constexpr int MaxParticleBudget = 100000;
    static constexpr std::size_t MaxBursts = 16;
    static constexpr float MinDuration = 0.05f; ///< seconds
    static constexpr float Gravity = 9.81f;     ///< units per second squared, along -Y

    ~ParticleSystem() override;
    RendererKind Kind() const override { return RendererKind::Particles; }

    ParticleMainModule Main;
    ParticleEmissionModule Emission;
    ParticleShapeModule Shape;
    ParticleColorOverLifetime ColorOverLifetime;
    ParticleSizeOverLifetime SizeOverLifetime;
    /// Seed used when UseAutoRandomSeed is off.
    std::uint32_t RandomSeed = 0;
    bool UseAutoRandomSeed = true;

    /// Starts from the beginning of a cycle (or resumes when paused). Living
    /// particles are kept. `withChildren` also plays the systems below it.
    void Play(bool withChildren = true);
    /// Stops emitting; particles already out live on unless cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Freezes emission and particles until Play.
    void Pause(bool withChildren = true);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Advances by `seconds` now (restarting first when `restart`), whatever the frame.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    /// Emits `count` particles now (within the budget).
    void Emit(int count);

    /// Playing: started and not stopped or paused; a finished non-looping
    /// system plays until its last particle dies.
    bool IsPlaying() const { return State_ == State::Playing; }
    bool IsPaused() const { return State_ == State::Paused; }
    bool IsStopped() const { return State_ == State::Stopped; }
    bool IsEmitting() const { return Emitting_ && State_ != State::Stopped; }
    /// Still emitting or holding particles (this system, or one below it).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return int(Particles_.size()); }
    /// Seconds into the current cycle (0 while the start delay runs).
    float Time() const { return CycleTime_; }
    const std::vector<Particle>& Particles() const { return Particles_; }

    /// One step of `deltaSeconds` of the system's clock (before simulation speed).
    void Advance(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;
    /// Fields (besides the renderer's): "duration", "loop", "prewarm",
    /// "startDelay", "startLifetime", "startSpeed", "startSize", "startRotation"
    /// (a number or [min, max]), "startColor" (a colour or {"min", "max"}),
    /// "gravityModifier", "simulationSpeed", "simulationSpace" ("Local"/"World"),
    /// "playOnAwake", "useUnscaledTime", "maxParticles", "randomSeed",
    /// "emission" {"enabled", "rateOverTime", "bursts": [{"time", "count",
    /// "cycles", "interval"}]}, "shape" {"enabled", "type", "angle", "radius",
    /// "boxSize"}, "colorOverLifetime" [{"time", "color"}], "sizeOverLifetime" [start, end].
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Restart();
    void AgeParticles(float dt);
    void RunEmission(float dt);
    void EmitOne();

    std::vector<Particle> Particles_;
    Random Rng_;
    State State_ = State::Stopped;
    bool Emitting_ = false;
    bool CycleFresh_ = true; ///< no step of the current cycle ran yet (bursts at 0 still due)
    float Delay_ = 0;        ///< seconds of start delay left
    float CycleTime_ = 0;    ///< seconds into the cycle
    float RateCarry_ = 0;    ///< fraction of a particle owed by the rate
    bool Listed_ = false;
};

} // namespace wh
