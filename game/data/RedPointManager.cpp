/*
 * Decides which red dots of the home screens are lit and posts a message when the screens should
 * look again. Soldier, group skill and hero requests go through a pending flag and a scheduler
 * timer before their recount runs, while the welfare checks compute on the spot. A recount reads
 * PlayerData and the config tables, works out its states in locals, then stores them and posts:
 * the hero recount every time, the others when a state changed. Without player data the states
 * come out false, so dots go dark instead of keeping an old answer.
 */
#include "game/data/RedPointManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/Scheduler.h"
#include "game/framework/StartupSequence.h"
#include "game/services/GameADManager.h"

namespace game {

namespace {

// The 0 fills the prop ID argument, so this suits prices that name no item; the hero unlock calls
// CanBuy itself because it has an UnlockPropID to pass.
bool Affordable(std::int32_t spendType, float spendNum) {
    return CommonFunction::CanBuy(static_cast<wh::SpendTypeEnum>(spendType), spendNum, 0);
}

void Post(std::uint32_t id) {
    MessageCenter::Instance().SendNotification(id);
}

} // namespace

void RedPointManager::RegisterEntryPoints() {
    StartupSequence::Bind(StartupEntry::RedPointManager, [] {
        if (RedPointManager* hints = RedPointManager::Instance()) hints->Initialize();
    });
}

void RedPointManager::RecountSoldierUnlock() {
    if (RedPointManager* hints = RedPointManager::Existing()) hints->UpdateSoldierUnlock();
}

void RedPointManager::RecountGroupSkill() {
    if (RedPointManager* hints = RedPointManager::Existing()) hints->UpdateGroupSkill();
}

void RedPointManager::RecountHero() {
    if (RedPointManager* hints = RedPointManager::Existing()) hints->UpdateHero();
}

void RedPointManager::OnDestroy() {
    // A pending recount must not call into a manager that is gone.
    if (delayUpdateRedPointSoldier)
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &RedPointManager::DelaySoldier));
    if (delayUpdateRedPointGroupSkill)
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &RedPointManager::DelayGroupSkill));
    if (delayUpdateRedPointHero)
        Scheduler::Instance().RemoveTimer(OnScheduler(this, &RedPointManager::DelayHero));
}

void RedPointManager::Initialize() {
    UpdateSoldierUnlock();
    UpdateGroupSkill();
    UpdateHero();
    UpdateWelfareDaily();
    UpdateWelfareSign();
}

// ---- debounced requests

void RedPointManager::UpdateSoldierUnlock() {
    // The delay runs from the first request, and later ones neither restart nor extend it: with
    // 0.1 s, requests at 0, 0.04 and 0.09 s share the recount due at 0.1 s.
    if (delayUpdateRedPointSoldier) return;
    delayUpdateRedPointSoldier = true;
    Scheduler::Instance().AddTimer(delaytime, false, OnScheduler(this, &RedPointManager::DelaySoldier));
}

void RedPointManager::UpdateGroupSkill() {
    if (delayUpdateRedPointGroupSkill) return;
    delayUpdateRedPointGroupSkill = true;
    Scheduler::Instance().AddTimer(delaytime, false, OnScheduler(this, &RedPointManager::DelayGroupSkill));
}

void RedPointManager::UpdateHero() {
    if (delayUpdateRedPointHero) return;
    delayUpdateRedPointHero = true;
    Scheduler::Instance().AddTimer(delaytime, false, OnScheduler(this, &RedPointManager::DelayHero));
}

void RedPointManager::DelaySoldier() {
    UpdateRedPointSoldier();
    // Reopens the gate: left set, the flag would make UpdateSoldierUnlock return early from then
    // on and OnDestroy remove a timer that has already fired.
    delayUpdateRedPointSoldier = false;
}

void RedPointManager::DelayGroupSkill() {
    UpdateRedPointGroupSkill();
    delayUpdateRedPointGroupSkill = false;
}

void RedPointManager::DelayHero() {
    UpdateRedPointHero();
    delayUpdateRedPointHero = false;
}

// ---- the recounts

