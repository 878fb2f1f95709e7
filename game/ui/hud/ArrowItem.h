#pragma once
// The tutorial's pointer arrow over a neutral soldier or an army. It follows
// the target's "HP" part across the screen. An arrow over a soldier stays
// until the soldier joins an army; an arrow over an army starts closing at
// once and points at it until it is hidden about a second later.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class Transform;
}

namespace game {

class NPCUnit;
class PlayerGroup;
class Unit;

class ArrowItem : public wh::Behaviour {
public:
    static constexpr const char* CloseState = "Close";
    static constexpr float CloseTime = 1.0f; ///< seconds of game time from Close to hidden
    static void Register();

    void Awake() override;
    /// Points at `npcunit` inside `parent`'s rectangle.
    void SetValue(wh::Transform& parent, NPCUnit& npcunit);
    /// Points at `group`'s flag soldier inside `parent`'s rectangle.
    void SetValue(wh::Transform& parent, PlayerGroup& group);
    void Close();

    bool Closing() const { return Closing_; }
    wh::Transform* Target() const { return Target_.Get(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Hide();
    static wh::Transform* HPPart(Unit* unit);

    wh::Ref<wh::Transform> Target_;
    wh::Ref<wh::Transform> Rtrans;
    UnitHandle NPCUnit_;
    GroupHandle Group_;
    wh::Ref<wh::Animator> animarrow;
    bool Closing_ = false;
};

} // namespace game
