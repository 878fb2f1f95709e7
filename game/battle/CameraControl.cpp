/*
 * Moves the battle camera toward a place and orientation derived from the target, yaw, pitch and
 * zoom. FixedUpdate eases zoom toward its goal, and LateUpdate reads the result, then moves and
 * turns the camera within its speed limits, carrying lastSpeed from frame to frame. SkipAnimation
 * jumps straight to the same goal. The speed functions are separate from this: they change the
 * global time scale, with one scheduler timer bringing it back to 1.
 */
#include "game/battle/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/Scheduler.h"
#include "game/framework/ui/ColorCorrentionEffect.h"

namespace game {

namespace {
constexpr float DegToRad = 0.017453292f;
constexpr float RadToDeg = 57.29578f;
} // namespace

void CameraControl::Awake() {
    if (!m_Instance.Get()) m_Instance = wh::Ref<CameraControl>(this);
}

void CameraControl::Start() {
    // The desaturation is for a lost match only; the registry switches it on.
    if (ColorCorrentionEffect* effect = mCorrentionEffect()) effect->SetEnabled(false);
}

void CameraControl::OnDestroy() {
    // Only the registered control clears the reference, so destroying an ignored one leaves
    // Instance intact.
    if (m_Instance.Get() == this) m_Instance.Reset();
}

void CameraControl::OnEnable() {
    // Following starts from rest again instead of using a speed from before the camera was
    // disabled.
    lastSpeed = 0;
}

void CameraControl::LoadFields(wh::FieldReader& f) {
    zoom = f.Float("zoom", zoom);
    _targetZoom = f.Float("targetZoom", _targetZoom);
    zommSpeed = f.Float("zommSpeed", zommSpeed);
    yaw = f.Float("yaw", yaw);
    pitch = f.Float("pitch", pitch);
    acceleration = f.Float("acceleration", acceleration);
    speed = f.Float("speed", speed);
    angleSpeed = f.Float("angleSpeed", angleSpeed);
    SkillNameSize = f.Float("SkillNameSize", SkillNameSize);
}

wh::Camera* CameraControl::Main() {
    if (!main_.Get()) main_ = wh::Ref<wh::Camera>(GetObject().GetComponent<wh::Camera>());
    return main_.Get();
}

ColorCorrentionEffect* CameraControl::mCorrentionEffect() {
    if (!colorCorrentionEffect_.Get())
        colorCorrentionEffect_ = wh::Ref<ColorCorrentionEffect>(GetObject().GetComponent<ColorCorrentionEffect>());
    return colorCorrentionEffect_.Get();
}

CameraParamter CameraControl::GetParamter() const {
    return {zoom, yaw, pitch, acceleration, speed, angleSpeed};
}

// The zoom goal is not part of the snapshot: without a SkipAnimation afterwards, FixedUpdate eases
// the restored zoom back toward the old _targetZoom.
void CameraControl::SetParamter(const CameraParamter& p) {
    zoom = p.zoom;
    yaw = p.yaw;
    pitch = p.pitch;
    acceleration = p.acceleration;
    speed = p.speed;
    angleSpeed = p.angleSpeed;
}

glm::vec3 CameraControl::ViewDirection(float yawDeg, float pitchDeg) {
    const float y = yawDeg * DegToRad, p = pitchDeg * DegToRad;
    return {std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
}

glm::vec3 CameraControl::DesiredPosition(const glm::vec3& at) const {
    // With yaw 0, pitch -45 and zoom 30 the camera stands about 21.2 above the target and 21.2
    // behind it on z.
    return at - ViewDirection(yaw, pitch) * zoom;
}

glm::quat CameraControl::DesiredRotation() const {
    const glm::vec3 d = ViewDirection(yaw, pitch);
    // Straight up or down the heading gives the picture's up instead.
    glm::vec3 up{0, 1, 0};
    // World up would be almost parallel to d here, and normalizing their near-zero cross product
    // would give an unusable axis.
    if (std::fabs(d.y) > 0.9999f) up = {std::sin(yaw * DegToRad), 0, std::cos(yaw * DegToRad)};
    const glm::vec3 right = glm::normalize(glm::cross(up, d));
    const glm::vec3 realUp = glm::cross(d, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, realUp, d)));
}

