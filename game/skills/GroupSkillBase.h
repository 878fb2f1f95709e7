#pragma once
// The base of every group-skill object. An active kind is built by the
// factory at a cast with its level row, its aim and the two sides; it loads
// its own copy of the effect timeline, says once whether it started, and
// while it runs its side's control ticks it each frame and each fixed step
// until it ends itself (End) or the side is set up again. Its effects are
// pooled objects it returns when it ends.
//
// Making a kind: derive, override Start() (what the kind does when cast;
// true when it started) and the ticks, and build it through Create<T>(...),
// which runs LoadData and then Start on the finished object, so the kind's
// own overrides are the ones that run.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/skills/GroupSkillEffectConfig.h"
#include "game/skills/GroupSkillSides.h"

namespace wh {
class GroupSkillData;
class GroupSkillUpgradeData;
class SceneObject;
} // namespace wh

namespace game {

class BGroupSkillBonus;
class GroupSkillControl;
class NPCUnit;

class GroupSkillBase {
public:
    using StartCallback = std::function<void(bool started)>;

    virtual ~GroupSkillBase() = default;
    GroupSkillBase(const GroupSkillBase&) = delete;
    GroupSkillBase& operator=(const GroupSkillBase&) = delete;

    /// Builds an active kind and starts it: LoadData, then Start; `callback`
    /// (may be empty) hears the started flag exactly once.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(const wh::GroupSkillUpgradeData& row, GroupSkillTarget target,
                                     int attackerLayer, int targetLayer, const StartCallback& callback,
                                     Args&&... args) {
        auto skill = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
        GroupSkillBase& base = *skill; // Start is the kind's, reached through the base
        base.Bind(row, std::move(target), attackerLayer, targetLayer);
        base.LoadData();
        const bool started = base.Start();
        base.Started_ = started;
        if (callback) callback(started);
        return skill;
    }

    const wh::GroupSkillData* mGroupSkillData = nullptr;        ///< filled by the caster after a started cast
    const wh::GroupSkillUpgradeData* mSkillLevelData = nullptr; ///< the level row it was cast with
    BGroupSkillBonus* mGroupSkillBonus = nullptr;               ///< passive kinds only

    /// Builds the effect timeline: this object's own copy of the named
    /// timeline, nothing played yet; plays the row's sound at the aim.
    virtual void LoadData();
    /// Shows one timeline entry at its reference (see GroupSkillEffectConfig).
    virtual void PlayEffect(GroupSkillEffectData& entry);
    /// The skill entered: the time its timeline counts from.
    virtual void Enter();
    /// One periodic action: the next one is due Interval seconds from now.
    virtual void Execute();
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    /// Undoes what the kind did; the base forgets its timeline and returns its effects.
    virtual void Exit();
    virtual bool CanUseSkill() { return false; }

    /// Frame and fixed-step ticks as the control gives them: due timeline
    /// entries first (on the kind's effect clock), then the kind's own tick.
    /// Nothing once ended.
    void TickUpdate();
    void TickFixedUpdate();
    /// Ends the skill once: Exit, then it leaves its side's running list.
    void End();

    bool IsStarted() const { return Started_; }
    bool IsEnded() const { return Ended_; }
    int AttackerLayer() const { return _attackerLayer; }
    int TargetLayer() const { return _targetLayer; }
    const GroupSkillTarget& Target() const { return _target; }
    const std::vector<GroupSkillEffectData>& EffectData() const { return _effectData; }
    /// Effects shown and not yet returned (those gone meanwhile read as null).
    std::size_t LiveEffectCount() const;
    glm::vec3 CastPosition() const { return _castPosition; }
    glm::quat CastRotation() const { return _castRotation; }

    /// Where an entry is shown against a reference place and facing.
    static glm::vec3 PlacePosition(const GroupSkillEffectData& entry, const glm::vec3& refPosition,
                                   const glm::quat& refRotation);
    static glm::quat PlaceRotation(const GroupSkillEffectData& entry, const glm::quat& refRotation);

    /// Which side an area skill acts on.
    enum class RangeSide { Enemies, Own };
    /// The living battle units of groups on `side` (seen from `attackerLayer`)
    /// whose bounds reach into the circle of `radius` around `centre`, in the
    /// battle's unit list from the newest to the oldest. Neutral units and
    /// units without a group are never taken.
    static std::vector<NPCUnit*> UnitsInRange(const glm::vec3& centre, float radius, int attackerLayer,
                                              RangeSide side);
    /// The same into `found` (cleared first), so a kind can reuse its buffer.
    static void UnitsInRange(const glm::vec3& centre, float radius, int attackerLayer, RangeSide side,
                             std::vector<NPCUnit*>& found);

protected:
    GroupSkillBase() = default;

    /// Which tick plays the due timeline entries: the kind's own tick (most
    /// kinds tick each frame; one heals in fixed steps), or none for the kinds
    /// that show nothing.
    enum class EffectClock { Frame, FixedStep, Never };
    EffectClock mEffectClock = EffectClock::Frame;

    /// What the kind does at its cast, after LoadData; true when it started.
    virtual bool Start() = 0;
    /// Plays every entry not yet shown whose time since Enter is past.
    void UpdateEffect();
    /// Returns every effect still out to its pool.
    void ClearEffect();

    std::vector<GroupSkillEffectData> _effectData;
    int _attackerLayer = 0;
    int _targetLayer = -100; ///< -100: the caster had no target side
    GroupSkillTarget _target;
    float _time = 0;    ///< game time at Enter
    float _gapTime = 0; ///< game time of the next periodic action; 0 before the first
    glm::vec3 _castPosition{0.0f};
    glm::quat _castRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<wh::Ref<wh::SceneObject>> _effects;

private:
    friend class GroupSkillControl;
    void Bind(const wh::GroupSkillUpgradeData& row, GroupSkillTarget target, int attackerLayer,
              int targetLayer);

    GroupSkillControl* Owner_ = nullptr; ///< the side's control while it runs there
    bool Started_ = false;
    bool Ended_ = false;
};

} // namespace game
