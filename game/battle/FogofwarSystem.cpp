/*
 * Runs the arena zone as a small clock-driven machine. Start finds the scene marker, sets the
 * schedule and installs the object as the current ArenaZoneQuery; each OnFixedUpdate then moves
 * the radius, deals damage, warns and begins the next shrink, in that order. The radius is the
 * source for both corner squares and for the material, so a change to it must be followed by
 * UpdateCorners and SetMaterialFloat. Clear undoes the installation and drops the scene
 * references, after which Start must run again.
 */
#include "game/battle/FogofwarSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/UnitManager.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"

namespace game {

using wh::GlobalConst;

void FogofwarSystem::FindMarker() {
    wh::World* world = wh::World::TryCurrent();
    if (!world) return;
    wh::SceneObject* marker = nullptr;
    for (wh::SceneObject* o : world->FindObjectsWithTag(GlobalConst::FOG_TAG)) {
        marker = o;
        break;
    }
    // Without a marker _material stays unset, which is how Start learns that this scene has no
    // zone.
    if (!marker) return;
    auto* renderer = marker->GetComponent<wh::MeshRenderer>();
    if (!renderer) {
        wh::Log::Error("meshRenderer == null");
        return;
    }
    CenterTrans = wh::Ref<wh::Transform>(&marker->GetTransform());
    // The centre is read once here, so moving the marker later does not move the zone.
    CenterPoint = marker->GetTransform().Position();
    _material = renderer->SharedMaterial();
}

void FogofwarSystem::Start() {
    FindMarker();
    if (!_material) return;
    _radius = GlobalConst::INIT_MAX_RADIUS;
    _poisonOnceReduceValue = GlobalConst::INIT_MAX_RADIUS * GlobalConst::POISON_ONCE_REDUCE_SCALE;
    _startTime = wh::Time::GameTime() + GlobalConst::POISON_START_REDUCE_TIME;
    // Derived from the shrink time, so the warning keeps its lead whenever the match starts.
    _tipsTime = _startTime - TipsAhead;
    SetMaterialFloat("_Radius", _radius);
    SetMaterialFloat("_Width", GlobalConst::INIT_MIN__WIDTH);
    UpdateCorners();
    _pause = false;
    _beginReduce = false;
    _start = true;
    ArenaZoneQuery::Install(this);
}

FogofwarSystem::~FogofwarSystem() {
    // Uninstalls only itself: another zone query may have been installed since, and that one must
    // stay. Clear makes the same test.
    if (&ArenaZoneQuery::Current() == this) ArenaZoneQuery::Install(nullptr);
}

// Leaves _pause as it is; Start resets it.
void FogofwarSystem::Clear() {
    _radius = GlobalConst::INIT_MAX_RADIUS;
    _poisonOnceReduceValue = GlobalConst::INIT_MAX_RADIUS * GlobalConst::POISON_ONCE_REDUCE_SCALE;
    _startTime = wh::Time::GameTime() + GlobalConst::POISON_START_REDUCE_TIME;
    _tipsTime = _startTime - TipsAhead;
    _start = false;
    _beginReduce = false;
    // The next match's first damage tick comes on its first tick, as in the
    // first match of the run: nothing of this match's clock carries over.
    _executeTime = 0;
    // The marker and its material belong to the scene being unloaded; the
    // next match finds its own.
    _material.reset();
    CenterTrans.Reset();
    if (&ArenaZoneQuery::Current() == this) ArenaZoneQuery::Install(nullptr);
}

void FogofwarSystem::SetMaterialFloat(const char* name, float value) {
    if (_material) _material->SetFloat(name, value);
}

void FogofwarSystem::UpdateCorners() {
    const glm::vec3 c = CenterPoint;
    const float r = _radius;
    LeftBottom = {c.x - r, c.y, c.z - r};
    RightTop = {c.x + r, c.y, c.z + r};
    // The inner square uses a smaller half-size, so an army can react before it is really outside.
    // At radius 90 with a safety distance of 10 it reaches 80 from the centre.
    const float t = r - GlobalConst::FOG_SAFETYDISTANCE;
    LeftBottom_Tip = {c.x - t, c.y, c.z - t};
    RightTop_Tip = {c.x + t, c.y, c.z + t};
}

namespace {
// The strict comparisons put a point exactly on the border inside; height plays no part.
bool Outside(const glm::vec3& p, const glm::vec3& lb, const glm::vec3& rt) {
    return p.x < lb.x || p.x > rt.x || p.z < lb.z || p.z > rt.z;
}
} // namespace

bool FogofwarSystem::IsOutsideTheCircle(const glm::vec3& position) const {
    return Outside(position, LeftBottom, RightTop);
}

bool FogofwarSystem::IsOutsideTipCircle(const glm::vec3& position) const {
    return Outside(position, LeftBottom_Tip, RightTop_Tip);
}

void FogofwarSystem::OnFixedUpdate() {
    if (_pause || !_start) return;
    const float now = wh::Time::GameTime();
    if (_beginReduce) {
        _startReduceTime += wh::Time::DeltaTime();
        const float t = std::min(1.0f, _startReduceTime / GlobalConst::POISON_REDUCE_TIME);
        // Computed from the radius at the start of the shrink, not from the last tick, so uneven
        // frames add up no error. Halfway through the first shrink this gives 90 - 0.5 * 18 = 81.
        _radius = _currentRadius - t * _poisonOnceReduceValue;
        SetMaterialFloat("_Radius", _radius);
        UpdateCorners();
        if (t * _poisonOnceReduceValue >= _poisonOnceReduceValue) _beginReduce = false;
    }
    // Comes after the radius step, so damage is tested against the square as it stands this tick.
    if (now > _executeTime) DamageTick();
    if (now > _tipsTime) {
        // Warn only of a shrink that will come: after the last one (the zone
        // at or below its minimum) the line would announce nothing.
        if (_radius > GlobalConst::INIT_MIN_RADIUS)
            MessageCenter::Instance().SendNotification(MessageID::UI_TIPS_GAMEMSG,
                                                       wh::Args{CommonFunction::GetConstString(WarningTextId), true});
        _tipsTime += GlobalConst::POISON_REDUCE_GAP_TIME;
    }
    // The minimum is tested only when a shrink begins, and a shrink runs its full step. From 90
    // the zone goes to 72, 54 and 36; 36 is still above 30, so one more brings it to 18, and then
    // it stops.
    if (now >= _startTime && _radius > GlobalConst::INIT_MIN_RADIUS) {
        _startTime = now + GlobalConst::POISON_REDUCE_GAP_TIME;
        // Freezes the base that the interpolation above subtracts from; the radius itself first
        // moves on the next tick.
        _currentRadius = _radius;
        _startReduceTime = 0;
        _beginReduce = true;
    }
}

void FogofwarSystem::DamageTick() {
    // A hit may kill, and a kill may create reward soldiers: walk a copy of
    // the registry as it was when the tick began.
    const std::vector<UnitHandle> units = UnitManager::Instance().mUnits();
    for (const UnitHandle& h : units) {
        auto* unit = dynamic_cast<NPCUnit*>(h.Get());
        // Handles are resolved one by one because an earlier hit in this walk may have killed or
        // removed a later unit.
        if (!unit || unit->UnitCamp == EUnitCamp::Neutral || unit->IsDead()) continue;
        if (!IsOutsideTheCircle(unit->GetTransform().Position())) continue;
        // The cast drops the fraction: a tenth of 105 HP is 10.
        const int damage = int(GlobalConst::POISON_DAMAGE_SCALE * float(unit->BattleData->MaxHP()));
        unit->Damage(damage, GlobalConst::LAYER_FOG, nullptr, nullptr);
    }
    _executeTime = wh::Time::GameTime() + GlobalConst::POISON_DAMAGE_GAP_TIME;
}

} // namespace game
