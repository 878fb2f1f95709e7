/*
 * Runs one side of the menu battle: it lays out a block of slots, puts a chief and randomly drawn
 * soldiers on them, and switches them between standing, fighting and walking back. Units that die
 * are only deactivated and stay in the group's lists, so the next Init brings the same ones back
 * on their slots. A new draw happens only once no soldier is left, for instance after
 * DestroySoldiers. A separate list holds the units now in play, and Dead works from that list.
 */
#include "game/battle/WarExerciseGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/WarExerciseSystem.h"
#include "game/battle/WarExerciseUnit.h"

namespace game {

namespace {
const glm::quat Identity(1.0f, 0.0f, 0.0f, 0.0f);
} // namespace

// Slots fill row by row from the front left, going back along negative z. With 4 columns, slot 5
// is column 1 of row 1, so it lies at start + (1, 0, -1) * s.
glm::vec3 WarExerciseGroup::Layout::Slot(int i, float s) const {
    return start + glm::vec3(float(i % columns), 0.0f, -float(i / columns)) * s;
}

// Builds a near-square block centred on the group, with the chief one step ahead of the front row.
// For n = 13 there are 4 columns and 3 rows, start is (-1.5, 0, 1) * s and the chief stands at z =
// 2 * s.
WarExerciseGroup::Layout WarExerciseGroup::ComputeLayout(int n, float s) {
    Layout l;
    // The guard keeps n = 0 from taking the root of a negative number, and the minimum of 1 keeps
    // the division below valid.
    l.columns = n < 2 ? 1 : std::max(1, int(std::ceil(std::sqrt(float(n - 1)))));
    l.rows = int(std::ceil(float(n - 1) / float(l.columns)));
    float x0 = -float(l.columns / 2);
    // An even number of columns has no middle one, so the block shifts by half a step to stay
    // centred: 4 columns run from -1.5 to 1.5 instead of from -2 to 1. The rows are treated the
    // same way.
    if (l.columns % 2 == 0) x0 += 0.5f;
    float z0 = float(l.rows / 2);
    if (l.rows % 2 == 0) z0 -= 0.5f;
    l.start = glm::vec3(x0, 0.0f, z0) * s;
    l.chief = glm::vec3(0.0f, 0.0f, l.start.z + s);
    return l;
}

WarExerciseUnit* WarExerciseGroup::Generals() const {
    return _generalsUnit.Get();
}

// The order matters: the slots must exist before they are laid out, and the group must stand at
// its place before units spawn, because they take the slots' world positions. Null data leaves the
// group as it was.
void WarExerciseGroup::Init(const glm::vec3& position, const WarExerciseGroupData* data) {
    if (!data) return;
    _wxData = *data;
    PreCreateSoldierPos();
    GetTransform().SetPosition(position);
    ResetSoldierPos();
    DoSpawnGenerals();
    DoSpawnWEPlayer();
}

void WarExerciseGroup::PreCreateSoldierPos() {
    // The chief's flag doubles as the sign that the slots exist, so a repeated Init creates no
    // second set.
    if (_soldierFlag) return;
    wh::World& world = GetObject().GetWorld();
    _soldierFlag = &world.CreateObject("soldierFlag", &GetTransform()).GetTransform();
    for (int i = 0; i < InitialSlots; ++i)
        _soldiersPos.push_back(&world.CreateObject(std::to_string(i), &GetTransform()).GetTransform());
}

void WarExerciseGroup::ResetSoldierPos() {
    const Layout l = ComputeLayout(_roleCount, Rolesize);
    startPos = l.start;
    _soldierFlag->SetLocalPosition(l.chief);
    wh::World& world = GetObject().GetWorld();
    // Slots are only ever added, and the names continue the numbering. Spare slots are laid out
    // too, further back in the block.
    while (int(_soldiersPos.size()) < _roleCount)
        _soldiersPos.push_back(
            &world.CreateObject(std::to_string(_soldiersPos.size()), &GetTransform()).GetTransform());
    for (std::size_t i = 0; i < _soldiersPos.size(); ++i) _soldiersPos[i]->SetLocalPosition(l.Slot(int(i), Rolesize));
}

// The unit is placed before its navigation agent is enabled, so the agent starts from the slot.
// Level and skills are set before Born and Activate.
void WarExerciseGroup::SetUpUnit(WarExerciseUnit& unit, wh::Transform& slot, int camp,
                                 const WarExerciseSoldierData& kind) {
    unit.GetTransform().SetPosition(slot.Position());
    unit.GetTransform().SetRotation(Identity);
    unit.warExerciseGroup = wh::Ref<WarExerciseGroup>(this);
    unit.UnitCamp = EUnitCamp(camp);
    unit.Init(kind.soldierLV, kind.skills);
    unit.EnableNavMeshAgent();
    unit.Born();
    unit.Activate();
    unit.SetCanHit(CanHurt);
    _activateUnits.emplace_back(&unit);
}

void WarExerciseGroup::DoSpawnGenerals() {
    WarExerciseUnit* chief = _generalsUnit.Get();
    if (!chief) {
        WarExerciseSystem* system = WarExerciseSystem::Existing();
        // Without a system or a model the group carries on without a chief; the other methods
        // check for that.
        chief = system ? system->CreateNPC(_wxData.GeneralsData.soldierID, &GetTransform()) : nullptr;
        _generalsUnit = wh::Ref<WarExerciseUnit>(chief);
        if (!chief) return;
    } else {
        // RecycleUnit switched the object off when the chief died, so it has to be active again
        // before it is set up.
        chief->GetObject().SetActive(true);
    }
    SetUpUnit(*chief, *_soldierFlag, int(EUnitCamp::Player), _wxData.GeneralsData);
}

void WarExerciseGroup::DoSpawnWEPlayer() {
    // Destroyed units drop out and the rest close up in order. If 5 of 12 remain, they take slots
    // 0 to 4 and nobody is drawn to fill the gaps.
    std::erase_if(_soldierUnits, [](const wh::Ref<WarExerciseUnit>& u) { return u.IsNull(); });
    if (_soldierUnits.empty()) {
        // CreateNewPlayer: twelve draws with repetition from the army's kinds.
        if (_wxData.Soldiers.empty()) return;
        WarExerciseSystem* system = WarExerciseSystem::Existing();
        if (!system) return;
        std::vector<const WarExerciseSoldierData*> kinds;
        for (int i = 0; i < _roleCount; ++i) {
            // The result is used as an index, so the upper end has to be exclusive: 3 kinds give
            // 0, 1 or 2.
            const int k = BattleRandom::Cosmetic().Range(0, int(_wxData.Soldiers.size()));
            const WarExerciseSoldierData& kind = _wxData.Soldiers[std::size_t(k)];
            WarExerciseUnit* unit = system->CreateNPC(kind.soldierID, &GetTransform());
            // A kind that cannot be created is skipped without a gap, so the group is just
            // smaller.
            if (!unit) continue;
            unit->warExerciseGroup = wh::Ref<WarExerciseGroup>(this);
            unit->UnitCamp = EUnitCamp::NPC;
            unit->Init(kind.soldierLV, kind.skills);
            unit->SetCanHit(CanHurt);
            _soldierUnits.emplace_back(unit);
            _activateUnits.emplace_back(unit);
        }
        // Sorting needs the level data, so it comes after Init, and it decides the slots, so it
        // comes before placing. That is why this branch does not use SetUpUnit.
        SoldierSort();
        for (std::size_t i = 0; i < _soldierUnits.size(); ++i) {
            WarExerciseUnit* unit = _soldierUnits[i].Get();
            unit->GetTransform().SetPosition(_soldiersPos[i]->Position());
            unit->GetTransform().SetRotation(Identity);
            unit->EnableNavMeshAgent();
            unit->Born();
            unit->Activate();
        }
        return;
    }
    // ResumePlayer: the same units in their sorted order, no new draw.
    for (std::size_t i = 0; i < _soldierUnits.size(); ++i) {
        WarExerciseUnit* unit = _soldierUnits[i].Get();
        unit->GetObject().SetActive(true);
        SetUpUnit(*unit, *_soldiersPos[i], int(EUnitCamp::NPC), GetSoldierDataByID(unit->NPCID()));
    }
}

// Short reach goes to the front: reaches 5, 1, 3, 1 become 1, 1, 3, 5, and slot 0 is in the front
// row. A unit without level data counts as reach 0 and stands in front as well.
void WarExerciseGroup::SoldierSort() {
    auto reach = [](const wh::Ref<WarExerciseUnit>& u) {
        const WarExerciseUnit* unit = u.Get();
        return unit && unit->mNPCLevelData ? unit->mNPCLevelData->AttackDistance : 0.0f;
    };
    // Stable: equal reaches keep their draw order, so a seed lays out the same block.
    std::stable_sort(_soldierUnits.begin(), _soldierUnits.end(),
                     [&](const auto& a, const auto& b) { return reach(a) < reach(b); });
}

void WarExerciseGroup::GoFight(bool fight) {
    const EBattleState state = fight ? EBattleState::CanFight : EBattleState::None;
    if (WarExerciseUnit* chief = _generalsUnit.Get()) chief->ChangeBattleState(state);
    for (const auto& s : _soldierUnits)
        if (WarExerciseUnit* unit = s.Get()) unit->ChangeBattleState(state);
}

void WarExerciseGroup::UpdateSoldierPos() {
    // SetTargetPos without a distance uses FormationStopDistance, so a unit counts as back in
    // place within 0.1 of its slot.
    if (WarExerciseUnit* chief = _generalsUnit.Get(); chief && chief->Character && _soldierFlag)
        chief->Character->SetTargetPos(_soldierFlag->Position(), Identity);
    for (std::size_t i = 0; i < _soldierUnits.size() && i < _soldiersPos.size(); ++i)
        if (WarExerciseUnit* unit = _soldierUnits[i].Get(); unit && unit->Character)
            unit->Character->SetTargetPos(_soldiersPos[i]->Position(), Identity);
}

// Only Born, Fight and Back act on the units; other states are just recorded. For Back, fighting
// is switched off before the slots are given as targets, so the walk home is the last order.
void WarExerciseGroup::ChangeState(EWarExerciseGroupState state) {
    _state = state;
    switch (state) {
    case EWarExerciseGroupState::Born:
        GoFight(false);
        break;
    case EWarExerciseGroupState::Fight:
        GoFight(true);
        break;
    case EWarExerciseGroupState::Back:
        GoFight(false);
        UpdateSoldierPos();
        break;
    default:
        break;
    }
}

void WarExerciseGroup::Dead() {
    // A death that plays out at once recycles its unit from this list: walk a copy.
    const std::vector<UnitHandle> units = _activateUnits;
    // Runs from the last activated to the first, so after a normal Init the chief, who was listed
    // first, dies last. The cast holds because only WarExerciseUnits are ever added to this list.
    for (auto it = units.rbegin(); it != units.rend(); ++it)
        if (auto* unit = static_cast<WarExerciseUnit*>(it->Get())) unit->Dead();
    _activateUnits.clear();
}

// The unit leaves the active list but stays in _generalsUnit or _soldierUnits, and that is what
// lets the next spawn reuse it.
void WarExerciseGroup::RecycleUnit(WarExerciseUnit& unit) {
    std::erase_if(_activateUnits, [&](const UnitHandle& h) { return h.Get() == &unit || !h.Get(); });
    unit.GetObject().SetActive(false);
}

void WarExerciseGroup::DestroySoldiers() {
    WarExerciseSystem* system = WarExerciseSystem::Existing();
    for (auto it = _soldierUnits.rbegin(); it != _soldierUnits.rend(); ++it) {
        WarExerciseUnit* unit = it->Get();
        if (!unit) continue;
        // Taken off the active list before it is destroyed, so a later Dead does not reach it.
        std::erase_if(_activateUnits, [&](const UnitHandle& h) { return h.Get() == unit; });
        if (system) system->DestroyNPC(*unit);
    }
    _soldierUnits.clear();
}

void WarExerciseGroup::DestroyGenerals() {
    WarExerciseUnit* chief = _generalsUnit.Get();
    // Cleared before the chief is destroyed, so Generals() already returns null while that
    // happens.
    _generalsUnit.Reset();
    if (!chief) return;
    std::erase_if(_activateUnits, [&](const UnitHandle& h) { return h.Get() == chief; });
    if (WarExerciseSystem* system = WarExerciseSystem::Existing()) system->DestroyNPC(*chief);
}

// When a kind is listed twice the first entry wins. An id the army does not contain gives level 0
// and no skills, which can happen when Init brought new data while the old soldiers were kept.
WarExerciseSoldierData WarExerciseGroup::GetSoldierDataByID(std::uint32_t id) const {
    for (const WarExerciseSoldierData& kind : _wxData.Soldiers)
        if (kind.soldierID == id) return kind;
    return {};
}

} // namespace game
