#pragma once
// Moves its object along a path of points at a constant speed: the rolling
// boulder's track, the catapult stone's flight, the circling rock. Runs on
// fixed steps, so a trap's position and its hits read the same time.
//
// Fields: "Points" (list of [x, y, z], in the parent's space), "Duration"
// (seconds from the first point to the last, > 0), "Loop" (start over at the
// end instead of stopping).
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace game {

class PropPathAnimation : public wh::Behaviour {
public:
    std::vector<glm::vec3> Points;
    float Duration = 1;
    bool Loop = false;
    /// Called once each time a non-looping run reaches the last point.
    std::function<void()> OnComplete;

    /// Starts from the first point.
    void Restart();
    /// Goes on from where it stands (from the start when never played).
    void Play();
    void Pause() { Playing_ = false; }
    /// Back to the first point, paused.
    void Rewind();
    bool IsPlaying() const { return Playing_; }
    float Elapsed() const { return Elapsed_; }
    /// The point at `t` seconds into the path.
    glm::vec3 Evaluate(float t) const;

protected:
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void Apply();
    bool Playing_ = false;
    float Elapsed_ = 0;
};

} // namespace game
