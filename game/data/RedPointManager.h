#pragma once
// The red dots of the home screens: whether a soldier kind, a hero (level,
// equipment, skills, the next unlock) or a group skill can be improved now,
// and whether a daily welfare gift or the sign-in reward waits. The three
// upgrade hints walk the player's whole roster, so their requests are
// debounced: every request within 0.1 s of game time shares one recount.
// Changes are announced on the message bus (REDPOINT_*).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/data/SaveMap.h"
#include "game/framework/MonoSingleton.h"

namespace wh {
class EquipDegreeData;
class EquipLevelData;
} // namespace wh

namespace game {

class FHeroData;

/// One hero's hints.
struct HeroTip {
    bool StateHero = false;              ///< can level up
    bool StateEquip = false;             ///< a better piece waits for some slot
    bool StateEquipLevel = false;        ///< a worn piece can be strengthened or coloured up
    bool StateSkill = false;             ///< a skill can level up
    std::vector<std::int32_t> EquipSolt; ///< slots 1..6 whose worn piece can improve, in slot order
    std::vector<std::uint32_t> SkillIds; ///< skills that can level up, in the hero's skill order
    bool Any() const { return StateHero || StateEquip || StateEquipLevel || StateSkill; }
};

class RedPointManager : public MonoSingleton<RedPointManager> {
public:
    static constexpr int MaxSoldierLevel = 100; ///< soldier kinds at this level never light
    static constexpr int MaxSignDays = 28;
    float delaytime = 0.1f; ///< debounce delay, seconds of game time

    bool HeroLevelUpState_Unlock = false;
    bool HeroLevelUpState_Hero = false;
    bool HeroLevelUpState_Equip = false;
    bool HeroLevelUpState_Skill = false;
    SaveMap<std::uint32_t, HeroTip> TipHeroUIDs; ///< hero UID -> its hints; only heroes with one
    bool SoldierLevelUpState = false;
    bool GroupSkillLevelUpState_Active = false;
    bool GroupSkillLevelUpState_Buff = false;
    bool WelfareDailyState = false;
    bool WelfareSignState = false;
    bool WelfarePrayState = false; ///< no rule sets it

    /// Binds the start-up step.
    static void RegisterEntryPoints();
    /// The player data's recount requests to the live manager; a process
    /// without one (the data layer alone) recounts nothing.
    static void RecountSoldierUnlock();
    static void RecountGroupSkill();
    static void RecountHero();

    /// Requests the three upgrade recounts and computes the welfare hints at once.
    void Initialize();
    void UpdateSoldierUnlock();
    void UpdateGroupSkill();
    void UpdateHero();
    void UpdateWelfare();
    void UpdateWelfareDaily();
    void UpdateWelfareSign();
    void UpdateWelfarePray() {}

    void UpdateRedPointSoldier();
    void UpdateRedPointGroupSkill();
    void UpdateRedPointHero();
    HeroTip UpdateHeroLevel(FHeroData& hero);
    bool CanColorUp(const wh::EquipDegreeData& degree, std::uint32_t equipuid);
    bool CanLevelUp(const wh::EquipLevelData& level);
    /// Whether the local now lies in the daily window "HH:mm" to "HH:mm";
    /// false after the clock went back before the last welfare claim.
    bool CheckTime(const std::string& start, const std::string& end);
    /// Whether hour:minute lies in the window "H:M" to "H:M", both ends
    /// included; false (logged) for a malformed window.
    static bool InWindow(const std::string& start, const std::string& end, int hour, int minute);

    /// How many recounts of each hint ran (debounce checks).
    int SoldierRecounts() const { return SoldierRecounts_; }
    int GroupSkillRecounts() const { return GroupSkillRecounts_; }
    int HeroRecounts() const { return HeroRecounts_; }

protected:
    void OnDestroy() override;

private:
    void DelaySoldier();
    void DelayGroupSkill();
    void DelayHero();

    bool delayUpdateRedPointHero = false; ///< set while a recount is pending
    bool delayUpdateRedPointSoldier = false;
    bool delayUpdateRedPointGroupSkill = false;
    int SoldierRecounts_ = 0;
    int GroupSkillRecounts_ = 0;
    int HeroRecounts_ = 0;
};

} // namespace game
