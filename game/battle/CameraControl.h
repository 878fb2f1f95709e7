#pragma once
// The battle camera: follows one target (the player's army) from a set
// distance, heading and elevation, with bounded acceleration, speed and
// turning; eases its distance toward a target distance the group AI sets by
// the fighting state; and gives the battle flow a pause, a short slow
// motion, snapshots of its settings and the desaturation effect on its
// camera (switched on after a lost match).
//
// Geometry: y up, yaw 0 looks along +z and yaw 90 along +x; the view
// direction is d = (cos pitch sin yaw, sin pitch, cos pitch cos yaw) and the
// camera wants to stand at target - d * zoom looking along d, without roll.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace wh {
class Camera;
class Transform;
} // namespace wh

namespace game {

class ColorCorrentionEffect;

/// A snapshot of six camera settings (the defaults are a new snapshot's).
struct CameraParamter {
    float zoom = 30;
    float yaw = 0;
    float pitch = -45;
    float acceleration = 100000;
    float speed = 60;
    float angleSpeed = 120;
};

enum class ECloseupEffect : int { CLOSEUP_TYPE_PAUSE = 0, CLOSEUP_TYPE_SPEED = 1 };

class CameraControl : public wh::Behaviour {
public:
    static constexpr float SpeedResetDelay = 1.5f; ///< seconds of game time a slow motion lasts
    static constexpr float MinTimeScale = 0.1f;    ///< the slowest slow motion

    wh::Ref<wh::Transform> target; ///< what the camera follows; nothing moves while none
    float zoom = 10;               ///< world units from the target
    float _targetZoom = 30;        ///< world units zoom eases toward
    float zommSpeed = 0;           ///< world units per second of that easing
    float yaw = 150;               ///< degrees about +y
    float pitch = 45;              ///< degrees; negative looks down
    float acceleration = 10;       ///< world units per second squared of follow speed
    float speed = 60;              ///< world units per second, the highest follow speed
    float angleSpeed = 120;        ///< degrees per second, the highest turning speed
    float lastSpeed = 0;           ///< world units per second moved in the previous frame
    float SkillNameSize = 1;

    /// The first camera control that woke; later ones are ignored.
    static CameraControl* Instance() { return m_Instance.Get(); }

    /// The camera on the same object (found on first use), or null.
    wh::Camera* Main();
    /// The desaturation effect on the same object (found on first use), or null.
    ColorCorrentionEffect* mCorrentionEffect();

    float YawAngle() const { return yaw; }
    void SetYawAngle(float v) { yaw = v; }
    float PitchAngle() const { return pitch; }
    void SetPitchAngle(float v) { pitch = v; }
    float ZoomValue() const { return zoom; }
    void SetZoomValue(float v) { zoom = v; }
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float v) { acceleration = v; }
    float Speed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    float AngleSpeed() const { return angleSpeed; }
    void SetAngleSpeed(float v) { angleSpeed = v; }
    float TargetZoom() const { return _targetZoom; }
    void SetTargetZoom(float v) { _targetZoom = v; }
    void SetTarget(wh::Transform* t) { target = wh::Ref<wh::Transform>(t); }

    CameraParamter GetParamter() const;
    /// Copies the six settings; the camera does not move by itself.
    void SetParamter(const CameraParamter& p);
    /// Jumps to the desired place and orientation, with the easing finished. Needs a target.
    void SkipAnimation();

    /// Stops game time.
    static void PauseGame();
    /// 0 stops time; 1 is SetGameSpeed(1); anything else does nothing.
    static void PlayCloseupEffect(int kind);
    /// Multiplies the time scale by `factor` (at least 0.1) for 1.5 seconds of
    /// game time, after which it returns to 1; each call restarts the wait.
    /// -1 does nothing.
    static void SetGameSpeed(float factor);
    /// Time scale 1.
    static void Reset();

    /// The desired camera position and orientation for a target at `at`.
    static glm::vec3 ViewDirection(float yawDeg, float pitchDeg);
    glm::vec3 DesiredPosition(const glm::vec3& at) const;
    glm::quat DesiredRotation() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void LoadFields(wh::FieldReader& fields) override;

private:
    static inline wh::Ref<CameraControl> m_Instance;
    wh::Ref<wh::Camera> main_;
    wh::Ref<ColorCorrentionEffect> colorCorrentionEffect_;
};

} // namespace game
