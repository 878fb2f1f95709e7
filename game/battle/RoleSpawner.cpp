/*
 * Feeds neutral soldiers into the arena and hands them over to armies. In a fixed step Tick may
 * start a wave, creates at most one soldier still owed, then lets the armies' circles absorb
 * whoever stands inside. _allRoles holds the soldiers made here, joined or not, and limits the
 * wave starts; _freedomRoles holds those waiting to be absorbed and is what SearchNearSoldier
 * scans. Every creation path goes through CreateNeutral. Waves run only between
 * OpenRoleSpawnerFreedom and ClearAllFreedom, and the random draws must keep their order for the
 * simulation to stay deterministic.
 */
#include "game/battle/RoleSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/ArenaZoneQuery.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/FogofwarSystem.h"
#include "game/battle/GroupControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/UnitManager.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/VibratorTool.h"

namespace game {

using wh::GlobalConst;

// ---- kinds and weights ----------------------------------------------------------

void RoleSpawner::InitAllNpcType(const std::vector<std::uint32_t>& types, const std::vector<std::int32_t>& rates) {
    AllSoldierID = types;
    AllRate = 0;
    // Boundaries are running sums: weights 10, 0, 30 become 10, 10, 40. A kind of weight 0 repeats
    // the sum before it and so can't be drawn by weight, and kinds past the end of rates keep
    // boundary 0.
    AllRateBoundary.assign(types.size(), 0);
    for (std::size_t i = 0; i < types.size() && i < rates.size(); ++i) {
        AllRate += rates[i];
        AllRateBoundary[i] = AllRate;
    }
}

void RoleSpawner::ResetStatics() {
    AllSoldierID = {1, 2, 3, 4, 5};
    AllRate = 0;
    AllRateBoundary.clear();
    mMaxBornNum = DefaultMaxBornNum;
}

std::uint32_t RoleSpawner::RandomNpcType() {
    if (AllSoldierID.empty()) return 0;
    wh::Random& random = BattleRandom::Sim();
    // The upper bound is exclusive. With boundaries 10, 10, 40 a draw of 9 gives the first kind
    // and 10 gives the third. Without any weight x is 0, no boundary exceeds it, and the uniform
    // pick at the end decides.
    const int x = AllRate > 0 ? random.Range(0, AllRate) : 0;
    for (std::size_t i = 0; i < AllRateBoundary.size() && i < AllSoldierID.size(); ++i)
        if (x < AllRateBoundary[i]) return AllSoldierID[i];
    return AllSoldierID[std::size_t(random.Range(0, int(AllSoldierID.size())))];
}

// Both time limits are inclusive, and a fuller arena gets a smaller wave: at 45 seconds 49 living
// soldiers give 20 and 50 give 10; past 60 seconds 29 give 10, 60 give 5 and 61 give 1.
int RoleSpawner::WaveSize(float t, int n) {
    if (t <= 30) return n >= 90 ? 10 : 30;
    if (t <= 60) return n >= 50 ? 10 : 20;
    if (n > 60) return 1;
    if (n >= 30) return 5;
    return 10;
}

// ---- life -----------------------------------------------------------------------

void RoleSpawner::Awake() {
    // The first spawner to wake stays the instance; OnDestroy clears it only when it is that one.
    if (!m_Instance.Get()) m_Instance = wh::Ref<RoleSpawner>(this);
    RoleParent();
}

void RoleSpawner::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

wh::Transform* RoleSpawner::RoleParent() {
    if (!_roleParent.Get())
        if (wh::World* world = wh::World::TryCurrent())
            if (wh::SceneObject* o = world->Find(PlayerGroup::RoleParentName))
                _roleParent = wh::Ref<wh::Transform>(&o->GetTransform());
    return _roleParent.Get();
}

void RoleSpawner::OpenRoleSpawnerFreedom() {
    _openRoleSpawner = true;
    startTime = wh::Time::GameTime();
    gametime = 0;
    // A new match: the first wave comes on the first step, as in the first match of the run.
    _spawnTime = 0;
    curneedCreate = 0;
}

void RoleSpawner::ClearAllFreedom() {
    _openRoleSpawner = false;
    _allRoles.clear();
    _freedomRoles.clear();
    curneedCreate = 0;
    _spawnTime = 0;
}

void RoleSpawner::RemoveSoldier(NPCUnit& unit) {
    // Handles whose unit is gone are dropped in the same pass, so the lists don't fill up with
    // dead entries.
    std::erase_if(_allRoles, [&](const UnitHandle& h) { return h.Get() == &unit || !h.Get(); });
    std::erase_if(_freedomRoles, [&](const UnitHandle& h) { return h.Get() == &unit || !h.Get(); });
}

int RoleSpawner::mRoleCount() const {
    // Soldiers that joined an army still count, since absorption takes them out of _freedomRoles
    // only.
    return int(std::count_if(_allRoles.begin(), _allRoles.end(), [](const UnitHandle& h) { return bool(h); }));
}

int RoleSpawner::FreedomCount() const {
    return int(std::count_if(_freedomRoles.begin(), _freedomRoles.end(), [](const UnitHandle& h) { return bool(h); }));
}

std::vector<NPCUnit*> RoleSpawner::FreedomRoles() const {
    std::vector<NPCUnit*> out;
    for (const UnitHandle& h : _freedomRoles)
        if (auto* u = dynamic_cast<NPCUnit*>(h.Get())) out.push_back(u);
    return out;
}

std::vector<PlayerGroup*> RoleSpawner::Groups() const {
    if (const GroupControl* registry = GroupControl::Existing())
        if (std::vector<PlayerGroup*> created = registry->GetAllGroup(); !created.empty()) return created;
    wh::World* world = wh::World::TryCurrent();
    return world ? world->FindObjectsOfType<PlayerGroup>() : std::vector<PlayerGroup*>{};
}

// ---- the fixed step -------------------------------------------------------------

void RoleSpawner::FixedUpdate() {
    Tick();
}

void RoleSpawner::Tick() {
    if (!_openRoleSpawner || _isPause) return;
    SpawnRole();
    // Runs after SpawnRole, so a wave's first soldier appears in the step that starts the wave and
    // may be absorbed in that same step.
    if (curneedCreate > 0) {
        --curneedCreate;
        CreateFreedomRole();
    }
    AllocationRoleToGroup();
}

void RoleSpawner::SpawnRole() {
    const float now = wh::Time::GameTime();
    const int n = mRoleCount();
    // The maximum is tested here and not for each soldier: with 99 alive and a maximum of 100, a
    // wave of 10 may still end at 109. While the arena is full _spawnTime stays put, so a due wave
    // starts on the first step after the count drops.
    if (n >= mMaxBornNum || !(now > _spawnTime)) return;
    gametime = now - startTime;
    mBornOnce_ = WaveSize(gametime, n);
    _spawnTime = now + BornGapTime;
    // Assigned, not added: soldiers still owed by the previous wave are dropped.
    curneedCreate = mBornOnce_;
}

NPCUnit* RoleSpawner::CreateNeutral(std::uint32_t npcId, const glm::vec3& position) {
    NPCUnit* unit = UnitManager::Instance().AddNpc(npcId, RoleParent());
    if (!unit) return nullptr;
    if (wh::Transform* parent = RoleParent()) unit->GetTransform().SetParent(parent, true);
    unit->UnitCamp = EUnitCamp::Neutral;
    // The unit is placed before its agent is enabled and Born runs, so both start from the final
    // position.
    unit->GetTransform().SetPosition(position);
    unit->EnableNavMeshAgent();
    unit->Born();
    _allRoles.emplace_back(unit);
    return unit;
}

void RoleSpawner::CreateFreedomRole() {
    if (AllSoldierID.empty()) return;
    const std::uint32_t type = RandomNpcType();
    const FogofwarSystem& zone = FogofwarSystem::Instance();
    const float r = zone.mRadius();
    // A uniform point of the unit disc, by rejection (a fixed number of draws per try).
    wh::Random& random = BattleRandom::Sim();
    float x = 0, z = 0;
    for (int tries = 0; tries < 64; ++tries) {
        x = random.Range(-1.0f, 1.0f);
        z = random.Range(-1.0f, 1.0f);
        if (x * x + z * z <= 1.0f) break;
    }
    const glm::vec3 c = zone.CenterPoint;
    // Offsets are whole units rounded down: x = -0.25 with radius 50 gives -12.5, then -13. The
    // point may lie off the mesh, hence the snap that follows.
    glm::vec3 p{c.x + std::floor(x * r), c.y, c.z + std::floor(z * r)};
    p = wh::NavSystem::NearestPointOr(p, NavSearchRange);
    if (NPCUnit* unit = CreateNeutral(type, p)) _freedomRoles.emplace_back(unit);
}

// ---- absorption and search ------------------------------------------------------

void RoleSpawner::AllocationRoleToGroup() {
    if (_freedomRoles.empty()) return;
    // The armies' circles as the step began, in creation order; a circle
    // that grows by a join counts from the next step on.
    Circles_.clear();
    for (PlayerGroup* g : Groups())
        if (g && !g->IsDie()) Circles_.push_back({g, g->GroupTrans().Position(), g->circleRadius() * g->circleRadius()});
    bool joinedLocal = false;
    // Walking backwards keeps the indices still to be visited valid when an entry is erased.
    for (std::size_t i = _freedomRoles.size(); i-- > 0;) {
        auto* soldier = static_cast<NPCUnit*>(_freedomRoles[i].Get());
        if (!soldier) continue;
        if (soldier->selfGroup) continue;
        const glm::vec3 at = soldier->GetTransform().Position();
        for (const Circle& c : Circles_) {
            if (c.Group->IsDie()) continue;
            const glm::vec3 d = c.Centre - at;
            // The edge counts as inside: radius 5 against an offset of (3, 0, 4) compares 25 with
            // 25, and the soldier joins. Height is part of the distance.
            if (glm::dot(d, d) > c.RadiusSq) continue;
            if (c.Group->IsLocalPlayer()) joinedLocal = true;
            c.Group->AddSoldier(*soldier, soldier->NPCID());
            _freedomRoles.erase(_freedomRoles.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    // One vibration for the whole step, however many soldiers the local player's army gained.
    if (joinedLocal)
        if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->StartVibrator();
}

NPCUnit* RoleSpawner::SearchNearSoldier(PlayerGroup& group, float minrange) const {
    if (!_openRoleSpawner) return nullptr;
    // The zone the armies answer to (the match's safe zone once it started).
    const ArenaZoneQuery& zone = ArenaZoneQuery::Current();
    const glm::vec3 at = group.GroupTrans().Position();
    NPCUnit* best = nullptr;
    float bestSq = NearSearchLimitSq;
    for (std::size_t i = _freedomRoles.size(); i-- > 0;) {
        auto* soldier = static_cast<NPCUnit*>(_freedomRoles[i].Get());
        if (!soldier || soldier->selfGroup) continue;
        const glm::vec3 p = soldier->GetTransform().Position();
        if (zone.IsOutsideTheCircle(p)) continue;
        const glm::vec3 d = p - at;
        const float dSq = glm::dot(d, d);
        // A soldier this close ends the scan: with minrange 10 one at distance 9 is returned at
        // once, though an older one may stand at 2. Otherwise the nearest within 1000 units wins,
        // and a tie goes to the older entry.
        if (dSq < minrange * minrange) return soldier;
        if (dSq <= bestSq) {
            bestSq = dSq;
            best = soldier;
        }
    }
    return best;
}

// ---- soldiers made inside an army -----------------------------------------------

float RoleSpawner::RewardCoordinate(float coordinate, float offset, float half) {
    // With half 50, 49.5 + 1 gives 50.5, so the army's own 49.5 is kept; 48 + 1 gives 49.
    const float moved = coordinate + offset;
    return std::fabs(moved) >= half ? coordinate : moved;
}

glm::vec3 RoleSpawner::RewardPoint(const PlayerGroup& group) const {
    const glm::vec3 at = const_cast<PlayerGroup&>(group).GroupTrans().Position();
    const float half = FogofwarSystem::Instance().mRadius();
    wh::Random& random = BattleRandom::Sim();
    auto axis = [&](float coordinate) {
        // One draw picks the direction and only the negative one takes a second draw for its
        // distance, so an axis uses one or two draws. The x axis is drawn before z.
        const float offset = random.Range(0, 2) == 0
                                 ? 1.0f
                                 : -float(random.Range(GlobalConst::RANDOME_SOLIDER_RADIUS_MIN,
                                                       GlobalConst::RANDOME_SOLIDER_RADIUS_MAX));
        return RewardCoordinate(coordinate, offset, half);
    };
    const float x = axis(at.x);
    const float z = axis(at.z);
    return {x, at.y, z};
}

void RoleSpawner::CreateSoldierForGroup(int count, PlayerGroup& group) {
    if (count < 1) return;
    // Drawn once before the loop, so the whole reward shares one point and the point's draws come
    // before those of the kinds.
    const glm::vec3 point = RewardPoint(group);
    for (int i = 0; i < count; ++i) {
        if (AllSoldierID.empty()) return;
        const std::uint32_t type = RandomNpcType();
        NPCUnit* unit = CreateNeutral(type, wh::NavSystem::NearestPointOr(point, NavSearchRange));
        if (!unit) continue;
        // A level-1 record of the reward's own: the army's record (and the
        // design row it may share a map with) gains no entry from a reward.
        const wh::GroupNPCData levelOne(0, 1);
        group.AddSoldier(*unit, levelOne);
    }
}

PlayerGroup* RoleSpawner::GroupOn(wh::Transform* target) {
    if (!target) return nullptr;
    PlayerGroup* group = target->GetObject().GetComponent<PlayerGroup>();
    // A skill aimed at one of the army's units means the unit's army.
    if (!group)
        if (const auto* unit = target->GetObject().GetComponent<NPCUnit>()) group = unit->selfGroup.Get();
    return group && !group->IsDie() ? group : nullptr;
}

void RoleSpawner::CreateSoldierForGroupIdx(int count, wh::Transform* target) {
    if (PlayerGroup* group = GroupOn(target)) CreateSoldierForGroup(count, *group);
}

NPCUnit* RoleSpawner::CreateSoldierForType(std::uint32_t npcId, int level, wh::Transform* target, int side) {
    if (!target) return nullptr;
    PlayerGroup* army = nullptr;
    for (PlayerGroup* g : Groups()) {
        if (!g || g->IsDie() || g->mGroupLayer != side) continue;
        if (g->embattleIdx == 0) {
            army = g;
            break;
        }
        army = g; // the last living one, unless one stands at index 0
    }
    if (!army) {
        wh::Log::Info("目标已经死了");
        return nullptr;
    }
    NPCUnit* unit = CreateNeutral(npcId, army->GroupTrans().Position());
    if (!unit) return nullptr;
    const wh::GroupNPCData record(npcId, level);
    army->AddSoldier(*unit, record);
    return unit;
}

void RoleSpawner::CreateGuideFreedom(int count, PlayerGroup* group, const glm::vec3& position) {
    if (count < 1 || AllSoldierID.empty()) return;
    const int columns = std::max(1, int(std::ceil(std::sqrt(float(count)))));
    const std::uint32_t type = RandomNpcType();
    for (int i = 0; i < count; ++i) {
        // A near-square block: 10 soldiers give 4 columns in rows of 4, 4 and 2, spaced 1.5 apart
        // and running towards -z. The integer division yields the row, so i = 5 stands at column
        // 1, row 1, an offset of (1.5, 0, -1.5).
        const glm::vec3 p = position + glm::vec3(float(i % columns), 0, -float(i / columns)) * 1.5f;
        NPCUnit* unit = CreateNeutral(type, wh::NavSystem::NearestPointOr(p, NavSearchRange));
        if (!unit) continue;
        if (group)
            group->AddSoldier(*unit, unit->NPCID());
        else
            _freedomRoles.emplace_back(unit);
    }
}

} // namespace game
