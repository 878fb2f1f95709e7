#pragma once
// Drives a unit model's animation state machine and keeps the unit's action
// queue, speed, tint and facing. Each fixed step it reads the base layer's
// current state ("Ground", "Freeze", "Dead", "Dizziness" or an action) and
// decides from it whether the unit may be sent somewhere, whether the next
// queued action starts, and whether the navigation agent may move.
//
// Template fields: "size" [x, y, z] (the unit's bounds for hit tests),
// "parts" [names of child objects: "HP", "Head", effect anchors], "hintPart"
// (the child where hit and death effects appear).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/battle/BattleTypes.h"

namespace wh {
class Animator;
class MeshRenderer;
class Transform;
} // namespace wh

namespace game {

class PlayerMove;
class Unit;

class UnitCharacter : public wh::Behaviour {
public:
    static constexpr float FormationStopDistance = 0.1f; ///< world units

    bool mIsHurting = false; ///< never set by the battle; would hold movement like an action
    bool mIsActioning = false;
    bool mCanControl = false;
    std::function<void()> mDeadFinish;       ///< the death state played once
    std::function<void(int)> mActionChanged; ///< the state changed; gets the finished action id
    std::vector<wh::Transform*> mPartsList;
    wh::Transform* mHintPart = nullptr;

    // ---- state
    bool IsDead() const { return _isDead; }
    bool IsFreeze() const { return _freeze; }
    bool IsDizziness() const { return _dizziness; }
    bool IsCheering() const { return _cheer; }
    bool Actioning() const { return mIsActioning; }
    bool CanControl() const { return !_isDead && !mIsActioning && mCanControl; }
    bool mIsActionQueue() const { return !_ActionList.empty(); }
    const std::vector<int>& ActionQueue() const { return _ActionList; }
    int ActionID() const { return _ActionID; }
    float mSpeed() const { return _speed; }
    float mBaseSpeed() const { return _baseSpeed; }
    EMoveState mMoveState() const { return _moveState; }
    glm::vec3 Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }
    wh::Transform* mHintEffectPart() const { return mHintPart; }
    /// The first part named `name`; null when there is none.
    wh::Transform* FindPart(std::string_view name) const;
    wh::Animator* GetAnimator() const { return Animator_; }
    PlayerMove* GetPlayerMove() const { return _character; }
    Unit* GetUnit() const { return _unit; }

    // ---- orders
    void SetUnit(Unit* unit);
    /// Queues a skill's animation. Refused for id 0, for a general attack
    /// while anything is queued, and for an id already queued.
    bool Action(int id, bool isGeneralAttack);
    void Born();
    void Activate();
    void Dead();
    void Dizziness(bool on);
    void PlayCheer(bool on);
    void ChangeColor(const glm::vec4& color);
    glm::vec4 Tint() const { return Tint_; }
    void FaceTo(const glm::vec3& position);
    void InitBaseSpeed(float speed);
    void ChangeSpeed(float delta) { _speed += delta; }
    void AutoMoveState();
    void SetMoveState(EMoveState state);
    void EnableNavMeshAgent();
    void SetNavRadius(float radius);
    void SetTargetPos(const glm::vec3& position, const glm::quat& rotation, float stopDistance);
    void SetTargetPos(const glm::vec3& position, const glm::quat& rotation) {
        SetTargetPos(position, rotation, FormationStopDistance);
    }
    void SetTargetPosImmedly(const glm::vec3& position, const glm::quat& rotation);
    void OnPause(bool pause);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

private:
    void ResolveParts();
    void ProcessMove();
    /// Writes the two parameters the step sets only when they change (by-name
    /// writes are not free, and every unit makes them every fixed step).
    void WriteParameters();

    bool _cheer = false, _isDead = false, _freeze = false, _cantHurt = false, _isMove = false,
         _dizziness = false;
    int _ActionID = 0;
    bool onlyshow = false;
    wh::Animator* Animator_ = nullptr;
    PlayerMove* _character = nullptr;
    int m_NowActionNameHash = 0;
    glm::vec3 _size{1.0f, 2.0f, 1.0f};
    float _speed = 0, _baseSpeed = 0;
    std::vector<int> _ActionList;
    EMoveState _moveState = EMoveState::Idle;
    std::vector<wh::MeshRenderer*> skinnedMeshRenderers;
    Unit* _unit = nullptr;
    glm::vec4 Tint_{1.0f};
    std::vector<std::string> PartNames_;
    std::string HintName_;
    int WrittenAction_ = 0;    ///< "Action" as last written; activation resets the animator's
    bool WrittenDead_ = false; ///< "Dead" as last written
};

} // namespace game
