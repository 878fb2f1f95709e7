/*
 * Sets an animator up from its controller and answers calls on its parameters and playback.
 * Choosing a controller restores the old pose, rebuilds the state behaviours and resets the values
 * and layers, which run parallel to the controller's own lists and share their indices. Playback
 * calls only leave a request on a layer for the per-frame step, so a query straight afterwards
 * still reports the old state. Enabling resets playback and joins the World's animation system;
 * disabling or destroying leaves it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorResolver.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace wh {

namespace {
// Name() returns a reference, so an info without a state needs a string that outlives the call.
const std::string kNoName;
} // namespace

const std::string& AnimatorStateInfo::Name() const { return State ? State->Name : kNoName; }

// ---------------------------------------------------------------- set-up

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Has to come before the move, because restoring reads the channel properties from the
    // outgoing controller.
    RestorePose();
    Controller_ = std::move(controller);
    Pose_.clear();
    PoseBound_ = false;
    // The old behaviours are destroyed without an OnStateExit for the states that were playing.
    BuildBehaviours();
    Rebind();
}

// Gives this animator its own instance of each behaviour, so instances are not shared between
// objects using one controller. One that cannot be created or loaded is logged and left out, while
// its state still plays with the others.
void Animator::BuildBehaviours() {
    Behaviours_.clear();
    if (!Controller_) return;
    const auto& layers = Controller_->Layers();
    Behaviours_.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        // Sized for all states, so looking up a state without behaviours finds an empty list.
        Behaviours_[l].resize(layers[l].States.size());
        for (std::size_t s = 0; s < layers[l].States.size(); ++s) {
            for (const StateBehaviourDef& def : layers[l].States[s].Behaviours) {
                const std::string where = Controller_->Name() + ": " + layers[l].Name + "." + layers[l].States[s].Name;
                auto b = StateBehaviour::Create(def.Type);
                if (!b) {
                    Log::Error(where + ": no state behaviour named '" + def.Type + "'");
                    continue;
                }
                std::string error;
                bool ok = false;
                try {
                    ok = b->Load(def.Fields, error);
                } catch (const std::exception& e) {
                    error = e.what();
                }
                if (!ok) {
                    Log::Error(where + ": " + def.Type + ": " + error);
                    continue;
                }
                Behaviours_[l][s].push_back(std::move(b));
            }
        }
    }
}

// Besides times and parameters this drops pending requests, raised triggers and running fades,
// without calling OnStateExit. Behaviours and pose bindings are kept.
void Animator::Rebind() {
    Values_.clear();
    Layers_.clear();
    if (!Controller_) return;
    for (const AnimatorParameter& p : Controller_->Parameters())
        Values_.push_back({p.DefaultFloat, p.DefaultInt, p.DefaultBool});
    for (const AnimatorLayerDef& layer : Controller_->Layers()) {
        LayerState ls;
        // Entered is still false here, so the next step calls OnStateEnter for the default state.
        ls.Current.State = layer.DefaultState;
        Layers_.push_back(ls);
    }
}

void Animator::OnEnable() {
    Rebind();
    AnimationSystem::Of(GetObject().GetWorld()).Register(*this);
}

void Animator::OnDisable() {
    if (System_) System_->Unregister(*this);
}

void Animator::OnDestroy() {
    // Unregister clears System_, so this does nothing when OnDisable has already run.
    if (System_) System_->Unregister(*this);
}

void Animator::LoadFields(FieldReader& f) {
    const std::string path = f.String("controller");
    if (!path.empty()) {
        // If loading fails the previous controller stays in place and the remaining fields are
        // still read.
        auto c = ResolveAnimatorController(path);
        if (c) SetController(std::move(c));
        else f.Error("animation controller '" + path + "' could not be loaded");
    }
    // The present values serve as defaults, so a field that is left out keeps its setting.
    SetSpeed(f.Float("speed", Speed_));
    UnscaledTime_ = f.Bool("unscaledTime", UnscaledTime_);
    ApplyRootMotion_ = f.Bool("applyRootMotion", ApplyRootMotion_);
}

void Animator::CopyFieldsFrom(const Component& source) {
    const auto* o = dynamic_cast<const Animator*>(&source);
    if (!o) return;
    Speed_ = o->Speed_;
    UnscaledTime_ = o->UnscaledTime_;
    ApplyRootMotion_ = o->ApplyRootMotion_;
    // The controller is shared, but behaviours are built anew and playback starts from the
    // defaults; the source's current states and parameter values are not carried over.
    SetController(o->Controller_);
}

// Anything negative, infinite or NaN becomes 0, which holds the animator still.
void Animator::SetSpeed(float speed) { Speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// ---------------------------------------------------------------- parameters

int Animator::Param(std::string_view name, AnimatorParameterType type, const char* what) const {
    const int i = Controller_ ? Controller_->FindParameter(name) : -1;
    const auto& ps = Controller_ ? Controller_->Parameters() : std::vector<AnimatorParameter>{};
    // A trigger passes where a bool is wanted, so SetBool and GetBool work on triggers. The
    // reverse does not hold: SetTrigger on a bool parameter logs the warning.
    const bool fits = i >= 0 && (ps[std::size_t(i)].Type == type ||
                                 (type == AnimatorParameterType::Bool && ps[std::size_t(i)].Type == AnimatorParameterType::Trigger));
    if (!fits || std::size_t(i) >= Values_.size()) {
        Log::Warning("Animator on '" + GetObject().Name() + "': " + what + " '" + std::string(name) +
                     "': no such parameter of that type");
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    // A value that is not finite is dropped without a message, which keeps NaN out of blending and
    // conditions.
    if (int i = Param(name, AnimatorParameterType::Float, "SetFloat"); i >= 0 && std::isfinite(value)) Values_[std::size_t(i)].F = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) Values_[std::size_t(i)].I = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Param(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) Values_[std::size_t(i)].B = value;
}
void Animator::SetTrigger(std::string_view name) {
    // The flag stays up until a transition naming it is taken or something resets it, so a trigger
    // raised too early is not lost.
    if (int i = Param(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) Values_[std::size_t(i)].B = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) Values_[std::size_t(i)].B = false;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? Values_[std::size_t(i)].F : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? Values_[std::size_t(i)].I : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && Values_[std::size_t(i)].B;
}

// ---------------------------------------------------------------- playback requests and state

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    return CrossFade(state, 0.0f, layer, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!Controller_ || layer < 0 || layer >= LayerCount()) {
        Log::Warning("Animator on '" + GetObject().Name() + "': no layer " + std::to_string(layer) + " to play '" +
                     std::string(state) + "' on");
        return false;
    }
    const int s = Controller_->Layers()[std::size_t(layer)].FindState(state);
    if (s < 0) {
        Log::Warning("Animator on '" + GetObject().Name() + "': no state '" + std::string(state) + "'");
        return false;
    }
    // There is one slot per layer, so of several requests made before the next step the last one
    // wins.
    Request& r = Layers_[std::size_t(layer)].Asked;
    r.Pending = true;
    r.State = s;
    r.Duration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    // Checked for being finite first, because clamp would let a NaN through.
    r.NormalizedTime = std::isfinite(normalizedTime) ? std::clamp(normalizedTime, 0.0f, 1.0f) : 0.0f;
    return true;
}

float Animator::StateSpeed(const AnimatorStateDef& s) const {
    float speed = s.Speed;
    // A state speed of 1.5 with the parameter at 2 gives 3. A negative parameter counts as 0 and
    // stops the state, so it cannot play backwards.
    if (s.SpeedParameter >= 0 && std::size_t(s.SpeedParameter) < Values_.size())
        speed *= std::max(0.0f, Values_[std::size_t(s.SpeedParameter)].F);
    return speed;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    if (!Controller_ || layer < 0 || layer >= LayerCount() || p.State < 0) return info;
    const AnimatorStateDef& s = Controller_->Layers()[std::size_t(layer)].States[std::size_t(p.State)];
    info.State = &s;
    info.Length = s.Length;
    // Time is not wrapped, so 5 s into a state of 2 s gives 2.5.
    info.NormalizedTime = float(p.Time / double(s.Length));
    info.Speed = StateSpeed(s);
    info.FullPathHash = s.FullPathHash;
    info.ShortNameHash = s.ShortNameHash;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return Info(layer, Layers_[std::size_t(layer)].Current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    // Without a fade the state index is -1, and Info returns its defaults with a null State.
    return Info(layer, Layers_[std::size_t(layer)].Next);
}

bool Animator::IsInTransition(int layer) const {
    // Turns true only once the step has started the fade, not when CrossFade is called.
    return layer >= 0 && layer < LayerCount() && Layers_[std::size_t(layer)].Next.State >= 0;
}

bool Animator::HasState(int layer, int hash) const {
    if (!Controller_ || layer < 0 || layer >= LayerCount()) return false;
    // Either the full path hash or the short name hash matches.
    for (const auto& s : Controller_->Layers()[std::size_t(layer)].States)
        if (s.FullPathHash == hash || s.ShortNameHash == hash) return true;
    return false;
}

// Being registered is part of the test, so Advance does nothing on an animator that has not joined
// a system, even when called directly.
bool Animator::Alive() const { return IsActiveAndEnabled() && !IsDestroyPending() && System_ != nullptr; }

} // namespace wh
