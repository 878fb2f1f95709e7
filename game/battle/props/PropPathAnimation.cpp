/*
 * Turns elapsed time into a position on a polyline and writes it to the object's local position.
 * FixedUpdate advances Elapsed_ while Playing_ is set, then Apply places the object through
 * Evaluate. Restart and Rewind also call Apply, so the object jumps to the first point at once
 * instead of at the next step.
 */
#include "game/battle/props/PropPathAnimation.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PropPathAnimation::LoadFields(wh::FieldReader& fields) {
    Duration = fields.Float("Duration", Duration);
    if (Duration <= 0) {
        fields.Error("'Duration' must be above 0");
        Duration = 1;
    }
    Loop = fields.Bool("Loop", Loop);
    if (!fields.Has("Points")) return;
    const auto& list = fields.Fields()["Points"];
    Points.clear();
    for (const auto& p : list) {
        // One malformed point drops the whole list, so a path is never left half loaded; with no
        // points Apply leaves the object where it is.
        if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
            fields.Error("'Points' must be a list of [x, y, z]");
            Points.clear();
            return;
        }
        Points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    }
}

void PropPathAnimation::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const PropPathAnimation*>(&source)) {
        Points = o->Points;
        Duration = o->Duration;
        Loop = o->Loop;
    }
}

void PropPathAnimation::Restart() {
    Elapsed_ = 0;
    Playing_ = true;
    Apply();
}

void PropPathAnimation::Play() {
    Playing_ = true;
}

void PropPathAnimation::Rewind() {
    Elapsed_ = 0;
    Playing_ = false;
    Apply();
}

// Speed is constant over the total length, not per segment. With points (0,0,0), (3,0,0), (3,1,0),
// Duration 2 and t 1, the total is 4 and along is 2, which lies in the first segment at 2/3:
// (2,0,0).
glm::vec3 PropPathAnimation::Evaluate(float t) const {
    if (Points.empty()) return GetTransform().LocalPosition();
    if (Points.size() == 1 || t <= 0) return Points.front();
    if (t >= Duration) return Points.back();
    float total = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) total += glm::length(Points[i] - Points[i - 1]);
    if (total <= 0) return Points.front();
    float along = total * (t / Duration);
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const float len = glm::length(Points[i] - Points[i - 1]);
        // The len > 0 test keeps repeated points from dividing by zero.
        if (along <= len && len > 0) return Points[i - 1] + (Points[i] - Points[i - 1]) * (along / len);
        along -= len;
    }
    return Points.back();
}

void PropPathAnimation::Apply() {
    if (!Points.empty()) GetTransform().SetLocalPosition(Evaluate(Elapsed_));
}

void PropPathAnimation::FixedUpdate() {
    if (!Playing_) return;
    Elapsed_ += wh::Time::DeltaTime();
    if (Elapsed_ >= Duration) {
        if (Loop) {
            // Keeps the overshoot so loops don't drift: 2.1 with Duration 2 goes on from 0.1.
            Elapsed_ = std::fmod(Elapsed_, Duration);
        } else {
            Elapsed_ = Duration;
            // Playback is stopped and the last point applied before the callback, and nothing runs
            // after it, so a Restart made inside OnComplete holds.
            Playing_ = false;
            Apply();
            if (OnComplete) OnComplete();
            return;
        }
    }
    Apply();
}

} // namespace game
