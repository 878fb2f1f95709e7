#pragma once
// The effect timeline of a group skill: which pooled effects "G{ID:00000}" a
// cast shows, when, and where. A level row names its timeline by its
// EffectTypeID; the file is "Config/GroupSkill/<EffectTypeID>.json":
//
//   {
//     "EffectID": 3,                  // number of the timeline; informative only
//     "Datas": [                      // the entries, played in this order when due
//       {
//         "ID": 123456,               // effect number; 0 shows nothing
//         "SummonTime": 0.5,          // seconds after the skill entered (played once past it)
//         "TriggerSoundName": "",     // kept with the entry, not played
//         "EffectRefTrigger": 0,      // 0: follow the aimed unit or group as it is now,
//                                     // 1: the place and facing taken at the cast
//         "Offset": [0, 0, 1.5],      // metres in the reference's rotated frame
//         "Angle": [0, 90, 0]         // Euler degrees added to the reference's facing
//       }
//     ]
//   }
//
// Every member but "Datas" may be left out (0, "", [0, 0, 0]); an unknown member
// is an error, so a misspelt key is caught instead of silently playing at 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/battle/BattleTypes.h"

namespace game {

/// One timed visual effect of a skill.
struct GroupSkillEffectData {
    int ID = 0;            ///< effect number; 0 = none
    float SummonTime = 0;  ///< seconds after the skill entered
    bool Summoned = false; ///< played already (per skill instance)
    std::string TriggerSoundName;
    /// Attacker: the aimed target's current place and facing (the cast's once
    /// it is gone); Target: the place and facing stored at the cast.
    ReferenceTrigger EffectRefTrigger = ReferenceTrigger::Attacker;
    glm::vec3 Offset{0.0f}; ///< metres, in the reference's rotated frame
    glm::vec3 Angle{0.0f};  ///< Euler degrees added to the reference rotation
};

class GroupSkillEffectConfig {
public:
    int EffectID = 0;
    std::vector<GroupSkillEffectData> Datas;

    /// The resource path of a timeline: "Config/GroupSkill/<effectTypeID>".
    static std::string PathOf(std::string_view effectTypeID);
    /// The timeline named `effectTypeID` through the ResourceManager; null when
    /// the name is empty ("", "0"), the file is missing or it does not parse
    /// (the last two logged with the path).
    static std::shared_ptr<const GroupSkillEffectConfig> Load(std::string_view effectTypeID);
    /// Reads a timeline document; false with `error` naming the bad member.
    static bool Parse(const nlohmann::ordered_json& json, GroupSkillEffectConfig& out, std::string& error);
};

} // namespace game
