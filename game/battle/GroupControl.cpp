// GroupControl: the scene's spawn points, the entry gate, spawning and
// registering the armies, queries, pause and the match clear.
#include "game/battle/GroupControl.h"

#include <algorithm>
#include <string>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/formats/TextFormat.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/EmbattlePoint.h"
#include "game/battle/GroupColor.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/RoleSpawner.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/GamePools.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/ui/home/GuideManager.h"
#include "game/ui/home/GuideUI.h"

namespace game {

namespace {

bool InFirstGuide() {
    return GuideManager::InFirstGuide();
}

} // namespace

bool GroupControl::TutorialHolds(int lastStep) {
    if (!InFirstGuide()) return false;
    return GuideUI::curidx <= lastStep;
}

bool GroupControl::isLocalPlayer(const PlayerGroup& group) const {
    return group.mGroupLayer == LocalPlayerLayer;
}

// ---- match entry ---------------------------------------------------------------

void GroupControl::InitBronPoint() {
    wh::World& world = GetObject().GetWorld();
    wh::SceneObject* parent = world.Find(PlayerGroupsName);
    // Without the parent object the method ends before the spawn points and the template are
    // looked up, and the references from an earlier call stay as they were.
    if (!parent) {
        wh::Log::Error("找不到位置PlayerGroups");
        return;
    }
    PlayerGroupParent = wh::Ref<wh::SceneObject>(parent);
    const char* pointName = PlayerData::BattleIs(EGameType::Level) ? bornPointName_Level : bornPointName_Arena;
    wh::SceneObject* points = world.Find(pointName);
    auto* embattle = points ? points->GetComponent<EmbattlePoint>() : nullptr;
    if (!embattle) {
        wh::Log::Warning("找不到出生点");
        return;
    }
    EmbattlePoint_ = wh::Ref<EmbattlePoint>(embattle);
    embattle->Initialize();
    // Loaded once and kept: ClearGroup does not drop the template, so later matches reuse it. If
    // the load fails here, DoSpawnGroup tries again for each group.
    if (!PlayerGroupItem)
        if (ResourceManager* resources = ResourceManager::Instance())
            PlayerGroupItem = resources->Load<wh::TemplateAsset>(wh::GlobalConst::PATH_PLAYERGROUP);
}

void GroupControl::OnEnterLevel() {
    InitBronPoint();
    // Set even when InitBronPoint found nothing. A waiting start then still runs, and BronGroup
    // reports the missing spawn points through its result.
    _entered = true;
    if (_pendingPlay) {
        // The start is moved out and the member emptied before the call. The start may itself call
        // StartGamePlay or ClearGroup, which write to the member and would otherwise replace the
        // function while it runs. The explicit nullptr is needed because a moved-from
        // std::function is not guaranteed to be empty.
        auto play = std::move(_pendingPlay);
        _pendingPlay = nullptr;
        play();
    }
}

void GroupControl::StartGamePlay(std::function<void()> play) {
    if (!play) return;
    if (_entered) {
        play();
        return;
    }
    // The scene is not in yet: spawning now would use the last scene's points.
    wh::Log::Info("GroupControl: the match starts once its scene has been entered");
    _pendingPlay = std::move(play);
}

// ---- spawning ------------------------------------------------------------------

std::vector<wh::Transform*> GroupControl::ArenaPoints() const {
    std::vector<wh::Transform*> points;
    // References whose object is gone are left out, so an index into the result can differ from
    // the one in the scene's list: with five entries and the second gone, the third becomes index
    // 1.
    if (EmbattlePoint* e = EmbattlePoint_.Get())
        for (const auto& ref : e->ArenaPoint)
            if (wh::Transform* t = ref.Get()) points.push_back(t);
    return points;
}

// Must run before the match can change the record's soldier map. The first call for a record wins;
// later ones return, since by then the map may already hold soldiers gained in battle. Records are
// told apart by pointer, not by content.
void GroupControl::RememberSoldiers(const std::shared_ptr<wh::GroupData>& data) {
    if (!data) return;
    for (const auto& [kept, map] : _soldierMaps)
        if (kept == data) return;
    // The map is copied by value, so later changes to the record do not reach the copy. A record
    // without a map is remembered as having an empty one.
    _soldierMaps.emplace_back(data, data->SoldierData ? *data->SoldierData : wh::SoldierMap{});
}

void GroupControl::BecomeSides() {
    GroupSkillSides::SetCurrent(this);
}

bool GroupControl::BronGroup(const ArmyList* OtherGroups, std::shared_ptr<wh::GroupData> selfGroup) {
    // Both checks come before the first write, so a false result leaves the registry's state
    // untouched.
    std::vector<wh::Transform*> points = ArenaPoints();
    if (points.empty()) {
        wh::Log::Error("GroupControl: the battle scene offers no arena spawn point; no army is spawned");
        return false;
    }
    if (!selfGroup) {
        wh::Log::Error("GroupControl: no record of the player's army; no army is spawned");
        return false;
    }
    // Kept for ResetSkillCD, which sets the sides up again from these records.
    tempOtherGroups = OtherGroups ? *OtherGroups : ArmyList{};
    tempSelfGroup = selfGroup;
    _isGameOver = false;
    _won = false;
    _rank = 0;
    LocalPlayerLayer = wh::GlobalConst::LAYER_PLAYER;
    BecomeSides();

    // During the first guide the point is fixed and no random number is drawn.
    const int pick = InFirstGuide() ? 0 : BattleRandom::Sim().Range(0, int(points.size()));
    const SkillLevels selfSkills = selfGroup->GroupSkill ? *selfGroup->GroupSkill : SkillLevels{};
    // The side's skills first: its chief joins with this match's bonus.
    InitGroupSkill(LocalPlayerLayer, selfSkills);
    if (PlayerGroup* own = CreateEmbattleGroup(selfGroup, true, LocalPlayerLayer, *points[std::size_t(pick)]))
        AddPlayer(LocalPlayerLayer, {GroupHandle(own)}, selfSkills);
    // Takes the player's point out so that no opponent is placed on it. With points P0 to P3 and
    // pick 1, opponents 0, 1 and 2 get P0, P2 and P3 on layers 1, 2 and 3.
    points.erase(points.begin() + pick);

    if (!OtherGroups) return true;
    std::size_t count = OtherGroups->size();
    // Compared after the player's point is gone: four arena points leave room for three opponents,
    // so a list of five is cut to its first three.
    if (count > points.size()) {
        wh::Log::Error("数量超过了最大数量");
        count = points.size();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<wh::GroupData>& data = (*OtherGroups)[i];
        // An empty record still uses up its layer and its point. For the list A, empty, B, army A
        // is on layer 1 and B on layer 3.
        if (!data) continue;
        const int layer = int(i) + 1;
        const SkillLevels skills = data->GroupSkill ? *data->GroupSkill : SkillLevels{};
        InitGroupSkill(layer, skills);
        if (PlayerGroup* g = CreateEmbattleGroup(data, false, layer, *points[i]))
            AddPlayer(layer, {GroupHandle(g)}, skills);
    }
    // True means that spawning was carried out, not that each army stands: a group that could not
    // be made is logged and its layer stays unregistered.
    return true;
}

void GroupControl::CreateOtherGroup(const ArmyList& OtherGroups, const std::vector<int>& alllayer,
                                    const std::vector<glm::vec3>& pos) {
    // The smallest of the three sizes, so that index i is valid in each list. The arena points
    // only limit the number here; the places come from pos.
    std::size_t count = std::min({OtherGroups.size(), alllayer.size(), pos.size()});
    const std::size_t points = ArenaPoints().size();
    if (count > points) {
        wh::Log::Error("数量超过了最大数量");
        count = points;
    }
    BecomeSides();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<wh::GroupData>& data = OtherGroups[i];
        if (!data) continue;
        const SkillLevels skills = data->GroupSkill ? *data->GroupSkill : SkillLevels{};
        InitGroupSkill(alllayer[i], skills);
        PlayerGroup* g = DoSpawnGroup(data, pos[i], false, alllayer[i]);
        if (!g) continue;
        g->UpdateSoldierPosImmediate();
        _allcreate.emplace_back(g);
        AddPlayer(alllayer[i], {GroupHandle(g)}, skills);
    }
}

