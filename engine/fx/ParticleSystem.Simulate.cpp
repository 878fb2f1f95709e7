// The particle step: age and move the living particles, then emit by rate
// and bursts over the half-open interval of cycle time this step covers.
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"

namespace wh {

namespace {
constexpr int kMaxCyclesPerStep = 1000; // a huge delta must not spin forever on a short loop

float ClampedDuration(float d) {
    return std::max(d, ParticleSystem::MinDuration);
}

glm::vec3 RandomUnitVector(Random& r) {
    // Rejection sampling keeps the direction uniform and the draw count small.
    for (int i = 0; i < 16; ++i) {
        const glm::vec3 v(r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f));
        const float len2 = glm::dot(v, v);
        if (len2 > 1e-6f && len2 <= 1.0f) return v / std::sqrt(len2);
    }
    return {0.0f, 0.0f, 1.0f};
}
} // namespace

void ParticleSystem::Advance(float deltaSeconds) {
    if (State_ == State::Paused) return;
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    if (!(deltaSeconds > 0.0f)) return;
    const float dt = deltaSeconds * std::max(0.0f, Main.SimulationSpeed);
    if (dt <= 0.0f) return;
    // Ageing comes before emission, so particles born in this step keep their birth position and
    // age until the next one.
    AgeParticles(dt);
    if (State_ == State::Playing && Emitting_) RunEmission(dt);
    // A finished one-shot system stays Playing until its last particle has died. A Stopped system
    // still gets this far and ages what is left, without emitting.
    if (State_ == State::Playing && !Emitting_ && Particles_.empty()) State_ = State::Stopped;
}

void ParticleSystem::AgeParticles(float dt) {
    Particles_.erase(std::remove_if(Particles_.begin(), Particles_.end(),
                                    [dt](Particle& p) {
                                        p.Age += dt;
                                        return p.Age >= p.Lifetime;
                                    }),
                     Particles_.end());
    const glm::vec3 gravity(0.0f, -Gravity * Main.GravityModifier, 0.0f);
    for (Particle& p : Particles_) {
        // Velocity is updated before position, so gravity acts within the same step: from rest,
        // with a modifier of 1 and dt 0.1, velocity becomes -0.981 and the particle drops 0.0981.
        p.Velocity += gravity * dt;
        p.Position += p.Velocity * dt;
        const float t = p.NormalizedAge();
        p.Color =
            ColorOverLifetime.Enabled ? p.StartColor * ColorOverLifetime.Color.Evaluate(t) : p.StartColor;
        const float sizeFactor =
            SizeOverLifetime.Enabled
                ? SizeOverLifetime.Start + (SizeOverLifetime.End - SizeOverLifetime.Start) * t
                : 1.0f;
        p.Size = p.StartSize * sizeFactor;
    }
}

void ParticleSystem::RunEmission(float dt) {
    float remaining = dt;
    if (Delay_ > 0.0f) {
        if (remaining <= Delay_) {
            Delay_ -= remaining;
            return;
        }
        remaining -= Delay_;
        Delay_ = 0.0f;
    }
    const float duration = ClampedDuration(Main.Duration);
    // One pass covers at most the rest of one cycle. With a duration of 1 and CycleTime_ at 0.9, a
    // looping step of 0.3 runs as 0.1, wraps, then runs 0.2. Time beyond the pass limit is
    // dropped.
    for (int cycles = 0; remaining > 0.0f && cycles < kMaxCyclesPerStep; ++cycles) {
        const float step = std::min(remaining, duration - CycleTime_);
        const float prev = CycleTime_;
        const float now = CycleTime_ + step;
        if (Emission.Enabled) {
            // The fraction is carried over so that the rate holds at any frame length: 10 per
            // second over 0.25 s gives 2.5, so 2 are emitted and 0.5 waits; the next such step
            // reaches 3.
            RateCarry_ += std::max(0.0f, Emission.RateOverTime) * step;
            const int n = int(std::floor(RateCarry_));
            RateCarry_ -= float(n);
            Emit(n);
            const std::size_t bursts = std::min(Emission.Bursts.size(), MaxBursts);
            for (std::size_t b = 0; b < bursts; ++b) {
                const ParticleBurst& burst = Emission.Bursts[b];
                const int repeats = std::max(1, burst.Cycles);
                const float interval = std::max(burst.Interval, 1e-4f);
                for (int c = 0; c < repeats; ++c) {
                    // Time 0.2, interval 0.5 and 3 repeats in a cycle of 1 fall due at 0.2 and
                    // 0.7; the third, at 1.2, lies past the cycle and ends the loop.
                    const float t = burst.Time + float(c) * interval;
                    if (t > duration) break;
                    // (prev, now], with the cycle's very start included once.
                    const bool due = (CycleFresh_ ? t >= prev : t > prev) && t <= now;
                    if (due) Emit(burst.Count);
                }
            }
        }
        CycleFresh_ = false;
        CycleTime_ = now;
        remaining -= step;
        if (CycleTime_ >= duration) {
            if (!Main.Loop) {
                Emitting_ = false;
                return;
            }
            CycleTime_ = 0.0f;
            // Being fresh again makes bursts at time 0 due in the next cycle, where t > prev alone
            // would miss them.
            CycleFresh_ = true;
        }
    }
}

