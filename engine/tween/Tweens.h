#pragma once
// Making tweens. Every tween made here is scheduled on the current World's
// TweenManager and starts on the next frame.
//
//   Tweens::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f);
//   Tweens::Int(120, 500, 1.0f, [&](int n) { text.SetText(std::to_string(n)); });
//   Tweens::DelayedCall(0.05f, done);
#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace wh {

class Tweens {
public:
    /// Tweens the value behind getter/setter to `end` over `duration` seconds.
    /// T is float, int, glm::vec2/3/4 or glm::quat.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                    float duration) {
        auto core = std::make_shared<ValueTween<T>>();
        core->Getter = std::move(getter);
        core->Setter = std::move(setter);
        core->End = end;
        core->Duration = SafeDuration(duration);
        return Schedule(core);
    }
    /// Tweens from `from` to `to`, handing each value to `onValue` (a
    /// value with no owner: number roll-ups, custom animations).
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Int(int from, int to, float duration, std::function<void(int)> onValue);
    static Tween Vector(const glm::vec3& from, const glm::vec3& to, float duration,
                        std::function<void(const glm::vec3&)> onValue);
    /// Moves a point through `points` (after the getter's start point).
    static Tween Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                      std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear);
    /// Calls `fn` after `delay` seconds (game time unless set otherwise).
    static Tween DelayedCall(float delay, std::function<void()> fn);
    static Sequence NewSequence();

    // ---- on the current World's manager
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static bool IsTweening(const void* target);

    /// Schedules a tween made elsewhere (shortcut helpers use it).
    static Tween Schedule(std::shared_ptr<TweenCore> core);
    /// Negative and non-finite durations become 0.
    static float SafeDuration(float seconds);
};

} // namespace wh
