/*
 * Turns, steps and lays out an arena army around one transform, mGroupTrans, which Init sets
 * before anything else can work. Move runs once a frame: it makes sure the current joystick is
 * listened to, then goes to JoystickMove while _inManual is set and to MoveToTarget otherwise. The
 * joystick handlers only store _inManual and targetRotation, so the turn itself happens in the
 * next Move. ResetSoldierPos places the slot transforms as children of the army, so they travel
 * and turn with it, and HandOut reads their world positions to send the units there.
 */
#include "game/battle/GroupMoveArena.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/CameraControl.h"
#include "game/battle/FormationLayout.h"
#include "game/battle/InputControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitCharacter.h"

namespace game {

namespace {

/// The rotation whose forward (+z) is `dir` and whose up leans to `up`.
glm::quat LookRotation(glm::vec3 dir, glm::vec3 up) {
    // A direction too short to normalize gives the identity rotation instead of NaN components.
    if (glm::dot(dir, dir) < 1e-12f) return glm::quat(1, 0, 0, 0);
    dir = glm::normalize(dir);
    if (glm::dot(up, up) < 1e-12f) up = {0, 1, 0};
    // An up almost parallel to dir would make the cross product below vanish. World y replaces it,
    // or world z when dir itself is near vertical: dir (0, 1, 0) gets up (0, 0, 1).
    if (std::fabs(glm::dot(glm::normalize(up), dir)) > 0.9999f)
        up = std::fabs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(up, dir));
    const glm::vec3 realUp = glm::cross(dir, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, realUp, dir)));
}

/// `from` turned toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // q and -q are the same rotation, so the sign of the dot product is dropped to measure the
    // short way round. The cap at 1 keeps rounding errors out of acos, which would return NaN.
    const float cosHalf = std::min(1.0f, std::fabs(glm::dot(from, to)));
    const float angle = 2.0f * std::acos(cosHalf) * 57.29578f;
    if (angle <= maxDegrees || angle <= 0.0f) return to;
    // The fraction of the arc that maxDegrees covers: 90 degrees apart with 16 allowed gives slerp
    // 16 / 90, about 0.18.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

/// The rotation's turn about the vertical alone.
glm::quat YawOnly(glm::quat q) {
    // Dropping x and z leaves only the twist about y, which must be scaled back to unit length. A
    // half turn about a horizontal axis has w and y both zero, so it has no such twist and yields
    // the identity.
    q.x = 0;
    q.z = 0;
    const float len = std::sqrt(q.w * q.w + q.y * q.y);
    return len > 1e-6f ? glm::quat(q.w / len, 0, q.y / len, 0) : glm::quat(1, 0, 0, 0);
}

float SpeedOf(const NPCUnit* unit) {
    return unit && unit->Character ? unit->Character->mSpeed() : 0.0f;
}

void FaceHorizontally(wh::Transform& t, glm::vec3 at) {
    glm::vec3 to = at - t.Position();
    to.y = 0;
    // With the point straight above, below or at the transform there is no heading to take, and
    // the old rotation stays.
    if (glm::dot(to, to) > 0.0f) t.SetRotation(LookRotation(to, {0, 1, 0}));
}

} // namespace

// ---- set-up ------------------------------------------------------------------------

void GroupMoveArena::LoadFields(wh::FieldReader& f) {
    angleSpeed = f.Float("angleSpeed", angleSpeed);
    RangeControl = f.Float("RangeControl", RangeControl);
}

void GroupMoveArena::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* o = dynamic_cast<const GroupMoveArena*>(&source)) {
        // Only the two tunable values are copied; slots, callbacks and the joystick link belong to
        // one army and come from Init.
        angleSpeed = o->angleSpeed;
        RangeControl = o->RangeControl;
    }
}

