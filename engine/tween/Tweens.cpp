/*
 * Builds tween cores from plain arguments and registers them with the manager of the World that is
 * current at the call. The factories fill in a core and pass it to Schedule, which returns a
 * handle to it. The core first advances on a later frame, so there is time to change its settings
 * through the handle. The calls that kill, complete or query tweens forward to the same manager
 * and return 0 or false when there is no World.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace wh {

float Tweens::SafeDuration(float seconds) {
    // The finite test is needed for infinity, which passes the > 0 test and would hold progress at
    // 0 for good.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

Tween Tweens::Schedule(std::shared_ptr<TweenCore> core) {
    if (World* w = World::TryCurrent()) {
        // Passes a copy, as the handle below still needs the core. Without a World the caller gets
        // a handle all the same, to a tween that no manager advances.
        TweenManager::Of(*w).Add(core);
    } else {
        Log::Error("tween made without a world: it will never run");
    }
    return Tween(std::move(core));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = std::make_shared<ValueTween<float>>();
    core->Start = from;
    // Makes Begin keep Start as given instead of asking a getter.
    core->HasStart = true;
    core->End = to;
    core->Setter = [fn = std::move(onValue)](const float& v) {
        // Setter holds this lambda and is never empty, so Apply's own check cannot catch an empty
        // onValue.
        if (fn) fn(v);
    };
    core->Duration = SafeDuration(duration);
    return Schedule(core);
}

Tween Tweens::Int(int from, int to, float duration, std::function<void(int)> onValue) {
    auto core = std::make_shared<ValueTween<int>>();
    core->Start = from;
    core->HasStart = true;
    core->End = to;
    // Values arrive already rounded: from 0 to 10, eased progress 0.25 gives 2.5 and hands over 3.
    core->Setter = [fn = std::move(onValue)](const int& v) {
        if (fn) fn(v);
    };
    core->Duration = SafeDuration(duration);
    return Schedule(core);
}

Tween Tweens::Vector(const glm::vec3& from, const glm::vec3& to, float duration,
                     std::function<void(const glm::vec3&)> onValue) {
    auto core = std::make_shared<ValueTween<glm::vec3>>();
    core->Start = from;
    core->HasStart = true;
    core->End = to;
    core->Setter = std::move(onValue);
    core->Duration = SafeDuration(duration);
    return Schedule(core);
}

// The getter and setter are stored in the tween, so whatever they capture by reference must
// outlive it.
Tween Tweens::Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   std::vector<glm::vec3> points, float duration, PathType type) {
    auto core = std::make_shared<PathTween>();
    core->Getter = std::move(getter);
    core->Setter = std::move(setter);
    core->Points = std::move(points);
    core->Type = type;
    core->Duration = SafeDuration(duration);
    return Schedule(core);
}

// The waiting is done by Delay alone: Duration stays 0, so the first render at or past the delay
// finishes the tween and OnComplete calls fn. Killing it earlier without complete means fn never
// runs; killing it with complete runs fn early.
Tween Tweens::DelayedCall(float delay, std::function<void()> fn) {
    auto core = std::make_shared<ValueTween<float>>();
    core->HasStart = true;
    core->Delay = SafeDuration(delay);
    core->OnComplete = std::move(fn);
    return Schedule(core);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<SequenceTween>();
    // The returned handle is dropped, since the Sequence is built on the same core.
    Schedule(core);
    return Sequence(core);
}

int Tweens::Kill(const void* target, bool complete) {
    World* w = World::TryCurrent();
    return w ? TweenManager::Of(*w).Kill(target, complete) : 0;
}
int Tweens::KillById(std::string_view id, bool complete) {
    World* w = World::TryCurrent();
    return w ? TweenManager::Of(*w).KillById(id, complete) : 0;
}
int Tweens::KillAll(bool complete) {
    World* w = World::TryCurrent();
    return w ? TweenManager::Of(*w).KillAll(complete) : 0;
}
int Tweens::Complete(const void* target) {
    World* w = World::TryCurrent();
    return w ? TweenManager::Of(*w).Complete(target) : 0;
}
bool Tweens::IsTweening(const void* target) {
    World* w = World::TryCurrent();
    return w ? TweenManager::Of(*w).IsTweening(target) : false;
}

} // namespace wh
