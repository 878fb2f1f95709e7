#pragma once
// A trap or prop placed in a chapter level's scene. Every kind shares this
// machinery: armed or not (a switch may arm it later), open (harmful) or
// closed, a hit volume (PropSize) in the prop's own frame, the choice of
// which army units it may touch, the damage pass that takes a share of a
// unit's maximum HP, and the short-lived kill records that let soldiers
// comment on trap kills in speech bubbles.
//
// Props only touch the members of the groups the battle registry created in
// the running match; neutral soldiers outside every group are never hurt.
// Trap damage comes from no side: no killer group, no cooldown refund.
//
// Units are held by life handles: a pooled unit that comes back in a new
// life is a stranger to every list a prop keeps about the old one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class Animator;
class FieldReader;
class SceneObject;
} // namespace wh

namespace game {

class NPCUnit;
class PlayerGroup;

enum class PropShape : std::int32_t { Box = 0, Cylinder = 1, Ring = 2, Fanshaped = 3 };
enum class AttackTargetType : std::int32_t { Leader = 0, SelfSoldier = 1, SelfLeader = 2, All = 3 };
enum class TrapType : std::int32_t {
    None = 0, TreeDown = 1, StoneDown = 2, StoneFly = 3, Mushroom = 4, Bangalore = 5, MarshVenom = 6,
    MarshSoil = 7, Quicksand = 8, Thorns = 9, Fire = 10, KnifeRest = 11, Rock = 12, Tornado = 13,
    WindRock = 14, Magic = 15, Portal = 16
};

/// A hit volume and the units it may touch, in the prop's frame.
struct PropSize {
    AttackTargetType triggerType = AttackTargetType::All;
    glm::vec3 PosOffset{0.0f};   ///< centre offset, turned with the prop
    glm::vec3 triggerSize{1.0f}; ///< box: width (x), height, depth (z)
    float HitOutRadius = 1;      ///< cylinder, fan and ring outer edge, world units
    float HitInnerRadius = 0;    ///< ring inner edge, world units
    float HitHight = 1;          ///< cylinder and fan height, world units
    float StartAngle = 0;        ///< fan sector, degrees
    float EndAngle = 0;

    /// Reads the record from the field object `key` ("Attack": {...}); absent
    /// keys keep their values, a malformed one is reported and skipped.
    void Read(wh::FieldReader& fields, const std::string& key);
};

/// One damage pass and the units it killed per group.
struct TrapKillData {
    float killtime = 0; ///< game time of the pass
    std::vector<std::pair<GroupHandle, int>> GroupData; ///< in order of first kill
    explicit TrapKillData(float time) : killtime(time) {}
};

/// A unit handle with the due time the at-intervals kinds keep for it.
struct HurtDue {
    UnitHandle Unit;
    float Due = 0;
};

class PropBase : public wh::Behaviour {
public:
    static constexpr const char* PropOpen = "Open";
    static constexpr const char* PropClose = "Close";
    static constexpr const char* PropIdle = "Idle";
    static constexpr const char* PropRotate = "Rotate";
    static constexpr float killtime = 0.2f; ///< seconds a kill record counts

    TrapType trapType = TrapType::None;
    std::vector<float> HpRate{1.0f, 0.2f}; ///< share of max HP per hit, by NPCData.PropDamage
    PropShape shapeType = PropShape::Box;
    bool AutoOpen = false;
    float DelayTime = 0;    ///< seconds from arming to the first opening
    float IntervalTime = 0; ///< seconds from one opening to the earliest next
    float NextPlayTime = 0; ///< game time of the next possible opening
    bool TriggerClose = false;
    PropSize Attack;

    bool IsActivity() const { return isActivity; }
    bool CanAttack() const { return canAttack; }

    virtual void SetActivity(bool state);
    virtual void PlayOpen();
    virtual void PlayClose();

    /// The units of the running match the target type names (registry order).
    std::vector<NPCUnit*> CalculateAllUnit(AttackTargetType targetType) const;
    /// The live candidates inside `size` (Attack by default).
    std::vector<NPCUnit*> CalculateAttackedUnit(AttackTargetType targetType) const;
    std::vector<NPCUnit*> CalculateAttackedUnit(const PropSize& size) const;
    bool IsAttacked(const NPCUnit& target, const PropSize& size) const;
    /// The distinct groups of the units inside Attack, in order of first appearance.
    std::vector<PlayerGroup*> CalculateAttackedGroup() const;
    /// The world centre of a volume: the prop's position plus the turned offset.
    glm::vec3 VolumeCentre(const PropSize& size) const;
    void ChangeHP(const std::vector<NPCUnit*>& units);
    void CheckKillTime();
    const std::vector<TrapKillData>& TrapKillList() const { return TrapKillList_; }
    /// The damage `unit` takes from one hit of this prop.
    int HitDamage(const NPCUnit& unit) const;

protected:
    /// Arms the prop when AutoOpen is set, once the objects its fields name are found.
    void Start() override;
    /// Finds the objects the fields name by path (run at start-up, when every
    /// object of the level is in).
    virtual void ResolveRefs() {}
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

    static float Now();
    /// The first animator among the prop's children (the prop itself included).
    wh::Animator* ChildAnimator() const;
    static void PlayAnim(wh::Animator* anim, const char* state);
    static void Show(wh::SceneObject* o, bool on);
    /// An object a field names by path: "Child/Part" under the prop, or
    /// "/Name" from the world's roots. Null (logged) when it does not exist.
    wh::SceneObject* FindRef(const std::string& path) const;

    /// Once per opening: drops the units already hurt, hurts the rest, and
    /// closes with TriggerClose when somebody was hurt (unless `noTrigger`).
    void HurtOncePerOpening(std::vector<UnitHandle>& hurtUnit, bool noTrigger = false);
    /// At intervals: a unit is hurt on entry and again once its due time passed.
    void HurtAtIntervals(std::vector<HurtDue>& hurtUnit, float interval);

    bool isActivity = false;
    bool canAttack = false;

private:
    std::vector<TrapKillData> TrapKillList_;
};

/// Whether `list` holds `unit` in its current life.
bool Holds(const std::vector<UnitHandle>& list, const NPCUnit* unit);

} // namespace game