void GroupMoveArena::Init(bool ismanual, std::function<void()> onManualChange, std::function<void()> onArrive) {
    GroupMoveBase::Init(ismanual, nullptr, nullptr);
    // A repeated Init must detach first, while Joystick_ still names the old joystick, or its
    // handlers would stay attached.
    LeaveJoystick();
    IsManual = ismanual;
    OnInManualChange = std::move(onManualChange);
    OnMoveArrive = std::move(onArrive);
    _inManual = false;
    moveFlag = false;
    ClearMoveTarget();
    if (!_soldierFlag.Get()) {
        // A pooled army object keeps the slots an earlier strategy made.
        wh::Transform& t = GetTransform();
        wh::Transform* flag = t.Find(FlagSlotName);
        if (!flag) flag = &GetObject().GetWorld().CreateObject(FlagSlotName, &t).GetTransform();
        _soldierFlag = wh::Ref<wh::Transform>(flag);
        // EnsureSlots looks children up by name from "0" on, so starting from an empty list picks
        // up the existing slots again instead of creating doubles.
        _soldierPos.clear();
        EnsureSlots(InitialSlots);
    }
    if (!IsManual) return;
    // Starts the wanted heading at the present one, so a finger put down without a drag does not
    // swing the army toward an older heading.
    targetRotation = YawOnly(mGroupTrans->Rotation());
    ListenToJoystick();
    // The camera jumps to the steered army, without the follow's transition.
    if (CameraControl* camera = CameraControl::Instance()) {
        camera->SetTarget(mGroupTrans);
        camera->SkipAnimation();
    }
}

void GroupMoveArena::Clear() {
    LeaveJoystick();
}

void GroupMoveArena::ResetMove() {
    // Detaching comes before the checks, so it also happens for an army that then returns early.
    // _inManual is left as it is.
    LeaveJoystick();
    if (!IsManual || !mGroupTrans) return;
    targetRotation = YawOnly(mGroupTrans->Rotation());
    ListenToJoystick();
}

void GroupMoveArena::ListenToJoystick() {
    if (!IsManual) return;
    InputControl* joystick = InputControl::Instance();
    // When already listening, nothing is to be done only if the current joystick is the same
    // living one. When not listening, nothing can be done until one exists. This makes the call
    // cheap enough for every Move.
    if (Listening_ ? joystick && joystick == Joystick_.Get() : !joystick) return;
    // The joystick listened to went (its screen closed) while the finger was
    // down: the finger counts as lifted, or the army would stay steered for good.
    if (Listening_ && _inManual) OnJoystickEnd();
    // Detaches from a replaced joystick that still exists, so two of them never steer the army
    // together.
    LeaveJoystick();
    if (!joystick) return;
    // Drags are turned onto the ground by the battle camera's heading.
    if (CameraControl* camera = CameraControl::Instance())
        joystick->CameraProxy = wh::Ref<wh::Transform>(&camera->GetTransform());
    joystick->OnInput += wh::Delegate(this, &GroupMoveArena::OnJoystickInput);
    joystick->OnBegin += wh::Delegate(this, &GroupMoveArena::OnJoystickBegin);
    joystick->OnEnd += wh::Delegate(this, &GroupMoveArena::OnJoystickEnd);
    Joystick_ = wh::Ref<InputControl>(joystick);
    Listening_ = true;
}

void GroupMoveArena::LeaveJoystick() {
    // A joystick that is gone has no handlers left to remove, but the link and the flag below are
    // reset all the same.
    if (InputControl* joystick = Joystick_.Get()) {
        joystick->OnInput -= wh::Delegate(this, &GroupMoveArena::OnJoystickInput);
        joystick->OnBegin -= wh::Delegate(this, &GroupMoveArena::OnJoystickBegin);
        joystick->OnEnd -= wh::Delegate(this, &GroupMoveArena::OnJoystickEnd);
    }
    Joystick_.Reset();
    Listening_ = false;
}

void GroupMoveArena::OnJoystickBegin() {
    // The flag changes before the callback, so code called from it already sees the new state.
    _inManual = true;
    if (OnInManualChange) OnInManualChange();
}

void GroupMoveArena::OnJoystickEnd() {
    _inManual = false;
    if (OnInManualChange) OnInManualChange();
}

