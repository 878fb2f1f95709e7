// The Animator's clip curves: binding the animated parts, blending the
// playing states' curves and writing the result.
#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace wh {

namespace {

glm::vec4 AsVec4(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat AsQuat(const glm::vec4& v) {
    // glm's constructor takes w first, while the pose vectors keep it last.
    return glm::quat(v.w, v.x, v.y, v.z);
}

/// A content fault (a curve naming a part the model lacks) is reported once
/// per controller and path, not once per unit that uses the model.
void ReportMissing(const std::string& controller, const std::string& what) {
    static std::set<std::string> reported;
    if (reported.insert(controller + "|" + what).second) Log::Warning(controller + ": " + what);
}

/// Clip seconds into one pass of the state: wrapped when it loops, held at
/// the end when it does not.
float ClipTime(const AnimatorStateDef& s, double time) {
    const double length = double(s.Length);
    // The negated test sends a NaN time to the start as well.
    if (!(time > 0.0)) return 0.0f;
    if (!s.Loop) return float(std::min(time, length));
    // With a length of 2, a time of 5 gives 1. A time exactly on the length wraps to 0 here,
    // whereas a state that does not loop stays on its last value.
    return float(std::fmod(time, length));
}

} // namespace

// Resolves each controller channel to a part once and records the part's present value as its
// rest. ApplyPose calls this on the first pose, which Advance reaches after Step, so whatever
// state callbacks changed in that first step counts as rest.
void Animator::BindPose() {
    PoseBound_ = true;
    Pose_.clear();
    if (!Controller_) return;
    const auto& channels = Controller_->Channels();
    Pose_.resize(channels.size());
    PoseSum_.assign(channels.size(), glm::vec4(0.0f));
    PoseWeight_.assign(channels.size(), 0.0f);
    PoseValue_.assign(channels.size(), glm::vec4(0.0f));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const CurveChannel& c = channels[i];
        PoseBinding& b = Pose_[i];
        // An empty path means the animator's own object.
        Transform* t = c.Path.empty() ? &GetTransform() : GetTransform().Find(c.Path);
        if (!t) {
            ReportMissing(Controller_->Name(), "no part '" + c.Path + "' under '" + GetObject().Name() +
                                                   "' for the " + CurvePropertyName(c.Property) + " curves");
            // The entry keeps a null Part. Blending still runs over the channel, but nothing is
            // written for it.
            continue;
        }
        SceneObject& part = t->GetObject();
        b.Part = &part;
        switch (c.Property) {
        case CurveProperty::Position:
            b.Rest = glm::vec4(t->LocalPosition(), 0.0f);
            break;
        case CurveProperty::Rotation:
            b.Rest = AsVec4(t->LocalRotation());
            break;
        case CurveProperty::Scale:
            b.Rest = glm::vec4(t->LocalScale(), 0.0f);
            break;
        case CurveProperty::Color:
        case CurveProperty::Alpha:
            b.PartGraphic = part.GetComponent<Graphic>();
            if (!b.PartGraphic) {
                ReportMissing(Controller_->Name(), "part '" + c.Path + "' has no graphic for its " +
                                                       CurvePropertyName(c.Property) + " curves");
                // ApplyPose and WriteChannel both test Part, so clearing it takes the channel out
                // of use.
                b.Part = nullptr;
                break;
            }
            // Single values sit in x, which is where WriteChannel reads them back.
            b.Rest = c.Property == CurveProperty::Color ? b.PartGraphic->Color
                                                        : glm::vec4(b.PartGraphic->Color.w, 0, 0, 0);
            break;
        case CurveProperty::GroupAlpha:
            b.Group = part.GetComponent<CanvasGroup>();
            if (!b.Group) {
                ReportMissing(Controller_->Name(),
                              "part '" + c.Path + "' has no canvas group for its groupAlpha curves");
                b.Part = nullptr;
                break;
            }
            b.Rest = glm::vec4(b.Group->Alpha(), 0, 0, 0);
            break;
        case CurveProperty::Active:
            b.Rest = glm::vec4(part.ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0);
            break;
        }
        // Starting out equal to the rest value means a channel whose blend gives just that is not
        // written at all.
        b.Written = b.Rest;
    }
}

void Animator::RestorePose() {
    // WriteChannel looks up each channel's property through Controller_, so this has to run while
    // the controller that was bound is still set.
    if (!Controller_ || !PoseBound_) return;
    for (std::size_t i = 0; i < Pose_.size(); ++i)
        if (Pose_[i].HasWritten) WriteChannel(i, Pose_[i].Rest);
}

