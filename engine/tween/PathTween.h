#pragma once
// Motion through a list of points at constant speed along the path. The
// path starts where the target is when the tween starts, so a flight can be
// queued behind another move. Catmull-Rom paths pass through every point.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace wh {

enum class PathType : std::uint8_t { Linear, CatmullRom };

class PathTween final : public TweenCore {
public:
    static constexpr int SamplesPerSegment = 16; ///< arc-length table resolution of curved segments
    static constexpr std::size_t MaxPoints = 1024;

    std::function<glm::vec3()> Getter;            ///< the start point, read when the tween starts
    std::function<void(const glm::vec3&)> Setter; ///< called on every update
    std::vector<glm::vec3> Points;                ///< waypoints after the start point; at most MaxPoints
    PathType Type = PathType::Linear;

    /// The point at `distance01` of the path's length (0 = start, 1 = last point).
    glm::vec3 PointAt(float distance01) const;
    /// Length of the path in world units (valid once started).
    float Length() const { return Lengths_.empty() ? 0.0f : Lengths_.back(); }

protected:
    void Begin() override;
    void Apply(float eased, float linear, int loop) override;

private:
    glm::vec3 Sample(std::size_t segment, float u) const;

    std::vector<glm::vec3> Nodes_; ///< start point then Points
    std::vector<float> Lengths_;   ///< cumulative length at each table entry
    std::vector<glm::vec3> Table_; ///< sampled positions along the path
};

} // namespace wh
