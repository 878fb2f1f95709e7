// GroupControl: the group skills of each battle side. One control and one
// bonus record per layer, the bonus of a joining unit, the casts (the
// player's by button, the computer sides' in every fixed step), cooldown
// queries for the battle screen, and the aims the skill kinds ask for.
#include <string>

#include "engine/core/Args.h"
#include "engine/core/Log.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleUnitData.h"
#include "game/battle/GroupControl.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/data/EGameType.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GameState.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/LevelInterface.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/skills/BGroupSkillBonus.h"

namespace game {

namespace {

/// The groups of a layer that still fight.
std::vector<PlayerGroup*> Living(std::vector<PlayerGroup*> groups) {
    // The list comes in by value, so the erase works on a copy and the registered groups of the
    // layer stay as they are. The order is kept, which lets callers speak of the first or last
    // living group.
    std::erase_if(groups, [](PlayerGroup* g) { return g->IsDie(); });
    return groups;
}

} // namespace

// Uses find, not operator[], so asking about an unknown layer adds no empty entry to the map. The
// pointer is not owning: it ends with the map's entry, so it has to be fetched again after
// anything that may clear the match.
GroupSkillControl* GroupControl::Control(int layer) const {
    auto it = AllGroupSkillControl.find(layer);
    return it == AllGroupSkillControl.end() ? nullptr : it->second.get();
}

BGroupSkillBonus* GroupControl::Bonus(int layer) const {
    auto it = AllGroupSkillBonus.find(layer);
    return it == AllGroupSkillBonus.end() ? nullptr : it->second.get();
}

const GroupControl::SkillLevels* GroupControl::GroupSkills(int layer) const {
    auto it = AllGroupSkill.find(layer);
    return it == AllGroupSkill.end() ? nullptr : &it->second;
}

void GroupControl::InitGroupSkill(int layer, const SkillLevels& groupSkills) {
    // operator[] adds an empty slot for a new layer, which is filled on the next line. A second
    // call for the same layer, as in ResetSkillCD, keeps both objects and only runs OnInit again,
    // so pointers to the bonus record stay valid.
    auto& control = AllGroupSkillControl[layer];
    if (!control) control = std::make_shared<GroupSkillControl>();
    auto& bonus = AllGroupSkillBonus[layer];
    if (!bonus) bonus = std::make_unique<BGroupSkillBonus>();
    control->OnInit(bonus.get(), &groupSkills);
}

void GroupControl::ResetSkillCD() {
    for (int layer : LifePlayer_)
        for (PlayerGroup* g : Groups(layer)) g->ResetHeroCD();
    // Only sides whose spawn record carries group skills are set up again. The others keep their
    // control as it is.
    if (tempSelfGroup && tempSelfGroup->GroupSkill) InitGroupSkill(LocalPlayerLayer, *tempSelfGroup->GroupSkill);
    // Layers follow from the place in the list, as in BronGroup: the record at i = 2 belongs to
    // layer 3. An empty record is skipped but still counts, so the layers after it do not shift.
    for (std::size_t i = 0; i < tempOtherGroups.size(); ++i)
        if (const auto& data = tempOtherGroups[i]; data && data->GroupSkill)
            InitGroupSkill(int(i) + 1, *data->GroupSkill);
}

void GroupControl::ComputeGroupUnitValue(int grouplayer, NPCUnit& unit) {
    const BGroupSkillBonus* bonus = Bonus(grouplayer);
    // A layer that has not been through InitGroupSkill leaves the unit unchanged. This is why the
    // spawning methods set up the side before they make its army.
    if (!Control(grouplayer) || !bonus) return;
    BattleUnitData& data = *unit.BattleData;
    data.ChangePerMaxHP(bonus->mAddHPScale);
    data.ChangePerAtt(bonus->mAddAttfScale);
    data.ChangePerDef(bonus->mAddDefScale);
    data.FixAtt();
    data.FixDef();
    data.FixMaxHp();
    // The fill comes after the maximum has been raised and fixed. Done earlier, it would work from
    // the maximum without the side's bonus.
    data.FillHP();
    unit.ChangeSpeedPer(bonus->mAddSpeed);
}

// ---- casts ------------------------------------------------------------------------

bool GroupControl::IsOnPlay() const {
    if (!PlayerData::BattleIs(EGameType::PVP) && !PlayerData::BattleIs(EGameType::Level)) return true;
    if (const LevelInterface* match = GameState::RunningController())
        return match->PlayState() == EGamePlayState::OnPlay;
    // No controller drives this battle (a test, a tool): it plays until decided.
    return !_isGameOver;
}

void GroupControl::UI_UseGroupSkill(int layer, const wh::GroupSkillUpgradeData* curData,
                                    const GroupSkillControl::StartCallback& callback) {
    if (!IsOnPlay()) return;
    // The target is looked up at the moment of the press. With nobody to fight it is LAYER_NO,
    // which is passed on to the control as it stands.
    UseGroupSkill(layer, GetTargetLayer(layer), curData, callback);
}

void GroupControl::UseGroupSkill(int grouplayer, int targetlayer, const wh::GroupSkillUpgradeData* data,
                                 const GroupSkillControl::StartCallback& callback) {
    GroupSkillControl* control = Control(grouplayer);
    // Returning here does not run the callback, so a caller must not rely on hearing back about
    // each request.
    if (!control || !data) return;
    control->OnUseSkill(grouplayer, targetlayer, Bonus(grouplayer), data, callback);
}

void GroupControl::UseGroupSkill(int grouplayer, int targetlayer, std::uint32_t id, int level,
                                 const GroupSkillControl::StartCallback& callback) {
    if (!Control(grouplayer)) return;
    // An id and level that yield no table row need no check here: the overload called takes a null
    // row and does nothing.
    UseGroupSkill(grouplayer, targetlayer, wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(id, level),
                  callback);
}

void GroupControl::UI_UseHeroSkill(NPCUnit& hero, const wh::SkillLevel& SkillLevelData,
                                   const std::function<void(bool)>& callback) {
    if (!IsOnPlay()) return;
    hero.UseSkill(SkillLevelData.SkillID, callback);
}

void GroupControl::SendUpdateGroupSkill(std::uint32_t groupskilllevelid) {
    MessageCenter::Instance().SendNotification(MessageID::UI_UPDATE_GROUPSKILLUSE, wh::Args{groupskilllevelid});
}

void GroupControl::AutoUseGroupSkill() {
    if (!IsOnPlay()) return;
    // Read once for the whole walk; only the local layer is treated differently by it.
    const bool pvp = PlayerData::BattleIs(EGameType::PVP);
    // A cast may kill a whole side, which leaves LifePlayer: walk a copy and
    // skip the sides that fell meanwhile.
    const std::vector<int> layers = LifePlayer_;
    for (int layer : layers) {
        if (pvp && layer == LocalPlayerLayer) continue; // the player casts by button in the arena
        if (!IsAlive(layer) || !IsRegistered(layer)) continue;
        GroupSkillControl* control = Control(layer);
        if (!control) continue;
        // Target and castable skills are fixed once per side, before its first cast. If that cast
        // finishes the target, the side's remaining skills of this step still go out with the same
        // layer number.
        const int target = GetTargetLayer(layer);
        const std::vector<std::uint32_t> ids = control->GetCanUseGroupSkill(Living(Groups(layer)));
        for (std::uint32_t id : ids) {
            // Looked up again for each id, because an earlier cast in this loop may have removed
            // the side and with it the skill map the level pointer leads into. The control is
            // asked for again for the same reason.
            const SkillLevels* skills = GroupSkills(layer);
            const std::int32_t* level = skills ? skills->Find(id) : nullptr;
            if (!level || !Control(layer)) continue;
            GroupSkillControl::StartCallback callback;
            // The local layer gets here only outside the arena. Its casts then happen without a
            // button press, so the callback tells the screen which skill was used, and only if it
            // really started. The level id is captured by value because the callback may outlive
            // this pass of the loop.
            if (layer == LocalPlayerLayer) {
                const std::uint32_t levelId = CommonFunction::GroupSkillLevelId(id, std::uint32_t(*level));
                callback = [this, levelId](bool started) {
                    if (started) SendUpdateGroupSkill(levelId);
                };
            }
            UseGroupSkill(layer, target, id, *level, callback);
        }
    }
}

// ---- cooldowns ------------------------------------------------------------------------

void GroupControl::ReduceSkillCD(int attackerlayer, float reducecd) {
    ReduceGroupSkillCD(Control(attackerlayer), reducecd);
    // An unregistered layer also skips the message below, although its control, if it has one, has
    // already been reduced.
    if (!IsRegistered(attackerlayer)) return;
    for (PlayerGroup* g : Groups(attackerlayer))
        if (PlayerUnit* chief = g->Chief()) chief->ReduceSkillCD(reducecd);
    MessageCenter::Instance().SendNotification(MessageID::UI_UPDATE_REDUCECD);
}

void GroupControl::ReduceGroupSkillCD(GroupSkillControl* control, float reducecd) {
    if (control) control->ReduceSkillCD(reducecd);
}

bool GroupControl::CheckCD(int grouplayer, std::uint32_t GroupSkillLevelID) const {
    const GroupSkillControl* control = Control(grouplayer);
    // Id 0 counts as no skill and is answered without asking the control. The two cooldown queries
    // below return 0 in the same cases, a missing control included.
    return GroupSkillLevelID != 0 && control && control->CheckCD(GroupSkillLevelID);
}

float GroupControl::GetPlayerCD(std::uint32_t GroupSkillLevelID, int grouplayer) const {
    const GroupSkillControl* control = Control(grouplayer);
    return GroupSkillLevelID != 0 && control ? control->SkillCD(GroupSkillLevelID) : 0.0f;
}

float GroupControl::GetPlayerCDProgress(std::uint32_t GroupSkillLevelID, int grouplayer) const {
    const GroupSkillControl* control = Control(grouplayer);
    return GroupSkillLevelID != 0 && control ? control->SkillProgress(GroupSkillLevelID) : 0.0f;
}

bool GroupControl::CanUseGroupSkill(int grouplayer, const wh::GroupSkillUpgradeData* data) const {
    const GroupSkillControl* control = Control(grouplayer);
    // Does not ask IsOnPlay, so a true here is no promise that the button will cast:
    // UI_UseGroupSkill makes that check itself.
    return data && control && control->CanUseGroupSkill(grouplayer, GetTargetLayer(grouplayer), data);
}

void GroupControl::RemoveGroupSkill(int grouplayer, GroupSkillBase* skill) {
    if (GroupSkillControl* control = Control(grouplayer); control && skill) control->RemoveGroupSkill(skill);
}

float GroupControl::mAddSkillAttScale(int grouplayer) const {
    const BGroupSkillBonus* bonus = Bonus(grouplayer);
    return bonus ? bonus->mAddSkillAttScale : 0.0f;
}

void GroupControl::AddGroupHpValue(BGroupSkillBonus* bonus, float value) {
    if (bonus) bonus->AddGroupHpValue(value);
}

// ---- aims -----------------------------------------------------------------------------

int GroupControl::GetTargetLayer(int layer) const {
    if (!IsAlive(layer) || !IsRegistered(layer)) return wh::GlobalConst::LAYER_NO;
    for (PlayerGroup* g : Groups(layer)) {
        // The first living group decides alone. If the first group is dead, the second lives
        // without a target and the third is fighting layer 2, the result is LAYER_NO, since the
        // third is not asked.
        if (g->IsDie()) continue;
        const PlayerGroup* target = g->GroupTarget();
        return target ? target->mGroupLayer : wh::GlobalConst::LAYER_NO;
    }
    return wh::GlobalConst::LAYER_NO;
}

NPCUnit* GroupControl::FlagSoldier(const PlayerGroup& group) const {
    return group.FlagSoldier();
}

bool GroupControl::IsPVP() const {
    return PlayerData::BattleIs(EGameType::PVP);
}

// Aims at the living group with the most units, preferably through its flag soldier. The
// comparison is strict, so the earlier group wins a tie: counts of 4, 7 and 7 pick the second.
// Starting from 0 also means that a group without units is not chosen.
GroupSkillTarget GroupControl::GetGroupSkillTarget(int targetlayer) {
    if (!IsAlive(targetlayer) || !IsRegistered(targetlayer)) return {};
    PlayerGroup* biggest = nullptr;
    int most = 0;
    for (PlayerGroup* g : Living(Groups(targetlayer))) {
        const int n = g->UnitCount();
        if (n > most) {
            biggest = g;
            most = n;
        }
    }
    if (!biggest) return {};
    if (NPCUnit* flag = biggest->FlagSoldier()) return GroupSkillTarget::OfUnit(flag);
    return GroupSkillTarget::OfGroup(biggest);
}

// Judges each group by its flag soldier's HP and stops at the first one at half or less, even if a
// later one is lower: 60/100, 45/100 and 10/100 give the second group. Only when none is that low
// does the smallest fraction count, and there a tie goes to the later group: 0.8, 0.6 and 0.6 give
// the third.
GroupSkillTarget GroupControl::GetGroupSkillTargetByHp(int targetlayer) {
    if (!IsAlive(targetlayer) || !IsRegistered(targetlayer)) return {};
    PlayerGroup* lowest = nullptr;
    float lowestFraction = 0;
    for (PlayerGroup* g : Living(Groups(targetlayer))) {
        const NPCUnit* flag = g->FlagSoldier();
        if (!flag) continue; // nothing to read its HP from
        const int now = flag->BattleData->NowHP;
        const int max = flag->BattleData->MaxHP();
        if (float(now) <= 0.5f * float(max)) return GroupSkillTarget::OfGroup(g);
        // Guards the division. A maximum of 0 gets this far only with HP above 0, because 0 of 0
        // already passes the half test above.
        const float fraction = max == 0 ? 0.0f : float(now) / float(max);
        if (!lowest || fraction <= lowestFraction) {
            lowest = g;
            lowestFraction = fraction;
        }
    }
    return lowest ? GroupSkillTarget::OfGroup(lowest) : GroupSkillTarget{};
}

GroupSkillTarget GroupControl::GetGroupSkillTargetRandomGroup(int targetlayer) {
    if (!IsAlive(targetlayer) || !IsRegistered(targetlayer)) return {};
    const std::vector<PlayerGroup*> groups = Living(Groups(targetlayer));
    // Leaves before the draw, so a side without living groups takes no number from the battle's
    // random sequence and there is no index into an empty list.
    if (groups.empty()) return {};
    return GroupSkillTarget::OfGroup(groups[std::size_t(BattleRandom::Sim().Range(0, int(groups.size())))]);
}

// With living groups of formation index 3 and 7, asking for 5 gives the one with 7, the last. An
// unregistered layer has no groups and gives null, so callers must check the result.
PlayerGroup* GroupControl::GetGroupSkillByIdx(int targetlayer, int targetidx) const {
    const std::vector<PlayerGroup*> groups = Living(Groups(targetlayer));
    for (PlayerGroup* g : groups)
        if (g->embattleIdx == targetidx) return g;
    return groups.empty() ? nullptr : groups.back();
}

} // namespace game
