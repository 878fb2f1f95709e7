/*
 * Turns a skill's JSON timeline into typed entries, refusing the whole document at the first
 * member it cannot accept. Load resolves the name to a path, gets the parsed JSON from the
 * ResourceManager and hands it to Parse, which sends each element of the list through ParseEntry
 * and the small typed readers. The readers just answer yes or no; the wording grows on the way
 * out, from the member to the entry index to the path in the log.
 */
#include "game/skills/GroupSkillEffectConfig.h"

#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

bool ReadFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// Components are written as they are read, so a bad third number leaves the first two changed;
// callers must drop the target on false.
bool ReadVec3(const Json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i)
        if (!ReadFloat(j[i], out[i])) return false;
    return true;
}

// A number written 3.0 is refused, because the JSON library stores it as a float. Going through
// long long lets the range check see 3000000000 before the narrowing.
bool ReadInt(const Json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseEntry(const Json& j, GroupSkillEffectData& e, std::string& error) {
    if (!j.is_object()) {
        error = "is not an object";
        return false;
    }
    // Members may come in any order, and one that is left out keeps the default from the struct.
    for (const auto& [key, value] : j.items()) {
        bool ok = false;
        if (key == "ID") {
            ok = ReadInt(value, e.ID);
        } else if (key == "SummonTime") {
            ok = ReadFloat(value, e.SummonTime);
        } else if (key == "TriggerSoundName") {
            ok = value.is_string();
            if (ok) e.TriggerSoundName = value.get<std::string>();
        } else if (key == "EffectRefTrigger") {
            int ref = 0;
            // Checked before the cast so that the enum can hold just its two known values.
            ok = ReadInt(value, ref) && (ref == 0 || ref == 1);
            if (ok) e.EffectRefTrigger = static_cast<ReferenceTrigger>(ref);
        } else if (key == "Offset") {
            ok = ReadVec3(value, e.Offset);
        } else if (key == "Angle") {
            ok = ReadVec3(value, e.Angle);
        } else {
            error = "has the unknown member \"" + key + "\"";
            return false;
        }
        if (!ok) {
            error = "has a bad \"" + key + "\"";
            return false;
        }
    }
    return true;
}

} // namespace

// The path constant must contain "{0}": without it find gives npos and replace throws
// std::out_of_range.
std::string GroupSkillEffectConfig::PathOf(std::string_view effectTypeID) {
    std::string path = wh::GlobalConst::PATH_GROUPSKILL_EFFECT;
    return path.replace(path.find("{0}"), 3, effectTypeID);
}

bool GroupSkillEffectConfig::Parse(const Json& json, GroupSkillEffectConfig& out, std::string& error) {
    // Reset first, so reusing an object never mixes two timelines. After a failure it may still
    // hold the entries read before the bad one.
    out = GroupSkillEffectConfig{};
    if (!json.is_object()) {
        error = "the timeline is not an object";
        return false;
    }
    bool sawDatas = false;
    for (const auto& [key, value] : json.items()) {
        if (key == "EffectID") {
            if (!ReadInt(value, out.EffectID)) {
                error = "bad \"EffectID\"";
                return false;
            }
        } else if (key == "Datas") {
            if (!value.is_array()) {
                error = "\"Datas\" is not a list";
                return false;
            }
            sawDatas = true;
            for (std::size_t i = 0; i < value.size(); ++i) {
                GroupSkillEffectData e;
                if (!ParseEntry(value[i], e, error)) {
                    // ParseEntry leaves a phrase without a subject, completed here: a bad Offset
                    // in the third element gives: entry 2 has a bad "Offset".
                    error = "entry " + std::to_string(i) + " " + error;
                    return false;
                }
                out.Datas.push_back(std::move(e));
            }
        } else {
            error = "unknown member \"" + key + "\"";
            return false;
        }
    }
    // An empty list is accepted as a timeline that shows nothing; leaving the member out is an
    // error.
    if (!sawDatas) {
        error = "no \"Datas\"";
        return false;
    }
    return true;
}

std::shared_ptr<const GroupSkillEffectConfig> GroupSkillEffectConfig::Load(std::string_view effectTypeID) {
    if (wh::ConfigParse::StringIsNull(effectTypeID)) return nullptr;
    const std::string path = PathOf(effectTypeID);
    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return nullptr;
    const auto asset = resources->Load<wh::JsonAsset>(path);
    if (!asset) return nullptr; // the manager has logged the missing path
    // Built anew on each call, and handed out as const since several holders may share it.
    auto config = std::make_shared<GroupSkillEffectConfig>();
    std::string error;
    if (!Parse(asset->Json, *config, error)) {
        wh::Log::Error(path + ": " + error);
        return nullptr;
    }
    return config;
}

} // namespace game
