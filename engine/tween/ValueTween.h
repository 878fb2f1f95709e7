#pragma once
// A tween of one value reached through a getter and a setter: float, int,
// 2/3/4-component vectors (positions, sizes, colours) and rotations. The
// start value is read when the delay is over, so a tween queued behind
// another starts from wherever the first one left the value.
#include <cmath>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenCore.h"

namespace wh {

namespace tweenmath {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Integers round half away from zero, so a roll-up lands exactly on its end.
inline int Lerp(int a, int b, float t) {
    return int(std::lround(double(a) + (double(b) - double(a)) * double(t)));
}
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * t;
}
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * t;
}
/// Rotations take the shortest way; overshooting eases extrapolate along it.
inline glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat to = b;
    if (glm::dot(a, to) < 0.0f) to = -to;
    if (t >= 0.0f && t <= 1.0f) return glm::slerp(a, to, t);
    const glm::quat delta = glm::inverse(a) * to;
    const float angle = glm::angle(delta);
    if (angle < 1e-6f) return a;
    return glm::normalize(a * glm::angleAxis(angle * t, glm::axis(delta)));
}

} // namespace tweenmath

template <class T> class ValueTween final : public TweenCore {
public:
    std::function<T()> Getter;            ///< read once, when the tween starts
    std::function<void(const T&)> Setter; ///< called on every update
    T End{};
    bool Relative = false; ///< End is an offset from the start value
    bool From = false;     ///< runs from End to the value found at start
    bool HasStart = false; ///< Start was given; the getter is not read
    T Start{};

    T StartValue() const { return Start; }
    T EndValue() const { return Target_; }

protected:
    void Begin() override {
        if (!HasStart && Getter) Start = Getter();
        T to = End;
        if constexpr (std::is_same_v<T, glm::quat>) {
            if (Relative) to = Start * End;
        } else {
            if (Relative) to = Start + End;
        }
        if (From) std::swap(Start, to);
        Target_ = to;
    }
    void Apply(float eased, float /*linear*/, int loop) override {
        if (!Setter) return;
        T from = Start;
        T to = Target_;
        if constexpr (!std::is_same_v<T, glm::quat>) {
            if (Loop == LoopType::Incremental && loop > 0) {
                const T change = Target_ - Start;
                for (int i = 0; i < loop; ++i) {
                    from = from + change;
                    to = to + change;
                }
            }
        }
        Setter(tweenmath::Lerp(from, to, eased));
    }

private:
    T Target_{};
};

} // namespace wh
