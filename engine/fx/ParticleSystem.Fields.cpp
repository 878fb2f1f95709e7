// Reading a particle system from an effect template, and copying one.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/fx/JsonFields.h"
#include "engine/fx/ParticleSystem.h"

namespace wh {

namespace {
// A missing key keeps the fallback silently; a value of the wrong form reports an error and keeps
// it too. A lone 2 becomes the constant 2, while [1, 3] becomes a range that is drawn from later.
MinMaxFloat ReadMinMax(FieldReader& f, std::string_view key, MinMaxFloat fallback) {
    auto it = f.Fields().find(key);
    if (it == f.Fields().end()) return fallback;
    if (it->is_number()) return MinMaxFloat::Constant(it->get<float>());
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        return MinMaxFloat::Between((*it)[0].get<float>(), (*it)[1].get<float>());
    f.Error("field '" + std::string(key) + "' is neither a number nor [min, max]");
    return fallback;
}

// An object gives a range whose ends fall back separately, so one with just "max" keeps the
// current Min. Anything else is read as one colour for both ends, with the fallback's Min standing
// in.
MinMaxColor ReadMinMaxColor(FieldReader& f, std::string_view key, MinMaxColor fallback) {
    auto it = f.Fields().find(key);
    if (it == f.Fields().end()) return fallback;
    if (it->is_object()) {
        JsonFields c(*it, f.Where() + " " + std::string(key));
        return MinMaxColor::Between(c.Color("min", fallback.Min), c.Color("max", fallback.Max));
    }
    return MinMaxColor::Constant(f.Color(key, fallback.Min));
}

// Matches the exact, case-sensitive name and writes out only on a match, so a caller keeps its
// previous shape when this returns false.
bool ParseShape(const std::string& s, ParticleShape& out) {
    static const std::pair<const char*, ParticleShape> kNames[] = {{"Point", ParticleShape::Point},
                                                                   {"Sphere", ParticleShape::Sphere},
                                                                   {"Hemisphere", ParticleShape::Hemisphere},
                                                                   {"Cone", ParticleShape::Cone},
                                                                   {"Box", ParticleShape::Box},
                                                                   {"Circle", ParticleShape::Circle}};
    for (const auto& [name, shape] : kNames)
        if (s == name) {
            out = shape;
            return true;
        }
    return false;
}
} // namespace

// Settings are read with their current value as the fallback, so a template may name just the
// fields it changes. Bad values are reported through the reader and loading carries on. Living
// particles and the running cycle are not touched.
void ParticleSystem::LoadFields(FieldReader& f) {
    Renderer::LoadFields(f);
    // A duration of 0.01 is raised to 0.05; RunEmission walks through whole cycles and would make
    // no headway on one of zero length.
    Main.Duration = std::max(MinDuration, f.Float("duration", Main.Duration));
    Main.Loop = f.Bool("loop", Main.Loop);
    Main.Prewarm = f.Bool("prewarm", Main.Prewarm);
    Main.StartDelay = ReadMinMax(f, "startDelay", Main.StartDelay);
    Main.StartLifetime = ReadMinMax(f, "startLifetime", Main.StartLifetime);
    Main.StartSpeed = ReadMinMax(f, "startSpeed", Main.StartSpeed);
    Main.StartSize = ReadMinMax(f, "startSize", Main.StartSize);
    Main.StartRotation = ReadMinMax(f, "startRotation", Main.StartRotation);
    Main.StartColor = ReadMinMaxColor(f, "startColor", Main.StartColor);
    Main.GravityModifier = f.Float("gravityModifier", Main.GravityModifier);
    Main.SimulationSpeed = std::max(0.0f, f.Float("simulationSpeed", Main.SimulationSpeed));
    if (f.Has("simulationSpace")) {
        const std::string space = f.String("simulationSpace");
        if (space == "World")
            Main.Space = SimulationSpace::World;
        else if (space == "Local")
            Main.Space = SimulationSpace::Local;
        else
            f.Error("simulationSpace '" + space + "' is not Local or World");
    }
    Main.PlayOnAwake = f.Bool("playOnAwake", Main.PlayOnAwake);
    Main.UseUnscaledTime = f.Bool("useUnscaledTime", Main.UseUnscaledTime);
    Main.MaxParticles = std::clamp(f.Int("maxParticles", Main.MaxParticles), 0, MaxParticleBudget);
    // Naming a seed is what turns automatic seeding off, so a seed of 0 counts as fixed too. The
    // cast wraps a negative number: -1 becomes 4294967295.
    if (f.Has("randomSeed")) {
        RandomSeed = std::uint32_t(f.Int("randomSeed"));
        UseAutoRandomSeed = false;
    }

    const auto& node = f.Fields();
    if (auto it = node.find("emission"); it != node.end()) {
        JsonFields e(*it, f.Where() + " emission");
        Emission.Enabled = e.Bool("enabled", Emission.Enabled);
        Emission.RateOverTime = std::max(0.0f, e.Float("rateOverTime", Emission.RateOverTime));
        if (auto b = it->find("bursts"); it->is_object() && b != it->end()) {
            // The list is taken whole or not at all: 17 bursts are an error and the earlier ones
            // stay, rather than the first 16 being used.
            if (!b->is_array() || b->size() > MaxBursts) {
                e.Error("'bursts' is not a list of at most " + std::to_string(MaxBursts) + " bursts");
            } else {
                Emission.Bursts.clear();
                for (const auto& one : *b) {
                    JsonFields bf(one, f.Where() + " burst");
                    ParticleBurst burst;
                    burst.Time = std::max(0.0f, bf.Float("time", 0.0f));
                    burst.Count = std::clamp(bf.Int("count", burst.Count), 0, MaxParticleBudget);
                    // RunEmission walks the repeats of a burst on each pass, so this bounds that
                    // loop; 0 repeats becomes 1.
                    burst.Cycles = std::clamp(bf.Int("cycles", 1), 1, 1000);
                    burst.Interval = std::max(1e-4f, bf.Float("interval", burst.Interval));
                    Emission.Bursts.push_back(burst);
                }
            }
        }
    }
    if (auto it = node.find("shape"); it != node.end()) {
        JsonFields s(*it, f.Where() + " shape");
        Shape.Enabled = s.Bool("enabled", Shape.Enabled);
        if (s.Has("type")) {
            const std::string type = s.String("type");
            if (!ParseShape(type, Shape.Shape)) s.Error("unknown shape '" + type + "'");
        }
        Shape.Angle = std::clamp(s.Float("angle", Shape.Angle), 0.0f, 90.0f);
        Shape.Radius = std::max(0.0f, s.Float("radius", Shape.Radius));
        Shape.BoxSize = s.Vec3("boxSize", Shape.BoxSize);
    }
    if (auto it = node.find("colorOverLifetime"); it != node.end()) {
        if (!it->is_array() || it->size() > Gradient::MaxKeys) {
            f.Error("'colorOverLifetime' is not a list of at most " + std::to_string(Gradient::MaxKeys) +
                    " keys");
        } else {
            // Keys are gathered first and set in one call. Giving the list is what switches the
            // module on; this field has no form that switches it off.
            std::vector<GradientKey> keys;
            for (const auto& k : *it) {
                JsonFields kf(k, f.Where() + " colorOverLifetime");
                keys.push_back({kf.Float("time", 0.0f), kf.Color("color")});
            }
            ColorOverLifetime.Color.SetKeys(std::move(keys));
            ColorOverLifetime.Enabled = true;
        }
    }
    if (f.Has("sizeOverLifetime")) {
        // [1, 0] shrinks a particle from its full start size to nothing; halfway through its life
        // the factor is 0.5.
        const glm::vec2 s = f.Vec2("sizeOverLifetime", glm::vec2(1.0f));
        SizeOverLifetime = {true, s.x, s.y};
    }
}

// Copies settings alone: the particles, generator, play state and cycle clock of this system stay
// as they are.
void ParticleSystem::CopyFieldsFrom(const Component& source) {
    Renderer::CopyFieldsFrom(source);
    if (const auto* p = dynamic_cast<const ParticleSystem*>(&source)) {
        Main = p->Main;
        Emission = p->Emission;
        Shape = p->Shape;
        ColorOverLifetime = p->ColorOverLifetime;
        SizeOverLifetime = p->SizeOverLifetime;
        RandomSeed = p->RandomSeed;
        UseAutoRandomSeed = p->UseAutoRandomSeed;
    }
}

} // namespace wh