PlayerGroup* GroupControl::CreateEmbattleGroup(const std::shared_ptr<wh::GroupData>& data, bool isSelf,
                                               int layer, wh::Transform& point) {
    PlayerGroup* g = DoSpawnGroup(data, point.Position(), isSelf, layer);
    if (!g) return nullptr;
    g->GetTransform().SetLocalEulerAngles(point.LocalEulerAngles());
    if (PlayerUnit* chief = g->Chief()) chief->IsBoss = data->IsBoss;
    g->embattleIdx = data->EmbattleIdx;
    // Comes after the position and the rotation, so the soldiers are lined up from the group's
    // final pose.
    g->UpdateSoldierPosImmediate();
    // Layer 2 with formation index 7 is named "Player_2_7".
    g->GetObject().SetName(wh::Format(playergroupname, layer, data->EmbattleIdx));
    _allcreate.emplace_back(g);
    return g;
}

// Makes one group and records it in _pooled, but neither in _allcreate nor on a layer. The caller
// has to do both, because pause and ClearGroup reach groups through _allcreate alone.
PlayerGroup* GroupControl::DoSpawnGroup(const std::shared_ptr<wh::GroupData>& data, const glm::vec3& position,
                                        bool isSelf, int layer) {
    if (!PlayerGroupItem)
        if (ResourceManager* resources = ResourceManager::Instance())
            PlayerGroupItem = resources->Load<wh::TemplateAsset>(wh::GlobalConst::PATH_PLAYERGROUP);
    GamePools* pools = GamePools::Instance();
    if (!PlayerGroupItem || !pools) {
        wh::Log::Error("GroupControl: no group template \"" + std::string(wh::GlobalConst::PATH_PLAYERGROUP) +
                       "\"; the army of layer " + std::to_string(layer) + " is not spawned");
        return nullptr;
    }
    wh::SceneObject* parent = PlayerGroupParent.Get();
    wh::SceneObject* o = pools->Spawn(PlayerGroupItem, parent ? &parent->GetTransform() : nullptr);
    auto* g = o ? o->GetComponent<PlayerGroup>() : nullptr;
    if (!g) {
        wh::Log::Error("GroupControl: the group template has no PlayerGroup");
        // The pool has already handed the object out, so it goes back before the method gives up
        // on it.
        if (o) pools->Despawn(*o);
        return nullptr;
    }
    // A pooled object may have served in an earlier match, so it is reset first. Layer and colour
    // are set after that, and before SetValue builds the army, so the group already knows its side
    // when its units join.
    g->Reset();
    g->mGroupLayer = layer;
    if (GroupColor* palette = GroupColor::Instance()) g->mColor = palette->LayerColor(layer);
    RememberSoldiers(data);
    o->SetActive(true);
    g->GetTransform().SetPosition(position);
    g->SetValue(data, isSelf);
    _pooled.emplace_back(g);
    return g;
}

