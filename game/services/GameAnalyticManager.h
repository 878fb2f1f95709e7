#pragma once
// The game's analytics catalogue: one operation per game event, each
// building the event's name and parameters and handing them to the analytics
// platform. Initialize (the first manager start-up brings up) creates the
// SDK platform, starts its dependency check (events queue meanwhile) and
// sends the first-open event once per install.
//
// Every operation runs on the main loop; the scratch maps are reused by each
// event and copied into the platform's parameter list at once. Some
// operations are kept for their callers and send nothing; Trial only counts.
// Counters and once-only events keep their state in the preference store.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TaskState.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/IAnalyticsPlatform.h"
#include "game/services/ServiceEnums.h"

namespace game {

class AnalyticsPlatform_Sdk;

/// An army's group skills as (group-skill id, level), in the army's order.
using GroupSkillLevels = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

class GameAnalyticManager : public MonoSingleton<GameAnalyticManager> {
public:
    static constexpr const char* str_groupskill = "{0}_{1}";
    static constexpr const char* key_trial = "trial_{0}";
    static constexpr const char* key_FirstOpenApp = "FirstOpenApp";
    static constexpr const char* key_FirstOpenHomeUI = "FirstOpenHomeUI";
    static constexpr const char* key_WelfareAnalytic = "key_WelfareAnalytic_{0}";
    static constexpr const char* key_LivenessCount = "key_LivenessCount_{0}";

    std::shared_ptr<IAnalyticsPlatform> AnalyticsPlatform;

    void Initialize();
    /// Puts `platform` in use without starting it (tests, tools).
    void UsePlatform(std::shared_ptr<IAnalyticsPlatform> platform) {
        AnalyticsPlatform = std::move(platform);
    }
    /// The platform when it is the SDK one; null otherwise.
    AnalyticsPlatform_Sdk* SdkPlatform() const;

    void CustomEvent(const std::string& eventid);
    void CustomEventMap(const std::string& eventid, const StringParams* strdic, const IntParams* intdic);
    void SetIsPayUser(bool pay);

    // The catalogue.
    void FirstOpenApp();
    /// The home map's first showing after the first battle (guide id not 0), once per install.
    void FirstOpenHomeUI();
    void PVPStart(std::uint32_t rankLevel, std::uint32_t heroId, const GroupSkillLevels& groupSkills);
    /// The end of an arena match: the placing, "out_time" when the clock ran out, else "nomal".
    void PVPFinish(std::uint32_t rankLevel, std::uint32_t heroId, const GroupSkillLevels& groupSkills,
                   float useTime, int ranking, bool isTimeOut);
    /// The player restarts or quits an arena match: ranking 0, result "quit".
    void PVPFail(std::uint32_t rankLevel, std::uint32_t heroId, const GroupSkillLevels& groupSkills,
                 float useTime);
    void RankLevel(std::uint32_t level, std::uint32_t change);
    void SoldierLevelUp(std::uint32_t npcId, std::int32_t level);
    void HeroLevelUp(std::uint32_t heroId, std::int32_t level);
    void GroupSkillLevelUp(std::uint32_t groupSkillId, std::int32_t level);
    void HeroSkillLevelUp(std::uint32_t heroSkillId, std::int32_t level);
    void GiftOpen();
    void GiftGet();
    void GuideStep(std::int32_t guideId, std::int32_t guideStep);
    void TaskState(std::uint32_t taskid, ETaskState state);
    void WelfareDaily(std::uint32_t id, std::int32_t count);
    void WelfareSignIn(std::uint32_t id);
    void WelfarePray(WelfarePrayType type);
    void LivenessCount(std::uint32_t id);
    /// Counts a try of the level in "trial_{0}"; sends nothing.
    void Trial(std::uint32_t levelid);

    // Ads.
    void RewardVideo(const std::string& adScene, const std::string& state);
    void RewardVideo_State(ADLoadState state);
    void ADBtnState(EADBtnState state, AwardAdType placement);
    void InerstitialVideo_State(ADLoadState state);
    void InterstitialVideo(const std::string& adScene);
    /// The ad's paid report: straight to the SDK when its start-up is complete, else dropped.
    void AdRevenue(const std::string& network, std::int64_t valueMicros, const std::string& adUnitId);

    // Kept for their callers; they send nothing.
    void LevelStart(std::uint32_t, const std::string&) {}
    void LevelFail(std::uint32_t, float, int) {}
    void LevelFinish(std::uint32_t, float) {}
    void GradeLevel(std::uint32_t, std::uint32_t) {}
    void QuickPVE(int) {}
    void QuickPVP(int) {}
    void StoreBuy(std::uint32_t) {}
    void ShowScenario(std::uint32_t) {}
    void FinishScenario(std::uint32_t) {}
    void ADBtnState(int, const std::string&) {}

    /// The skill string of the arena events: "_3002_7001" for skills 3 at level 2 and 7 at level 1.
    static std::string SkillIdString(const GroupSkillLevels& groupSkills);
    /// Adds 1 to the integer preference `key` (0 when absent) and returns the new value.
    static std::int32_t AddCount(const std::string& key);

protected:
    void Start() override;

private:
    void SendPVPEnd(std::uint32_t rankLevel, std::uint32_t heroId, const GroupSkillLevels& groupSkills,
                    float useTime, int ranking, PVPEndType result);
    void IntEvent(const char* eventid, const char* name1, std::int32_t value1, const char* name2,
                  std::int32_t value2);
    void Lost(const std::string& eventid) const;

    StringParams _stringDics;
    IntParams _intDics;
    bool FirstOpenSent_ = false; ///< this run sent "FirstOpenApp"
};

} // namespace game
