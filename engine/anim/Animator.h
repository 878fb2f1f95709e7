#pragma once
// Plays the states of an AnimatorController on its object. Animators advance
// in the animation phase of the frame (after navigation), in the order they
// were first enabled, by the frame's scaled delta (or the unscaled one),
// times the animator's speed.
//
// Each frame, per layer: a Play or CrossFade asked for since the last frame
// takes effect; the playing state's time advances and its clip events fire;
// its state behaviours get OnStateUpdate; then one transition may fire
// (any-state transitions first, then the state's own, in order), calling
// OnStateExit of the old state and OnStateEnter of the new. A state entered
// in a frame starts advancing in the next one.
//
// Clip events fire over half-open spans of clip time (previous, now], and
// a state's first span includes its start, so an event fires exactly once
// per pass however the frames fall; a loop repeats them every pass, a long
// frame fires every pass it covers (at most MaxEventsPerFrame). An event
// calls the message handler named by its function on the object's other
// behaviours (Behaviour::RegisterMessage) with the event's parameter.
//
// After the states advanced, their clip curves pose the object's parts
// (AnimationCurve.h): each layer's current state, blended into the
// destination of a cross-fade by the fade's progress, and within a state its
// motions by the blend parameter; later layers override earlier ones. A
// property some state of the controller animates but none of the playing
// ones does goes back to the value the part had when the animator first
// bound it, so a swing ends with the weapon where it started. A value is
// only written when it changed, so a part nobody animates now stays free for
// other code to move.
//
// Activating the object again resets every layer to its default state and
// every parameter to its default.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Behaviour.h"

namespace wh {

class AnimationSystem;
class CanvasGroup;
class Graphic;

struct AnimatorStateInfo {
    const AnimatorStateDef* State = nullptr; ///< null when the layer has none
    float NormalizedTime = 0.0f; ///< passes completed plus the fraction of this one (exceeds 1 when not looping)
    float Length = 0.0f;         ///< seconds of one pass
    float Speed = 0.0f;          ///< the state's speed times its speed parameter
    int FullPathHash = 0;        ///< AnimatorController::StringToHash("<layer>.<state>")
    int ShortNameHash = 0;

    const std::string& Name() const;
    bool IsName(std::string_view name) const { return State && State->Name == name; }
    bool IsTag(std::string_view tag) const { return State && State->Tag == tag; }
    bool Loop() const { return State && State->Loop; }
};

class Animator : public Behaviour {
public:
    static constexpr int MaxEventsPerFrame = 1024; ///< per layer; the rest of a pathological frame is dropped

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return Controller_.get(); }
    int LayerCount() const { return int(Layers_.size()); }

    // ---- parameters (an unknown name or a wrong type logs a warning and changes nothing)
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const; ///< also reads a trigger's state

    // ---- playback
    /// Switches to `state` at the next animation phase, at `normalizedTime`
    /// (0..1). False when the layer has no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    /// Cross-fades to `state` over `seconds`; 0 switches like Play.
    bool CrossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The destination of the cross-fade under way (State null when none).
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(int layer, int fullPathHash) const;

    float Speed() const { return Speed_; }
    void SetSpeed(float speed); ///< >= 0; multiplies every state's speed
    bool UnscaledTime() const { return UnscaledTime_; }
    void SetUnscaledTime(bool unscaled) { UnscaledTime_ = unscaled; }
    bool ApplyRootMotion() const { return ApplyRootMotion_; } ///< kept for the game; clips carry no motion here
    void SetApplyRootMotion(bool on) { ApplyRootMotion_ = on; }

    /// Back to the default states and parameter values (activation does this).
    void Rebind();
    /// Advances by `dt` seconds (before the animator's own speed). The
    /// animation phase calls it; tests and tools may too.
    void Advance(float dt);
    /// Writes the playing states' clip curves to the parts now (Advance does
    /// it after every step).
    void ApplyPose();
    /// Whether Advance poses the parts. A run that draws nothing (a headless
    /// simulation) turns it off for every animator: states, parameters,
    /// transitions and state events play as before, the parts keep their
    /// pose. On by default.
    static void SetPosing(bool on) { Posing_ = on; }
    static bool Posing() { return Posing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    friend class AnimationSystem;
    struct Playing {
        int State = -1;
        double Time = 0.0;   ///< seconds of clip time since the state began (unwrapped)
        bool Fresh = true;   ///< the next span includes its start
        bool Entered = false; ///< OnStateEnter ran
    };
    struct Request {
        bool Pending = false;
        int State = -1;
        float Duration = 0.0f;
        float NormalizedTime = 0.0f;
    };
    struct LayerState {
        Playing Current;
        Playing Next;             ///< State -1 unless cross-fading
        float FadeElapsed = 0.0f; ///< seconds
        float FadeDuration = 0.0f;
        Request Asked;
    };
    struct Value {
        float F = 0.0f;
        int I = 0;
        bool B = false;
    };

    int Param(std::string_view name, AnimatorParameterType type, const char* what) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    float StateSpeed(const AnimatorStateDef& s) const;
    /// False when the object went inactive meanwhile (a handler disabled it).
    bool AdvanceState(int layer, Playing& p, float dt);
    bool FireEvents(const AnimatorStateDef& s, double from, double to, bool includeFrom, int& budget);
    bool Conditions(const AnimatorTransition& t);
    void ConsumeTriggers(const AnimatorTransition& t);
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorStateDef& s, double from, double to) const;
    const AnimatorTransition* ChooseTransition(int layer, double from, double to);
    void StartTransition(int layer, int state, float duration, float normalizedTime);
    void Enter(int layer, Playing& p);
    void Exit(int layer, Playing& p);
    void CallBehaviours(int layer, const Playing& p, int which);
    void BuildBehaviours();
    bool Alive() const;
    /// The per-frame state machine step of Advance.
    void Step(float dt);

    // Clip curves (Animator.Pose.cpp).
    struct PoseBinding {
        Ref<SceneObject> Part;   ///< null when the path names nothing
        Ref<Graphic> PartGraphic; ///< for colour and alpha
        Ref<CanvasGroup> Group;  ///< for group alpha
        glm::vec4 Rest{0.0f};    ///< the value before any curve wrote (rotation as a quaternion x, y, z, w)
        glm::vec4 Written{0.0f}; ///< the value last written
        bool HasWritten = false;
    };
    void BindPose();
    /// Puts every part a curve moved back to its rest value (before a controller change).
    void RestorePose();
    /// Adds the curves of `p` at `weight` (0..1) into the pose sums.
    void AccumulateState(int layer, const Playing& p, float weight);
    void WriteChannel(std::size_t channel, const glm::vec4& value);

    std::shared_ptr<const AnimatorController> Controller_;
    std::vector<Value> Values_;
    std::vector<LayerState> Layers_;
    /// [layer][state] -> that state's behaviours, owned by this animator
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> Behaviours_;
    std::set<std::string, std::less<>> Unanswered_; ///< event functions already reported as unhandled
    std::vector<PoseBinding> Pose_;   ///< one per controller channel, once bound
    static inline bool Posing_ = true;
    std::vector<glm::vec4> PoseSum_;  ///< per channel, scratch of ApplyPose
    std::vector<float> PoseWeight_;   ///< per channel, scratch of ApplyPose
    std::vector<glm::vec4> PoseValue_; ///< per channel, scratch of ApplyPose
    bool PoseBound_ = false;
    float Speed_ = 1.0f;
    bool UnscaledTime_ = false;
    bool ApplyRootMotion_ = false;

    AnimationSystem* System_ = nullptr;
    std::uint64_t Sequence_ = 0;
};

} // namespace wh
