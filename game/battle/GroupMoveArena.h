#pragma once
// How an arena army moves as one. Every frame its own transform (the point
// the formation is laid around) either follows the joystick (the player's
// army while the finger is down), follows its flag soldier (while the army
// fights), or walks toward the move target its AI chose; it never leaves the
// square of half-width RangeControl (100) around the world origin and is kept
// on the ground (y = 0). Under the joystick the transform may run at most
// about HeroGroupDistance ahead of its flag soldier: once it would, it creeps
// back toward its soldier by a fixed 0.087 units a frame.
//
// The formation (FormationLayout) is one slot child per soldier ("0", "1",
// ...) and the flag soldier's slot "soldierFlag", re-laid when a unit joins
// or leaves; while the army does not fight, each unit is sent to its slot
// every frame.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/battle/GroupMoveBase.h"

namespace game {

class InputControl;

class GroupMoveArena : public GroupMoveBase {
public:
    static constexpr int InitialSlots = 20;
    static constexpr const char* FlagSlotName = "soldierFlag";
    /// Radians per degree: the per-frame creep under the joystick is this times HeroGroupDistance.
    static constexpr float CreepFactor = 0.017453292f;

    bool IsManual = false;          ///< the player's army
    float angleSpeed = 800;         ///< degrees per second of turn under the joystick
    glm::quat targetRotation{1, 0, 0, 0}; ///< the rotation the joystick asks for
    float RangeControl = 100;       ///< half-width of the arena square, world units

    void Init(bool ismanual, std::function<void()> onManualChange, std::function<void()> onArrive) override;
    void Clear() override;
    void Move() override;
    void UpdateSoldierPos(const std::vector<UnitHandle>& units) override;
    void UpdateSoldierPosImmedly(const std::vector<UnitHandle>& units, const glm::quat& rotation) override;
    void ResetSoldierPos(const std::vector<UnitHandle>& units) override;
    /// Leaves the joystick and listens to it again.
    void ResetMove();

    /// `p` kept inside the arena square with y = 0 (in the arena); elsewhere only y = 0.
    glm::vec3 CheckRange(glm::vec3 p) const;
    /// The formation slots (children of the army) and the flag soldier's slot.
    const std::vector<wh::Ref<wh::Transform>>& SoldierSlots() const { return _soldierPos; }
    wh::Transform* FlagSlot() const { return _soldierFlag.Get(); }

    // The joystick's handlers.
    void OnJoystickBegin();
    void OnJoystickEnd();
    void OnJoystickInput(glm::vec3 direction);

protected:
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void JoystickMove();
    void MoveToTarget();
    void ListenToJoystick();
    void LeaveJoystick();
    void EnsureSlots(int count);
    /// Sends (or, `immediate`, places) each unit to its slot.
    void HandOut(const std::vector<UnitHandle>& units, const glm::quat& rotation, bool immediate);

    std::function<void()> OnInManualChange;
    std::function<void()> OnMoveArrive;
    std::vector<wh::Ref<wh::Transform>> _soldierPos;
    wh::Ref<wh::Transform> _soldierFlag;
    wh::Ref<InputControl> Joystick_; ///< the joystick listened to
    bool Listening_ = false;         ///< Joystick_ was set (it may have gone since)
};

} // namespace game
