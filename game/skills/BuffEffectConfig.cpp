/*
 * Turns JSON timelines into BuffEffectConfig assets and finds them by id. Load builds the resource
 * path, makes sure the asset kind is registered and asks the cache or database, which calls back
 * into Parse for the file's content. Parse reads each entry through small helpers that share one
 * contract: a missing key keeps the default and succeeds, while a bad value fills the reason and
 * fails. One bad value rejects the whole timeline, so a partly read one is never returned.
 */
#include "game/skills/BuffEffectConfig.h"

#include <cmath>
#include <limits>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The value is read as a wider type first so that the range can be checked before narrowing:
// 2147483648 is refused instead of wrapping. A number written as 1.0 is refused too, because JSON
// parsing stores it as a float.
bool ReadInt(const Json& j, const char* key, int& out, std::string& reason) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer() || it->get<long long>() < std::numeric_limits<int>::min() ||
        it->get<long long>() > std::numeric_limits<int>::max()) {
        reason = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    out = it->get<int>();
    return true;
}

// The limit holds in both directions: with 3600, both -3600 and 3600 pass and 3601 fails.
bool ReadFloat(const Json& j, const char* key, float& out, float limit, std::string& reason) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || std::fabs(it->get<double>()) > limit) {
        reason = std::string("\"") + key + "\" is not a number within " + std::to_string(limit);
        return false;
    }
    out = it->get<float>();
    return true;
}

// Components are written as they pass, so a failure at the third leaves the first two changed.
// Parse discards the entry in that case.
bool ReadVec(const Json& j, const char* key, glm::vec3& out, std::string& reason) {
    const auto it = j.find(key);
    if (it == j.end()) return true;
    constexpr double Limit = 1.0e4; // world units or degrees; anything larger is a typo
    if (!it->is_array() || it->size() != 3) {
        reason = std::string("\"") + key + "\" is not three numbers";
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        const Json& v = (*it)[std::size_t(i)];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || std::fabs(v.get<double>()) > Limit) {
            reason = std::string("\"") + key + "\" is not three numbers";
            return false;
        }
        out[i] = v.get<float>();
    }
    return true;
}

/// A value given by name or by number; `names` in value order.
template <class E, std::size_t N>
bool ReadEnum(const Json& j, const char* key, E& out, const char* const (&names)[N], std::string& reason) {
    // A number outside the list falls through to the error at the end, just like an unknown name.
    // Names must match exactly, including case: 2 and "Part" give the same anchor, "part" gives
    // none.
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_number_integer()) {
        const long long v = it->get<long long>();
        if (v >= 0 && v < static_cast<long long>(N)) {
            out = static_cast<E>(v);
            return true;
        }
    } else if (it->is_string()) {
        for (std::size_t i = 0; i < N; ++i)
            if (it->get<std::string>() == names[i]) {
                out = static_cast<E>(i);
                return true;
            }
    }
    reason = std::string("\"") + key + "\" names no known value";
    return false;
}

// The position in each list is the enum value, so a new name must go in at the place of its
// enumerator.
constexpr const char* FollowNames[] = {"Local", "World", "Part"};
constexpr const char* TimeNames[] = {"Update", "Execute", "End"};

} // namespace

std::shared_ptr<BuffEffectConfig> BuffEffectConfig::Parse(const Json& json, std::string& reason) {
    if (!json.is_object()) {
        reason = "a timeline is an object";
        return nullptr;
    }
    auto config = std::make_shared<BuffEffectConfig>();
    if (!ReadInt(json, "EffectID", config->EffectID, reason)) return nullptr;
    const auto list = json.find("EffectDatas");
    // A timeline without a list is valid and simply has no entries.
    if (list == json.end()) return config;
    if (!list->is_array() || list->size() > MaxEntries) {
        reason = "\"EffectDatas\" is not a list of at most " + std::to_string(MaxEntries) + " entries";
        return nullptr;
    }
    for (const Json& e : *list) {
        if (!e.is_object()) {
            reason = "an entry of \"EffectDatas\" is not an object";
            return nullptr;
        }
        BuffEffectData d;
        // The chain stops at the first failure, so the reason names the first bad key in this
        // order.
        if (!ReadInt(e, "EffectID", d.EffectID, reason) ||
            !ReadFloat(e, "EffectTime", d.EffectTime, MaxTime, reason) ||
            !ReadEnum(e, "Type", d.Type, FollowNames, reason) ||
            !ReadEnum(e, "TimeType", d.TimeType, TimeNames, reason) ||
            !ReadVec(e, "Offset", d.Offset, reason) || !ReadVec(e, "Angle", d.Angle, reason))
            return nullptr;
        if (const auto part = e.find("Part"); part != e.end()) {
            if (!part->is_string()) {
                reason = "\"Part\" is not a name";
                return nullptr;
            }
            d.Part = part->get<std::string>();
        }
        if (const auto del = e.find("AutoDel"); del != e.end()) {
            if (!del->is_boolean()) {
                reason = "\"AutoDel\" is not true or false";
                return nullptr;
            }
            d.AutoDel = del->get<bool>();
        }
        config->EffectDatas.push_back(std::move(d));
    }
    return config;
}

void BuffEffectConfig::RegisterKind(wh::AssetDatabase& db) {
    // Load comes through here on each call with a non-zero id, so a database that already has the
    // kind must be left alone.
    if (db.HasKind(Kind)) return;
    db.RegisterKind(
        Kind, {".json"},
        [](const wh::AssetFile& file, wh::AssetDatabase&, std::string& reason) -> std::shared_ptr<wh::Asset> {
            // With exceptions turned off, malformed text comes back as a discarded value, which
            // has to be tested before Parse sees it.
            const Json json = Json::parse(file.Bytes, nullptr, false);
            if (json.is_discarded()) {
                reason = "not JSON";
                return nullptr;
            }
            return Parse(json, reason);
        });
}

std::shared_ptr<const BuffEffectConfig> BuffEffectConfig::Load(std::uint32_t effectId) {
    if (effectId == 0) return nullptr;
    std::string path = wh::GlobalConst::PATH_BUFF_EFFECT;
    // The three characters of the placeholder give way to the id, so 1320 puts "1320" in the path.
    // The path constant must contain the placeholder: without it, replace would throw
    // std::out_of_range.
    path.replace(path.find("{0}"), 3, std::to_string(effectId));
    if (ResourceManager* resources = ResourceManager::Instance()) {
        RegisterKind(resources->Database());
        return resources->Load<BuffEffectConfig>(path);
    }
    // Without a resource manager the global database serves the request, and a failed load is
    // logged here.
    RegisterKind(wh::AssetDatabase::Global());
    auto config = wh::AssetDatabase::Global().Load<BuffEffectConfig>(path);
    if (!config) wh::Log::Error(path + ResourceManager::MissingSuffix);
    return config;
}

} // namespace game
