#pragma once
// The settings of a particle system, grouped as the effect files group them:
// main (timing and start values), emission, shape, colour and size over
// lifetime; and the particle record itself. Plain data; ParticleSystem
// reads them each step, so changing a value affects the particles emitted
// from then on (a changed start colour leaves emitted particles as they are).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/fx/Gradient.h"

namespace wh {

/// A constant, or a uniform draw between two values for each particle.
struct MinMaxFloat {
    float Min = 0;
    float Max = 0;
    static MinMaxFloat Constant(float v) { return {v, v}; }
    static MinMaxFloat Between(float a, float b) { return {a, b}; }
    bool IsConstant() const { return Min == Max; }
    float Draw(Random& r) const { return IsConstant() ? Min : r.Range(Min, Max); }
};

/// A constant colour, or a per-channel uniform blend between two colours.
struct MinMaxColor {
    glm::vec4 Min{1.0f};
    glm::vec4 Max{1.0f};
    static MinMaxColor Constant(const glm::vec4& c) { return {c, c}; }
    static MinMaxColor Between(const glm::vec4& a, const glm::vec4& b) { return {a, b}; }
    bool IsConstant() const { return Min == Max; }
    glm::vec4 Draw(Random& r) const { return IsConstant() ? Min : Min + (Max - Min) * r.Value(); }
};

enum class SimulationSpace : std::uint8_t { Local, World };

struct ParticleMainModule {
    float Duration = 5.0f; ///< seconds of one cycle, >= 0.05
    bool Loop = true;
    bool Prewarm = false;     ///< a looping system starts as if one cycle had run
    MinMaxFloat StartDelay{}; ///< seconds before the first emission
    MinMaxFloat StartLifetime = MinMaxFloat::Constant(5.0f); ///< seconds, > 0
    MinMaxFloat StartSpeed = MinMaxFloat::Constant(5.0f);    ///< world units per second
    MinMaxFloat StartSize = MinMaxFloat::Constant(1.0f);     ///< world units, >= 0
    MinMaxFloat StartRotation{};                             ///< degrees
    MinMaxColor StartColor{};
    float GravityModifier = 0.0f; ///< multiple of the gravity (0, -9.81, 0)
    float SimulationSpeed = 1.0f; ///< >= 0; scales the system's time
    SimulationSpace Space = SimulationSpace::Local;
    bool PlayOnAwake = true;      ///< plays (from the start) each time it is enabled
    bool UseUnscaledTime = false; ///< advance with unscaled time (keeps going while paused by time scale)
    int MaxParticles = 1000;      ///< the budget, 0..MaxParticleBudget
};

struct ParticleBurst {
    float Time = 0;         ///< seconds into the cycle
    int Count = 30;         ///< particles per burst, >= 0
    int Cycles = 1;         ///< bursts per cycle, >= 1
    float Interval = 0.01f; ///< seconds between the repeats of one burst, > 0
};

struct ParticleEmissionModule {
    bool Enabled = true;
    float RateOverTime = 10.0f;        ///< particles per second, >= 0
    std::vector<ParticleBurst> Bursts; ///< at most MaxBursts
};

enum class ParticleShape : std::uint8_t { Point, Sphere, Hemisphere, Cone, Box, Circle };

struct ParticleShapeModule {
    bool Enabled = true;
    ParticleShape Shape = ParticleShape::Cone;
    float Angle = 25.0f;     ///< cone half-angle, degrees 0..90
    float Radius = 1.0f;     ///< sphere, cone base and circle radius, >= 0
    glm::vec3 BoxSize{1.0f}; ///< box edges
};

struct ParticleColorOverLifetime {
    bool Enabled = false;
    Gradient Color; ///< multiplies the start colour
};

struct ParticleSizeOverLifetime {
    bool Enabled = false;
    float Start = 1.0f; ///< multiplier at birth
    float End = 1.0f;   ///< multiplier at death, linear in between
};

struct Particle {
    glm::vec3 Position{0.0f}; ///< in the system's simulation space
    glm::vec3 Velocity{0.0f}; ///< units per second, same space
    glm::vec4 StartColor{1.0f};
    glm::vec4 Color{1.0f}; ///< current colour
    float StartSize = 1.0f;
    float Size = 1.0f;     ///< current size
    float Rotation = 0.0f; ///< degrees
    float Age = 0.0f;      ///< seconds lived
    float Lifetime = 1.0f; ///< seconds, > 0
    float NormalizedAge() const { return Lifetime > 0 ? Age / Lifetime : 1.0f; }
};

} // namespace wh