// ---- registration -----------------------------------------------------------------

void GroupControl::AddPlayer(int layer, GroupList player, const SkillLevels& groupskill) {
    // Replaces the groups of a layer that is already registered. RegisterGroup is the way to add
    // one group to those present.
    AllPlayer[layer] = std::move(player);
    AllGroupSkill[layer] = groupskill;
    // Each layer may stand in the list only once. A second entry would make AutoUseGroupSkill
    // serve the side twice in a step and would count one side as two.
    if (std::find(LifePlayer_.begin(), LifePlayer_.end(), layer) == LifePlayer_.end())
        LifePlayer_.push_back(layer);
}

// The control and the bonus record of the layer stay, so Update and FixedUpdate go on ticking the
// skills of a fallen side until ClearGroup.
void GroupControl::RemovePlayer(int layer) {
    AllPlayer.erase(layer);
    std::erase(LifePlayer_, layer);
    AllGroupSkill.erase(layer);
}

// Sets up no skill control: a side that is to cast needs InitGroupSkill as well. The group is not
// entered in _pooled either, so ClearGroup clears it but does not hand it to the pool.
void GroupControl::RegisterGroup(PlayerGroup& group, const SkillLevels& groupskill) {
    BecomeSides();
    if (!Created(group)) _allcreate.emplace_back(&group);
    RememberSoldiers(group.mGroupData);
    const int layer = group.mGroupLayer;
    if (auto it = AllPlayer.find(layer); it != AllPlayer.end()) {
        for (const GroupHandle& h : it->second)
            if (h.Get() == &group) return;
        // On a layer that already exists the group only joins; the groupskill argument is ignored
        // and the layer's levels stay.
        it->second.emplace_back(&group);
        return;
    }
    AddPlayer(layer, {GroupHandle(&group)}, groupskill);
}

bool GroupControl::Created(const PlayerGroup& group) const {
    for (const GroupHandle& h : _allcreate)
        if (h.Get() == &group) return true;
    return false;
}

// ---- queries ---------------------------------------------------------------------

bool GroupControl::IsAlive(int layer) const {
    return std::find(LifePlayer_.begin(), LifePlayer_.end(), layer) != LifePlayer_.end();
}

// Returns a fresh list, so callers can walk it while groups are registered or removed. Only
// handles that yield null are dropped; IsDie is not asked, so callers that need fighting groups
// filter the result.
std::vector<PlayerGroup*> GroupControl::Groups(int layer) const {
    std::vector<PlayerGroup*> out;
    if (auto it = AllPlayer.find(layer); it != AllPlayer.end())
        for (const GroupHandle& h : it->second)
            if (PlayerGroup* g = h.Get()) out.push_back(g);
    return out;
}

