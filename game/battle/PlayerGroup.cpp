// PlayerGroup: set-up, joining and leaving, the flag soldier, the absorb
// circle, the combat recount and the per-frame work.
#include "game/battle/PlayerGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/PlanarShadow.h"
#include "engine/tween/TransformTweens.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/UnitTables.h"
#include "game/battle/BattleLog.h"
#include "game/battle/BubbleManager.h"
#include "game/battle/GroupAIPVE.h"
#include "game/battle/GroupAIPVP.h"
#include "game/battle/GroupControl.h"
#include "game/battle/GroupMoveArena.h"
#include "game/battle/GroupMovePVE.h"
#include "game/battle/HPProItem.h"
#include "game/battle/PlayerUnit.h"
#include "game/battle/UnitCharacter.h"
#include "game/battle/UnitManager.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/AudioListenerControl.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/VibratorTool.h"

namespace game {

namespace {

/// The running match is in play (the registry reads the match controller).
bool MatchPlaying() {
    // With no registry the match counts as in play, so a group in a scene without one still
    // updates.
    const GroupControl* registry = GroupControl::Existing();
    return !registry || registry->IsOnPlay();
}
} // namespace

wh::Transform* PlayerGroup::RoleParent() {
    // Found by name once per battle scene; a new scene's object is found again.
    static wh::Ref<wh::Transform> parent;
    // While the world or the object is missing, null is returned and the search is tried again on
    // the next call.
    if (!parent.Get())
        if (wh::World* world = wh::World::TryCurrent())
            if (wh::SceneObject* o = world->Find(RoleParentName))
                parent = wh::Ref<wh::Transform>(&o->GetTransform());
    return parent.Get();
}

void PlayerGroup::Awake() {
    isPVP = PlayerData::BattleIs(EGameType::PVP); // until SetValue sets the group up for its match
    wh::Transform& t = GetTransform();
    // Only links still empty are looked up by child name, so references that are already set
    // survive; a child that is absent leaves its link empty.
    if (!CombatPos.Get())
        if (wh::Transform* c = t.Find(CombatChildName)) CombatPos = wh::Ref<wh::SceneObject>(&c->GetObject());
    if (!Obj_SelfCircle.Get())
        if (wh::Transform* c = t.Find("SelfCircle"))
            Obj_SelfCircle = wh::Ref<wh::SceneObject>(&c->GetObject());
    if (!circleline.Get())
        if (wh::Transform* c = t.Find("CircleLine"))
            circleline = wh::Ref<wh::LineRenderer>(c->GetObject().GetComponent<wh::LineRenderer>());
    if (!CircleDir.Get())
        if (wh::Transform* c = t.Find("CircleDir")) CircleDir = wh::Ref<wh::Transform>(c);
}

void PlayerGroup::LoadFields(wh::FieldReader& f) {
    HeroGroupDistance = f.Float("HeroGroupDistance", HeroGroupDistance);
    minCircleRadius = f.Float("minCircleRadius", minCircleRadius);
    DistanceSearchNpc = f.Float("DistanceSearchNpc", DistanceSearchNpc);
    CombatBattleGroup = f.Float("CombatBattleGroup", CombatBattleGroup);
    timeRunAwary = f.Float("timeRunAwary", timeRunAwary);
    timeChase = f.Float("timeChase", timeChase);
    ChaseDistance = f.Float("ChaseDistance", ChaseDistance);
    IgnoreCombatDistance = f.Float("IgnoreCombatDistance", IgnoreCombatDistance);
    SearchSoldierDistance = f.Float("SearchSoldierDistance", SearchSoldierDistance);
    GroupArrive = f.Float("GroupArrive", GroupArrive);
    DistanceMoveToFlag = f.Float("DistanceMoveToFlag", DistanceMoveToFlag);
    FollowFlagLastSpeed = f.Float("FollowFlagLastSpeed", FollowFlagLastSpeed);
    rolesize = f.Float("rolesize", rolesize);
    RadiusChangeTime = f.Float("RadiusChangeTime", RadiusChangeTime);
}

// Copies the tuning values alone: units, chief, record and match state stay as they are, and a
// source of another type changes nothing. The list matches the one in LoadFields, so a new tuning
// field belongs in both.
void PlayerGroup::CopyFieldsFrom(const wh::Component& source) {
    const auto* o = dynamic_cast<const PlayerGroup*>(&source);
    if (!o) return;
    HeroGroupDistance = o->HeroGroupDistance;
    minCircleRadius = o->minCircleRadius;
    DistanceSearchNpc = o->DistanceSearchNpc;
    CombatBattleGroup = o->CombatBattleGroup;
    timeRunAwary = o->timeRunAwary;
    timeChase = o->timeChase;
    ChaseDistance = o->ChaseDistance;
    IgnoreCombatDistance = o->IgnoreCombatDistance;
    SearchSoldierDistance = o->SearchSoldierDistance;
    GroupArrive = o->GroupArrive;
    DistanceMoveToFlag = o->DistanceMoveToFlag;
    FollowFlagLastSpeed = o->FollowFlagLastSpeed;
    rolesize = o->rolesize;
    RadiusChangeTime = o->RadiusChangeTime;
}

void PlayerGroup::Reset() {
    // The life number changes on each reset, so a holder that noted the earlier number can tell
    // this life of the pooled object from the last.
    ++LifeId_;
    allsoldier.clear();
    Chief_.Reset();
    FlagSoldier_.Reset();
    _isDie = false;
    NeedUpdateCombat = IsAddSoldier = IsRemoveSoldier = false;
    _combat = 0;
    maxSoldierNum = 0;
    _killNum = 0;
    attackerList.clear();
    isCheering = _isPasue = _needRunAwayFog = false;
    _battleState = EBattleState::None;
    GroupState = GroupStateEnum::Manual;
    // Without an AI both update paths return at once, so a reset group stays idle until SetValue
    // builds a new one. The movement strategy and the army record are not touched here.
    GroupAI.reset();
    UpdateCombatEvent.Clear();
}

// ---- set-up -----------------------------------------------------------------

void PlayerGroup::SetValue(std::shared_ptr<wh::GroupData> data, bool manual) {
    _isPasue = false;
    // Cleared before the chief is created, because Join makes a newcomer cheer while this flag is
    // set.
    isCheering = false;
    RoleParent();
    isPVP = PlayerData::BattleIs(EGameType::PVP);
    if (isPVP)
        GroupAI = std::make_unique<GroupAIPVP>(this);
    else
        GroupAI = std::make_unique<GroupAIPVE>(this);
    // The movement strategy stays on the object; a pooled object reused for
    // the other kind of battle gets the other strategy.
    const bool fits = isPVP ? dynamic_cast<GroupMoveArena*>(_groupMove) != nullptr
                            : dynamic_cast<GroupMovePVE*>(_groupMove) != nullptr;
    // A null strategy fails the cast too, so the first set-up also comes through here, with
    // nothing to destroy.
    if (!fits) {
        if (_groupMove) GetObject().GetWorld().Destroy(*_groupMove);
        if (isPVP)
            _groupMove = GetObject().AddComponent<GroupMoveArena>();
        else
            _groupMove = GetObject().AddComponent<GroupMovePVE>();
    }
    // Set on every set-up, not just when shown, because a pooled object may carry the circle's
    // state from an earlier battle.
    if (wh::SceneObject* circle = Obj_SelfCircle.Get()) circle->SetActive(isPVP && manual);
    // Placed sounds are heard from the army the player steers.
    if (isPVP && manual)
        if (AudioListenerControl* listener = AudioListenerControl::Instance()) listener->SetTarget(&GetTransform());

    // The record has to be in place before CreateChief, which reads the chief, the help attributes
    // and the equipment from it.
    mGroupData = std::move(data);
    Manual = manual;
    _killNum = 0;
    attackerList.clear();
    GroupAI->GroupStateIdle();
    // The group keeps its own copy of the AI's state: UpdatePVE reads this copy, while
    // FollowFlagSoldier asks the AI itself.
    GroupState = GroupAI->GroupState;

    _groupMove->group = this;
    // The callbacks test GroupAI when they run, not when they are made: Reset drops the AI while
    // the strategy that holds them lives on. The second one turns a chase into a battle with the
    // current target and does nothing in other states.
    _groupMove->Init(
        manual,
        [this] {
            if (GroupAI) GroupAI->OnInManualChange();
        },
        [this] {
            if (GroupAI && GroupAI->GroupState == GroupStateEnum::Chase)
                GroupAI->GroupStateBattleGroup(GroupAI->GroupTarget());
        });
    _groupMove->UpdateRolesize(rolesize);

    // The chief joins only after the AI and the movement strategy exist, since Join passes on the
    // group's target and has the strategy deal out places. The flag is chosen last, so that a
    // living chief is there to take it.
    CreateChief();
    UpdateCircleRadius();
    UpdateFlagSoldier();
    if (PlayerUnit* chief = Chief()) chief->UnitCamp = EUnitCamp::Player;
}

// Each check that fails leaves the group set up but without a chief; nothing is thrown or reported
// to the caller.
void PlayerGroup::CreateChief() {
    if (!mGroupData || !mGroupData->ChiefData) {
        wh::Log::Error(GetObject().Name() + ": the army has no chief record; it has no chief");
        return;
    }
    const wh::GroupNPCData& chiefData = *mGroupData->ChiefData;
    const wh::NPCData* row = CommonFunction::GetNPCData(chiefData.NPCID);
    if (!row) {
        wh::Log::Error("chief kind missing: " + std::to_string(chiefData.NPCID));
        return;
    }
    wh::Transform* parent = RoleParent();
    PlayerUnit* chief = UnitManager::Instance().AddPlayer(Manual, *row, parent);
    if (!chief) return;
    chief->GetTransform().SetParent(parent);
    chief->GetTransform().SetPosition(GetTransform().Position());
    chief->Born();
    // Must be set before AddSoldier: Join compares the newcomer with Chief_ to decide between the
    // Player and NPC camps.
    Chief_ = UnitHandle(chief);
    AddSoldier(*chief, chiefData);
    // Equipment goes on after AddSoldier, because that call runs Init with the level and skills.
    if (mGroupData->ChiefProps) chief->SetEquipData(*mGroupData->ChiefProps);
    // Only the steered army's chief becomes the target of the tagged shadow objects; inactive ones
    // are passed over.
    if (Manual)
        for (wh::SceneObject* o :
             GetObject().GetWorld().FindObjectsWithTag(wh::GlobalConst::MOBILEFASTSHADOW_TAG))
            if (o->ActiveInHierarchy())
                if (auto* shadow = o->GetComponent<wh::PlanarShadow>())
                    shadow->SetTarget(&chief->GetTransform());
}

void PlayerGroup::SetChief(PlayerUnit& chief) {
    // The unit is taken out of its old place first, along with handles that no longer lead to a
    // unit, so it stands in the list once, at the front. With units A, B, C, making C the chief
    // gives C, A, B.
    std::erase_if(allsoldier, [&](const UnitHandle& h) { return h.Get() == &chief || !h.Get(); });
    Chief_ = UnitHandle(&chief);
    allsoldier.insert(allsoldier.begin(), UnitHandle(&chief));
    chief.selfGroup = GroupHandle(this);
    // A high-water mark: it grows with the list, does not fall when units leave, and goes back to
    // 0 in Reset.
    maxSoldierNum = std::max(maxSoldierNum, int(allsoldier.size()));
    NeedUpdateCombat = IsAddSoldier = true;
}

// ---- joining and leaving ------------------------------------------------------

void PlayerGroup::AddSoldier(NPCUnit& soldier, const wh::GroupNPCData& data) {
    // The link to the group is set first, so it is already there while Init runs.
    soldier.selfGroup = GroupHandle(this);
    // Only units of type 100 receive the army's help attributes; the rest, and an army without
    // such a record, pass null to Init.
    const bool hero = soldier.NPCType() == 100;
    const wh::AttributeData* help =
        hero && mGroupData && mGroupData->HelpAttrData ? &*mGroupData->HelpAttrData : nullptr;
    soldier.Init(data.NPCLevel, data.SkillLevel ? *data.SkillLevel : wh::SkillLevelMap{}, help);
    Join(soldier);
}

void PlayerGroup::AddSoldier(NPCUnit& soldier, std::uint32_t npcId) {
    std::shared_ptr<wh::GroupNPCData> data = mGroupData ? mGroupData->GetSoldierData(npcId) : nullptr;
    // A kind that the army's record does not list gets a record made on the spot, so Init has data
    // to work with.
    if (!data) data = std::make_shared<wh::GroupNPCData>(npcId, 1);
    AddSoldier(soldier, *data);
}

// Joins without Init, so the unit keeps the level and skills it already has.
void PlayerGroup::AddSoldier(NPCUnit& soldier) {
    soldier.selfGroup = GroupHandle(this);
    Join(soldier);
}

void PlayerGroup::Join(NPCUnit& soldier) {
    // A unit already listed stops here, so a repeated call adds no second entry and no second side
    // bonus.
    for (const UnitHandle& h : allsoldier)
        if (h.Get() == &soldier) return;
    allsoldier.emplace_back(&soldier);
    // Built from the side and the list size at this moment: the fifth unit of side 2 is "2_5".
    // After a unit leaves, the next to join can get a name already in use, so the name is no key.
    soldier.GetObject().SetName(std::to_string(mGroupLayer) + "_" + std::to_string(allsoldier.size()));
    // SetAttackTarget and ChangeBattleState reach only units that are in the list when they run,
    // so a newcomer has to be given the present target and state here.
    soldier.ChangeGroup(GroupTarget());
    soldier.Activate();
    soldier.ChangeBattleState(_battleState);
    if (GroupControl* registry = GroupControl::Instance())
        registry->ComputeGroupUnitValue(mGroupLayer, soldier);
    else
        BattleLog::ReportOnce("no battle registry: joining units get no side bonus");
    soldier.UnitCamp = EUnitCamp::NPC;
    if (Chief_.Get() == &soldier) soldier.UnitCamp = EUnitCamp::Player;
    maxSoldierNum = std::max(maxSoldierNum, int(allsoldier.size()));
    if (_groupMove) _groupMove->ResetSoldierPos(allsoldier);
    UpdateCircleRadius();
    // Joining only raises flags; FixedUpdate does the recount, so ten units joining between two
    // fixed steps cost one sum.
    IsAddSoldier = true;
    NeedUpdateCombat = true;
    if (isCheering) soldier.PlayCheer();
}

void PlayerGroup::RemoveSoldier(NPCUnit& soldier) {
    // Read before anything is removed, because Chief_ is cleared further down and the answer is
    // still needed after that.
    const bool chief = IsChief(soldier);
    // Handles that no longer lead to a unit are swept out as well, so the emptiness test below is
    // not misled by them.
    std::erase_if(allsoldier, [&](const UnitHandle& h) { return h.Get() == &soldier || !h.Get(); });
    IsRemoveSoldier = true;
    if (Manual && chief) {
        // Sent while Chief_ still refers to the fallen unit; the handle is cleared only after the
        // message and the vibration.
        MessageCenter::Instance().SendNotification(MessageID::UI_GAME_HERODIE, wh::Args{&soldier});
        if (VibratorTool* vibrator = VibratorTool::Instance()) vibrator->StartVibrator(2); // the strong pulse
    }
    if (chief) Chief_.Reset();
    if (isPVP && _groupMove) _groupMove->ResetSoldierPos(allsoldier);
    // Die sets this flag before its soldiers leave, so a removal that arrives during or after the
    // group's death ends here.
    if (_isDie) return; // a group that died already does not die again
    const bool chiefAlive = Chief() && !Chief()->IsDead();
    // In the arena the group needs a living chief as well as units; elsewhere units are enough. An
    // arena army of five that loses its chief dies with four still standing, while in the other
    // mode those four go on under a new flag soldier.
    if (!allsoldier.empty() && (!isPVP || chiefAlive)) {
        UpdateFlagSoldier();
        UpdateCircleRadius();
        return;
    }
    Die();
}

void PlayerGroup::Die() {
    // Set before the soldiers are told to leave, so that RemoveSoldier cannot start a second
    // death.
    _isDie = true;
    // An arena army falls with its chief: the soldiers it still has fall with
    // it instead of fighting on for a dead army (no kill credit for them, and
    // the army does not die a second time through them).
    if (!allsoldier.empty()) {
        // The list is moved to a local and emptied before the loop, so a unit that leaves cannot
        // alter the vector being walked. The clear is needed because a moved-from vector has no
        // guaranteed content.
        const std::vector<UnitHandle> left = std::move(allsoldier);
        allsoldier.clear();
        for (const UnitHandle& h : left)
            if (auto* u = static_cast<NPCUnit*>(h.Get())) u->LeaveBattle();
    }
    GetObject().SetActive(false);
    if (GroupControl* registry = GroupControl::Instance())
        registry->CheckGameOver(*this);
    else
        BattleLog::ReportOnce("no battle registry: a group's death ends no match");
    if (PlayerGroup* target = GroupTarget())
        if (target->GroupAI) target->GroupAI->AttackedTheGroup(this, false);
    // Called for every group that dies, unlike in SetNeedRunAwayFog, which calls it only for a
    // steered one.
    if (UpdateRunAwayFog) UpdateRunAwayFog();
}

// ---- flag soldier and circle ---------------------------------------------------

void PlayerGroup::UpdateFlagSoldier() {
    // A living flag soldier is kept, even if a stronger unit has joined since; a new choice is
    // made only when it is dead or gone.
    if (NPCUnit* flag = FlagSoldier(); flag && !flag->IsDead()) return;
    NPCUnit* chosen = nullptr;
    if (PlayerUnit* chief = Chief(); chief && !chief->IsDead()) chosen = chief;
    // With no living chief the unit with the highest combat value takes the flag. The first unit
    // found is taken whatever its value, and on a tie the earlier one stays, because only a
    // strictly greater value replaces it.
    if (!chosen) {
        float best = 0;
        for (const UnitHandle& h : allsoldier) {
            auto* u = static_cast<NPCUnit*>(h.Get());
            if (!u) continue;
            const float c = u->Combat();
            if (!chosen || c > best) {
                chosen = u;
                best = c;
            }
        }
    }
    // With no unit to choose this stores an empty handle, and CanMove then answers false.
    FlagSoldier_ = UnitHandle(chosen);
    // Most units carry no HP bar: only a bar that exists is shown.
    if (chosen)
        if (HPProItem* bar = chosen->HpPro.Get()) {
            bar->GetObject().SetActive(true);
            // The floor of 1 keeps the division valid when the maximum is 0. With 30 of 120 HP the
            // bar gets 0.25.
            const int maxHP = std::max(1, chosen->BattleData->MaxHP());
            bar->SetHP(chosen->BattleData->NowHP, float(chosen->BattleData->NowHP) / float(maxHP));
        }
}

float PlayerGroup::CircleRadiusFor(int count, float minRadius, float roleSize, int* columns) {
    // Columns of the smallest square block that holds everyone but one: 10 units give
    // ceil(sqrt(9)) = 3, and 17 give 4. Counts of 0 and 1 both give 1.
    const int c = std::max(1, int(std::ceil(std::sqrt(float(std::max(0, count - 1))))));
    if (columns) *columns = c;
    // The factor is the square root of 2, which turns a square's side into its diagonal; half of
    // that is the radius around it. With 10 units, role size 1 and minimum 3, the side is max(3,
    // 5) = 5, the diagonal 7.07 rounds up to 8, and the radius is 4.
    const int d = int(std::ceil(std::max(minRadius, roleSize * float(c + 2)) * 1.4142135f));
    // This is an integer division, so an odd diagonal loses its half: 9 gives 4, not 4.5. The
    // minimum radius still applies afterwards.
    return std::max(minRadius, float(d / 2));
}

void PlayerGroup::UpdateCircleRadius() {
    _circleRadius = CircleRadiusFor(int(allsoldier.size()), minCircleRadius, rolesize, &_lineMaxCount);
    if (wh::Transform* dir = CircleDir.Get()) dir->SetLocalPosition({0, 0, _circleRadius});
    // The running animation is stopped first, since two of them would both write _drawnRadius. The
    // new one starts from the radius drawn so far, so the ring does not jump when units join in
    // quick succession.
    if (corCircleLine) StopRoutine(corCircleLine);
    corCircleLine = {};
    // An inactive group gets the new radius but no animation. The line is drawn half a unit inside
    // the radius.
    if (GetObject().ActiveInHierarchy())
        corCircleLine = StartRoutine(CircleLineAnimation(_drawnRadius, _circleRadius - 0.5f));
}

wh::Routine PlayerGroup::CircleLineAnimation(float from, float to) {
    // With no line to draw, the drawn radius is set to its goal at once.
    if (!circleline.Get()) {
        _drawnRadius = to;
        co_return;
    }
    float elapsed = 0;
    while (elapsed < RadiusChangeTime) {
        co_await wh::NextFrame();
        elapsed += wh::Time::DeltaTime();
        // Capped at 1 so that a long last frame ends on the goal instead of past it. From 2 to 4,
        // half the time gives 3.
        const float k = std::min(1.0f, elapsed / RadiusChangeTime);
        _drawnRadius = from + (to - from) * k;
        // Looked up again after each wait, because the line may have been destroyed in the
        // meantime.
        if (wh::LineRenderer* line = circleline.Get())
            line->GetTransform().SetLocalScale({_drawnRadius, 1, _drawnRadius});
    }
}

// ---- orders -------------------------------------------------------------------

void PlayerGroup::UpdateSoldierPosImmediate() {
    if (!_groupMove) return;
    // In the arena the places are dealt out again before the units are put on them.
    if (isPVP) _groupMove->ResetSoldierPos(allsoldier);
    _groupMove->UpdateSoldierPosImmedly(allsoldier, GetTransform().Rotation());
}

void PlayerGroup::OnPasue(bool isPause) {
    // The flag holds back the group's own update and CanMove; the units are paused one by one
    // below.
    _isPasue = isPause;
    for (const UnitHandle& h : allsoldier)
        if (auto* u = static_cast<NPCUnit*>(h.Get())) u->OnPause(isPause);
}

void PlayerGroup::ChangeBattleState(EBattleState state) {
    // Units are told only of a real change, so repeating the same state does not reach them again.
    if (state == _battleState) return;
    _battleState = state;
    for (const UnitHandle& h : allsoldier)
        if (Unit* u = h.Get()) u->ChangeBattleState(state);
}

void PlayerGroup::SetAttackTarget(PlayerGroup* group) {
    for (const UnitHandle& h : allsoldier)
        if (Unit* u = h.Get()) u->ChangeGroup(group);
}

void PlayerGroup::ResetHeroCD() {
    for (const UnitHandle& h : allsoldier)
        if (Unit* u = h.Get()) u->BattleData->ResetCD();
}

void PlayerGroup::PlayCheer() {
    // The flag stays set until SetValue or Reset, so units that join later cheer too.
    isCheering = true;
    for (const UnitHandle& h : allsoldier)
        if (auto* u = static_cast<NPCUnit*>(h.Get()); u && !u->IsDead()) u->PlayCheer();
}

void PlayerGroup::ResetGroupPos(float duration) {
    // Units are placed before they are shown and scaled to their model size, so they do not appear
    // at their old places.
    UpdateSoldierPosImmediate();
    for (const UnitHandle& h : allsoldier) {
        Unit* u = h.Get();
        if (!u) continue;
        u->GetObject().SetActive(true);
        wh::TransformTweens::DoScale(u->GetTransform(), u->ModelSize, duration);
    }
}

void PlayerGroup::CloseGroup(float duration) {
    for (const UnitHandle& h : allsoldier) {
        Unit* u = h.Get();
        if (!u) continue;
        // The callback holds a handle, not the pointer: by the time the scaling ends the unit may
        // be gone, and then nothing is switched off.
        const UnitHandle unit(u);
        // Width and depth go to 0 while the height goes to 2, so the unit narrows to an upright
        // line before it is hidden.
        wh::TransformTweens::DoScale(u->GetTransform(), glm::vec3(0, 2, 0), duration).OnComplete([unit] {
            if (Unit* live = unit.Get()) live->GetObject().SetActive(false);
        });
    }
}

void PlayerGroup::ClearGroup() {
    UpdateCombatEvent.Clear();
    // The units are only dropped from the list, not told to leave; the chief and flag handles and
    // the AI remain until Reset.
    allsoldier.clear();
    if (_groupMove) _groupMove->Clear();
    Manual = false;
}

bool PlayerGroup::CanMove() const {
    // The flag soldier decides for the whole group: none at all, or a dizzy one, stops the army.
    const NPCUnit* flag = FlagSoldier();
    return !_isDie && flag && !flag->IsDizziness() && !_isPasue;
}

bool PlayerGroup::InManual() const {
    return _groupMove && _groupMove->_inManual;
}

bool PlayerGroup::FollowFlagSoldier() const {
    return (GroupAI && GroupAI->GroupState == GroupStateEnum::BattleGroup) ||
           _battleState == EBattleState::CanFight;
}

void PlayerGroup::SetNeedRunAwayFog(bool value) {
    // The callback runs only when the value really changes, and only for a steered group.
    if (value == _needRunAwayFog) return;
    _needRunAwayFog = value;
    if (Manual && UpdateRunAwayFog) UpdateRunAwayFog();
}

// ---- queries ------------------------------------------------------------------

PlayerUnit* PlayerGroup::Chief() const {
    // The cast holds because Chief_ is filled only by CreateChief and SetChief, both from a
    // PlayerUnit; other code that sets it must keep to that.
    return static_cast<PlayerUnit*>(Chief_.Get());
}

bool PlayerGroup::IsChief(const NPCUnit& unit) const {
    return Chief_.Get() == static_cast<const Unit*>(&unit);
}

NPCUnit* PlayerGroup::FlagSoldier() const {
    return static_cast<NPCUnit*>(FlagSoldier_.Get());
}

int PlayerGroup::UnitCount() const {
    int n = 0;
    // Handles whose unit is gone are skipped, so the result can be lower than the list's size.
    for (const UnitHandle& h : allsoldier)
        if (h.Get()) ++n;
    return n;
}

bool PlayerGroup::HasAtLeast(int n) const {
    int found = 0;
    for (const UnitHandle& h : allsoldier)
        if (h.Get() && ++found >= n) return true;
    // Reached when the units ran out first; it is still true for n of 0 or less in an empty group.
    return found >= n;
}

glm::vec4 PlayerGroup::GroupColor() const {
    return mGroupData ? mGroupData->GroupColor : glm::vec4(1.0f);
}

void PlayerGroup::UpdateCombat() {
    float sum = 0;
    for (const UnitHandle& h : allsoldier)
        if (const Unit* u = h.Get()) sum += u->Combat();
    _combat = sum;
    NeedUpdateCombat = false;
    // Invoked last, so listeners find the new sum already stored.
    UpdateCombatEvent.Invoke(*this);
}

// ---- per frame and fixed step -------------------------------------------------

void PlayerGroup::Update() {
    if (isPVP)
        UpdatePVP();
    else
        UpdatePVE();
}

void PlayerGroup::UpdatePVP() {
    if (!GroupAI) return;
    // A dead target is dropped before the match check, so this also happens while the match is not
    // in play.
    if (PlayerGroup* target = GroupAI->GroupTarget(); target && target->IsDie()) GroupAI->GroupStateIdle();
    if (!MatchPlaying() || GroupAI->GameOver()) return;
    // Move is called even for a paused or dead group; the check after it holds back only the AI
    // and the soldiers' places.
    if (_groupMove) _groupMove->Move();
    if (_isDie || _isPasue) return;
    GroupAI->CheckGroupState();
    if (_groupMove) _groupMove->UpdateSoldierPos(allsoldier);
}

void PlayerGroup::UpdatePVE() {
    if (!GroupAI) return;
    if (PlayerGroup* target = GroupAI->GroupTarget(); target && target->IsDie()) GroupAI->GroupStateIdle();
    if (!MatchPlaying() || GroupAI->GameOver()) return;
    if (_groupMove) _groupMove->Move();
    if (_isDie || _isPasue) return;
    GroupAI->CheckGroupState();
    // Once the group is in battle its units are no longer sent to formation places; the arena path
    // has no such exception.
    if (GroupState != GroupStateEnum::BattleGroup && _groupMove) _groupMove->UpdateSoldierPos(allsoldier);
}

void PlayerGroup::FixedUpdate() {
    if (!NeedUpdateCombat && !IsAddSoldier && !IsRemoveSoldier) return;
    UpdateCombat();
    // Only a steered army that gained a unit triggers the bubble, so the flag must be read before
    // it is cleared below.
    if (Manual && IsAddSoldier)
        if (BubbleManager* bubbles = BubbleManager::Instance()) bubbles->CollectSoldier(*this);
    NeedUpdateCombat = IsAddSoldier = IsRemoveSoldier = false;
}

} // namespace game
