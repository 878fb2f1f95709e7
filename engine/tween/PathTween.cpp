/*
 * Bakes the path into a table of sampled points and cumulative lengths when the tween starts, then
 * finds positions by distance travelled, so uneven waypoint spacing does not change the speed.
 * Until Begin has filled the table, PointAt returns the origin. Apply hands each looked-up point
 * to Setter.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wh {

glm::vec3 PathTween::Sample(std::size_t segment, float u) const {
    const glm::vec3& p1 = Nodes_[segment];
    const glm::vec3& p2 = Nodes_[segment + 1];
    if (Type == PathType::Linear) return p1 + (p2 - p1) * u;
    // End points are mirrored so the curve leaves the start and reaches the
    // end along the first and last segments.
    const glm::vec3 p0 = segment > 0 ? Nodes_[segment - 1] : p1 + (p1 - p2);
    const glm::vec3 p3 = segment + 2 < Nodes_.size() ? Nodes_[segment + 2] : p2 + (p2 - p1);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

void PathTween::Begin() {
    if (Points.size() > MaxPoints) {
        Log::Warning("path tween: too many points, the path is cut at " + std::to_string(MaxPoints));
        Points.resize(MaxPoints);
    }
    Nodes_.clear();
    // The start node is pushed even without waypoints, so the table built below has at least one
    // entry.
    Nodes_.push_back(Getter ? Getter() : (Points.empty() ? glm::vec3(0.0f) : Points.front()));
    for (const glm::vec3& p : Points)
        Nodes_.push_back(p);
    Table_.clear();
    Lengths_.clear();
    Table_.push_back(Nodes_.front());
    Lengths_.push_back(0.0f);
    // A straight segment needs only its end point, while a curved one is measured as a chain of
    // short chords.
    const int samples = Type == PathType::Linear ? 1 : SamplesPerSegment;
    for (std::size_t s = 0; s + 1 < Nodes_.size(); ++s) {
        for (int i = 1; i <= samples; ++i) {
            const glm::vec3 p = Sample(s, float(i) / float(samples));
            Lengths_.push_back(Lengths_.back() + glm::length(p - Table_.back()));
            Table_.push_back(p);
        }
    }
}

glm::vec3 PathTween::PointAt(float distance01) const {
    if (Table_.empty()) return glm::vec3(0.0f);
    const float total = Lengths_.back();
    // With no length there is no distance to search by, so the path jumps to its last point once
    // progress exceeds 0.
    if (total <= 0.0f || Table_.size() == 1) return distance01 <= 0.0f ? Table_.front() : Table_.back();
    // Clamping holds overshooting eases at the ends of the path.
    const float d = std::clamp(distance01, 0.0f, 1.0f) * total;
    const auto it = std::lower_bound(Lengths_.begin(), Lengths_.end(), d);
    if (it == Lengths_.begin()) return Table_.front();
    if (it == Lengths_.end()) return Table_.back();
    // With lengths 0, 3, 5 and progress 0.8, d is 4, i is 2 and u is (4 - 3) / 2 = 0.5, halfway
    // between entries 1 and 2.
    const std::size_t i = std::size_t(it - Lengths_.begin());
    const float span = Lengths_[i] - Lengths_[i - 1];
    const float u = span > 0.0f ? (d - Lengths_[i - 1]) / span : 1.0f;
    return Table_[i - 1] + (Table_[i] - Table_[i - 1]) * u;
}

void PathTween::Apply(float eased, float /*linear*/, int /*loop*/) {
    if (Setter) Setter(PointAt(eased));
}

} // namespace wh