void RedPointManager::UpdateRedPointSoldier() {
    ++SoldierRecounts_;
    PlayerData* data = PlayerData::Existing();
    bool state = false;
    if (data && data->soldierData) {
        for (const auto& [id, soldier] : data->GetAllSoldierData()) {
            if (!soldier || soldier->Level >= MaxSoldierLevel || !soldier->IsUnlock()) continue;
            // The price of going from level n to n + 1 stands in the row of level n. One payable
            // kind settles the shared dot, so the search stops there.
            const wh::NPCLevelData* level = CommonFunction::GetNPCLevelData(soldier->HeroID, soldier->Level);
            if (level && Affordable(level->SpendType, level->SpendNum)) {
                state = true;
                break;
            }
        }
    }
    if (state != SoldierLevelUpState) {
        SoldierLevelUpState = state;
        Post(MessageID::REDPOINT_SOLDIER);
    }
}

void RedPointManager::UpdateRedPointGroupSkill() {
    ++GroupSkillRecounts_;
    PlayerData* data = PlayerData::Existing();
    auto& tables = wh::ConfigManager::Instance();
    bool active = false;
    bool buff = false;
    if (data && data->groupSkillData && tables.GroupSkillData && tables.GroupSkillUpgradeData) {
        const std::uint32_t rank = data->GradeLevel();
        for (const wh::GroupSkillData* row : tables.GroupSkillData->GetDataList()) {
            if (active && buff) break;
            // rank is unsigned, so it is widened to a signed 64-bit value; compared directly, a
            // negative 32-bit grade would turn into a huge number and count as not reached.
            if (row->UnlockGrade > std::int64_t(rank)) continue;
            const std::int32_t level = data->GetGroupSkillByID(row->ID);
            const wh::GroupSkillUpgradeData* upgrade =
                tables.GroupSkillUpgradeData->GetData(CommonFunction::GroupSkillLevelId(row->ID, level));
            // A skill at its last level has no row for level + 1 and is passed over. At level 4,
            // rows 4 and 5 must both exist, and the grade and price come from row 4.
            if (!upgrade ||
                !tables.GroupSkillUpgradeData->GetData(CommonFunction::GroupSkillLevelId(row->ID, level + 1)))
                continue;
            if (upgrade->GroupLevel > std::int64_t(rank) ||
                !Affordable(upgrade->SpendType, upgrade->SpendNum))
                continue;
            if (row->Type == 0) active = true;
            if (row->Type == 2) buff = true;
        }
    }
    if (active != GroupSkillLevelUpState_Active || buff != GroupSkillLevelUpState_Buff) {
        GroupSkillLevelUpState_Active = active;
        GroupSkillLevelUpState_Buff = buff;
        Post(MessageID::REDPOINT_GROUPSKILL);
    }
}

void RedPointManager::UpdateRedPointHero() {
    ++HeroRecounts_;
    PlayerData* data = PlayerData::Existing();
    auto& tables = wh::ConfigManager::Instance();
    bool unlock = false;
    TipHeroUIDs.clear();
    if (data && data->heroData) {
        const wh::NPCData* next =
            tables.NPCData ? tables.NPCData->GetNextUnlockHero(data->HeroCurUnlockID()) : nullptr;
        if (next) {
            auto price = static_cast<wh::SpendTypeEnum>(next->UnlockType);
            // When AwardVideoBtnState is false, an ad price is tested as gold, with the same
            // UnlockPlay as the amount.
            if (price == wh::SpendTypeEnum::AD && !GameADManager::AwardVideoBtnState())
                price = wh::SpendTypeEnum::Gold;
            unlock = CommonFunction::CanBuy(price, next->UnlockPlay, next->UnlockPropID);
        }
        for (const auto& [uid, hero] : data->GetHero()) {
            if (!hero) continue;
            HeroTip tip = UpdateHeroLevel(*hero);
            if (tip.Any()) TipHeroUIDs.Set(uid, std::move(tip));
        }
    }
    bool heroState = false, equipState = false, skillState = false;
    for (const auto& [uid, tip] : TipHeroUIDs) {
        // Each overall flag is the OR over the heroes; the equipment flag joins two hints, a
        // better piece waiting and a worn piece that can improve.
        heroState = heroState || tip.StateHero;
        equipState = equipState || tip.StateEquip || tip.StateEquipLevel;
        skillState = skillState || tip.StateSkill;
    }
    HeroLevelUpState_Unlock = unlock;
    HeroLevelUpState_Hero = heroState;
    HeroLevelUpState_Equip = equipState;
    HeroLevelUpState_Skill = skillState;
    Post(MessageID::REDPOINT_HERO); // the hero screens redraw their per-hero dots every time
}