PlayerGroup* GroupControl::GetLocalPlayer() const {
    if (!IsAlive(LocalPlayerLayer)) return nullptr;
    const std::vector<PlayerGroup*> groups = Groups(LocalPlayerLayer);
    return groups.empty() ? nullptr : groups.front();
}

std::vector<PlayerGroup*> GroupControl::GetAllGroup() const {
    std::vector<PlayerGroup*> out;
    out.reserve(_allcreate.size());
    for (const GroupHandle& h : _allcreate)
        if (PlayerGroup* g = h.Get()) out.push_back(g);
    return out;
}

// The result refers to one buffer shared by all layers. The next call, for whichever layer,
// overwrites it, and ClearGroup empties it, so copy it before asking for a second side.
const std::vector<NPCUnit*>& GroupControl::GetAllPlayer(int layer) {
    tempallsoldier.clear();
    for (PlayerGroup* g : Groups(layer))
        for (const UnitHandle& h : g->Units())
            if (auto* u = static_cast<NPCUnit*>(h.Get())) tempallsoldier.push_back(u);
    return tempallsoldier;
}

// ---- pause and clear -----------------------------------------------------------------

void GroupControl::OnPause(bool isPause) {
    _ispause = isPause;
    if (RoleSpawner* spawner = RoleSpawner::Instance()) spawner->_isPause = isPause;
    // Goes through the created groups, not the layers, so groups that have already left their side
    // are paused and resumed too.
    for (PlayerGroup* g : GetAllGroup()) g->OnPasue(isPause);
}

void GroupControl::PlayGameArena() {
    for (int layer : LifePlayer_)
        for (PlayerGroup* g : Groups(layer)) g->ResetHeroCD();
}

void GroupControl::ClearGroup() {
    // The sides' skills end first, while the units they changed still exist.
    auto controls = std::move(AllGroupSkillControl);
    AllGroupSkillControl.clear();
    controls.clear();
    AllGroupSkillBonus.clear();
    AllGroupSkill.clear();

    GamePools* pools = GamePools::Existing();
    for (const GroupHandle& h : _allcreate) {
        PlayerGroup* g = h.Get();
        if (!g) continue;
        g->ClearGroup();
        // Groups that joined through RegisterGroup belong to someone else: they are cleared but
        // not despawned.
        const bool pooled = std::find(_pooled.begin(), _pooled.end(), h) != _pooled.end();
        if (pooled && pools) pools->Despawn(g->GetObject());
    }
    _allcreate.clear();
    _pooled.clear();
    AllPlayer.clear();
    _dieList.clear();
    LifePlayer_.clear();
    tempallsoldier.clear();

    // What the design keeps between matches starts afresh: the armies'
    // soldier maps (kill rewards add kinds to them), the spawn records, the
    // result and the entry gate.
    for (auto& [data, map] : _soldierMaps)
        if (data) data->SoldierData = std::make_shared<wh::SoldierMap>(map);
    _soldierMaps.clear();
    tempOtherGroups.clear();
    tempSelfGroup.reset();
    LocalPlayerLayer = wh::GlobalConst::LAYER_PLAYER;
    _isGameOver = false;
    _won = false;
    _rank = 0;
    _ispause = true;
    _entered = false;
    _pendingPlay = nullptr;
    // Another registry may have become the sides in the meantime; its entry must not be wiped.
    if (GroupSkillSides::Current() == this) GroupSkillSides::SetCurrent(nullptr);
}

void GroupControl::OnDestroy() {
    // Members are destroyed in reverse order of declaration, which would free the bonus records
    // before the controls that were given pointers to them. Clearing the controls here keeps the
    // right order.
    AllGroupSkillControl.clear();
    if (GroupSkillSides::Current() == this) GroupSkillSides::SetCurrent(nullptr);
}

// ---- ticks -----------------------------------------------------------------------

void GroupControl::Update() {
    if (_ispause) return;
    // The tick works on a copy of the shared pointers. A skill's tick may end the match or set up
    // a side, which changes the map during the walk; the copy keeps the loop valid and each
    // control alive until it is done.
    std::vector<std::shared_ptr<GroupSkillControl>> controls;
    for (const auto& [layer, control] : AllGroupSkillControl) controls.push_back(control);
    for (const auto& control : controls) control->OnUpdate();
}

void GroupControl::FixedUpdate() {
    if (_ispause) return;
    std::vector<std::shared_ptr<GroupSkillControl>> controls;
    for (const auto& [layer, control] : AllGroupSkillControl) controls.push_back(control);
    for (const auto& control : controls) control->OnFixedUpdate();
    // Runs after the controls' own tick, so the sides choose their casts from the state of this
    // step. The pause check above covers it as well: a paused match casts nothing.
    AutoUseGroupSkill();
}

} // namespace game
