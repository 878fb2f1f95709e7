// The game events of the analytics catalogue, each with its wire name and
// its parameters: text parameters first, then the integers, as the platform
// sends them.
#include <algorithm>

#include "engine/formats/TextFormat.h"
#include "engine/platform/Preferences.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/home/GuideManager.h"

namespace game {

namespace {
// Looks the value up in the enum's name list and sends that text. A value without a name is sent
// as its decimal number, so the event still says which state it was.
std::string StateName(ETaskState state) {
    for (const auto& [value, name] : EnumNames(state))
        if (value == state) return name;
    return std::to_string(static_cast<int>(state));
}
} // namespace

// Runs at the end of Initialize because CustomEvent needs the platform in place; without one it
// only logs. The stored mark makes later starts return at the first line, so SetIsPayUser(false)
// cannot overwrite a paying player's property on a later run.
void GameAnalyticManager::FirstOpenApp() {
    if (wh::Preferences::HasKey(key_FirstOpenApp)) return;
    CustomEvent(key_FirstOpenApp);
    SetIsPayUser(false);
    wh::Preferences::SetInt(key_FirstOpenApp, 1);
    // Start reads this flag: it restores the mark only in the run that sent the event.
    FirstOpenSent_ = true;
}

void GameAnalyticManager::Start() {
    // The version check of a first start wipes every preference after this
    // manager has run; the mark goes back, or the next start would count a
    // second first open.
    if (FirstOpenSent_ && !wh::Preferences::HasKey(key_FirstOpenApp))
        wh::Preferences::SetInt(key_FirstOpenApp, 1);
}

void GameAnalyticManager::FirstOpenHomeUI() {
    if (wh::Preferences::HasKey(key_FirstOpenHomeUI)) return;
    // Returning here leaves the mark unset, so a later showing of the home map tries again.
    if (GuideManager::curGuideID() == 0) return; // not before the first battle is behind the player
    CustomEvent(key_FirstOpenHomeUI);
    wh::Preferences::SetInt(key_FirstOpenHomeUI, 1);
}

void GameAnalyticManager::PVPStart(std::uint32_t rankLevel, std::uint32_t heroId,
                                   const GroupSkillLevels& groupSkills) {
    // Both scratch lists still hold the previous event's entries, so they are emptied before
    // anything is added; skipping this would send old parameters along with the new ones.
    _stringDics.clear();
    _intDics.clear();
    _stringDics.emplace_back("skill_id", SkillIdString(groupSkills));
    _intDics.emplace_back("rank_level", static_cast<std::int32_t>(rankLevel));
    _intDics.emplace_back("hero_id", static_cast<std::int32_t>(heroId));
    CustomEventMap("start_pvp", &_stringDics, &_intDics);
}

// Shared by PVPFinish and PVPFail, so the two ways a match can end send the same parameters and
// differ in result and ranking.
void GameAnalyticManager::SendPVPEnd(std::uint32_t rankLevel, std::uint32_t heroId,
                                     const GroupSkillLevels& groupSkills, float useTime, int ranking,
                                     PVPEndType result) {
    _stringDics.clear();
    _intDics.clear();
    _stringDics.emplace_back("skill_id", SkillIdString(groupSkills));
    _stringDics.emplace_back("result", std::string(NameOf(result)));
    _intDics.emplace_back("rank_level", static_cast<std::int32_t>(rankLevel));
    _intDics.emplace_back("hero_id", static_cast<std::int32_t>(heroId));
    // Whole seconds played; a clock that somehow ran backwards reads as 0.
    const float played = useTime > 0.0f ? useTime : 0.0f;
    // The fraction is cut off, so 95.8 seconds is sent as 95. The cap of 2.0e9 lies below the
    // 32-bit limit of 2147483647, because converting a larger float to the integer type is
    // undefined.
    _intDics.emplace_back("duration", static_cast<std::int32_t>(std::min(played, 2.0e9f)));
    _intDics.emplace_back("ranking", ranking);
    CustomEventMap("end_pvp", &_stringDics, &_intDics);
}

void GameAnalyticManager::PVPFinish(std::uint32_t rankLevel, std::uint32_t heroId,
                                    const GroupSkillLevels& groupSkills, float useTime, int ranking,
                                    bool isTimeOut) {
    SendPVPEnd(rankLevel, heroId, groupSkills, useTime, ranking,
               isTimeOut ? PVPEndType::out_time : PVPEndType::nomal);
}

void GameAnalyticManager::PVPFail(std::uint32_t rankLevel, std::uint32_t heroId,
                                  const GroupSkillLevels& groupSkills, float useTime) {
    SendPVPEnd(rankLevel, heroId, groupSkills, useTime, 0, PVPEndType::quit);
}

// The casts keep the bit pattern, so a change of 4294967295 goes out as -1.
void GameAnalyticManager::RankLevel(std::uint32_t level, std::uint32_t change) {
    IntEvent("RankLevel", "current_rank", static_cast<std::int32_t>(level), "level_change",
             static_cast<std::int32_t>(change));
}

// The event and parameter names here are the literal text the platform receives; altering one
// letter starts a separate parameter there. The same level key is shared by the four level-up
// events.
void GameAnalyticManager::SoldierLevelUp(std::uint32_t npcId, std::int32_t level) {
    IntEvent("SoldierLevelUp", "soldier_id", static_cast<std::int32_t>(npcId), "curret_level", level);
}

void GameAnalyticManager::HeroLevelUp(std::uint32_t heroId, std::int32_t level) {
    IntEvent("HeroLevelUp", "hero_id", static_cast<std::int32_t>(heroId), "curret_level", level);
}

void GameAnalyticManager::GroupSkillLevelUp(std::uint32_t groupSkillId, std::int32_t level) {
    IntEvent("GroupSkillLevelUp", "groupskill_id", static_cast<std::int32_t>(groupSkillId), "curret_level",
             level);
}

void GameAnalyticManager::HeroSkillLevelUp(std::uint32_t heroSkillId, std::int32_t level) {
    IntEvent("HeroSkillLevelUp", "heroskill_id", static_cast<std::int32_t>(heroSkillId), "curret_level",
             level);
}

void GameAnalyticManager::GiftOpen() {
    CustomEvent("GiftOpen");
}

void GameAnalyticManager::GiftGet() {
    CustomEvent("GiftGet");
}

// Mind the mapping: the guide's id travels as "guide_type" and the step within it as "guide_id".
void GameAnalyticManager::GuideStep(std::int32_t guideId, std::int32_t guideStep) {
    IntEvent("GuideStep", "guide_type", guideId, "guide_id", guideStep);
}

void GameAnalyticManager::TaskState(std::uint32_t taskid, ETaskState state) {
    _stringDics.clear();
    _intDics.clear();
    _stringDics.emplace_back("task_status", StateName(state));
    // Integer division takes the type from the digits above the last four: task 30012 gives type
    // 3, and an id below 10000 gives type 0.
    _intDics.emplace_back("task_type", static_cast<std::int32_t>(taskid / 10000));
    _intDics.emplace_back("task_id", static_cast<std::int32_t>(taskid));
    CustomEventMap("TaskData", &_stringDics, &_intDics);
}

// Shares the "Welfare" event with WelfareSignIn; the text parameter tells the two apart. The claim
// count comes from the caller, and nothing is stored here.
void GameAnalyticManager::WelfareDaily(std::uint32_t id, std::int32_t count) {
    _stringDics.clear();
    _intDics.clear();
    _stringDics.emplace_back("Welfare_type", "daily");
    _intDics.emplace_back("Welfare_id", static_cast<std::int32_t>(id));
    _intDics.emplace_back("claim_count", count);
    CustomEventMap("Welfare", &_stringDics, &_intDics);
}

void GameAnalyticManager::WelfareSignIn(std::uint32_t id) {
    _stringDics.clear();
    _intDics.clear();
    _stringDics.emplace_back("Welfare_type", "sign_in");
    _intDics.emplace_back("Welfare_id", static_cast<std::int32_t>(id));
    // A sign-in reward counts as one claim, which keeps the parameter set equal to that of the
    // daily event.
    _intDics.emplace_back("claim_count", 1);
    CustomEventMap("Welfare", &_stringDics, &_intDics);
}

void GameAnalyticManager::WelfarePray(WelfarePrayType type) {
    const std::string name(NameOf(type));
    // The enum name is part of the preference key as well as the value sent, so renaming an entry
    // would restart its count at 1. The count is stored before the event goes out and includes
    // this pray.
    const std::int32_t count = AddCount(wh::Format(key_WelfareAnalytic, name));
    _stringDics.clear();
    _intDics.clear();
    _stringDics.emplace_back("pray_type", name);
    _intDics.emplace_back("reward_count", count);
    CustomEventMap("WelfarePray", &_stringDics, &_intDics);
}

void GameAnalyticManager::LivenessCount(std::uint32_t id) {
    // Each award id has its own stored counter: the first call for id 20 writes 1 under
    // "key_LivenessCount_20" and sends 1, the next sends 2.
    const std::int32_t count = AddCount(wh::Format(key_LivenessCount, id));
    IntEvent("Liveness", "award_id", static_cast<std::int32_t>(id), "award_count", count);
}

void GameAnalyticManager::Trial(std::uint32_t levelid) {
    // Two tries of level 12 leave 2 under "trial_12".
    AddCount(wh::Format(key_trial, levelid));
}

} // namespace game
