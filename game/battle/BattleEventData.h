#pragma once
// The timed records an attack state carries: effects, hit boxes, sounds,
// unit events and summons. Times are the state's normalized time (0 at its
// start, 1 at the end of one play). The fired flags are run-time state, not
// authored. Records are read from the state's "PlayEvent" fields in the
// animator controller.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "game/battle/BattleTypes.h"

namespace game {

struct EffectData {
    int EffectID = 0; ///< E-series effect number; 0 = none
    float EffectTime = 0;
    bool Played = false;
    EEffectFollowType Type = EEffectFollowType::Local;
    std::string Part; ///< model part name, for Type Part
    glm::vec3 Offset{0.0f};
    glm::vec3 Angle{0.0f}; ///< degrees
};

struct SoundData {
    std::string SoundName;
    float SoundTime = 0;
    bool Played = false;
};

struct HitData {
    float HitTime = 0;
    bool Hited = false;
    glm::vec3 Size{1.0f};   ///< box width x, height y, depth z
    glm::vec3 Offset{0.0f}; ///< box centre in the attacker's frame
    float Value = 1;
    int HitEffectID = 0; ///< effect on each unit hit; 0 = none
    std::string HitSoundName;
    glm::vec3 HitForce{0.0f};
    float HitTimescale = 1;
    bool HurtTarget = false;
    int HitCount = 0; ///< most units one test may hit; <= 0: no limit
    bool TriggerBuff = false;
};

struct EventData {
    float Time = 0;
    bool Played = false;
    glm::vec3 AddForce{0.0f};
    bool FaceTarget = false;
    bool GoTarget = false;
    int GoTargetEffect = 0;
    bool CantHurt = false;
};

struct SummonData {
    ESummonType Type = ESummonType::SkillUnit;
    int ID = 0; ///< the skill object's effect number; 0 = none
    float SummonTime = 0;
    bool Summoned = false;
    ReferenceTrigger EffectRefOffset = ReferenceTrigger::Attacker;
    ReferenceTrigger EffectRefAngle = ReferenceTrigger::Attacker;
    glm::vec3 Offset{0.0f};
    glm::vec3 Angle{0.0f}; ///< degrees
    glm::vec3 Speed{0.0f}; ///< units per second
    float LifeTime = 0;    ///< seconds
    bool AutoSearchTarget = false;
    float Gap = 0.5f; ///< seconds between hits
    int Touch = 0;    ///< hits before the object stops; <= 0: no limit
    EAIMotionType MotionType = EAIMotionType::Line;
    ESummonStopType StopType = ESummonStopType::Touch;
    glm::vec3 Size{1.0f};
    float Value = 1;
    int HitEffectID = 0;
    std::string HitSoundName;
    glm::vec3 HitForce{0.0f};
    float HitTimescale = 1;
    bool TriggerAttBuff = false;
    bool TriggerHitBuff = false;
};

/// The five record lists of one state.
struct PlayEventRecords {
    std::vector<EffectData> EffectDatas;
    std::vector<HitData> HitDatas;
    std::vector<SoundData> SoundDatas;
    std::vector<EventData> EventDatas;
    std::vector<SummonData> SummonDatas;

    static constexpr std::size_t MaxRecords = 64; ///< per list

    /// Reads the lists from a state's "PlayEvent" fields. False, with the
    /// reason, when a list or a field has the wrong shape or a list is too long.
    bool Load(const nlohmann::json& fields, std::string& error);
};

} // namespace game
