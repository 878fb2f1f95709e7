/*
 * Translates a unit's orders into animator parameters and movement. Orders mostly just set flags
 * or join the queue _ActionList; FixedUpdate then reads which animator state is playing, derives
 * from it whether the unit is acting or can be steered, releases at most one queued action, writes
 * the changed parameters and lets ProcessMove start or stop PlayerMove. The animator state is thus
 * the source of truth, and the flags follow it one fixed step at a time. SetUnit must come first,
 * as FixedUpdate does nothing without a unit.
 */
#include "game/battle/UnitCharacter.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/MeshRenderer.h"
#include "game/battle/PlayerMove.h"
#include "game/battle/Unit.h"
#include "game/framework/GlobalConst.h"

namespace game {

using wh::GlobalConst;

namespace {
const glm::vec4 FreedomColor{1.0f, 1.0f, 1.0f, 1.0f}; ///< the tint of a soldier no army owns yet
}

void UnitCharacter::Awake() {
    Animator_ = GetObject().GetComponent<wh::Animator>();
    if (!Animator_) Animator_ = GetObject().GetComponentInChildren<wh::Animator>(true);
    if (Animator_) Animator_->SetApplyRootMotion(false);
    _character = GetObject().GetComponent<PlayerMove>();
    if (_character) _character->SetCharacter(this);
    skinnedMeshRenderers = GetObject().GetComponentsInChildren<wh::MeshRenderer>(true);
    ResolveParts();
}

// The remembered values must match what the animator holds. If an old 7 were still remembered
// here, a new action 7 would look already written and would not play.
void UnitCharacter::OnEnable() {
    // Activation sets the animator back to its defaults.
    WrittenAction_ = 0;
    WrittenDead_ = false;
}

// Sends only differences from the last written values. FixedUpdate has already checked Animator_.
void UnitCharacter::WriteParameters() {
    if (_isDead != WrittenDead_) {
        Animator_->SetBool(GlobalConst::ANIM_PARAM_DEAD, _isDead);
        WrittenDead_ = _isDead;
    }
    if (_ActionID != WrittenAction_) {
        Animator_->SetInteger(GlobalConst::ANIM_PARAM_ACTION, _ActionID);
        WrittenAction_ = _ActionID;
    }
}

// The part list is replaced, not merged: without a "parts" entry it ends up empty. An entry that
// is not a string is reported and skipped, and the others are kept.
void UnitCharacter::LoadFields(wh::FieldReader& fields) {
    _size = fields.Vec3("size", _size);
    PartNames_.clear();
    if (const auto it = fields.Fields().find("parts"); it != fields.Fields().end()) {
        if (!it->is_array())
            fields.Error("'parts' must be a list of child names");
        else
            for (const auto& name : *it)
                if (name.is_string())
                    PartNames_.push_back(name.get<std::string>());
                else
                    fields.Error("'parts' must be a list of child names");
    }
    HintName_ = fields.String("hintPart", HintName_);
}

// Copies the names but not the resolved part pointers, which belong to the source's own hierarchy;
// Awake looks them up again for the copy.
void UnitCharacter::CopyFieldsFrom(const wh::Component& source) {
    if (const auto* other = dynamic_cast<const UnitCharacter*>(&source)) {
        _size = other->_size;
        PartNames_ = other->PartNames_;
        HintName_ = other->HintName_;
    }
}

// Names without a matching child are left out, so positions in mPartsList need not match those in
// PartNames_.
void UnitCharacter::ResolveParts() {
    mPartsList.clear();
    for (const std::string& name : PartNames_)
        if (wh::Transform* part = GetTransform().Find(name)) mPartsList.push_back(part);
    mHintPart = HintName_.empty() ? nullptr : GetTransform().Find(HintName_);
}

wh::Transform* UnitCharacter::FindPart(std::string_view name) const {
    for (wh::Transform* part : mPartsList)
        if (part && part->GetObject().Name() == name) return part;
    return nullptr;
}

void UnitCharacter::SetUnit(Unit* unit) {
    _unit = unit;
    if (_character) _character->SetUnit(unit);
}

// Id 0 is refused because it stands for "no action" in _ActionID. With 7 queued, a general attack
// is refused, skill 9 makes the queue 7, 9, and another 7 is refused. A released action has left
// the queue, so its id can be queued again while it plays.
bool UnitCharacter::Action(int id, bool isGeneralAttack) {
    if (id == 0) return false;
    if (isGeneralAttack && !_ActionList.empty()) return false;
    if (std::find(_ActionList.begin(), _ActionList.end(), id) != _ActionList.end()) return false;
    _ActionList.push_back(id);
    return true;
}

void UnitCharacter::Born() {
    _freeze = true;
    _dizziness = false;
    _cheer = false;
    _isDead = false;
    _ActionList.clear();
    // A pooled model starts a new life: nothing of the last one is playing.
    _ActionID = 0;
    mIsActioning = false;
    mCanControl = false;
    _isMove = false;
    m_NowActionNameHash = 0;
    ChangeColor(FreedomColor);
}

void UnitCharacter::Activate() {
    _freeze = false;
    if (Animator_) {
        Animator_->SetBool(GlobalConst::ANIM_PARAM_FREEZE, false);
        Animator_->SetBool(GlobalConst::ANIM_PARAM_ONGROUND, true);
    }
    EnableNavMeshAgent();
    SetMoveState(EMoveState::Run);
}

// The animator hears of the death only at the next WriteParameters, and mDeadFinish runs once the
// death state has played through.
void UnitCharacter::Dead() {
    _isDead = true;
    _ActionList.clear();
    if (_character) _character->EnableNavMeshAgent(false);
}

void UnitCharacter::Dizziness(bool on) {
    _dizziness = on;
    if (Animator_) Animator_->SetBool(GlobalConst::ANIM_PARAM_DIZZINESS, on);
}

void UnitCharacter::PlayCheer(bool on) {
    _cheer = on;
    if (Animator_) Animator_->SetBool(GlobalConst::ANIM_PARAM_CHEER, on);
}

void UnitCharacter::ChangeColor(const glm::vec4& color) {
    Tint_ = color;
    for (wh::MeshRenderer* mesh : skinnedMeshRenderers)
        if (mesh) mesh->SetTint(color);
}

// Aiming at the unit's own height keeps it upright, and the distance check avoids a look direction
// of zero length.
void UnitCharacter::FaceTo(const glm::vec3& position) {
    wh::Transform& t = GetTransform();
    const glm::vec3 at{position.x, t.Position().y, position.z};
    if (glm::distance(at, t.Position()) > 1e-5f) t.LookAt(at, {0, 1, 0});
}

// Base and current speed become equal, so a changed speed ends in Run. AutoMoveState gives Walk
// only below the base, such as 3 against 4.
void UnitCharacter::InitBaseSpeed(float speed) {
    _baseSpeed = speed;
    if (_speed != speed) {
        _speed = speed;
        AutoMoveState();
    }
}

void UnitCharacter::AutoMoveState() {
    SetMoveState(_speed < _baseSpeed ? EMoveState::Walk : EMoveState::Run);
}

void UnitCharacter::SetMoveState(EMoveState state) {
    if (state == _moveState) return;
    _moveState = state;
    const float blend = state == EMoveState::Run ? 2.0f : state == EMoveState::Walk ? 1.0f : 0.0f;
    if (Animator_) Animator_->SetFloat(GlobalConst::ANIM_PARAM_SPEED, blend);
}

void UnitCharacter::EnableNavMeshAgent() {
    if (_character) _character->EnableNavMeshAgent(true);
}

void UnitCharacter::SetNavRadius(float radius) {
    if (_character) _character->SetNavRadius(radius);
}

// An order given while the unit cannot be steered is dropped, not kept for later, so callers have
// to repeat it, as the AI's walk does. SetTargetPosImmedly has no such condition.
void UnitCharacter::SetTargetPos(const glm::vec3& position, const glm::quat& rotation, float stopDistance) {
    if (_character && mCanControl) _character->UpdateTargetPath(position, rotation, stopDistance);
}

void UnitCharacter::SetTargetPosImmedly(const glm::vec3& position, const glm::quat& rotation) {
    if (_character) _character->SetTargetPosImmedly(position, rotation);
}

void UnitCharacter::OnPause(bool pause) {
    if (pause) SetMoveState(EMoveState::Idle);
    if (_character) _character->EnableMove(!pause);
}

void UnitCharacter::FixedUpdate() {
    if (onlyshow || !Animator_ || !_unit || _cheer) return;
    if (!Animator_->Controller()) {
        // A model whose controller is missing (logged when it loaded) cannot
        // play its death: it goes back to the pool at once.
        if (_isDead && mDeadFinish) {
            // Called through a copy, so the function stays alive even if mDeadFinish is replaced
            // while it runs.
            auto finish = mDeadFinish;
            finish();
        }
        return;
    }
    const wh::AnimatorStateInfo info = Animator_->GetCurrentStateInfo(0);
    const int hash = info.FullPathHash;
    // Born sets the stored hash to 0, so the first state seen in a new life does not count as a
    // switch.
    const bool switched = m_NowActionNameHash != 0 && m_NowActionNameHash != hash;
    m_NowActionNameHash = hash;
    mCanControl = false;
    if (info.IsName(GlobalConst::ANIM_STATE_FREEZE)) return;

    const bool inGround = info.IsName(GlobalConst::ANIM_STATE_GROUND);
    // mCanControl stays false for this one step; the next step sees the same state without a
    // switch and takes the branch below.
    if (inGround && switched && _unit->_battleState != EBattleState::CanFight) {
        // A fight that ended drops what was still queued.
        _ActionID = 0;
        _ActionList.clear();
        mIsActioning = false;
    } else if (inGround) {
        mIsActioning = false;
        mCanControl = true;
    } else if (info.IsName(GlobalConst::ANIM_STATE_DEAD)) {
        if (info.NormalizedTime >= 1.0f) {
            if (mDeadFinish) {
                auto finish = mDeadFinish; // the unit may be recycled inside
                finish();
            }
            return;
        }
    } else if (info.IsName(GlobalConst::ANIM_STATE_DIZZINESS)) {
        mCanControl = false;
        _ActionList.clear();
        mIsActioning = false;
    } else {
        mIsActioning = true;
    }

    // With 7 and 9 queued in a fight, 7 is written in the ground state. Entering its animation
    // reports 7 and clears the id; the return to ground is a switch too, reports 0, and 9 is
    // released in that same step. The -1 makes WriteParameters send the value even if it is 0.
    if (switched) {
        // A finished action state clears "Action" itself on its way out.
        WrittenAction_ = -1;
        if (mActionChanged) mActionChanged(_ActionID);
        _ActionID = 0;
    }
    // A non-zero _ActionID means the animator has not yet left the ground state for the previous
    // action, so the next one waits. Setting mIsActioning here already stops the walk in this
    // step.
    if (inGround && _ActionID == 0 && !_ActionList.empty()) {
        mIsActioning = true;
        _ActionID = _ActionList.front();
        _ActionList.erase(_ActionList.begin());
    }
    WriteParameters();
    ProcessMove();
}

// Stopping is repeated each step, but starting happens only on the change, tracked by _isMove.
// Otherwise the next step would undo the stop made by OnPause.
void UnitCharacter::ProcessMove() {
    if (!_character || !_character->Enabled()) return;
    if (_isDead || _freeze || mIsActioning || mIsHurting || _dizziness) {
        _character->EnableMove(false);
        _isMove = false;
    } else if (!_isMove) {
        _character->EnableMove(true);
        _isMove = true;
    }
}

} // namespace game
