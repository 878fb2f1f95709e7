#pragma once
// The effect timeline of a buff: which pooled effects "B{EffectID:00000}"
// appear on the unit, when, and where. One asset per timeline, loaded by
// resource path "Config/EffectConfig/{BuffData.EffectID}" and shared
// read-only; a buff works on its own copies of the entries.
//
// File format ("Config/EffectConfig/<id>.json"):
//
//   {
//     "EffectID": 1320,                 // the timeline's number (informative)
//     "EffectDatas": [
//       {
//         "EffectID": 1320,             // effect resource "B01320"; 0 = nothing
//         "EffectTime": 0.0,            // seconds after creation (Update entries)
//         "Type": "Part",               // anchor: "Local" | "World" | "Part" (or 0, 1, 2)
//         "TimeType": "Update",         // "Update" (timed) | "Execute" | "End" (or 0, 1, 2);
//                                       // Execute and End both play at every application
//         "Part": "Head",               // body part of the unit model for the Part anchor
//         "Offset": [0, 0.3, 0],        // world units, in the owner's frame
//         "Angle": [0, 0, 0],           // Euler degrees added to the rotation
//         "AutoDel": false              // the effect removes itself; the buff keeps nothing
//       }
//     ]
//   }
//
// Every key of an entry but "EffectID" may be left out (defaults: 0, Local,
// Update, "", zero vectors, false). A file that is not this shape (wrong
// types, unknown anchor or time names, more than MaxEntries entries) does
// not load: the buff then runs without effects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "game/battle/BattleTypes.h"

namespace wh {
class AssetDatabase;
}

namespace game {

enum class BuffEffectTimeType : std::int32_t { Update = 0, Execute = 1, End = 2 };

/// One entry of a timeline; `Played` belongs to a buff's copy.
struct BuffEffectData {
    int EffectID = 0;
    float EffectTime = 0;
    bool Played = false;
    EEffectFollowType Type = EEffectFollowType::Local;
    BuffEffectTimeType TimeType = BuffEffectTimeType::Update;
    std::string Part;
    glm::vec3 Offset{0.0f};
    glm::vec3 Angle{0.0f};
    bool AutoDel = false;
};

class BuffEffectConfig : public wh::Asset {
public:
    static constexpr const char* Kind = "BuffEffectConfig";
    static constexpr std::size_t MaxEntries = 64; ///< entries per timeline
    static constexpr float MaxTime = 3600.0f;     ///< seconds; later entries never play in a match

    int EffectID = 0;
    std::vector<BuffEffectData> EffectDatas;

    /// Parses the file format above; null with `reason` set when it is not that shape.
    static std::shared_ptr<BuffEffectConfig> Parse(const nlohmann::ordered_json& json, std::string& reason);
    /// Registers the kind (".json") on `db` once.
    static void RegisterKind(wh::AssetDatabase& db);
    /// The timeline of `effectId` through the game's resource cache; null when
    /// the id is 0 or the asset is missing or malformed (logged by the loader).
    static std::shared_ptr<const BuffEffectConfig> Load(std::uint32_t effectId);
};

} // namespace game
