/*
 * Keeps the two armies' data, spawns both sides and steps the bout cycle. Initialize finds the
 * spawn points and builds the armies but leaves everything hidden; Pause then switches between
 * Resume, which spawns and starts a fight, and ExitWe, which kills and hides. While shown, Update
 * drives ChooseAction, a timed state machine that ends each bout and calls ReBorn for the next
 * opponent. The sides are built from LocalData and enemyData, so units made from a replaced record
 * are destroyed before the next spawn.
 */
#include "game/battle/WarExerciseSystem.h"

#include <cmath>
#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/GroupColor.h"
#include "game/battle/SkillUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/WarExerciseGroup.h"
#include "game/battle/WarExerciseUnit.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"

namespace game {

namespace {

// Copies an army row into the form the sides spawn from. A row without a skill table gives a kind
// with no skills.
WarExerciseSoldierData KindOf(const wh::GroupNPCData& row) {
    WarExerciseSoldierData kind;
    kind.soldierID = row.NPCID;
    kind.soldierLV = row.NPCLevel;
    if (row.SkillLevel)
        for (const auto& [id, level] : *row.SkillLevel) kind.skills.Set(id, level);
    return kind;
}

} // namespace

WarExerciseSystem* MenuBattleOf(const Unit* unit) {
    return unit && unit->InMenuBattle() ? WarExerciseSystem::Existing() : nullptr;
}

// Fields missing from the scene keep their present values, so the defaults in the class stand.
void WarExerciseSystem::LoadFields(wh::FieldReader& f) {
    Rolesize = f.Float("Rolesize", Rolesize);
    if (f.Has("mSceneObj")) mSceneObj = wh::Ref<wh::SceneObject>(f.ObjectRef("mSceneObj"));
    if (f.Has("OtherData")) {
        // A list in the scene replaces the old one whole. It is cleared before its type is
        // checked, so a value that is not a list leaves no armies, and UpdateEnemyData then falls
        // back to the player's own.
        OtherData.clear();
        const auto& list = f.Fields()["OtherData"];
        if (!list.is_array()) {
            f.Error("field 'OtherData' is not a list");
            return;
        }
        for (const auto& entry : list) {
            WarExerciseNPCData army;
            // The chief is required, so an entry without an unsigned GeneralsID is reported and
            // skipped while the rest still load. SoldiersID is optional, and its items that are
            // not unsigned numbers are dropped without a message.
            if (!entry.is_object() || !entry.contains("GeneralsID") || !entry["GeneralsID"].is_number_unsigned()) {
                f.Error("an 'OtherData' entry needs a GeneralsID");
                continue;
            }
            army.GeneralsID = entry["GeneralsID"].get<std::uint32_t>();
            if (entry.contains("SoldiersID") && entry["SoldiersID"].is_array())
                for (const auto& id : entry["SoldiersID"])
                    if (id.is_number_unsigned()) army.SoldiersID.push_back(id.get<std::uint32_t>());
            OtherData.push_back(std::move(army));
        }
    }
}

int WarExerciseSystem::EnemyColorIndex(int draw, int playerIndex, int paletteSize) {
    // With five colours and the player on 2, a draw of 2 becomes 3; with the player on 4, a draw
    // of 4 wraps to 0. Other draws pass unchanged. A palette of one colour has no other to move to
    // and gives 0 again.
    if (draw != playerIndex) return draw;
    return draw + 1 >= paletteSize ? 0 : draw + 1;
}

WarExerciseGroup* WarExerciseSystem::LocalGroup() const {
    return _localGroup.Get();
}
WarExerciseGroup* WarExerciseSystem::EnemyGroup() const {
    return _enemyGroup.Get();
}

WarExerciseGroup* WarExerciseSystem::GetTargetGroup(const WarExerciseGroup* side) const {
    // Anything but the player's side, null included, is answered with the player's side, so
    // callers check for a missing side first.
    return side == _localGroup.Get() ? _enemyGroup.Get() : _localGroup.Get();
}

// The pause flag is cleared ahead of the early return, so it is reset on every entry to the home
// state, even when the data is already built.
void WarExerciseSystem::Initialize() {
    wh::GlobalConst::ALL_UNIT_PAUSE = false; // a finished arena match leaves it set
    if (isShow || isInitialize) return;
    wh::World& world = GetObject().GetWorld();
    localGroupPoint = nullptr;
    _warExercisePoints.clear();
    for (wh::SceneObject* o : world.FindObjectsWithTag(wh::GlobalConst::WAREXERCISEPOINT_LOCAL_TAG)) {
        localGroupPoint = &o->GetTransform();
        // Only the first object with the local tag is used, while all the points for the other
        // side are kept to draw from.
        break;
    }
    for (wh::SceneObject* o : world.FindObjectsWithTag(wh::GlobalConst::WAREXERCISEPOINT_TAG))
        _warExercisePoints.push_back(&o->GetTransform());
    // Missing points do not stop the setup: the data is still built, and Resume refuses to show
    // the battle.
    if (!localGroupPoint || _warExercisePoints.empty())
        wh::Log::Error("menu battle: the home scene needs an object tagged \"LocalGroupPoint\" and one or more "
                       "tagged \"WarExercisePoint\"; the menu battle stays hidden");
    InitLocalGroupData();
    InitOtherGroupData();
    // The opponent is drawn last because it is chosen from OtherGroupData, or copied from
    // LocalData when that list is empty.
    UpdateEnemyData();
    isInitialize = true;
    ExitWe();
}

// Asking for the state already in force does nothing, so repeated calls neither respawn the sides
// nor restart the bout.
void WarExerciseSystem::Pause(bool pause) {
    if (pause) {
        if (isShow) ExitWe();
    } else if (!isShow) {
        Resume();
    }
}

// This renews the data and destroys outdated units but spawns nothing. The player's side is
// spawned again by Resume, the computer's by Resume or ReBorn.
void WarExerciseSystem::UpdateData() {
    InitLocalGroupData();
    UpdateEnemyData();
}

void WarExerciseSystem::InitLocalGroupData() {
    // Starting from an empty record means that a missing player or army leaves no chief or
    // soldiers from an earlier build.
    LocalData = {};
    PlayerData* player = PlayerData::Instance();
    const std::shared_ptr<wh::GroupData> army = player ? player->GetSelfGroupData() : nullptr;
    if (army && army->ChiefData) LocalData.GeneralsData = KindOf(*army->ChiefData);
    const auto& ranks = wh::ConfigManager::Instance().RankData;
    const wh::RankData* rank = ranks && player ? ranks->GetData(player->RankLevel()) : nullptr;
    // Without a rank row the chief is kept and the soldier list stays empty.
    if (!rank && player) wh::Log::Error("menu battle: no rank row " + std::to_string(player->RankLevel()));
    // Soldier kinds follow the order of the rank's NPCType list, and types the army does not hold
    // are passed over.
    if (army && rank)
        for (std::uint32_t type : rank->NPCType)
            if (const std::shared_ptr<wh::GroupNPCData> soldier = army->GetSoldierData(type))
                LocalData.Soldiers.push_back(KindOf(*soldier));
    // The player's units are destroyed even if the new record equals the old one; UpdateEnemyData,
    // by contrast, keeps its units when the army is unchanged.
    if (WarExerciseGroup* side = _localGroup.Get()) {
        side->DestroyGenerals();
        side->DestroySoldiers();
    }
}

void WarExerciseSystem::InitOtherGroupData() {
    OtherGroupData.clear();
    const auto& rows = wh::ConfigManager::Instance().GroupNPCData;
    for (const WarExerciseNPCData& entry : OtherData) {
        WarExerciseGroupData army;
        const wh::GroupNPCData* chief = rows ? rows->GetData(entry.GeneralsID) : nullptr;
        // A missing chief drops the whole army, a missing soldier row only that soldier. If the
        // table itself is absent, every chief is null and the loop goes on, so the rows pointer is
        // known to be set below this test.
        if (!chief) {
            wh::Log::Error("menu battle: army-unit row " + std::to_string(entry.GeneralsID) +
                           " for a computer chief is missing; that army is left out");
            continue;
        }
        army.GeneralsData = KindOf(*chief);
        for (std::uint32_t id : entry.SoldiersID) {
            if (const wh::GroupNPCData* soldier = rows->GetData(id))
                army.Soldiers.push_back(KindOf(*soldier));
            else
                wh::Log::Error("menu battle: army-unit row " + std::to_string(id) + " is missing");
        }
        OtherGroupData.push_back(std::move(army));
    }
}

void WarExerciseSystem::UpdateEnemyData() {
    // With no computer armies to draw from, the opponent is a copy of the player's own army.
    WarExerciseGroupData draw = LocalData;
    if (!OtherGroupData.empty())
        draw = OtherGroupData[std::size_t(BattleRandom::Cosmetic().Range(0, int(OtherGroupData.size())))];
    if (draw == enemyData) return; // the same army is revived at the next spawn
    // The old units belong to another army and cannot be revived for the new one, so they go
    // before the record is replaced. The side object itself stays and is used again.
    if (WarExerciseGroup* side = _enemyGroup.Get()) {
        side->DestroyGenerals();
        side->DestroySoldiers();
    }
    enemyData = std::move(draw);
}

void WarExerciseSystem::Resume() {
    // Returning before isShow is set keeps Update idle. It also guards the spawns below, which use
    // the local point and draw from the point list without checking them.
    if (!localGroupPoint || _warExercisePoints.empty()) return;
    _state = EWarExerciseGroupState::None;
    if (wh::SceneObject* scenery = mSceneObj.Get()) scenery->SetActive(true);
    DoSpawnLocalGroup();
    DoSpawnEnemyGroup();
    GoFight();
    _state = EWarExerciseGroupState::Fight;
    // Set last, once both sides are spawned and fighting, so that the bout cycle starts on a
    // complete battle.
    isShow = true;
}

// Both sides are killed and the state returns to None, so the next Resume begins a new fight
// instead of picking up a half-run wait. Either side may still be null, as when Initialize calls
// this before the first spawn.
void WarExerciseSystem::ExitWe() {
    isShow = false;
    if (WarExerciseGroup* side = _localGroup.Get()) side->Dead();
    if (WarExerciseGroup* side = _enemyGroup.Get()) side->Dead();
    if (wh::SceneObject* scenery = mSceneObj.Get()) scenery->SetActive(false);
    _state = EWarExerciseGroupState::None;
}

// Returns the side's object, creating it on first use and moving it under the given point on later
// spawns. This is how the computer's side changes place between bouts without a new object.
WarExerciseGroup& WarExerciseSystem::SideObject(wh::Ref<WarExerciseGroup>& side, const char* name,
                                                wh::Transform& point) {
    WarExerciseGroup* group = side.Get();
    if (!group) {
        wh::SceneObject& object = GetObject().GetWorld().CreateObject(name, &point);
        group = object.AddComponent<WarExerciseGroup>();
        side = wh::Ref<WarExerciseGroup>(group);
    }
    wh::SceneObject& object = group->GetObject();
    object.GetTransform().SetParent(&point, false);
    CommonFunction::SetGameObjectLayer(point.GetObject(), object);
    // The quaternion takes w first, so this is no rotation. With the zero position it lines the
    // side up with its new point, whatever offset it had before.
    object.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // The spacing is copied on every spawn, before Init lays out the side with it.
    group->Rolesize = Rolesize;
    return *group;
}

void WarExerciseSystem::DoSpawnLocalGroup() {
    WarExerciseGroup& side = SideObject(_localGroup, "localWEGroup", *localGroupPoint);
    // True makes this side ignore damage, which fits ChooseAction: it watches only the computer's
    // side for defeat.
    side.CanHurt = true;
    if (const GroupColor* palette = GroupColor::Instance()) side.RoleColor = palette->GroupColor_Self();
    side.Init(localGroupPoint->Position(), &LocalData);
}

void WarExerciseSystem::DoSpawnEnemyGroup() {
    // The draw needs at least one point. Resume has checked this, and ReBorn is reached only while
    // the battle is shown.
    wh::Transform& point =
        *_warExercisePoints[std::size_t(BattleRandom::Cosmetic().Range(0, int(_warExercisePoints.size())))];
    WarExerciseGroup& side = SideObject(_enemyGroup, "WEEnemyGroup", point);
    side.CanHurt = false;
    if (const GroupColor* palette = GroupColor::Instance()) {
        const int count = int(palette->GroupColor_Other.size());
        // An empty palette skips the draw and uses index 0, since there is no range to draw from.
        const int draw = count > 0 ? BattleRandom::Cosmetic().Range(0, count) : 0;
        const PlayerData* player = PlayerData::Instance();
        // Without a player the index passed is -1, which no draw can equal, so the drawn colour
        // stands.
        side.RoleColor = palette->Color(EnemyColorIndex(draw, player ? player->GroupColorIdx() : -1, count));
    }
    side.Init(point.Position(), &enemyData);
}

void WarExerciseSystem::GoFight() {
    if (WarExerciseGroup* side = _enemyGroup.Get()) side->ChangeState(EWarExerciseGroupState::Fight);
    if (WarExerciseGroup* side = _localGroup.Get()) side->ChangeState(EWarExerciseGroupState::Fight);
}

// Only the player's side is called back, because the beaten side has no active unit left by then.
void WarExerciseSystem::Back() {
    if (WarExerciseGroup* side = _localGroup.Get()) side->ChangeState(EWarExerciseGroupState::Back);
}

// The opponent is settled before the spawn, because the spawn reads enemyData. The player's side
// is not touched, so its units carry over from bout to bout.
void WarExerciseSystem::ReBorn() {
    if (WarExerciseGroup* side = _enemyGroup.Get()) side->ChangeState(EWarExerciseGroupState::Born);
    UpdateEnemyData();
    DoSpawnEnemyGroup();
}

void WarExerciseSystem::Update() {
    if (isShow) ChooseAction();
}

// Takes at most one step per update. If the computer's side falls at 10.0 s, the player's side is
// called back just after 11.0, the two waits end just after 13.0 and 13.5, and the new opponent
// then appears. Each wait ends on the first update past its time, so the real total is slightly
// longer.
void WarExerciseSystem::ChooseAction() {
    const float now = wh::Time::GameTime();
    WarExerciseGroup* enemy = _enemyGroup.Get();
    switch (_state) {
    case EWarExerciseGroupState::Born:
        // The order to fight comes one update after ReBorn has spawned the opponent, and it goes
        // to both sides, which also ends the player's side's walk back.
        GoFight();
        _state = EWarExerciseGroupState::Fight;
        break;
    case EWarExerciseGroupState::Fight:
        // Die is true only when the active list is empty, so the wait starts after the last death
        // has played out, not at the last blow.
        if (enemy && enemy->Die()) {
            waitTime = now + DieWait;
            _state = EWarExerciseGroupState::DieTime;
        }
        break;
    case EWarExerciseGroupState::DieTime:
        if (now > waitTime) {
            Back();
            _state = EWarExerciseGroupState::Die;
        }
        break;
    case EWarExerciseGroupState::Die:
        waitTime = now + BackWait;
        _state = EWarExerciseGroupState::WaitTime;
        break;
    case EWarExerciseGroupState::WaitTime:
        if (now > waitTime) {
            waitTime = now + BornWait;
            _state = EWarExerciseGroupState::BornTime;
        }
        break;
    case EWarExerciseGroupState::BornTime:
        if (now > waitTime) {
            ReBorn();
            _state = EWarExerciseGroupState::Born;
        }
        break;
    default:
        break;
    }
}

// Builds one unit and adds it to the system's list, which the area hits and the All and Range
// searches walk. Both failures are logged and return null with nothing added, so callers must
// check the result.
WarExerciseUnit* WarExerciseSystem::CreateNPC(std::uint32_t soldierID, wh::Transform* parent) {
    const auto& npcs = wh::ConfigManager::Instance().NPCData;
    const wh::NPCData* row = npcs ? npcs->GetData(soldierID) : nullptr;
    if (!row) {
        wh::Log::Error("menu battle: unit row " + std::to_string(soldierID) + " is missing");
        return nullptr;
    }
    const std::string path = "Role/WarExercise/" + row->Model;
    wh::SceneObject* model = CommonFunction::CreateSoldier(path, parent);
    if (!model) {
        wh::Log::Error(path + ": menu-battle model missing; the unit is not created");
        return nullptr;
    }
    // A model that already carries the component keeps it, so a unit never gets a second one here.
    WarExerciseUnit* unit = model->GetOrAddComponent<WarExerciseUnit>();
    unit->InitNPCData(*row);
    _units.emplace_back(unit);
    return unit;
}

void WarExerciseSystem::DestroyNPC(WarExerciseUnit& unit) {
    // Entries whose unit is already gone are swept out in the same pass, which keeps the list from
    // filling with null references. The entry is removed before the object is destroyed, while its
    // address can still be compared.
    std::erase_if(_units, [&](const wh::Ref<WarExerciseUnit>& u) { return u.Get() == &unit || u.IsNull(); });
    unit.GetObject().GetWorld().Destroy(unit.GetObject());
}

// A skill object has no Side of its own here and answers with the menuSide that AddSkill gave it.
// Other kinds of unit belong to no side and give null.
WarExerciseGroup* WarExerciseSystem::SideOf(const Unit* unit) const {
    if (!unit) return nullptr;
    if (const auto* we = dynamic_cast<const WarExerciseUnit*>(unit)) return we->Side();
    if (const auto* skill = dynamic_cast<const SkillUnit*>(unit)) return skill->menuSide.Get();
    return nullptr;
}

WarExerciseUnit* WarExerciseSystem::FindClosestAngleEnemy(const WarExerciseUnit* unit) const {
    if (!unit || !unit->Side()) return nullptr;
    const WarExerciseGroup* other = GetTargetGroup(unit->Side());
    if (!other) return nullptr;
    const float yaw = unit->Orientation();
    WarExerciseUnit* best = nullptr;
    float bestTurn = 0;
    for (const UnitHandle& h : other->ActivateUnits()) {
        auto* candidate = static_cast<WarExerciseUnit*>(h.Get());
        if (!candidate || candidate->IsDead()) continue;
        const float turn = std::fabs(candidate->Orientation() - yaw);
        // The first living enemy is taken whatever its turn, so bestTurn needs no special starting
        // value. The strict comparison keeps the earlier unit in the active list on a tie.
        if (!best || turn < bestTurn) {
            best = candidate;
            bestTurn = turn;
        }
    }
    return best;
}

} // namespace game
