// UnitManager: creating, registering, recycling and clearing units.
#include "game/battle/UnitManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitAIControler.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/SoundManager.h"
#include "game/framework/GamePools.h"
#include "game/framework/PoolMember.h"

namespace game {

namespace {
/// The model's unit AI fights for the new unit, switched on.
void BindAI(NPCUnit& unit) {
    UnitAIControler* ai = unit.GetObject().GetComponent<UnitAIControler>();
    unit.SetAIControler(ai);
    if (ai) ai->SetmEnable(true);
}
} // namespace

PlayerUnit* UnitManager::LocalPlayer() const {
    return static_cast<PlayerUnit*>(_localPlayerUnit.Get());
}

// Defined in this source file, so it can be used only here, for PlayerUnit and NPCUnit. The unit
// comes back with a fresh life but not yet listed: the caller fills in its data, binds its AI and
// adds it to the registry.
template <class T> T* UnitManager::Create(const std::string& model, wh::Transform* parent) {
    const std::string path = "Role/" + model;
    wh::SceneObject* object = CommonFunction::CreateSoldier(path, parent);
    if (!object) {
        wh::Log::Error(path + ": unit model missing; the unit is not created");
        return nullptr;
    }
    T* unit = object->GetComponent<T>();
    if (!unit) {
        wh::Log::Error(path + ": the model has no unit component of the kind asked for");
        // The object already exists at this point and must not be left in the scene. One with a
        // PoolMember goes back to its pool; any other is destroyed.
        if (GamePools* pools = GamePools::Instance(); pools && object->GetComponent<PoolMember>())
            pools->Despawn(*object);
        else
            object->GetWorld().Destroy(*object);
        return nullptr;
    }
    unit->NewLife();
    ++Created_;
    return unit;
}

PlayerUnit* UnitManager::AddPlayer(bool isLocal, const wh::NPCData& row, wh::Transform* parent) {
    PlayerUnit* unit = Create<PlayerUnit>(row.Model, parent);
    if (!unit) return nullptr;
    // The handle is taken after Create has started the new life; one taken earlier would read as
    // none.
    if (isLocal) _localPlayerUnit = UnitHandle(unit);
    unit->InitNPCData(row);
    BindAI(*unit);
    _units.emplace_back(unit);
    unit->UnitCamp = EUnitCamp::Player;
    unit->ModelSize = unit->GetTransform().LocalScale();
    return unit;
}

NPCUnit* UnitManager::AddNpc(std::uint32_t npcId, wh::Transform* parent) {
    const wh::NPCData* row = CommonFunction::GetNPCData(npcId);
    if (!row) {
        wh::Log::Error("unit kind missing: " + std::to_string(npcId));
        return nullptr;
    }
    NPCUnit* unit = Create<NPCUnit>(row->Model, parent);
    if (!unit) return nullptr;
    unit->InitNPCData(*row);
    BindAI(*unit);
    _units.emplace_back(unit);
    unit->UnitCamp = EUnitCamp::NPC;
    unit->ModelSize = unit->GetTransform().LocalScale();
    return unit;
}

// Listing the same unit twice is a no-op. A second entry would let one area hit hurt the unit
// twice.
void UnitManager::Register(Unit& unit) {
    for (const UnitHandle& h : _units)
        if (h.Get() == &unit) return;
    _units.emplace_back(&unit);
}

void UnitManager::RecycleUnit(Unit& unit) {
    // Entries whose unit is already gone are swept out in the same pass, so they do not pile up in
    // the registry.
    std::erase_if(_units, [&](const UnitHandle& h) { return h.Get() == &unit || !h.Get(); });
    // Must run before NewLife: afterwards the handle no longer resolves to this unit and the
    // comparison would fail.
    if (_localPlayerUnit.Get() == &unit) _localPlayerUnit.Reset();
    // Handles to this life read as none from now on, also before the model is reused.
    unit.NewLife();
    wh::SceneObject& object = unit.GetObject();
    if (GamePools* pools = GamePools::Instance(); pools && object.GetComponent<PoolMember>())
        pools->Despawn(object);
    else
        object.GetWorld().Destroy(object);
}

void UnitManager::ClearAllUnit() {
    // The list is moved out first, so a change to the registry while objects are being returned
    // cannot disturb this loop.
    const std::vector<UnitHandle> units = std::move(_units);
    _units.clear();
    for (const UnitHandle& h : units) {
        Unit* unit = h.Get();
        if (!unit) continue;
        unit->NewLife();
        wh::SceneObject& object = unit->GetObject();
        if (GamePools* pools = GamePools::Instance(); pools && object.GetComponent<PoolMember>())
            pools->Despawn(object);
        else
            object.GetWorld().Destroy(object);
    }
    _localPlayerUnit.Reset();
    // Emptied last, once the units above have been handed back to the pools.
    if (GamePools* pools = GamePools::Instance()) pools->ClearAll();
}

Unit* UnitManager::FindClosestAngleEnemy(Unit& unit) const {
    constexpr float Pi = 3.14159265f;
    const PlayerGroup* group = unit.selfGroup.Get();
    const PlayerGroup* target = group ? group->GroupTarget() : nullptr;
    // The unit itself stands for "nobody found", so callers get a non-null result and have to
    // compare it with the unit they passed in.
    if (!group || !target) return &unit;
    Unit* best = nullptr;
    float bestDiff = 0;
    const float yaw = unit.Orientation();
    for (const UnitHandle& h : target->Units()) {
        Unit* u = h.Get();
        if (!u || u->IsDead() || u->UnitCamp == EUnitCamp::Neutral) continue;
        // Headings near 0 and near 2 pi are close: compare the shorter way round.
        float diff = std::fabs(u->Orientation() - yaw);
        // Example: yaws of 0.1 and 6.2 differ by 6.1 directly, but by about 0.18 the short way
        // round. This relies on yaws that lie less than a full turn apart.
        if (diff > Pi) diff = 2.0f * Pi - diff;
        if (!best || diff < bestDiff) {
            best = u;
            bestDiff = diff;
        }
    }
    return best ? best : &unit;
}

// The caller raises SnapshotDepth_ after taking the buffer and lowers it when done. An outer walk
// holds buffer 0 while a nested one fills buffer 1.
std::vector<UnitHandle>& UnitManager::Snapshot() {
    // Growing a deque at its end leaves references to its elements valid, so the outer walk's
    // buffer survives this resize. A vector could move it.
    if (int(Snapshots_.size()) <= SnapshotDepth_) Snapshots_.resize(std::size_t(SnapshotDepth_) + 1);
    std::vector<UnitHandle>& buffer = Snapshots_[std::size_t(SnapshotDepth_)];
    buffer.assign(_units.begin(), _units.end());
    return buffer;
}

void UnitManager::PlaySound(const std::string& name) {
    if (SoundSink_) {
        SoundSink_(name);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(name, 1.0f, 1.0f);
}

} // namespace game