HeroTip RedPointManager::UpdateHeroLevel(FHeroData& hero) {
    HeroTip tip;
    PlayerData* data = PlayerData::Existing();
    auto& tables = wh::ConfigManager::Instance();
    const wh::NPCData* npc = CommonFunction::GetNPCData(hero.HeroID);
    if (!data || !npc) return tip;
    // The level + 1 row is looked up just to prove that the hero is below the last level; the cost
    // is read from the current level's row.
    if (tables.NPCLevelData &&
        tables.NPCLevelData->GetData(CommonFunction::NPCLevelID(hero.HeroID, hero.Level + 1))) {
        const wh::NPCLevelData* level = CommonFunction::GetNPCLevelData(hero.HeroID, hero.Level);
        tip.StateHero = level && Affordable(level->SpendType, level->SpendNum);
    }
    // One better piece is enough for StateEquip, so this loop ends at the first hit; the next loop
    // goes through all slots because EquipSolt must name each one that can improve.
    for (std::int32_t slot = 1; slot <= FHeroData::SlotCount && !tip.StateEquip; ++slot)
        tip.StateEquip = data->HaveBestEquip(npc->EquipType, slot, hero.GetEquipUid(slot), hero.Level,
                                             hero.GetSlotLevel(slot));
    for (std::int32_t slot = 1; slot <= FHeroData::SlotCount; ++slot) {
        const std::uint32_t uid = hero.GetEquipUid(slot);
        if (uid == 0) continue;
        const std::shared_ptr<FEquipData> piece = data->GetEquipByUID(uid);
        const wh::EquipDegreeData* degree =
            piece && tables.EquipDegreeData ? tables.EquipDegreeData->GetData(piece->DegreeID) : nullptr;
        const wh::EquipColorData* color =
            degree && tables.EquipColorData ? tables.EquipColorData->GetData(std::uint32_t(degree->ColorType))
                                            : nullptr;
        // A missing piece or degree row skips the slot, while a missing colour row still leaves
        // the colour-up test, which needs the degree alone.
        if (!degree) continue;
        const std::int32_t slotLevel = std::int32_t(hero.GetSlotLevel(slot));
        // Colour-up is tried first; when it succeeds the strengthening test is skipped, since
        // either one lights the slot. A TargetID of 0 rules colour-up out.
        bool qualifies = degree->TargetID != 0 && CanColorUp(*degree, uid);
        // StarNum indexes MaxLevel, so it is checked against the size before use. With MaxLevel
        // {10, 20} and StarNum 1 the cap is 20: slot level 19 may still rise, 20 may not.
        if (!qualifies && color && degree->StarNum >= 0 &&
            std::size_t(degree->StarNum) < color->MaxLevel.size()) {
            const std::int32_t cap = color->MaxLevel[std::size_t(degree->StarNum)];
            const wh::EquipLevelData* current = CommonFunction::GetEquipLevelData(
                degree->LevelType, slotLevel, degree->ColorType, degree->StarNum);
            const wh::EquipLevelData* next = CommonFunction::GetEquipLevelData(
                degree->LevelType, slotLevel + 1, degree->ColorType, degree->StarNum);
            // The lookup clamps to the cap, so the next row must really be the next level.
            const bool hasNext = next && next != current;
            qualifies = hasNext && slotLevel < cap && current && CanLevelUp(*current);
        }
        if (qualifies) {
            tip.StateEquipLevel = true;
            tip.EquipSolt.push_back(slot);
        }
    }
    for (std::uint32_t skillId : npc->Skills) {
        const std::int32_t level = hero.GetSkillLevel(skillId);
        const wh::SkillData* skill = tables.SkillData ? tables.SkillData->GetData(skillId) : nullptr;
        const wh::SkillLevel* current =
            tables.SkillLevelData ? tables.SkillLevelData->GetSkillLevel(skillId, level) : nullptr;
        const wh::SkillLevel* next =
            tables.SkillLevelData ? tables.SkillLevelData->GetSkillLevel(skillId, level + 1) : nullptr;
        if (!skill || !current || !next) continue;
        // The hero's level must pass two gates: UnlockLV of the skill itself and HeroLv of the
        // skill's current level row. A skill without a level + 1 row has already been skipped.
        if (hero.Level < skill->UnlockLV || hero.Level < current->HeroLv) continue;
        if (!Affordable(current->SpendType, current->SpendNum)) continue;
        tip.StateSkill = true;
        tip.SkillIds.push_back(skillId);
    }
    return tip;
}