void CameraControl::SkipAnimation() {
    wh::Transform* t = target.Get();
    if (!t) return;
    // The goal is set to the current zoom, not the reverse, so the easing has nothing left to move
    // after the jump.
    _targetZoom = zoom;
    GetTransform().SetPosition(DesiredPosition(t->Position()));
    GetTransform().SetRotation(DesiredRotation());
}

void CameraControl::FixedUpdate() {
    if (!target.Get() || zoom == _targetZoom) return;
    // Snapping makes the two values exactly equal, which the test above relies on to stop.
    if (std::fabs(zoom - _targetZoom) <= 0.1f) {
        zoom = _targetZoom;
        return;
    }
    const float step = zommSpeed * wh::Time::DeltaTime();
    zoom = zoom < _targetZoom ? std::min(_targetZoom, zoom + step) : std::max(_targetZoom, zoom - step);
}

void CameraControl::LateUpdate() {
    wh::Transform* t = target.Get();
    const float dt = wh::Time::DeltaTime();
    // dt divides below, so a frame without game time must leave early.
    if (!t || dt == 0) return;
    wh::Transform& self = GetTransform();
    const glm::vec3 want = DesiredPosition(t->Position());
    // From lastSpeed 5 with acceleration 10 and dt 0.1, v is 6 and the camera may move 0.6 units.
    const float v = std::clamp(lastSpeed + acceleration * dt, 0.0f, speed);
    const glm::vec3 from = self.Position();
    const glm::vec3 delta = want - from;
    const float distance = glm::length(delta);
    const float reach = v * dt;
    const float moved = std::min(distance, reach);
    // The first case also takes a distance of 0, which keeps the division defined.
    self.SetPosition(distance <= reach ? want : from + delta * (reach / distance));
    // Stores the speed really reached: arriving after 0.3 units in 0.1 seconds leaves 3, even if 6
    // was allowed.
    lastSpeed = moved / dt;

    const glm::quat have = self.Rotation();
    const glm::quat wantRot = DesiredRotation();
    // q and -q are the same rotation, hence the absolute value; the cap stops rounding above 1
    // from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::fabs(glm::dot(have, wantRot)));
    const float angle = 2.0f * std::acos(cosHalf) * RadToDeg;
    const float maxTurn = angleSpeed * dt;
    // At 120 degrees per second and dt 0.1 the limit is 12 degrees, so a 48 degree gap is closed
    // by a quarter this frame.
    if (angle <= maxTurn || angle < 1e-4f)
        self.SetRotation(wantRot);
    else
        self.SetRotation(glm::normalize(glm::slerp(have, wantRot, maxTurn / angle)));
}

void CameraControl::PauseGame() {
    wh::Time::SetTimeScale(0);
}

void CameraControl::PlayCloseupEffect(int kind) {
    switch (static_cast<ECloseupEffect>(kind)) {
    case ECloseupEffect::CLOSEUP_TYPE_PAUSE: wh::Time::SetTimeScale(0); break;
    case ECloseupEffect::CLOSEUP_TYPE_SPEED: SetGameSpeed(1); break;
    default: break;
    }
}

void CameraControl::SetGameSpeed(float factor) {
    if (factor == -1.0f) return;
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.RemoveTimer(OnScheduler(&CameraControl::Reset));
    scheduler.AddTimer(SpeedResetDelay, false, OnScheduler(&CameraControl::Reset));
    // Factors build on the current scale: 0.5 twice from 1 gives 0.25. From a stopped clock the
    // floor lifts the scale to 0.1.
    wh::Time::SetTimeScale(std::max(MinTimeScale, wh::Time::TimeScale() * factor));
}

void CameraControl::Reset() {
    wh::Time::SetTimeScale(1);
}

} // namespace game