void Animator::AccumulateState(int layer, const Playing& p, float weight) {
    if (p.State < 0 || !(weight > 0.0f)) return;
    const AnimatorStateDef& s = Controller_->Layers()[std::size_t(layer)].States[std::size_t(p.State)];
    // Without motions no weight is added, and ApplyPose fills this state's share with rest values.
    if (s.Motions.empty()) return;
    const float time = ClipTime(s, p.Time);
    const auto& channels = Controller_->Channels();
    auto add = [&](const AnimationMotion& m, float w) {
        if (!(w > 0.0f)) return;
        for (const AnimationCurve& curve : m.Curves) {
            const std::size_t ch = std::size_t(curve.Channel);
            glm::vec4 v = curve.Evaluate(time);
            if (channels[ch].Property == CurveProperty::Rotation) {
                // The curve's value is taken as Euler angles and converted here, so motions and
                // states mix as quaternions and not as angles.
                v = AsVec4(Transform::FromEuler(glm::vec3(v)));
                // Sums of quaternions blend on the short way round only when they share a hemisphere.
                if (glm::dot(v, Pose_[ch].Rest) < 0.0f) v = -v;
            }
            PoseSum_[ch] += v * w;
            PoseWeight_[ch] += w;
        }
    };
    // Without a blend parameter only the first motion plays, however many there are.
    if (s.BlendParameter < 0 || s.Motions.size() == 1) {
        add(s.Motions.front(), weight);
        return;
    }
    // A 1D blend: full weight at a motion's threshold, shared linearly between neighbours.
    const float x = Values_[std::size_t(s.BlendParameter)].F;
    const auto& ms = s.Motions;
    // Outside the threshold range the end motion plays alone, with no extrapolation.
    if (!(x > ms.front().Threshold)) return add(ms.front(), weight);
    if (x >= ms.back().Threshold) return add(ms.back(), weight);
    for (std::size_t i = 0; i + 1 < ms.size(); ++i) {
        // Stops at the first pair whose upper threshold reaches x, which needs the motions sorted
        // by rising threshold. Because x is already known to be above the lower one, the divisor
        // below is positive even when two motions share a threshold.
        if (x > ms[i + 1].Threshold) continue;
        // With thresholds 0 and 2 and x at 0.5, u is 0.25: the first motion gets 0.75 of the
        // weight and the second 0.25.
        const float u = (x - ms[i].Threshold) / (ms[i + 1].Threshold - ms[i].Threshold);
        add(ms[i], weight * (1.0f - u));
        add(ms[i + 1], weight * u);
        return;
    }
}

void Animator::ApplyPose() {
    if (!Controller_ || Controller_->Channels().empty()) return;
    if (!PoseBound_) BindPose();
    const std::size_t n = Pose_.size();
    // Every channel starts from rest each time, which is how a property that no playing state
    // animates finds its way back.
    for (std::size_t i = 0; i < n; ++i)
        PoseValue_[i] = Pose_[i].Rest;
    const auto& channels = Controller_->Channels();
    for (int li = 0; li < LayerCount(); ++li) {
        const LayerState& L = Layers_[std::size_t(li)];
        std::fill(PoseSum_.begin(), PoseSum_.end(), glm::vec4(0.0f));
        std::fill(PoseWeight_.begin(), PoseWeight_.end(), 0.0f);
        const bool fading = L.Next.State >= 0 && L.FadeDuration > 0.0f;
        // A fade 0.1 s into 0.4 s gives w = 0.25, so the current state counts for 0.75 and the
        // destination for 0.25.
        const float w = fading ? std::clamp(L.FadeElapsed / L.FadeDuration, 0.0f, 1.0f) : 0.0f;
        AccumulateState(li, L.Current, 1.0f - w);
        if (fading) AccumulateState(li, L.Next, w);
        // A layer sets what its states animate; a state that leaves a property alone gives it the rest value.
        for (std::size_t i = 0; i < n; ++i) {
            // No weight means this layer does not touch the channel, and the result of earlier
            // layers stands.
            if (!(PoseWeight_[i] > 0.0f)) continue;
            // Weight missing from 1 is filled with the rest value. If only the current state
            // animates a property at 4, the rest is 2 and w is 0.25, the result is 4 * 0.75 + 2 *
            // 0.25 = 3.5.
            glm::vec4 v = PoseSum_[i] + Pose_[i].Rest * std::max(0.0f, 1.0f - PoseWeight_[i]);
            if (channels[i].Property == CurveProperty::Rotation) {
                // A weighted sum of unit quaternions is generally shorter than 1 and must be
                // normalised before use; a sum near zero has no direction, so the rest rotation
                // stands in.
                const float len = glm::length(v);
                v = len > 1e-6f ? v / len : Pose_[i].Rest;
            }
            PoseValue_[i] = v;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        PoseBinding& b = Pose_[i];
        // The comparison is with the value last written here, not with what the part holds now, so
        // a change made elsewhere stays until the blended value moves.
        if (!b.Part || b.Written == PoseValue_[i]) continue;
        WriteChannel(i, PoseValue_[i]);
        if (!Alive()) return; // switching a part off may have switched this object off
    }
}

void Animator::WriteChannel(std::size_t channel, const glm::vec4& value) {
    PoseBinding& b = Pose_[channel];
    SceneObject* part = b.Part.Get();
    if (!part) return;
    b.Written = value;
    b.HasWritten = true;
    Transform& t = part->GetTransform();
    switch (Controller_->Channels()[channel].Property) {
    case CurveProperty::Position:
        t.SetLocalPosition(glm::vec3(value));
        break;
    case CurveProperty::Rotation:
        t.SetLocalRotation(AsQuat(value));
        break;
    case CurveProperty::Scale:
        t.SetLocalScale(glm::vec3(value));
        break;
    case CurveProperty::Color:
        if (Graphic* g = b.PartGraphic.Get()) g->Color = value;
        break;
    case CurveProperty::Alpha:
        // Only w is touched, which keeps the graphic's colour as it is.
        if (Graphic* g = b.PartGraphic.Get()) g->Color.w = value.x;
        break;
    case CurveProperty::GroupAlpha:
        if (CanvasGroup* g = b.Group.Get()) g->SetAlpha(value.x);
        break;
    case CurveProperty::Active:
        // Half is the switching point: fading from a state with the part on to one with it off
        // gives 1 - w, so the part goes off once w passes 0.5. The comparison avoids calling
        // SetActive without a change.
        if (part->ActiveSelf() != (value.x >= 0.5f)) part->SetActive(value.x >= 0.5f);
        break;
    }
}

} // namespace wh
