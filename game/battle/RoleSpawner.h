#pragma once
// The arena's neutral soldiers. While open it starts a wave every 3 seconds,
// sized by the time since opening and by how many of its soldiers live, and
// places one soldier per fixed step at a random point of the safe zone's
// disc snapped to the mesh. Every fixed step each neutral soldier joins the
// first living army (in creation order) whose absorb circle holds it. It also
// tells the AI which neutral soldier to go for, and creates soldiers inside
// an army for kill rewards and group skills, and blocks of neutral soldiers
// for the tutorial.
//
// Determinism: every draw here (soldier kind, wave point, reward offsets) is
// on the simulation stream, in a fixed order: soldier by soldier, and for
// each soldier its kind before its point.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class Transform;
}

namespace game {

class NPCUnit;
class PlayerGroup;

class RoleSpawner : public wh::Behaviour {
public:
    static constexpr float BornGapTime = 3;      ///< seconds between wave starts
    static constexpr float NavSearchRange = 100; ///< world units searched for a mesh point
    static constexpr float NearSearchLimitSq = 1000000; ///< squared world units; farther soldiers are never chosen
    static constexpr int DefaultMaxBornNum = 100;

    // ---- static state: the soldier kinds, their weights and the maximum
    static inline std::vector<std::uint32_t> AllSoldierID{1, 2, 3, 4, 5};
    static inline int AllRate = 0;
    static inline std::vector<int> AllRateBoundary;
    /// A wave starts only while fewer spawner soldiers than this live.
    static inline int mMaxBornNum = DefaultMaxBornNum;

    static RoleSpawner* Instance() { return m_Instance.Get(); }
    /// The soldier kinds and their weights (entries without a weight stay 0).
    static void InitAllNpcType(const std::vector<std::uint32_t>& types, const std::vector<std::int32_t>& rates);
    /// A kind by weight; uniform when no kind has weight; 0 when there are no kinds.
    static std::uint32_t RandomNpcType();
    /// The wave size for `t` seconds since opening and `alive` spawner soldiers.
    static int WaveSize(float t, int alive);
    /// A reward soldier's coordinate on one axis: the army's plus `offset`,
    /// unless that lies at or beyond the zone's half-size `half` (the world
    /// coordinate itself is compared, not its distance from the zone centre).
    static float RewardCoordinate(float coordinate, float offset, float half);
    /// Back to the kinds, weights and maximum of a fresh run.
    static void ResetStatics();

    bool _isPause = false;

    // ---- the match's calls
    void OpenRoleSpawnerFreedom();
    /// Closes the spawner and forgets every soldier (the unit manager removes the units).
    void ClearAllFreedom();
    bool IsOpen() const { return _openRoleSpawner; }
    /// Forgets a soldier that died.
    void RemoveSoldier(NPCUnit& unit);

    /// The neutral soldier an army should go for, or null.
    NPCUnit* SearchNearSoldier(PlayerGroup& group, float minrange) const;
    /// Kill reward: `count` level-1 soldiers joined to `group` at one point near it.
    void CreateSoldierForGroup(int count, PlayerGroup& group);
    /// The same for the army on `target`.
    void CreateSoldierForGroupIdx(int count, wh::Transform* target);
    /// One soldier of `npcId` at `level` joined to side `side`'s army (the one
    /// at formation index 0, else its last living one); null when there is none.
    NPCUnit* CreateSoldierForType(std::uint32_t npcId, int level, wh::Transform* target, int side);
    /// The tutorial's block of `count` soldiers of one kind from `position`;
    /// without `group` they stay neutral and absorbable.
    void CreateGuideFreedom(int count, PlayerGroup* group, const glm::vec3& position);
    /// One soldier of `npcId` standing at `position`, neutral and absorbable
    /// (a level's placed soldiers; an army's own once it joins them).
    NPCUnit* CreateFreedomAt(std::uint32_t npcId, const glm::vec3& position) { return CreateNeutral(npcId, position); }

    int mRoleCount() const;
    /// Neutral soldiers waiting to be absorbed.
    std::vector<NPCUnit*> FreedomRoles() const;
    int FreedomCount() const;
    int mBornOnce() const { return mBornOnce_; }
    int CurNeedCreate() const { return curneedCreate; }

    /// One step of waves, creation and absorption (the fixed step calls it).
    void Tick();
    /// Absorption alone.
    void AllocationRoleToGroup();

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void SpawnRole();
    NPCUnit* CreateNeutral(std::uint32_t npcId, const glm::vec3& position);
    void CreateFreedomRole();
    std::vector<PlayerGroup*> Groups() const;
    wh::Transform* RoleParent();
    glm::vec3 RewardPoint(const PlayerGroup& group) const;
    static PlayerGroup* GroupOn(wh::Transform* target);

    static inline wh::Ref<RoleSpawner> m_Instance;

    struct Circle {
        PlayerGroup* Group;
        glm::vec3 Centre;
        float RadiusSq;
    };
    std::vector<Circle> Circles_; ///< reused by every absorption step
    std::vector<UnitHandle> _allRoles;
    std::vector<UnitHandle> _freedomRoles;
    wh::Ref<wh::Transform> _roleParent;
    bool _openRoleSpawner = false;
    float startTime = 0;
    float gametime = 0;
    float _spawnTime = 0;
    int mBornOnce_ = 12;
    int curneedCreate = 0;
};

} // namespace game