void GroupMoveArena::OnJoystickInput(glm::vec3 direction) {
    if (!mGroupTrans) return;
    targetRotation = LookRotation(direction, mGroupTrans->Up());
}

// ---- moving --------------------------------------------------------------------------

glm::vec3 GroupMoveArena::CheckRange(glm::vec3 p) const {
    if (group && group->isPVP) {
        // Each axis is clamped by itself, so an army pushing diagonally at an edge slides along
        // it: (130, 40) becomes (100, 40). RangeControl must not be negative, since std::clamp
        // needs its bounds in order.
        p.x = std::clamp(p.x, -RangeControl, RangeControl);
        p.z = std::clamp(p.z, -RangeControl, RangeControl);
    }
    p.y = 0;
    return p;
}

void GroupMoveArena::Move() {
    if (!group || !mGroupTrans) return;
    ListenToJoystick(); // a battle screen made after the army's set-up
    if (!group->CanMove()) return;
    if (IsManual && _inManual)
        JoystickMove();
    else
        MoveToTarget();
}

void GroupMoveArena::JoystickMove() {
    const NPCUnit* flag = group->FlagSoldier();
    if (!flag) return;
    const float dt = wh::Time::DeltaTime();
    wh::Transform& t = *mGroupTrans;
    // The turn comes before the step, so Forward below is already the new heading. At 800 degrees
    // per second and a 0.02 s frame, at most 16 degrees are turned.
    t.SetRotation(RotateTowards(t.Rotation(), targetRotation, angleSpeed * dt));
    const glm::vec3 position = t.Position();
    const glm::vec3 proposed = position + t.Forward() * (SpeedOf(flag) * dt);
    const glm::vec3 flagPos = flag->GetTransform().Position();
    // The test uses the proposed point before CheckRange, and the distance includes any height
    // difference to the soldier.
    if (glm::distance(flagPos, proposed) <= group->HeroGroupDistance) {
        t.SetPosition(CheckRange(proposed));
        return;
    }
    // Too far ahead of its soldier: a small fixed step back toward it.
    glm::vec3 back = flagPos - proposed;
    const float len = glm::length(back);
    if (len > 0.0f) back /= len;
    // The step starts from the current position, not the rejected one, and is not scaled by the
    // frame time.
    t.SetPosition(CheckRange(position + back * (CreepFactor * group->HeroGroupDistance)));
}

void GroupMoveArena::MoveToTarget() {
    // A move target is needed even for following the flag soldier: without one the army stands
    // still in both branches below.
    if (!HasMoveTarget()) return;
    const NPCUnit* flag = group->FlagSoldier();
    if (!flag) return;
    const float speed = SpeedOf(flag);
    if (speed < 0) wh::Log::Error("速度错误");
    const float dt = wh::Time::DeltaTime();
    wh::Transform& t = *mGroupTrans;
    const glm::vec3 flagPos = flag->GetTransform().Position();

    if (group->FollowFlagSoldier()) {
        FaceHorizontally(t, flagPos);
        // Two distances keep the army from starting and stopping on every frame: it sets off once
        // the soldier is farther than DistanceMoveToFlag and then keeps going until it is within 1
        // unit.
        if (!moveFlag) {
            if (glm::distance(flagPos, t.Position()) <= group->DistanceMoveToFlag) return;
            moveFlag = true;
        }
        glm::vec3 p = t.Position() + t.Forward() * (speed * dt);
        // The arena limit pulls gradually here instead of cutting off. With x at 104, a limit of
        // 100 and a weight of 0.1, x becomes 103.6; a weight of 1 puts it on the limit at once.
        // The height is drawn to 0 in the same way.
        p = glm::mix(p, CheckRange(p), std::clamp(group->FollowFlagLastSpeed * dt, 0.0f, 1.0f));
        t.SetPosition(p);
        if (glm::distance(flagPos, p) <= 1.0f) moveFlag = false;
        return;
    }

    // Ends a catch-up left from following, so the next one has to pass the starting distance
    // again.
    moveFlag = false;
    const glm::vec3 target = MoveTargetPosition();
    FaceHorizontally(t, target);
    t.SetPosition(CheckRange(t.Position() + t.Forward() * (speed * dt)));
    // The target is not cleared here, so the callback repeats each frame while the army is in
    // reach, until the target is changed or cleared.
    if (glm::distance(t.Position(), target) <= group->GroupArrive && OnMoveArrive) OnMoveArrive();
}