void ParticleSystem::Emit(int count) {
    // Particles over the budget are dropped for good; RunEmission has already taken them off
    // RateCarry_.
    const int budget = std::clamp(Main.MaxParticles, 0, MaxParticleBudget);
    for (int i = 0; i < count && int(Particles_.size()) < budget; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    glm::vec3 pos(0.0f);
    glm::vec3 dir(0.0f, 0.0f, 1.0f);
    if (Shape.Enabled) {
        const float radius = std::max(0.0f, Shape.Radius);
        switch (Shape.Shape) {
        case ParticleShape::Point:
            break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere:
            dir = RandomUnitVector(Rng_);
            if (Shape.Shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
            pos = dir * (radius * Rng_.Value());
            break;
        case ParticleShape::Cone: {
            const float phi = Rng_.Range(0.0f, glm::two_pi<float>());
            // The square root spreads starts evenly over the disc's area. The same s sets offset
            // and tilt, so at Angle 30 and s 0.5 a particle starts at half the radius, leaning 15
            // degrees outward.
            const float s = std::sqrt(Rng_.Value());
            const float tilt = glm::radians(std::clamp(Shape.Angle, 0.0f, 90.0f)) * s;
            const glm::vec2 radial(std::cos(phi), std::sin(phi));
            pos = glm::vec3(radial * (radius * s), 0.0f);
            dir = glm::vec3(radial * std::sin(tilt), std::cos(tilt));
            break;
        }
        case ParticleShape::Box:
            pos = glm::vec3(Rng_.Value() - 0.5f, Rng_.Value() - 0.5f, Rng_.Value() - 0.5f) * Shape.BoxSize;
            break;
        case ParticleShape::Circle: {
            const float phi = Rng_.Range(0.0f, glm::two_pi<float>());
            const glm::vec3 radial(std::cos(phi), std::sin(phi), 0.0f);
            pos = radial * (radius * std::sqrt(Rng_.Value()));
            dir = radial;
            break;
        }
        }
    }
    Particle p;
    // These draws share one generator, so changing their order gives a seeded system different
    // particles. The floor keeps the lifetime positive even for a draw of 0.
    p.Lifetime = std::max(1e-4f, Main.StartLifetime.Draw(Rng_));
    const float speed = Main.StartSpeed.Draw(Rng_);
    p.StartSize = std::max(0.0f, Main.StartSize.Draw(Rng_));
    p.Size = p.StartSize;
    p.Rotation = Main.StartRotation.Draw(Rng_);
    p.StartColor = Main.StartColor.Draw(Rng_);
    // AgeParticles will not set colour or size before the next step, so the values for age 0 are
    // worked out here.
    p.Color =
        ColorOverLifetime.Enabled ? p.StartColor * ColorOverLifetime.Color.Evaluate(0.0f) : p.StartColor;
    if (SizeOverLifetime.Enabled) p.Size = p.StartSize * SizeOverLifetime.Start;
    // World particles are converted once at birth and no longer follow the emitter; Local ones
    // keep coordinates relative to it.
    if (Main.Space == SimulationSpace::World) {
        const Transform& t = GetTransform();
        pos = t.TransformPoint(pos);
        dir = t.TransformDirection(dir);
    }
    p.Position = pos;
    p.Velocity = dir * speed;
    Particles_.push_back(p);
}

} // namespace wh
