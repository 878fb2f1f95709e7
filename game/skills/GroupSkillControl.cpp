/*
 * Runs the group skills of one side: which it has, when each is ready again, and which are at work
 * now. Setup fills the skill and cooldown tables, all keyed by level row ID. A cast goes through
 * the factory, and only one that reports a start sets its cooldown and joins the running list.
 * That list shares ownership of the skills, ticks them and loses each one when it ends. Cooldowns
 * are stored as the game time at which they are over, so nothing has to count them down.
 */
#include "game/skills/GroupSkillControl.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/ConfigScripts/SkillTables.h"
#include "game/battle/NPCUnit.h"
#include "game/battle/PlayerGroup.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/SoundManager.h"
#include "game/skills/BGroupSkillBonus.h"
#include "game/skills/GroupSkillBase.h"
#include "game/skills/GroupSkillFactory.h"
#include "game/skills/GroupSkillSides.h"
#include "game/skills/SkillMatchCounters.h"

namespace game {

namespace {

float Now() {
    return wh::Time::GameTime();
}

// Takes a skill ID, not a level row ID; OnUseSkill converts with GroupSkillID first. Null if the
// table is not loaded.
const wh::GroupSkillData* SkillRow(std::uint32_t skillId) {
    const auto& table = wh::ConfigManager::Instance().GroupSkillData;
    return table ? table->GetData(skillId) : nullptr;
}

} // namespace

GroupSkillControl::~GroupSkillControl() {
    // Skills still running give back what they changed on the units.
    EndAll();
}

void GroupSkillControl::EndAll() {
    // Exit takes each skill out of the list itself; walk a copy.
    const auto running = _groupSkills;
    for (const auto& skill : running)
        if (skill) skill->End();
    _groupSkills.clear();
}

// Either table may name the kind, so both are asked. The row comes as a pointer to the map's
// stored pointer, and both levels may be null.
bool GroupSkillControl::IsNeverStartingKind(const wh::GroupSkillData& data,
                                            const wh::GroupSkillUpgradeData* const* row) {
    constexpr auto trap = wh::GroupSkillType::Trap;
    return data.GroupSkillType == static_cast<int>(trap) || (row && *row && (*row)->SkillType == trap);
}

bool GroupSkillControl::IsSpecialPassiveSkill(const wh::GroupSkillUpgradeData& row) {
    return GroupSkillFactory::IsSpecialPassiveSkill(row);
}

void GroupSkillControl::OnInit(BGroupSkillBonus* bonus, const SkillLevels* skills) {
    // Without a skill list nothing is reset: the earlier skills, cooldowns and running casts stay
    // as they are.
    if (!skills) return;
    if (!bonus) {
        if (!PrivateBonus_) PrivateBonus_ = std::make_unique<BGroupSkillBonus>();
        // A caller without a bonus object gets one owned here, so the passive rows below always
        // have a place to go.
        bonus = PrivateBonus_.get();
    }
    bonus->Clear();
    GroupSkillCD.clear();
    CDTime.clear();
    _allGroupSkill.clear();
    _allGroupSkillLevelData.clear();
    EndAll();
    for (const auto& [id, level] : *skills) {
        const wh::GroupSkillUpgradeData* row =
            wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(id, level);
        if (!row) continue;
        if (row->mType == wh::ESkillType::Active) {
            if (const wh::GroupSkillData* data = SkillRow(id)) {
                _allGroupSkill.Set(row->ID, data);
                _allGroupSkillLevelData.Set(row->ID, row);
            }
        }
        // Passive rows get a cooldown entry too, and so do active rows without a skill row, though
        // those are not listed as castable.
        SetCD(row->ID, row->InitCD);
        if (row->mType == wh::ESkillType::Buff && !IsSpecialPassiveSkill(*row))
            GroupSkillFactory::CreateGroupSkill(*bonus, row);
    }
}

void GroupSkillControl::SetCD(std::uint32_t levelId, float seconds) {
    if (levelId == 0) return;
    // At game time 100, 30 seconds gives a ready time of 130. Negative seconds give 0, which is
    // ready at once, while CDTime keeps the negative length.
    const float ready = seconds >= 0 ? Now() + seconds : 0.0f;
    CDTime.Set(levelId, seconds);
    GroupSkillCD.Set(levelId, ready);
}

// An ID without an entry is not ready, although SkillCD gives 0 and SkillProgress gives 1 for it.
// Ask this method, not those, whether a skill can be cast.
bool GroupSkillControl::CheckCD(std::uint32_t levelId) const {
    if (levelId == 0) return false;
    const float* ready = GroupSkillCD.Find(levelId);
    return ready && Now() >= *ready;
}

float GroupSkillControl::SkillCD(std::uint32_t levelId) const {
    if (levelId == 0) return 0;
    const float* ready = GroupSkillCD.Find(levelId);
    if (!ready) return 0;
    const float now = Now();
    return now < *ready ? *ready - now : 0.0f;
}

float GroupSkillControl::SkillProgress(std::uint32_t levelId) const {
    if (levelId == 0) return 0;
    const float* length = CDTime.Find(levelId);
    // A length of 0 or less counts as complete, which also keeps the division below away from
    // zero.
    if (!length || *length <= 0) return 1;
    const float* ready = GroupSkillCD.Find(levelId);
    const float now = Now();
    if (!ready || now >= *ready) return 1;
    return 1.0f - (*ready - now) / *length;
}

float GroupSkillControl::CDLength(std::uint32_t levelId) const {
    const float* length = CDTime.Find(levelId);
    return length ? *length : -1.0f;
}

// Moves only the ready times of active skills; the length stays, so progress jumps. With length
// 30, ready at 130 and now 110, progress is 0.33; a cut of 10 seconds makes it 0.67.
void GroupSkillControl::ReduceSkillCD(float seconds) {
    for (const auto& [levelId, row] : _allGroupSkillLevelData) {
        (void)row;
        if (float* ready = GroupSkillCD.Find(levelId)) *ready -= seconds;
    }
}

std::vector<std::uint32_t>
GroupSkillControl::GetCanUseGroupSkill(const std::vector<PlayerGroup*>& groups) const {
    std::vector<std::uint32_t> ids;
    const GroupSkillSides* sides = GroupSkillSides::Current();
    // One group whose flag soldier is at or below the HP share is enough. Without a current sides
    // object no group counts as wounded, and RecoverHP is held back.
    bool wounded = false;
    for (PlayerGroup* group : groups) {
        const NPCUnit* flag = group && sides ? sides->FlagSoldier(*group) : nullptr;
        if (flag && flag->BattleData->NowHP <=
                        wh::GlobalConst::AUTO_GROUPSKILL_HP_PRIORITY * flag->BattleData->MaxHP()) {
            wounded = true;
            break;
        }
    }
    for (const auto& [levelId, data] : _allGroupSkill) {
        if (!data || !CheckCD(levelId) || data->Type != 0) continue;
        if (data->GroupSkillType == static_cast<int>(wh::GroupSkillType::RecoverHP) && !wounded) continue;
        // A trap cast never starts and sets no cooldown: offered here it would be
        // built, refused and its sound played again at every fixed step.
        if (IsNeverStartingKind(*data, _allGroupSkillLevelData.Find(levelId))) continue;
        ids.push_back(CommonFunction::GroupSkillID(levelId));
    }
    return ids;
}

bool GroupSkillControl::CanUseGroupSkill(int attackerLayer, int targetLayer,
                                         const wh::GroupSkillUpgradeData* row) const {
    if (!row || !CheckCD(row->ID)) return false;
    return GroupSkillFactory::HasAim(row->SkillType, attackerLayer, targetLayer);
}

// Does not test the cooldown or the aim itself; CanUseGroupSkill is the check for that. The
// callback runs inside the factory call, before the new cooldown is set and the skill is listed,
// so it still sees the old state.
void GroupSkillControl::OnUseSkill(int attackerLayer, int targetLayer, BGroupSkillBonus* bonus,
                                   const wh::GroupSkillUpgradeData* row, const StartCallback& callback) {
    if (CommonFunction::GameOver()) {
        if (callback) callback(false);
        return;
    }
    if (!row) return; // the factory calls nobody without a row
    bool started = false;
    auto skill = GroupSkillFactory::CreateGroupSkill(attackerLayer, targetLayer, bonus, row, [&](bool ok) {
        started = ok;
        if (callback) callback(ok);
    });
    // A refused skill is dropped here without End, so Exit is not run for it; a Start that returns
    // false must leave nothing to undo.
    if (!started) return;
    const wh::GroupSkillData* data = SkillRow(CommonFunction::GroupSkillID(row->ID));
    SkillMatchCounters::CountCast(data ? data->GroupSkillType : 0);
    if (skill && !skill->mGroupSkillData) skill->mGroupSkillData = data;
    if (data && !wh::ConfigParse::StringIsNull(data->Sound))
        if (SoundManager* sound = SoundManager::Existing()) sound->PlayerSound(data->Sound, 1.0f, 1.0f);
    SetCD(row->ID, row->CD);
    AddGroupSkill(std::move(skill));
}

void GroupSkillControl::AddGroupSkill(std::shared_ptr<GroupSkillBase> skill) {
    // A skill may end within its own Start; it had no owner to leave then, and listing it now
    // would keep a dead entry.
    if (!skill || skill->IsEnded()) return;
    skill->Owner_ = this;
    _groupSkills.push_back(std::move(skill));
}

void GroupSkillControl::RemoveGroupSkill(GroupSkillBase* skill) {
    if (!skill) return;
    for (auto it = _groupSkills.begin(); it != _groupSkills.end(); ++it) {
        if (it->get() != skill) continue;
        // End has already cleared this link; the test serves a direct removal, after which the
        // skill must not call back here.
        if ((*it)->Owner_ == this) (*it)->Owner_ = nullptr;
        _groupSkills.erase(it); // may destroy the skill: nothing touches it after
        return;
    }
}

void GroupSkillControl::OnUpdate() {
    // A skill that ends in its tick leaves the list; the copy keeps the walk
    // (and the skill itself, until its tick returns) intact.
    const auto running = _groupSkills;
    for (const auto& skill : running)
        skill->TickUpdate();
}

void GroupSkillControl::OnFixedUpdate() {
    // A skill added during the walk gets its first tick on the next step; one ended earlier in the
    // walk is still visited, but its tick returns at once.
    const auto running = _groupSkills;
    for (const auto& skill : running)
        skill->TickFixedUpdate();
}

} // namespace game