// ---- the formation -------------------------------------------------------------------

void GroupMoveArena::EnsureSlots(int count) {
    wh::Transform& t = GetTransform();
    // The list only grows here, and a slot's name is the list size at the moment it is added.
    while (int(_soldierPos.size()) < count) {
        const std::string name = std::to_string(_soldierPos.size());
        wh::Transform* slot = t.Find(name);
        if (!slot) slot = &GetObject().GetWorld().CreateObject(name, &t).GetTransform();
        _soldierPos.emplace_back(slot);
    }
}

void GroupMoveArena::ResetSoldierPos(const std::vector<UnitHandle>& units) {
    const FormationLayout layout = FormationLayout::For(int(units.size()), _rolesize);
    wh::Transform& t = GetTransform();
    if (!_soldierFlag.Get()) {
        wh::Transform* flag = t.Find(FlagSlotName);
        if (!flag) flag = &GetObject().GetWorld().CreateObject(FlagSlotName, &t).GetTransform();
        _soldierFlag = wh::Ref<wh::Transform>(flag);
    }
    _soldierFlag.Get()->SetLocalPosition(layout.Flag);
    // A slot destroyed with its object (it never should be) is made again.
    std::erase_if(_soldierPos, [](const wh::Ref<wh::Transform>& s) { return !s.Get(); });
    // At least as many slots as units, so the index i below stays inside the list even when no
    // unit is skipped.
    EnsureSlots(int(units.size()));
    const Unit* flagSoldier = group ? group->FlagSoldier() : nullptr;
    int i = 0;
    for (const UnitHandle& h : units) {
        const Unit* u = h.Get();
        // Skipped units use up no slot number: for a living unit, the flag soldier, a dead unit
        // and another living one, the two ordinary units get slots 0 and 1.
        if (!u || u->IsDead() || u == flagSoldier) continue;
        _soldierPos[std::size_t(i)].Get()->SetLocalPosition(layout.Slot(i));
        ++i;
    }
    UpdateSoldierPos(units);
}

void GroupMoveArena::UpdateSoldierPos(const std::vector<UnitHandle>& units) {
    if (!group || !group->FlagSoldier() || group->FollowFlagSoldier() || !mGroupTrans) return;
    // Under the joystick the units face the wanted heading at once, while the army's own transform
    // is still turning toward it.
    HandOut(units, IsManual && _inManual ? targetRotation : mGroupTrans->Rotation(), false);
}

void GroupMoveArena::UpdateSoldierPosImmedly(const std::vector<UnitHandle>& units, const glm::quat& rotation) {
    HandOut(units, rotation, true);
}

void GroupMoveArena::HandOut(const std::vector<UnitHandle>& units, const glm::quat& rotation, bool immediate) {
    const Unit* flagSoldier = group ? group->FlagSoldier() : nullptr;
    std::size_t next = 0;
    for (const UnitHandle& h : units) {
        // The cast is unchecked, so every handle passed in must hold an NPCUnit.
        auto* u = static_cast<NPCUnit*>(h.Get());
        if (!u || u->IsDead() || !u->Character) continue;
        const wh::Transform* slot = nullptr;
        // Without a group there is no flag soldier, and every unit draws from the numbered slots.
        if (u == flagSoldier) {
            slot = _soldierFlag.Get();
        } else if (next < _soldierPos.size()) {
            // Slots go out in list order, the order ResetSoldierPos laid them in. Units beyond the
            // last slot get no new target.
            slot = _soldierPos[next++].Get();
        }
        if (!slot) continue;
        if (immediate)
            u->Character->SetTargetPosImmedly(slot->Position(), rotation);
        else
            u->Character->SetTargetPos(slot->Position(), rotation);
    }
}

} // namespace game