bool RedPointManager::CanColorUp(const wh::EquipDegreeData& degree, std::uint32_t equipuid) {
    PlayerData* data = PlayerData::Existing();
    if (!data) return false;
    const std::size_t first = data->GetEquip(degree.Prop1, false, equipuid).size();
    // One piece cannot serve as both materials, so when Prop1 equals Prop2 the single list must
    // hold two: one match gives false, two give true. Different materials need one match each.
    if (degree.Prop1 == degree.Prop2) return first > 1;
    return first >= 1 && !data->GetEquip(degree.Prop2, false, equipuid).empty();
}

bool RedPointManager::CanLevelUp(const wh::EquipLevelData& level) {
    return Affordable(level.SpendType, float(level.SpendNum));
}

// ---- welfare

void RedPointManager::UpdateWelfare() {
    UpdateWelfareDaily();
    UpdateWelfareSign();
}

bool RedPointManager::CheckTime(const std::string& start, const std::string& end) {
    const wh::DateTime now = wh::Clock::Now();
    PlayerData* data = PlayerData::Existing();
    if (data && data->welfareData) {
        const wh::DateTime& last = data->welfareData->lastGetTime;
        // The year is compared before the day of the year. With lastGetTime on 1 January 2026 (day
        // 1) and the clock at 31 December 2025 (day 365), the clock still counts as gone back,
        // because 2025 < 2026. The same day passes.
        if (now.Year() < last.Year() || (now.Year() == last.Year() && now.DayOfYear() < last.DayOfYear()))
            return false;
    }
    return InWindow(start, end, now.Hour(), now.Minute());
}

bool RedPointManager::InWindow(const std::string& start, const std::string& end, int hour, int minute) {
    const std::vector<std::int32_t> from = wh::ConfigParse::ToIntList(start, ':');
    const std::vector<std::int32_t> to = wh::ConfigParse::ToIntList(end, ':');
    // Hour and minute are both indexed below, so a text that yields fewer than two numbers must
    // stop here; its window counts as closed.
    if (from.size() < 2 || to.size() < 2) {
        wh::Log::Error("配置不对");
        return false;
    }
    // Both ends count, and the end hour is open only once the window has
    // started: a window inside one hour (12:30 to 12:45) is closed at 12:10.
    const bool started = from[0] < hour || (from[0] == hour && from[1] <= minute);
    // Start and end belong to the same day. For 12:30 to 13:15, 13:15 is open and 13:16 closed;
    // for 22:00 to 02:00 no time passes both tests, as 23:00 is past the end hour and 01:00 is
    // before the start.
    return started && (hour < to[0] || (hour == to[0] && minute <= to[1]));
}

void RedPointManager::UpdateWelfareDaily() {
    PlayerData* data = PlayerData::Existing();
    auto& table = wh::ConfigManager::Instance().WelfareDailyData;
    bool state = false;
    if (data && data->welfareData && table) {
        const wh::DateTime now = wh::Clock::Now();
        for (const wh::WelfareDailyData* row : table->GetDataList()) {
            if (CheckTime(row->AwardTime_Start, row->AwardTime_End) &&
                !data->welfareData->GetWelfareDailyState(now, row->ID)) {
                state = true;
                break;
            }
        }
    }
    if (state != WelfareDailyState) {
        WelfareDailyState = state;
        Post(MessageID::REDPOINT_WELFADAILY);
    }
}

void RedPointManager::UpdateWelfareSign() {
    PlayerData* data = PlayerData::Existing();
    bool state = false;
    if (data && data->welfareData && data->taskData) {
        const int signed_ = data->welfareData->SignedDayNum();
        // The dot is lit while fewer days are signed than GameTime allows: with GameTime 5 it is
        // on at 4 signed days and off at 5. At 28 signed days it stays dark whatever GameTime
        // says.
        state = signed_ < MaxSignDays && signed_ < data->taskData->GameTime;
    }
    if (state != WelfareSignState) {
        WelfareSignState = state;
        Post(MessageID::REDPOINT_WELFASIGN);
    }
}

} // namespace game
